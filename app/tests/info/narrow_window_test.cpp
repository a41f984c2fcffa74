#include <gtest/gtest.h>

#include <vector>

#include "info_fixtures.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// The page's content width at the window's minimum size (920 less the 32-point margins).
constexpr ui::Vec2 kNarrow{920 - 64, 620};

// Every text lies inside the card that holds its top-left corner.
void expect_texts_inside_cards(const Trace& t) {
    std::vector<ui::Rect> cards;
    for (const Item* f : t.of(Kind::Fill))
        if (f->widget == "frame" && f->color == palette::card_fill) cards.push_back(f->rect);
    ASSERT_FALSE(cards.empty());
    for (const Item* text : t.of(Kind::Text)) {
        if (text->hover_shown) continue;
        for (const ui::Rect& card : cards) {
            if (!card.contains(text->rect.min)) continue;
            EXPECT_LE(text->rect.max.x, card.max.x - 16 + 0.5f) << text->text;
            EXPECT_LE(text->rect.max.y, card.max.y - 16 + 0.5f) << text->text;
        }
    }
}

TEST(NarrowWindow, CardTextsStayInsideTheirCards) {
    DiskInfo d = test::nvme_disk();
    d.nvme->hmb_preferred_bytes = 64u << 20;
    d.nvme->hmb_min_bytes = 32u << 20;
    d.health->percentage_used = 95;
    d.health->media_errors = 2;
    bool show_serial = true;
    ui::test::Harness h(kNarrow);
    expect_texts_inside_cards(h.settle([&](ui::Ui& ui) { test::draw_top_row(ui, d); }));
    expect_texts_inside_cards(
        h.settle([&](ui::Ui& ui) { test::draw_detail_columns(ui, d, show_serial); }));
}

}  // namespace
}  // namespace veltrimar
