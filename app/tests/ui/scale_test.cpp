// The kit works in points at any content scale: layout and trace are the same,
// only the pixels drawn change.

#include <gtest/gtest.h>

#include <imgui.h>

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace {

const auto card = [](ui::Ui& ui) {
    ui.frame({.fill = palette::card_fill, .margin = {14, 14, 12, 12}, .content_width = 330}, [](ui::Ui& inner) {
        inner.row([](ui::Ui& row) {
            row.exact_size({34, 34});
            row.label("Disco 0", {.size = 15, .family = ui::family::bold});
        });
        inner.button("Atualizar");
    });
};

ui::trace::Trace card_at(float scale) {
    ui::test::Harness h({1240, 860}, scale);
    return h.settle(card);
}

void expect_same_layout(const ui::trace::Trace& one, const ui::trace::Trace& two) {
    ASSERT_EQ(one.items.size(), two.items.size());
    for (std::size_t i = 0; i < one.items.size(); ++i) {
        EXPECT_NEAR(one.items[i].rect.min.x, two.items[i].rect.min.x, 0.5f) << i;
        EXPECT_NEAR(one.items[i].rect.min.y, two.items[i].rect.min.y, 0.5f) << i;
        // Glyph advances are snapped to whole pixels, so text widths differ by a little.
        EXPECT_NEAR(one.items[i].rect.width(), two.items[i].rect.width(), 0.03f * one.items[i].rect.width() + 0.5f)
            << i;
        EXPECT_NEAR(one.items[i].rect.height(), two.items[i].rect.height(), 0.5f) << i;
    }
}

TEST(ContentScale, LayoutInPointsDoesNotDependOnTheScale) { expect_same_layout(card_at(1), card_at(2)); }

// The window moved to a monitor of twice the scale while open.
TEST(ContentScale, RescaleBuildsTheFontsAtTheNewPixelSizes) {
    ui::test::Harness h({1240, 860}, 1);
    const ui::trace::Trace before = h.settle(card);
    const ui::FontChoice body_before = ui::font_for(ui::family::proportional, 14);
    const float heading_before = ui::font_for(ui::family::bold, 40).font->FontSize;
    ASSERT_NE(body_before.font, nullptr);
    EXPECT_EQ(body_before.font->FontSize, 14.0f);

    h.rescale(2);
    const ui::FontChoice body = ui::font_for(ui::family::proportional, 14);
    const ui::FontChoice heading = ui::font_for(ui::family::bold, 40);
    ASSERT_NE(body.font, nullptr);
    ASSERT_NE(heading.font, nullptr);
    EXPECT_EQ(body.font->FontSize, 28.0f);
    EXPECT_EQ(body.pixel_size, 2 * body_before.pixel_size);
    EXPECT_EQ(heading.font->FontSize, 2 * heading_before);
    EXPECT_EQ(ImGui::GetIO().FontDefault, body.font);

    expect_same_layout(before, h.settle(card));
}

}  // namespace
