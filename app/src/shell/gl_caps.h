// What the OpenGL context offers beyond the renderer backend's needs, read from its
// version and extension strings.
#pragma once

#include <string_view>

namespace veltrimar::shell {

// "major.minor" at the start of a GL_VERSION string ("4.5 (Compatibility Profile) Mesa
// 22.3.6", "3.3.0 NVIDIA 535.0"); 0.0 when it does not start with one.
struct GlVersion {
    int major = 0;
    int minor = 0;
};

inline GlVersion parse_gl_version(std::string_view text) {
    GlVersion v;
    std::size_t i = 0;
    auto number = [&](int& out) {
        const std::size_t begin = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - begin < 4) out = out * 10 + (text[i++] - '0');
        return i > begin;
    };
    if (!number(v.major) || i >= text.size() || text[i++] != '.' || !number(v.minor)) return {};
    return v;
}

// Texture swizzles: core in OpenGL 3.3, an extension before.
inline bool has_texture_swizzle(std::string_view version, std::string_view extensions) {
    const GlVersion v = parse_gl_version(version);
    if (v.major > 3 || (v.major == 3 && v.minor >= 3)) return true;
    // The extension string is a list of names separated by spaces.
    for (std::size_t pos = 0; pos < extensions.size();) {
        std::size_t end = extensions.find(' ', pos);
        if (end == std::string_view::npos) end = extensions.size();
        const std::string_view name = extensions.substr(pos, end - pos);
        if (name == "GL_ARB_texture_swizzle" || name == "GL_EXT_texture_swizzle") return true;
        pos = end + 1;
    }
    return false;
}

}  // namespace veltrimar::shell
