/*
 * Draws each small building block of the views through a test harness and checks the recorded
 * trace: rectangles, colours, fonts and texts. A test passes a drawing lambda to `settle`, then
 * looks up items by kind or by their full text in the trace it gets back. Hover tests go one step
 * further: they take a position from the settled trace and draw the same lambda again with the
 * pointer there. Expected positions are in points and follow from the area given to `child_at`, so
 * changing an area means changing the numbers below it.
 */
#include "widgets.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// The result holds pointers to items of the trace, so the trace must outlive it. The tests keep
// the trace in a local variable for that reason.
std::vector<const Item*> fills(const Trace& t) { return t.of(Kind::Fill); }

TEST(DrawPill, OccupiesTextPlusPaddingAndCentresTheText) {
    ui::test::Harness h;
    const ui::TextStyle style{.size = 12.5f, .family = ui::family::bold};
    const Trace t = h.settle([](ui::Ui& ui) {
        // Moves the pill away from the origin, so the check for (0, 20) shows that it is placed at
        // the layout position and not at a fixed point.
        ui.add_space(20);
        draw_pill(ui, "🌡 41 °C", palette::alert_text, palette::alert_fill);
    });
    // Measured with the same size and family as the pill's label; with another style the expected
    // size would be wrong. The 16 × 6 added below is a padding of 8 at the left and right and 3 at
    // the top and bottom, which is why the label starts at (8, 3) inside the fill.
    const ui::Vec2 text = ui::text_size("🌡 41 °C", style);
    ASSERT_EQ(fills(t).size(), 1u);
    const Item& fill = *fills(t)[0];
    EXPECT_EQ(fill.rect.size(), (text + ui::Vec2{16, 6}));
    EXPECT_EQ(fill.rect.min, (ui::Vec2{0, 20}));
    EXPECT_EQ(fill.radius, 10);
    EXPECT_EQ(fill.color, palette::alert_fill);
    const Item* label = t.text("🌡 41 °C");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect.min, (fill.rect.min + ui::Vec2{8, 3}));
    EXPECT_EQ(label->size, 12.5f);
    EXPECT_EQ(label->family, ui::family::bold);
    EXPECT_EQ(label->color, palette::alert_text);
}

TEST(DrawPill, SensesHoverOnlyOverItsRectangle) {
    ui::test::Harness h;
    // Kept in a variable because both passes must draw the same thing: the rectangle found in the
    // first one is where the pointer goes in the second.
    const auto draw = [](ui::Ui& ui) { draw_pill(ui, "? Sem dados", palette::bright_text, palette::neutral_pill_fill); };
    const Trace t = h.settle(draw);
    const ui::Rect pill = fills(t)[0]->rect;
    const Trace over = h.hover(pill.center(), 2, draw);
    EXPECT_TRUE(over.of(Kind::Widget)[0]->hovered);
    EXPECT_EQ(over.of(Kind::Widget)[0]->id, 0u);  // takes no focus, never clicked
}

struct BarCase {
    float fraction;
    float height;
    // The track is 200 points wide (from x = 10 to 210), so this is the clamped fraction times
    // 200: 0.25 gives 50, 1.7 is cut to 1 and gives 200, and -0.5 gives 0. A fraction that is not
    // a number also counts as empty.
    float coloured_width;  // 0: no coloured part at all, the track alone
    // Half the height, rounded down and kept between 0 and 255: a height of 8 gives 4, 7 gives 3,
    // 600 gives 255 and -4 gives 0.
    float radius;
    // The limit for leaving out the coloured part is in pixels, not points. A fraction of 0.004 is
    // 0.8 points wide: below one pixel at scale 1, so dropped, but 1.6 pixels at scale 2, so
    // drawn.
    float scale = 1;
};

class LevelBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(LevelBar, FillsTheClampedFractionOfTheTrack) {
    const BarCase c = GetParam();
    ui::test::Harness h({1240, 860}, c.scale);
    const Trace t = h.settle([&](ui::Ui& ui) {
        ui.child_at({{10, 10}, {210, 100}},
                    [&](ui::Ui& area) { draw_level_bar(area, c.fraction, palette::good_blue, c.height); });
    });
    const std::vector<const Item*> f = fills(t);
    // One fill means the track alone, two mean the track and then the coloured part over it. It
    // must be an ASSERT, since f[1] is read below when a coloured part is expected.
    ASSERT_EQ(f.size(), c.coloured_width > 0 ? 2u : 1u);
    EXPECT_EQ(f[0]->color, palette::bar_track);
    EXPECT_EQ(f[0]->rect, (ui::Rect{{10, 10}, {210, 10 + c.height}}));
    EXPECT_EQ(f[0]->radius, c.radius);
    if (c.coloured_width > 0) {
        EXPECT_EQ(f[1]->color, palette::good_blue);
        EXPECT_EQ(f[1]->rect, (ui::Rect{{10, 10}, {10 + c.coloured_width, 10 + c.height}}));
        EXPECT_EQ(f[1]->radius, c.radius);
    }
}

