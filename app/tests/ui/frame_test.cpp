// Frames painted behind content of unknown size.

#include <gtest/gtest.h>

#include <imgui.h>

#include "ui/palette.h"
#include "ui_harness.h"

namespace {

using ui::Rect;
using ui::Vec2;

// The two horizontal margins come before the two vertical ones, so a frame in this style is 14 +
// 330 + 14 = 358 wide and 24 taller than its content. The tests below spell these numbers out
// again, so a change here has to be repeated there.
const ui::FrameStyle card{
    .fill = palette::card_fill,
    .stroke = {1, palette::card_stroke},
    .radius = 12,
    .margin = {14, 14, 12, 12},
    .content_width = 330,
};

TEST(Frame, WrapsItsContentWithTheExactMargins) {
    ui::test::Harness h;
    Rect outer;
    Rect content;
    // The callback can run for more than one frame, so the captured rectangles hold what the last
    // run assigned.
    h.settle([&](ui::Ui& ui) {
        ui.add_space(10);
        outer = ui.frame(card, [&](ui::Ui& inner) { content = inner.exact_size({100, 40}).rect; });
    });
    EXPECT_EQ(content.min, (Vec2{14, 10 + 12}));
    // A Rect is written as its min and max corners. The content is 100 wide, yet the frame spans
    // 358 because content_width is fixed; vertically it ends at 10 + 12 + 40 + 12 = 74.
    EXPECT_EQ(outer, (Rect{{0, 10}, {14 + 330 + 14, 10 + 12 + 40 + 12}}));
}

TEST(Frame, FixedContentWidthHoldsWhateverTheContent) {
    ui::test::Harness h;
    float available = 0;
    Rect outer;
    h.settle([&](ui::Ui& ui) {
        outer = ui.frame(card, [&](ui::Ui& inner) {
            available = inner.available_width();
            inner.label("um texto comprido que passaria dos trezentos e trinta pontos de largura sem quebra");
        });
    });
    EXPECT_EQ(available, 330);
    EXPECT_EQ(outer.width(), 14 + 330 + 14);
}

// The minimum height applies to the content and the margins come on top: 16 + 150 + 16 = 182. The
// child area gives fill_width a known 400 to fill, far more than the short label needs.
TEST(Frame, MinimumContentHeightAndFullWidth) {
    ui::test::Harness h;
    Rect outer;
    h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {400, 800}}, [&](ui::Ui& column) {
            outer = column.frame({.fill = palette::card_fill, .margin = ui::Margin::same(16), .fill_width = true,
                                  .min_content_height = 150},
                                 [](ui::Ui& inner) { inner.label("Saúde"); });
        });
    });
    EXPECT_EQ(outer, (Rect{{0, 0}, {400, 16 + 150 + 16}}));
}

TEST(Frame, FitsItsContentByDefault) {
    ui::test::Harness h;
    Rect outer;
    h.settle([&](ui::Ui& ui) {
        outer = ui.frame({.fill = palette::card_fill, .margin = ui::Margin::same(3)},
                         [](ui::Ui& inner) { inner.exact_size({110, 28}); });
    });
    // With neither a fixed nor a full width, the frame is the content plus its margins: 110 + 2 ×
    // 3 by 28 + 2 × 3.
    EXPECT_EQ(outer.size(), (Vec2{116, 34}));
}

TEST(Frame, PaintsFillAndOutlineBehindTheContent) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([&](ui::Ui& ui) {
        ui.frame(card, [](ui::Ui& inner) { inner.label("Disco 0", {.color = palette::bright_text}); });
    });
    // In the trace: fill, outline, then the text.
    ASSERT_GE(t.items.size(), 3u);
    EXPECT_EQ(t.items[0].kind, ui::trace::Kind::Fill);
    EXPECT_EQ(t.items[0].color, palette::card_fill);
    EXPECT_EQ(t.items[0].radius, 12);
    EXPECT_EQ(t.items[1].kind, ui::trace::Kind::Stroke);
    EXPECT_EQ(t.items[1].stroke_width, 1);
    EXPECT_EQ(t.items[1].color, palette::card_stroke);
    EXPECT_EQ(t.items[2].text, "Disco 0");

    // In the draw list too: the fill's vertices come before the glyphs'.
    const ImDrawData* data = ImGui::GetDrawData();
    // Dear ImGui returns null until a frame has been rendered, and the data stays valid only until
    // the next NewFrame, so it is read right after settle while the harness is alive.
    ASSERT_NE(data, nullptr);
    // These must match palette::card_fill and palette::bright_text. If either palette colour
    // changes, the search below finds nothing and the index stays at -1.
    const ImU32 fill = IM_COL32(38, 38, 41, 255);
    const ImU32 text = IM_COL32(242, 242, 244, 255);
    int first_fill = -1;
    int first_text = -1;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        // Walking the index buffer follows the order in which triangles are drawn; the position of
        // a vertex in VtxBuffer does not say that.
        for (int i = 0; i < list->IdxBuffer.Size; ++i) {
            const ImU32 col = list->VtxBuffer[list->IdxBuffer[i]].col;
            if (col == fill && first_fill < 0) first_fill = i;
            if (col == text && first_text < 0) first_text = i;
        }
    }
    ASSERT_GE(first_fill, 0);
    ASSERT_GE(first_text, 0);
    EXPECT_LT(first_fill, first_text);
}

TEST(Frame, NestedFramesEachPaintBehindTheirOwnContent) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([&](ui::Ui& ui) {
        ui.frame({.fill = palette::page_fill, .margin = ui::Margin::same(8)}, [](ui::Ui& outer) {
            outer.frame({.fill = palette::card_fill, .margin = ui::Margin::same(4)},
                        [](ui::Ui& inner) { inner.label("dentro"); });
        });
    });
    // Neither style sets a stroke, so each frame adds just its fill and the label makes the third
    // item.
    ASSERT_EQ(t.items.size(), 3u);
    EXPECT_EQ(t.items[0].color, palette::page_fill);
    EXPECT_EQ(t.items[1].color, palette::card_fill);
    EXPECT_EQ(t.items[2].text, "dentro");
    EXPECT_EQ(t.items[1].rect.min, (Vec2{8, 8}));
    // The margins add up through the nesting: 8 for the outer frame, then 4 more for the inner
    // one.
    EXPECT_EQ(t.items[2].rect.min, (Vec2{12, 12}));
}

}  // namespace

namespace {

TEST(Frame, AScrollAreaInsideFillsTheContentAreaLessTheMargins) {
    ui::test::Harness h;
    ui::Rect page;
    ui::Rect scroll;
    h.settle([&](ui::Ui& ui) {
        const ui::Rect all = ui.available_rect();
        ui.child_at(all, [&](ui::Ui& panel) {
            // The minimum height excludes the margins, so the 24 above and 24 below are taken off
            // first: 860 - 48 = 812 of content makes a page of exactly 860. The scroll area then
            // ends at 1240 - 32 = 1208 and 860 - 24 = 836, however little it holds.
            page = panel.frame({.fill = palette::page_fill, .margin = {32, 32, 24, 24}, .fill_width = true,
                                .min_content_height = all.height() - 48},
                               [&](ui::Ui& content) {
                                   scroll = content.scroll_area("page", [](ui::Ui& p) { p.label("Discos"); });
                               });
        });
    });
    EXPECT_EQ(page, (ui::Rect{{0, 0}, {1240, 860}}));
    EXPECT_EQ(scroll, (ui::Rect{{32, 24}, {1208, 836}}));
}

}  // namespace
