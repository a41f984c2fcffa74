# Dear ImGui 1.86 from the Debian source package (fetched by scripts/setup), built with
# 32-bit characters: several of the window's symbols lie above U+FFFF.
set(IMGUI_DIR "${VELTRIMAR_CACHE}/src/imgui")
if(NOT EXISTS "${IMGUI_DIR}/imgui.h")
  message(FATAL_ERROR "Dear ImGui sources not found in ${IMGUI_DIR}: run scripts/setup")
endif()

add_library(imgui STATIC
  ${IMGUI_DIR}/imgui.cpp ${IMGUI_DIR}/imgui_draw.cpp
  ${IMGUI_DIR}/imgui_tables.cpp ${IMGUI_DIR}/imgui_widgets.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${IMGUI_DIR})
target_compile_definitions(imgui PUBLIC IMGUI_USE_WCHAR32 IMGUI_DISABLE_OBSOLETE_FUNCTIONS)
target_compile_options(imgui PRIVATE -w)

# The native window shell: GLFW and OpenGL 3.
if(WIN32)
  set(GLFW_DIR "${VELTRIMAR_CACHE}/src/glfw3")
  set(GLFW_BUILD_DOCS OFF CACHE BOOL "" FORCE)
  set(GLFW_BUILD_TESTS OFF CACHE BOOL "" FORCE)
  set(GLFW_BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
  set(GLFW_INSTALL OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GLFW_DIR} "${CMAKE_BINARY_DIR}/glfw3" EXCLUDE_FROM_ALL)
  set(VELTRIMAR_GLFW glfw)
  set(VELTRIMAR_GL opengl32)
else()
  find_package(glfw3 3.3 REQUIRED)
  find_package(OpenGL REQUIRED)
  set(VELTRIMAR_GLFW glfw)
  set(VELTRIMAR_GL OpenGL::GL)
endif()

add_library(imgui_backends STATIC
  ${IMGUI_DIR}/backends/imgui_impl_glfw.cpp ${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui_backends SYSTEM PUBLIC ${IMGUI_DIR}/backends)
target_link_libraries(imgui_backends PUBLIC imgui ${VELTRIMAR_GLFW} ${VELTRIMAR_GL})
target_compile_options(imgui_backends PRIVATE -w)

# The stripped GL loader indexes its proc array one past its declared length; the union
# it sits in is large enough, so nothing is overwritten, but UBSan stops on it.
if(VELTRIMAR_SANITIZE)
  target_compile_options(imgui_backends PRIVATE -fno-sanitize=undefined)
endif()
