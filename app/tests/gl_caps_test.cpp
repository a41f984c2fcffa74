// Reading the OpenGL context's version and extension strings.
#include <gtest/gtest.h>

#include "shell/gl_caps.h"

namespace veltrimar::shell {
namespace {

// Digits, a dot and digits must open the string; otherwise both numbers are 0, even for "4." or
// "OpenGL ES 3.2", where a version appears later. "10.12" shows that neither number is limited to
// one digit.
TEST(GlCaps, VersionIsTheLeadingMajorMinor) {
    struct Case {
        const char* text;
        int major, minor;
    };
    for (const Case c : {Case{"4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5}, Case{"3.3.0 NVIDIA 535.54", 3, 3},
                         Case{"3.0 Mesa 22.3.6", 3, 0}, Case{"10.12", 10, 12}, Case{"", 0, 0}, Case{"4", 0, 0},
                         Case{"4.", 0, 0}, Case{".5", 0, 0}, Case{"OpenGL ES 3.2", 0, 0}}) {
        const GlVersion v = parse_gl_version(c.text);
        EXPECT_EQ(v.major, c.major) << c.text;
        EXPECT_EQ(v.minor, c.minor) << c.text;
    }
}

// Version 3.3 or later is enough by itself; below that, the ARB or the EXT name must be in the
// list.
TEST(GlCaps, SwizzleFromOpenGl33OrAWholeExtensionName) {
    EXPECT_TRUE(has_texture_swizzle("3.3.0", ""));
    EXPECT_TRUE(has_texture_swizzle("4.6.0 NVIDIA", ""));
    EXPECT_FALSE(has_texture_swizzle("3.2.0", ""));
    EXPECT_FALSE(has_texture_swizzle("2.1 Mesa", "GL_ARB_vertex_buffer_object GL_EXT_bgra"));
    EXPECT_TRUE(has_texture_swizzle("2.1 Mesa", "GL_ARB_vertex_buffer_object GL_ARB_texture_swizzle"));
    EXPECT_TRUE(has_texture_swizzle("3.0", "GL_EXT_texture_swizzle GL_EXT_bgra"));
    // Near misses: the first name merely begins with the wanted one, so a plain substring search
    // would wrongly accept it.
    EXPECT_FALSE(has_texture_swizzle("3.0", "GL_ARB_texture_swizzle_plus GL_XARB_texture_swizzle"));
    EXPECT_FALSE(has_texture_swizzle("", ""));
}

}  // namespace
}  // namespace veltrimar::shell
