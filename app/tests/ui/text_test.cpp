// Labels: sizes, families, colours, wrapping and the ellipsis.

#include <gtest/gtest.h>

#include <string>

#include "ui/palette.h"
#include "ui_harness.h"

namespace {

using ui::Rect;

// The tests below need this to be too wide for areas of 120 and 150 points, and to have spaces
// where it can wrap.
constexpr std::string_view long_name = "Samsung SSD 990 PRO com dissipador 2TB edição especial";

// Each label leaves out what the other sets: the first takes its colour from the theme, the second
// its size and family. The recorded height equals the text size, as a single line adds no leading.
TEST(Label, RecordsItsStyleAndUsesTheThemeDefaults) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.label("Discos", {.size = 17, .family = ui::family::bold});
        ui.label("Lendo os discos…", {.color = palette::muted_text});
    });
    const ui::trace::Item* heading = t.text("Discos");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->size, 17);
    EXPECT_EQ(heading->family, "bold");
    EXPECT_EQ(heading->color, palette::bright_text);  // the theme's text colour
    EXPECT_EQ(heading->rect.height(), 17);
    const ui::trace::Item* loading = t.text("Lendo os discos…");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->size, 14);
    EXPECT_EQ(loading->family, "proportional");
    EXPECT_EQ(loading->color, palette::muted_text);
}

// Callers centre text by measuring it first, so the measurement must equal the laid-out size
// exactly, also for a fractional size and a string mixing an emoji with letters. The width check
// keeps two empty measurements from passing as equal.
TEST(Label, MeasuredSizeMatchesThePainterMeasurement) {
    ui::test::Harness h;
    const ui::TextStyle pill{.size = 12.5f, .family = ui::family::bold};
    Rect r;
    h.settle([&](ui::Ui& ui) { r = ui.label("🌡 41 °C", pill).rect; });
    EXPECT_EQ(r.size(), ui::text_size("🌡 41 °C", pill));
    EXPECT_GT(r.width(), 20);
}

TEST(Label, WrapsInAColumnAndNotInARow) {
    ui::test::Harness h;
    Rect in_column;
    Rect in_row;
    h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {120, 400}}, [&](ui::Ui& narrow) {
            in_column = narrow.label(long_name).rect;
            narrow.row([&](ui::Ui& row) { in_row = row.label(long_name).rect; });
        });
    });
    EXPECT_LE(in_column.width(), 120);
    // At least three lines of 14. In the row, the same text stays on one line and runs past the
    // 120 points instead.
    EXPECT_GE(in_column.height(), 3 * 14);
    EXPECT_GT(in_row.width(), 120);
    EXPECT_EQ(in_row.height(), 14);
}

TEST(Label, CutWithAnEllipsisShowsTheWholeTextWhenHovered) {
    ui::test::Harness h;
    auto draw = [](ui::Ui& ui) {
        ui.child_at({{0, 0}, {150, 400}}, [](ui::Ui& narrow) {
            narrow.label(long_name, {.size = 15, .family = ui::family::bold, .wrap = ui::Wrap::Truncate});
        });
    };
    const ui::trace::Trace resting = h.settle(draw);
    // The trace keeps the full string even when the drawn text is cut, so the label is still found
    // by its whole name.
    const ui::trace::Item* cut = resting.text(long_name);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->truncated);
    EXPECT_LE(cut->rect.width(), 150);
    EXPECT_EQ(cut->rect.height(), 15);
    EXPECT_FALSE(cut->hover_shown);

    // The draw code sets no hover text; the label supplies its own when cut. Two frames are needed
    // because a tooltip stays hidden in its first. The item pointer refers into the resting trace,
    // which therefore has to stay alive.
    const ui::trace::Trace hovered = h.hover(cut->rect.center(), 2, draw);
    const ui::trace::Item* shown = hovered.text(long_name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->hover_text, long_name);
    EXPECT_TRUE(shown->hover_shown);
}

TEST(Label, TruncatedAtItsMaximumWidthWhenTheRowHasMoreRoom) {
    ui::test::Harness h;
    const std::string caption = "BACKUP_COMPLETO_DO_NOTEBOOK_2024 (F:)";
    struct Case {
        float max_width;
        bool cut;
    };
    // A maximum of 60 cuts the caption, 0 means no limit, and 2000 is more than the caption needs.
    // The row is wide enough for the whole caption, so only max_width can cause the cut.
    for (const Case c : {Case{60, true}, Case{0, false}, Case{2000, false}}) {
        const ui::trace::Trace t = h.settle([&](ui::Ui& ui) {
            ui.row([&](ui::Ui& row) {
                row.label(caption, {.wrap = ui::Wrap::Truncate, .max_width = c.max_width});
                row.label("depois");
            });
        });
        const ui::trace::Item* item = t.text(caption);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->truncated, c.cut) << c.max_width;
        if (c.cut) {
            EXPECT_LE(item->rect.width(), c.max_width + 0.5f);
        }
        // What follows stands the item spacing after the cut text.
        EXPECT_EQ(t.text("depois")->rect.min.x, item->rect.max.x + 8);
    }
}

TEST(Label, ThatFitsIsNotCutAndHasNoHoverText) {
    ui::test::Harness h;
    auto draw = [](ui::Ui& ui) { ui.label("Disco 2", {.wrap = ui::Wrap::Truncate}); };
    h.settle(draw);
    // The point lies on the label, which starts at the origin and is 14 high, so the missing hover
    // text is not just a pointer that missed.
    const ui::trace::Trace t = h.hover({5, 5}, 2, draw);
    const ui::trace::Item* item = t.text("Disco 2");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->truncated);
    EXPECT_TRUE(item->hover_text.empty());
}

}  // namespace
