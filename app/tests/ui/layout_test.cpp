// Placement rules of the kit's areas that the views rely on.

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <vector>

#include "ui_harness.h"

namespace {

using ui::Rect;
using ui::Vec2;

TEST(Row, CentresItemsVertically) {
    ui::test::Harness h;
    Rect tile;
    Rect text;
    h.settle([&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            tile = row.exact_size({52, 52}).rect;
            text = row.label("Saúde e velocidade").rect;
        });
    });
    EXPECT_EQ(tile.min, (Vec2{0, 0}));
    EXPECT_EQ(text.min.x, 52 + 8);  // the theme's horizontal item spacing
    // Centres are compared with half a point of tolerance, which leaves room for positions being
    // rounded.
    EXPECT_NEAR(text.center().y, tile.center().y, 0.5f);
}

// The column is centred as one block while its labels still stack from the top. Two 14-point lines
// with a spacing of 6 make 34, so in a row of 80 the block starts near 23 and its centre is at 40.
TEST(Row, CentresNestedColumnOnTheRowHeight) {
    ui::test::Harness h;
    Rect tile;
    Rect column;
    h.settle([&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            tile = row.exact_size({52, 80}).rect;
            column = row.column([&](ui::Ui& col) {
                col.label("Título");
                col.label("Subtítulo");
            });
        });
    });
    EXPECT_NEAR(column.center().y, tile.center().y, 0.5f);
}

// Items are placed from the right edge inwards, so the button added first ends up rightmost, flush
// with the 1240-wide window, and the second stands one item spacing of 8 to its left.
TEST(RightToLeft, FillsTheRestOfTheRowFromItsRightEdge) {
    ui::test::Harness h;
    Rect first;
    Rect second;
    Rect area;
    h.settle([&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            row.label("Chave");
            area = row.right_to_left([&](ui::Ui& bar) {
                first = bar.button("Primeiro").rect;
                second = bar.button("Segundo").rect;
            });
        });
    });
    EXPECT_EQ(first.max.x, 1240);
    EXPECT_EQ(second.max.x, first.min.x - 8);
    EXPECT_EQ(area.max.x, 1240);
    EXPECT_NEAR(first.center().y, second.center().y, 0.5f);
}

TEST(RightToLeft, WrapsALongValueWithinTheSpaceLeftAndStaysFlushRight) {
    ui::test::Harness h;
    Rect key;
    Rect value;
    h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {300, 400}}, [&](ui::Ui& narrow) {
            narrow.row([&](ui::Ui& row) {
                // The key stays on one line and so keeps its natural width. The value has to ask
                // for wrapping, because a label in a row does not wrap by default.
                key = row.label("Modelo", {.wrap = ui::Wrap::NoWrap}).rect;
                row.right_to_left([&](ui::Ui& rtl) {
                    value = rtl.label("um valor bem comprido que não cabe numa linha só", {.wrap = ui::Wrap::Wrap}).rect;
                });
            });
        });
    });
    EXPECT_EQ(value.max.x, 300);
    EXPECT_GE(value.min.x, key.max.x + 8 - 0.5f);
    // A default line is 14 high, so anything above 20 proves a second line.
    EXPECT_GT(value.height(), 20);  // more than one line
}

TEST(Wrap, ContinuesOnTheNextLineWhenTheRowIsFull) {
    ui::test::Harness h;
    std::vector<Rect> cards;
    h.settle([&](ui::Ui& ui) {
        // Without this, every further run of the callback would add five more rectangles and the
        // count below would fail.
        cards.clear();
        ui.wrap([&](ui::Ui& strip) {
            strip.set_item_spacing({12, 12});
            for (int i = 0; i < 5; ++i) cards.push_back(strip.exact_size({300, 50}).rect);
        });
    });
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cards[i].min, (Vec2{i * 312.0f, 0})) << i;  // 4 × 300 + 3 × 12 fits 1240
    // A fifth card would need 5 × 300 + 4 × 12 = 1548, so it starts a new line at 50 + 12 = 62;
    // the second component of the spacing separates the lines.
    EXPECT_EQ(cards[4].min, (Vec2{0, 62}));
}

TEST(Column, ExplicitSpaceComesOnTopOfTheItemSpacing) {
    ui::test::Harness h;
    Rect a;
    Rect b;
    Rect c;
    h.settle([&](ui::Ui& ui) {
        a = ui.exact_size({10, 20}).rect;
        ui.add_space(18);
        b = ui.exact_size({10, 20}).rect;
        c = ui.exact_size({10, 20}).rect;
    });
    // The extra space adds to the usual gap of 6 and does not replace it: a ends at 20 and b
    // starts at 44. The plain gap between b and c is the control.
    EXPECT_EQ(b.min.y - a.max.y, 18 + 6);
    EXPECT_EQ(c.min.y - b.max.y, 6);
}

TEST(Row, ExplicitSpaceComesOnTopOfTheItemSpacing) {
    ui::test::Harness h;
    Rect a;
    Rect b;
    h.settle([&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            a = row.exact_size({52, 52}).rect;
            row.add_space(6);
            b = row.exact_size({10, 10}).rect;
        });
    });
    EXPECT_EQ(b.min.x - a.max.x, 6 + 8);
}

