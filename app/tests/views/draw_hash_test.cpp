// The frame fingerprint that lets the shell skip rendering a frame the screen shows.
#include <gtest/gtest.h>

#include <string>

#include <imgui.h>

#include "shell/draw_hash.h"
#include "ui_harness.h"

namespace veltrimar::shell {
namespace {

std::uint64_t fingerprint(ui::test::Harness& h, const std::string& text, float x = 0) {
    h.frame([&](ui::Ui& ui) {
        ui.add_space(x);
        ui.label(text);
    });
    return draw_data_hash(*ImGui::GetDrawData());
}

TEST(DrawHash, TheSameFrameGivesTheSameFingerprint) {
    ui::test::Harness h;
    fingerprint(h, "Disco 0");  // the first frames settle the layout
    fingerprint(h, "Disco 0");
    EXPECT_EQ(fingerprint(h, "Disco 0"), fingerprint(h, "Disco 0"));
}

TEST(DrawHash, AnyChangeOnScreenChangesIt) {
    ui::test::Harness h;
    fingerprint(h, "6,3 MB/s");
    const std::uint64_t before = fingerprint(h, "6,3 MB/s");
    EXPECT_NE(fingerprint(h, "6,4 MB/s"), before) << "a changed glyph";
    EXPECT_NE(fingerprint(h, "6,3 MB/s", 1), before) << "a moved text";
}

}  // namespace
}  // namespace veltrimar::shell