// An empty bar is the track alone: a coloured part narrower than one pixel is left out,
// as its rounded ends would show a sliver of colour (two pixels at 0 %).
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelBar,
    ::testing::Values(BarCase{0.25f, 8, 50, 4}, BarCase{-0.5f, 6, 0, 3}, BarCase{1.7f, 7, 200, 3},
                      BarCase{0.0f, 8, 0, 4}, BarCase{0.004f, 8, 0, 4},
                      BarCase{0.004f, 8, 0.8f, 4, 2}, BarCase{0.0075f, 6, 1.5f, 3},
                      BarCase{std::numeric_limits<float>::quiet_NaN(), 6, 0, 3},
                      BarCase{0.5f, 600, 100, 255}, BarCase{0.5f, -4, 100, 0}));

TEST(CardFrame, SpansTheAreaWithItsMarginAndMinimumHeight) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) {
        ui.child_at({{0, 0}, {400, 800}}, [](ui::Ui& column) {
            show_card_frame(column, 150.0f, [](ui::Ui& card) { show_note(card, "Curta."); });
        });
    });
    const std::vector<const Item*> f = fills(t);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0]->color, palette::card_fill);
    EXPECT_EQ(f[0]->radius, 12);
    // The minimum height applies to the content; the margin of 16 above and below comes on top, so
    // 150 becomes 182. The width is that of the whole column, margins included.
    EXPECT_EQ(f[0]->rect, (ui::Rect{{0, 0}, {400, 150 + 32}}));
    const std::vector<const Item*> strokes = t.of(Kind::Stroke);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0]->stroke_width, 1);
    EXPECT_EQ(strokes[0]->color, palette::card_stroke);
    EXPECT_EQ(t.text("Curta.")->rect.min, (ui::Vec2{16, 16}));
}

TEST(CardFrame, KeepsLongTextInsideTheCard) {
    ui::test::Harness h;
    // About 480 characters, far more than one line of a 300-point card can hold, so the note has
    // to wrap to stay inside.
    const std::string words = [] {
        std::string s;
        for (int i = 0; i < 60; ++i) s += "palavra ";
        return s;
    }();
    const Trace t = h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {300, 800}}, [&](ui::Ui& column) {
            // Without a minimum height the content alone decides how tall the card is.
            show_card_frame(column, std::nullopt, [&](ui::Ui& card) { show_note(card, words); });
        });
    });
    // The lookup takes the whole string: a wrapped text is still a single item, and its rectangle
    // spans all its lines.
    const Item* note = t.text(words);
    ASSERT_NE(note, nullptr);
    EXPECT_LE(note->rect.max.x, 300 - 16);
    EXPECT_EQ(fills(t)[0]->rect.width(), 300);
}

TEST(CardHeading, DrawsMutedIconThenBoldTitleAt15Points) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) { ui.row([](ui::Ui& row) { show_card_heading(row, "⚕", "Saúde"); }); });
    const Item* icon = t.text("⚕");
    const Item* title = t.text("Saúde");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(icon->size, 15);
    EXPECT_EQ(icon->family, ui::family::proportional);
    EXPECT_EQ(icon->color, palette::muted_text);
    EXPECT_EQ(title->size, 15);
    EXPECT_EQ(title->family, ui::family::bold);
    EXPECT_EQ(title->color, palette::bright_text);
    // The heading adds no gap of its own here; 8 is the same distance that two plain labels in a
    // row have in the `BigValue` test.
    EXPECT_EQ(title->rect.min.x, icon->rect.max.x + 8);
}

TEST(BigValue, ValueAndUnitStandFourPointsApart) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) {
        ui.row([](ui::Ui& row) { show_big_value(row, "97", palette::good_blue, "% restante"); });
        // A control row: `show_big_value` narrows the gap to 4, and these two labels show that the
        // following row has its 8 points back.
        ui.row([](ui::Ui& row) {
            row.label("a");
            row.label("b");
        });
    });
    const Item* value = t.text("97");
    const Item* unit = t.text("% restante");
    EXPECT_EQ(value->size, 40);
    EXPECT_EQ(value->family, ui::family::bold);
    EXPECT_EQ(value->color, palette::good_blue);
    EXPECT_EQ(unit->size, 17);
    EXPECT_EQ(unit->color, palette::muted_text);
    EXPECT_EQ(unit->rect.min.x, value->rect.max.x + 4);
    // Only inside its own row.
    EXPECT_EQ(t.text("b")->rect.min.x, t.text("a")->rect.max.x + 8);
}

