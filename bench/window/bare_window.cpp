// The baseline of bench/window_measure.sh: a bare Dear ImGui + GLFW window that sleeps
// in glfwWaitEvents and draws one small frame per wake-up. With --wake-hz N a thread
// wakes it N times a second, as the monitor wakes the real window.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

int main(int argc, char** argv) {
    const double wake_hz = argc > 2 && std::strcmp(argv[1], "--wake-hz") == 0 ? std::atof(argv[2]) : 0.0;
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    GLFWwindow* window = glfwCreateWindow(1240, 860, "Veltrimar bare window", nullptr, nullptr);
    if (!window) return 1;
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 130");
    if (wake_hz > 0) {
        std::thread([wake_hz] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / wake_hz));
                glfwPostEmptyEvent();
            }
        }).detach();
    }
    while (!glfwWindowShouldClose(window)) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("bare", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::TextUnformatted("Hello");
        ImGui::End();
        ImGui::Render();
        int w = 0;
        int h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(30 / 255.0f, 30 / 255.0f, 32 / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);
        glfwWaitEvents();
    }
    std::_Exit(0);  // the waking thread never stops
}
