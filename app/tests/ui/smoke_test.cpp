/*
 * Settles one small frame holding a bold label and a button, then finds both by their text in the
 * returned trace, the label exactly one 16-point margin from the top-left corner.
 */
#include <gtest/gtest.h>

#include "ui/palette.h"
#include "ui_harness.h"

TEST(KitSmoke, DrawsLabelsButtonsAndFrames) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.frame({.fill = palette::card_fill, .margin = ui::Margin::same(16)}, [](ui::Ui& card) {
            card.label("Saúde", {.size = 15, .family = ui::family::bold});
            card.button("⟳  Atualizar");
        });
    });
    const ui::trace::Item* label = t.text("Saúde");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size, 15);
    EXPECT_EQ(label->rect.min, (ui::Vec2{16, 16}));
    ASSERT_NE(t.widget("⟳  Atualizar"), nullptr);
}