// The spacing set on the strip reaches the row nested in it and still applies once that row has
// ended. The sibling row, outside the strip, is back at the theme's 8.
TEST(ItemSpacing, IsInheritedByNestedAreasAndStaysInTheAreaThatSetIt) {
    ui::test::Harness h;
    Rect in_a, in_b, after_a, after_b, sibling_a, sibling_b;
    h.settle([&](ui::Ui& ui) {
        ui.column([&](ui::Ui& strip) {
            strip.set_item_spacing({12, 12});
            strip.row([&](ui::Ui& row) {
                in_a = row.exact_size({10, 10}).rect;
                in_b = row.exact_size({10, 10}).rect;
            });
            after_a = strip.exact_size({10, 10}).rect;
            after_b = strip.exact_size({10, 10}).rect;
        });
        ui.row([&](ui::Ui& row) {
            sibling_a = row.exact_size({10, 10}).rect;
            sibling_b = row.exact_size({10, 10}).rect;
        });
    });
    EXPECT_EQ(in_b.min.x - in_a.max.x, 12);
    EXPECT_EQ(after_b.min.y - after_a.max.y, 12);
    EXPECT_EQ(sibling_b.min.x - sibling_a.max.x, 8);
}

TEST(Columns, SplitTheWidthEquallyAndAreAsTallAsTheTallest) {
    ui::test::Harness h;
    Rect cells[3];
    Rect row;
    Rect below;
    h.settle([&](ui::Ui& ui) {
        // The body runs once per column with its index, and each cell takes the full width its
        // column offers, so cell widths stand for column widths. Heights are 40, 50 and 60.
        row = ui.columns(3, 8, [&](ui::Ui& col, int i) {
            cells[i] = col.exact_size({col.available_width(), 40.0f + 10.0f * i}).rect;
        });
        below = ui.exact_size({10, 10}).rect;
    });
    // Two gaps of 8 leave 1224, so each column is 408 wide and they start at 0, 416 and 832.
    const float width = (1240 - 2 * 8) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cells[i].min.x, i * (width + 8), 0.5f) << i;
        EXPECT_NEAR(cells[i].width(), width, 0.5f) << i;
    }
    EXPECT_EQ(row.height(), 60);
    // The next item clears the tallest column, not the last position reached in some other one.
    EXPECT_EQ(below.min.y, 60 + 6);
}

TEST(ChildAt, LaysOutTopDownOnTheExactRectangle) {
    ui::test::Harness h;
    Rect first;
    Rect used;
    h.settle([&](ui::Ui& ui) {
        used = ui.child_at({{32, 24}, {400, 300}}, [&](ui::Ui& child) {
            first = child.label("x").rect;
            // The rectangle is given by its corners, so the width is 400 - 32 = 368. This check
            // runs in every frame that settle draws, so the width has to be right from the first
            // one.
            EXPECT_EQ(child.available_width(), 368);
        });
    });
    EXPECT_EQ(first.min, (Vec2{32, 24}));
    // The whole rectangle counts as used, although the label fills only a corner of it.
    EXPECT_EQ(used, (Rect{{32, 24}, {400, 300}}));
}

TEST(ScrollArea, FillsTheAreaAndScrollsOnlyWhenTheContentIsTaller) {
    // The space of 100 leaves 860 - 100 = 760 visible: 300 fits and 3000 does not, while the outer
    // area must be the same for both. Each case gets a new harness, so no scroll state carries
    // over.
    for (const float content : {300.0f, 3000.0f}) {
        ui::test::Harness h;
        Rect area;
        h.settle([&](ui::Ui& ui) {
            ui.add_space(100);
            area = ui.scroll_area("page", [&](ui::Ui& page) { page.exact_size({50, content}); });
        });
        EXPECT_EQ(area, (Rect{{0, 100}, {1240, 860}})) << content;
        // The trace does not tell whether a scrollbar is shown, so the test looks through Dear
        // ImGui's internal window list for the child window behind the scroll area.
        ImGuiWindow* scroll = nullptr;
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->Flags & ImGuiWindowFlags_ChildWindow) scroll = w;
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->ScrollbarY, content > 760) << content;
        EXPECT_FALSE(scroll->ScrollbarX);
    }
}

// Frames are driven one at a time instead of through settle, so the test can see both the request
// after the first frame and the quiet after the third. Centring and right alignment both depend on
// sizes that are unknown at first.
TEST(Layout, SettlesAndStopsAskingForFrames) {
    ui::test::Harness h;
    auto draw = [](ui::Ui& ui) {
        ui.row([](ui::Ui& row) {
            row.exact_size({52, 52});
            row.right_to_left([](ui::Ui& bar) { bar.button("OK"); });
        });
    };
    h.frame(draw);
    EXPECT_TRUE(h.wants_redraw());  // first frame: sizes not known yet
    h.frame(draw);
    h.frame(draw);
    EXPECT_FALSE(h.wants_redraw());
}

}  // namespace

namespace {

#if !defined(NDEBUG) && !defined(_WIN32)  // death tests re-run the executable; slow under Wine
// The row's body ignores its own Ui and places a label through the outer one while the row is
// still open. The process must die with a message matching "innermost". The statement runs in a
// child process, so the harness is built inside it and the abort does not reach the other tests.
TEST(LayoutDeathTest, PlacingIntoAnOuterAreaFromInsideANestedBodyIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ui::test::Harness h;
            h.frame([](ui::Ui& ui) { ui.row([&](ui::Ui&) { ui.label("no lugar errado"); }); });
        },
        "innermost");
}
#endif

}  // namespace
