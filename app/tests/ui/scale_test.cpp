// The kit works in points at any content scale: layout and trace are the same,
// only the pixels drawn change.

#include <gtest/gtest.h>

#include "ui/palette.h"
#include "ui_harness.h"

namespace {

ui::trace::Trace card_at(float scale) {
    ui::test::Harness h({1240, 860}, scale);
    ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.frame({.fill = palette::card_fill, .margin = {14, 14, 12, 12}, .content_width = 330}, [](ui::Ui& card) {
            card.row([](ui::Ui& row) {
                row.exact_size({34, 34});
                row.label("Disco 0", {.size = 15, .family = ui::family::bold});
            });
            card.button("Atualizar");
        });
    });
    return t;
}

TEST(ContentScale, LayoutInPointsDoesNotDependOnTheScale) {
    const ui::trace::Trace one = card_at(1);
    const ui::trace::Trace two = card_at(2);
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

}  // namespace
