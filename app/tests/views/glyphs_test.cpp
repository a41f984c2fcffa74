// Every character of the disks' texts is drawn with a glyph of its family, not the
// toolkit's fallback, once the atlas has been built again between frames.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app.h"
#include "sample_app.h"
#include "sample_disks.h"
#include "ui/fonts.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

constexpr const char* label = "Łódź €uro Диск ™";

std::vector<ImWchar> code_points(std::string_view text) {
    std::vector<ImWchar> points;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, p, end);
        if (n <= 0) break;
        p += n;
        points.push_back(static_cast<ImWchar>(c));
    }
    return points;
}

// The characters of the visible texts that their font draws with the fallback glyph.
std::vector<std::string> fallback_glyphs(const ui::trace::Trace& t) {
    std::vector<std::string> missing;
    for (const ui::trace::Item* item : t.of(ui::trace::Kind::Text)) {
        if (item->clipped) continue;
        const ImFont* font = ui::font_for(item->family, item->size).font;
        for (const ImWchar c : code_points(item->text)) {
            if (c < 0x20 || font->FindGlyphNoFallback(c) != nullptr) continue;
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
            missing.push_back(hex);
        }
    }
    return missing;
}

class Glyphs : public testing::Test {
  protected:
    ~Glyphs() override {
        // The next tests get the harness's atlas without the characters asked for here.
        ui::FontSet normal = ui::default_font_set();
        normal.families["bold"] = normal.families["proportional"];
        ui::install_fonts(normal, 1);
    }
    void publish(std::vector<DiskInfo> list) {
        std::lock_guard lock(app.shared->mutex);
        app.shared->state.disks = std::move(list);
        app.shared->state.scanned = true;
    }
    ui::trace::Trace frame() {
        return harness.frame([&](ui::Ui& root) { app.update_ui(root); });
    }
    ui::trace::Trace settle() {
        return harness.settle([&](ui::Ui& root) { app.update_ui(root); });
    }

    // Tall enough that the Volumes card is on screen.
    ui::test::Harness harness{{1240, 1500}};
    HealthSpeedApp app = samples::app_awaiting_first_scan();
};

TEST_F(Glyphs, LabelsAndModelsOutsideLatin1DrawNoFallbackGlyph) {
    DiskInfo d = samples::disk(1, "Σκληρός Δίσκος Ćwierć 2TB");
    d.vendor_id = "Ŝtelo";
    d.firmware = "ŘŽ01";
    d.serial = "Ωμέγα-7";
    d.volumes = {samples::volume("E:", label)};
    d.volumes[0].file_system = "ΦΣ";
    publish({d});
    app.show_serial = true;
    const ui::trace::Trace t = settle();

    int shown = 0;
    for (const ui::trace::Item* item : t.of(ui::trace::Kind::Text))
        if (!item->clipped && item->text.find(label) != std::string::npos) ++shown;
    EXPECT_GE(shown, 2) << "the card caption and the Volumes card";
    ASSERT_NE(t.text("Σκληρός Δίσκος Ćwierć 2TB"), nullptr);
    EXPECT_EQ(fallback_glyphs(t), std::vector<std::string>{});
    EXPECT_FALSE(ui::fonts_lack_glyphs());
    EXPECT_FALSE(harness.wants_redraw());
}

TEST_F(Glyphs, ACharacterNoFontHasIsAskedForOnceAndKeepsTheFallback) {
    // Unassigned U+0378 lies inside the fixed ranges' span (asked for every font),
    // private-use U+E000 above it (asked for the drawing font only).
    for (const char* odd : {"\u0378", "\uE000"}) {
        DiskInfo d = samples::disk(1, std::string("Modelo ") + odd);
        d.volumes = {samples::volume("E:", std::string("Rótulo ") + odd)};
        publish({d});
        frame();
        EXPECT_TRUE(ui::fonts_lack_glyphs()) << odd;
        settle();
        for (int n = 0; n < 5; ++n) {
            frame();
            EXPECT_FALSE(ui::fonts_lack_glyphs()) << odd << " frame " << n;
            EXPECT_FALSE(harness.wants_redraw()) << odd << " frame " << n;
        }
        const ImWchar c = code_points(odd).front();
        EXPECT_EQ(ui::font_for("proportional", 14).font->FindGlyphNoFallback(c), nullptr) << odd;
    }
}

}  // namespace
}  // namespace veltrimar
