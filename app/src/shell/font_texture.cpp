/*
 * Uploads ImGui's font atlas as a single-channel OpenGL texture when the context has swizzles, and
 * otherwise has the renderer backend rebuild its own. The constructor picks the path and the
 * destructor undoes it, with id_ recording who owns the texture. The shell recreates the object
 * around each font change, outside ImGui's frame.
 */
#include "shell/font_texture.h"

#include <cstdint>

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <GLFW/glfw3.h>

#include "shell/gl_caps.h"

namespace veltrimar::shell {

namespace {

// OpenGL 3.3 names the system's GL/gl.h may lack (Windows' stops at 1.1).
constexpr GLint gl_r8 = 0x8229;
constexpr GLenum gl_red = 0x1903;
constexpr GLenum gl_texture_swizzle_rgba = 0x8E46;

// glGetString may return null, from which no string_view can be built; empty text parses as
// version 0.0.
const char* gl_string(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

FontTexture::FontTexture() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const char* version = gl_string(GL_VERSION);
    const GlVersion v = parse_gl_version(version);
    // Below 3.3 the context is a compatibility one, whose extension string is valid.
    const bool before_33 = v.major < 3 || (v.major == 3 && v.minor < 3);
    if (has_texture_swizzle(version, before_33 ? gl_string(GL_EXTENSIONS) : "")) {
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
        if (pixels != nullptr) {
            // Must precede SetTexID below, because the backend also resets the atlas's texture id
            // here.
            ImGui_ImplOpenGL3_DestroyFontsTexture();
            GLint last_texture = 0;
            GLint last_alignment = 4;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
            glGetIntegerv(GL_UNPACK_ALIGNMENT, &last_alignment);
            GLuint id = 0;
            glGenTextures(1, &id);
            glBindTexture(GL_TEXTURE_2D, id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // Samples read as (1, 1, 1, red): a coverage byte of 128 gives white at about half
            // alpha.
            const GLint white_with_alpha[4] = {GL_ONE, GL_ONE, GL_ONE, static_cast<GLint>(gl_red)};
            glTexParameteriv(GL_TEXTURE_2D, gl_texture_swizzle_rgba, white_with_alpha);
            // Rows are tightly packed; at an alignment of 4, a 510-pixel row would be read as 512
            // bytes and skew the glyphs.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, gl_r8, width, height, 0, gl_red, GL_UNSIGNED_BYTE, pixels);
            glPixelStorei(GL_UNPACK_ALIGNMENT, last_alignment);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
            id_ = id;
            atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)));
        }
    }
    if (id_ == 0) {
        // The backend made its texture before the fonts were built.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    // Only now, since both uploads read these pixels.
    atlas.ClearTexData();
}

FontTexture::~FontTexture() {
    if (id_ == 0) return;
    glDeleteTextures(1, &id_);
    ImGui::GetIO().Fonts->SetTexID(ImTextureID{});
}

}  // namespace veltrimar::shell
