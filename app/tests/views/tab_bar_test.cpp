/*
 * Draws the tab bar by itself and checks its look, its clicks and its keyboard focus through the
 * recorded trace. The fixture's current_tab is handed to show_tab_bar, which reads it for the fill
 * and writes it on a click, so tests set it before drawing and read it back afterwards. Only the
 * first tab is enabled; the other five must stay inert whatever the pointer or the keys do.
 */
#include "tab_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// Must keep the order of all_info_tabs, since the two are compared index by index.
const std::vector<std::string> labels{"Informações", "Velocidade", "Sustentada",
                                      "Simulações",  "Superfície", "Ranking"};

class TabBar : public ::testing::Test {
protected:
    ui::test::Harness h;
    std::uint8_t current_tab = 0;

    void draw(ui::Ui& ui) {
        ui.row([&](ui::Ui& row) { show_tab_bar(row, current_tab); });
    }
    Trace settle() {
        return h.settle([&](ui::Ui& ui) { draw(ui); });
    }
    // Drawing order is tab order, so an index into the result is also the tab's index.
    std::vector<const Item*> buttons(const Trace& t) {
        std::vector<const Item*> out;
        for (const Item* w : t.of(Kind::Widget))
            if (w->widget == "button") out.push_back(w);
        return out;
    }
};

TEST_F(TabBar, DrawsSixTabsInOrderWithTheirSizesGapAndColours) {
    const Trace t = settle();
    const std::vector<const Item*> tabs = buttons(t);
    ASSERT_EQ(tabs.size(), 6u);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(tabs[i]->text, labels[i]);
        EXPECT_EQ(info_tab_label(all_info_tabs[i]), labels[i]);
        // Lower bounds only: a long caption may make its tab wider than 110.
        EXPECT_GE(tabs[i]->rect.width(), 110);
        EXPECT_GE(tabs[i]->rect.height(), 28);
        EXPECT_EQ(tabs[i]->radius, 7);
        EXPECT_EQ(tabs[i]->size, 14.5f);
        EXPECT_EQ(tabs[i]->family, ui::family::proportional);
        EXPECT_EQ(tabs[i]->enabled, i == 0);
        EXPECT_EQ(tabs[i]->color, i == 0 ? palette::selection_blue : ui::transparent);
        const Item* caption = t.text(labels[i]);
        EXPECT_EQ(caption->color, i == 0 ? palette::bright_text : palette::dim_text);
        if (i > 0) {
            // The bar sets its own gap of 2 in place of the usual 8.
            EXPECT_EQ(tabs[i]->rect.min.x, tabs[i - 1]->rect.max.x + 2);
        }
    }
    EXPECT_TRUE(t.of(Kind::Stroke).empty());  // no outline
}

// Fill and text follow different rules: the fill marks the current tab, the bright text the
// enabled one. With tab 3 current, tab 3 is filled while tab 0 keeps the bright caption.
TEST_F(TabBar, FillFollowsCurrentTabAndTextColoursDoNot) {
    current_tab = 3;
    const Trace t = settle();
    const std::vector<const Item*> tabs = buttons(t);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->color, i == 3 ? palette::selection_blue : ui::transparent) << labels[i];
        EXPECT_EQ(t.text(labels[i])->color, i == 0 ? palette::bright_text : palette::dim_text);
    }
}

TEST_F(TabBar, DisabledTabShowsItsHoverTextAndIgnoresClicks) {
    const Trace first = settle();
    const Item* speed = buttons(first)[1];
    EXPECT_EQ(speed->hover_text, "Vem na próxima etapa.");
    EXPECT_TRUE(buttons(first)[0]->hover_text.empty());
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    const Trace hovered = h.hover(speed->rect.center(), 3, d);
    EXPECT_TRUE(buttons(hovered)[1]->hover_shown);
    // Starts from 0, so a click that got through to the disabled tab would show up as 1.
    current_tab = 0;
    h.click(speed->rect.center(), d);
    EXPECT_EQ(current_tab, 0);
}

TEST_F(TabBar, ClickingInformacoesStoresItsIndex) {
    // Starts away from 0, so that the click has a change to make.
    current_tab = 5;
    const Trace first = settle();
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    const Trace clicked = h.click(buttons(first)[0]->rect.center(), d);
    EXPECT_TRUE(buttons(clicked)[0]->clicked);
    EXPECT_EQ(current_tab, 0);
}

TEST_F(TabBar, PointerOverTheSelectedTabKeepsItsFill) {
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    // The rectangle is copied out because the temporary trace is gone after this statement.
    const ui::Rect info = buttons(settle())[0]->rect;
    // Hovered, held and released are checked in turn, since a button commonly changes its fill in
    // each of these states.
    EXPECT_EQ(buttons(h.hover(info.center(), 3, d))[0]->color, palette::selection_blue);
    h.press();
    EXPECT_EQ(buttons(h.frame(d))[0]->color, palette::selection_blue);
    h.release();
    EXPECT_EQ(buttons(h.frame(d))[0]->color, palette::selection_blue);
    EXPECT_EQ(current_tab, 0);
}

// The same three states on a disabled tab, which must stay transparent and give no pressed look.
TEST_F(TabBar, PointerOverADisabledTabAddsNoFill) {
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    const ui::Rect speed = buttons(settle())[1]->rect;
    EXPECT_EQ(buttons(h.hover(speed.center(), 3, d))[1]->color, ui::transparent);
    h.press();
    EXPECT_EQ(buttons(h.frame(d))[1]->color, ui::transparent);
    h.release();
}

TEST_F(TabBar, OnlyTheEnabledTabTakesTheKeyboardFocus) {
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    const std::uint32_t info = buttons(settle())[0]->id;
    // With a single stop, Tab comes round to the same tab each time, and the right arrow must not
    // carry the focus to a disabled neighbour.
    for (int i = 0; i < 3; ++i) {
        h.key(ui::test::Harness::Key::Tab, d);
        EXPECT_EQ(h.focused(), info);
        h.key(ui::test::Harness::Key::Right, d);
        EXPECT_EQ(h.focused(), info);
    }
}

// A row drawn after the bar is back at the usual gap of 8, so the bar's 2 must not leak into what
// follows it.
TEST_F(TabBar, GapHoldsOnlyInsideTheBarsRow) {
    const Trace t = h.settle([&](ui::Ui& ui) {
        draw(ui);
        ui.row([](ui::Ui& row) {
            row.label("a");
            row.label("b");
        });
    });
    EXPECT_EQ(t.text("b")->rect.min.x, t.text("a")->rect.max.x + 8);
}

}  // namespace
}  // namespace veltrimar