TEST(BigValue, EmptyUnitStillAddsALabel) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) {
        ui.row([](ui::Ui& row) { show_big_value(row, "Sem dados", palette::muted_text, ""); });
    });
    // The trace lists the empty text as an entry of its own, so the number of labels is the same
    // with and without a unit.
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"Sem dados", ""}));
}

TEST(Note, IsMutedAt12AndAHalfPointsAndWraps) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) {
        ui.child_at({{0, 0}, {120, 400}}, [](ui::Ui& area) {
            show_note(area, "Nada é gravado no disco: só consultas.");
        });
    });
    const Item* note = t.text("Nada é gravado no disco: só consultas.");
    EXPECT_EQ(note->size, 12.5f);
    EXPECT_EQ(note->color, palette::muted_text);
    // The area is 120 points wide, too narrow for this sentence on one line.
    EXPECT_LE(note->rect.width(), 120);
    EXPECT_GT(note->rect.height(), 20);  // more than one line
}

// Draws one key and value row in a card 300 points wide, so a value that is flush right ends at x
// = 300. Tests set `value` and `hover` before drawing; `draw` reads both anew on each pass.
class InfoRow : public ::testing::Test {
protected:
    ui::test::Harness h;
    // Only a view: the text it points to must live as long as the drawing goes on. The tests
    // assign string literals, which do.
    std::optional<std::string_view> hover;
    std::string value = "Samsung";

    void draw(ui::Ui& ui) {
        ui.child_at({{0, 0}, {300, 400}}, [&](ui::Ui& card) { show_info_row(card, "Fabricante", value, hover); });
    }
};

TEST_F(InfoRow, WithoutHoverTextHasNoMarkerAndNoTooltip) {
    const Trace t = h.settle([&](ui::Ui& ui) { draw(ui); });
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"Fabricante", "Samsung"}));
    for (const Item* w : t.of(Kind::Widget)) EXPECT_TRUE(w->hover_text.empty());
    const Item* key = t.text("Fabricante");
    EXPECT_EQ(key->color, palette::muted_text);
    EXPECT_EQ(key->size, 14);
    const Item* v = t.text("Samsung");
    EXPECT_EQ(v->family, ui::family::bold);
    EXPECT_EQ(v->color, palette::bright_text);
    EXPECT_EQ(v->rect.max.x, 300);  // flush right
}

TEST_F(InfoRow, HoverTextShowsOverTheGapBetweenKeyAndValue) {
    hover = "Quem fez o disco";
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    const Trace t = h.settle(d);
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"Fabricante", "ⓘ", "Samsung"}));
    const Item* marker = t.text("ⓘ");
    EXPECT_EQ(marker->size, 11);
    EXPECT_EQ(marker->color, palette::dim_text);
    // Halfway between the marker's right edge and the value's left edge, so the pointer is over
    // neither text. The tooltip can only appear there if the row itself reacts to the pointer.
    const float gap_x = (marker->rect.max.x + t.text("Samsung")->rect.min.x) / 2;
    const Trace over = h.hover({gap_x, t.text("Samsung")->rect.center().y}, 3, d);
    bool shown = false;
    // Looks for one widget that both carries the text and shows it. The text alone would not do,
    // as a widget can hold a hover text without displaying it.
    for (const Item* w : over.of(Kind::Widget)) shown |= w->hover_text == "Quem fez o disco" && w->hover_shown;
    EXPECT_TRUE(shown);
}

TEST_F(InfoRow, LongValueWrapsBesideTheKeyAndStaysFlushRight) {
    value = "Um modelo de nome muito comprido que não cabe numa linha só";
    const Trace t = h.settle([&](ui::Ui& ui) { draw(ui); });
    const Item* key = t.text("Fabricante");
    const Item* v = t.text(value);
    // The key stays on one line, so a taller value must have been broken into several.
    EXPECT_GT(v->rect.height(), key->rect.height());  // wrapped
    EXPECT_GE(v->rect.min.x, key->rect.max.x);
    EXPECT_EQ(v->rect.max.x, 300);
}

TEST_F(InfoRow, EmptyValueStillShowsTheKeyAndMarker) {
    value.clear();
    hover = "Explicação";
    const Trace t = h.settle([&](ui::Ui& ui) { draw(ui); });
    // Only presence is checked: an empty value must not make the row disappear or lose its
    // explanation.
    EXPECT_NE(t.text("Fabricante"), nullptr);
    EXPECT_NE(t.text("ⓘ"), nullptr);
}

}  // namespace
}  // namespace veltrimar
