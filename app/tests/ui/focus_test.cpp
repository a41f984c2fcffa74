// The keyboard focus: Tab order, wrapping, scrolling into view, the highlight, and
// activation of the focused widget.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/palette.h"
#include "ui_harness.h"

namespace {

using Key = ui::test::Harness::Key;
using ui::Rect;
using ui::Vec2;
using ui::trace::Trace;

// The rectangle (in points) covered by the focus highlight drawn in the last frame;
// empty when none was drawn.
Rect highlight_bounds() {
    // Finds the ring by its colour among the drawn vertices, so nothing else in the frame may use
    // the same colour. Vertices are in pixels, which equal points at the scale of 1 used by these
    // tests.
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_NavHighlight);
    // Starts inside out, so the first Add sets both corners. Without a match Min stays above Max,
    // and the result is empty.
    ImRect box(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
    const ImDrawData* data = ImGui::GetDrawData();
    for (int n = 0; data != nullptr && n < data->CmdListsCount; ++n)
        for (const ImDrawVert& v : data->CmdLists[n]->VtxBuffer)
            if (v.col == colour) box.Add(v.pos);
    if (box.Min.x > box.Max.x) return {};
    return {{box.Min.x, box.Min.y}, {box.Max.x, box.Max.y}};
}

// Checks that the ring lies outside the widget on all four sides and stays close to it. For a
// widget whose left edge is at 100, the ring's left edge must be at least 94.5 and below 100, so a
// ring around a larger area fails.
bool rings(Rect highlight, Rect widget) {
    // The ring's outer edge is 4 pixels outside the widget; its vertices reach one pixel
    // further, where the line's soft edge fades out.
    constexpr float reach = 5.5f;
    return highlight.min.x >= widget.min.x - reach && highlight.min.x < widget.min.x &&
           highlight.min.y >= widget.min.y - reach && highlight.min.y < widget.min.y &&
           highlight.max.x <= widget.max.x + reach && highlight.max.x > widget.max.x &&
           highlight.max.y <= widget.max.y + reach && highlight.max.y > widget.max.y;
}

// A title row whose toolbar fills from the right (its first button stands rightmost),
// a disabled button, two clickable cards side by side, and a last button.
struct Dialog {
    // Indexes 0 to 4 follow the order of stops(): Esquerda, Direita, the two cards and Fim. Index
    // 5 is the disabled button, which is not a stop.
    int clicks[6] = {};
    void draw(ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            row.label("Título");
            row.right_to_left([&](ui::Ui& bar) {
                // Direita is submitted before Esquerda but stands to its right, so a Tab order
                // taken from submission would not match stops().
                if (bar.button("Direita").clicked) ++clicks[1];
                if (bar.button("Esquerda").clicked) ++clicks[0];
            });
        });
        if (ui.button("Desligado", {.enabled = false}).clicked) ++clicks[5];
        ui.row([&](ui::Ui& row) {
            for (std::uint64_t i = 0; i < 2; ++i) {
                const Rect card =
                    row.frame({.fill = palette::card_fill, .margin = ui::Margin::same(12)},
                              [&](ui::Ui& c) { c.label(i == 0 ? "Disco 0" : "Disco 1"); });
                // Both cards come from the same call, and i tells their ids apart.
                if (row.interact(card, i).clicked) ++clicks[2 + i];
            }
        });
        if (ui.button("Fim").clicked) ++clicks[4];
    }
};

// Settles the dialog once before a test starts and keeps that trace in first. The tests look up
// ids and positions there, which relies on both staying the same while the focus moves.
class Focus : public ::testing::Test {
  protected:
    ui::test::Harness h;
    Dialog dialog;
    Trace first;

    void SetUp() override {
        first = h.settle([&](ui::Ui& ui) { dialog.draw(ui); });
    }
    Trace tab(bool shift = false) {
        return h.key(
            Key::Tab, [&](ui::Ui& ui) { dialog.draw(ui); }, shift);
    }
    // Ids in reading order: Esquerda, Direita, card 0, card 1, Fim.
    std::vector<std::uint32_t> stops() const {
        std::vector<std::uint32_t> ids{first.widget("Esquerda")->id, first.widget("Direita")->id};
        // The cards have no caption to look up, so they are found by the widget name "interact",
        // in the order they were drawn.
        for (const ui::trace::Item* w : first.of(ui::trace::Kind::Widget))
            if (w->widget == "interact") ids.push_back(w->id);
        ids.push_back(first.widget("Fim")->id);
        return ids;
    }
};

TEST_F(Focus, TabWalksTheStopsInReadingOrderAndWraps) {
    const std::vector<std::uint32_t> order = stops();
    ASSERT_EQ(order.size(), 5u);
    // Two full rounds: the sixth Tab has i = 5 and must be back at order[0].
    for (std::size_t i = 0; i < 2 * order.size(); ++i) {
        tab();
        EXPECT_EQ(h.focused(), order[i % order.size()]) << "Tab " << i + 1;
    }
}

TEST_F(Focus, ShiftTabWalksBackwardsFromTheLast) {
    const std::vector<std::uint32_t> order = stops();
    for (std::size_t i = 0; i < order.size() + 1; ++i) {
        tab(true);
        // With five stops, i = 0 gives 9 % 5 = 4, the last stop, and i = 5 gives 4 again after
        // wrapping. The factor 2 keeps the unsigned subtraction from going below zero on that
        // extra step.
        EXPECT_EQ(h.focused(), order[(2 * order.size() - 1 - i) % order.size()])
            << "Shift+Tab " << i + 1;
    }
    // The loop ends on the last stop, so one Tab forwards wraps to the first.
    tab();
    EXPECT_EQ(h.focused(), order[0]);
}

TEST_F(Focus, TabGoesOnFromAClickedWidget) {
    const auto draw = [&](ui::Ui& ui) { dialog.draw(ui); };
    h.click(first.widget("Direita")->rect.center(), draw);
    EXPECT_EQ(dialog.clicks[1], 1);
    tab();
    // Direita is stop 1, so Tab after the click must reach stop 2, the first card, and not start
    // over.
    EXPECT_EQ(h.focused(), stops()[2]);
}

TEST_F(Focus, SpaceAndEnterActivateTheFocusedWidgetOnly) {
    const auto draw = [&](ui::Ui& ui) { dialog.draw(ui); };
    for (int i = 0; i < 4; ++i)
        tab();  // card 1
    h.key(Key::Space, draw);
    h.key(Key::Enter, draw);
    h.key(Key::KeypadEnter, draw);
    // Four Tabs lead to stop 3, and the three keys add one click each. Counts for the other
    // widgets must stay 0.
    EXPECT_EQ(dialog.clicks[3], 3);
    for (const int i : {0, 1, 2, 4, 5})
        EXPECT_EQ(dialog.clicks[i], 0) << i;
}

TEST_F(Focus, TheHighlightRingsTheFocusedWidget) {
    const auto draw = [&](ui::Ui& ui) { dialog.draw(ui); };
    const std::vector<std::uint32_t> order = stops();
    for (std::size_t i = 0; i < order.size(); ++i) {
        tab();
        // The ring and the widget's rectangle have to come from the same frame, and
        // highlight_bounds reads the last one drawn.
        const Trace t = h.frame(draw);
        Rect widget;
        for (const ui::trace::Item* w : t.of(ui::trace::Kind::Widget))
            if (w->id == order[i]) widget = w->rect;
        EXPECT_TRUE(rings(highlight_bounds(), widget)) << "stop " << i;
    }
}

TEST(FocusScroll, TabScrollsTheFocusedWidgetIntoViewAndArrowsReachInside) {
    ui::test::Harness h({600, 400});
    int clicks = 0;
    const auto draw = [&](ui::Ui& ui) {
        ui.scroll_area("page", [&](ui::Ui& page) {
            page.button("Topo");
            // Puts Fundo far below the 400 points of the display, so it can be seen only after
            // scrolling.
            page.add_space(1500);
            if (page.button("Fundo").clicked) ++clicks;
        });
    };
    h.settle(draw);
    h.key(Key::Tab, draw, true);  // backwards: to the last stop, far below
    // Scrolling may take further frames after the key, so the position is read once the layout has
    // settled.
    const Trace t = h.settle(draw);
    const Rect bottom = t.widget("Fundo")->rect;
    EXPECT_EQ(h.focused(), t.widget("Fundo")->id);
    EXPECT_GE(bottom.min.y, 0);
    EXPECT_LE(bottom.max.y, 400);
    EXPECT_TRUE(rings(highlight_bounds(), bottom));  // on the button, not on the area
    h.key(Key::Space, draw);
    EXPECT_EQ(clicks, 1);

    // The arrow keys move into the area's widgets as the toolkit does.
    h.key(Key::Up, draw);
    // Topo was scrolled out of view, so the arrow has to bring it back as well as focus it.
    const Trace up = h.settle(draw);
    EXPECT_EQ(h.focused(), up.widget("Topo")->id);
    EXPECT_TRUE(rings(highlight_bounds(), up.widget("Topo")->rect));
    EXPECT_LE(up.widget("Topo")->rect.max.y, 400);
}

TEST(FocusScroll, AnArrowKeyWithNothingFocusedLandsOnAWidgetInsideTheArea) {
    ui::test::Harness h({600, 400});
    const auto draw = [&](ui::Ui& ui) {
        ui.scroll_area("page", [&](ui::Ui& page) {
            page.button("Um");
            page.button("Dois");
        });
    };
    h.settle(draw);
    h.key(Key::Down, draw);
    const Trace t = h.settle(draw);
    const std::uint32_t focused = h.focused();
    // Which button the toolkit picks is left open. What matters is that the focus is on a button
    // and not on the scroll area.
    EXPECT_TRUE(focused == t.widget("Um")->id || focused == t.widget("Dois")->id) << focused;
}

TEST(FocusIdentity, AButtonWithAnIdentityKeepsTheFocusWhenItsCaptionChanges) {
    ui::test::Harness h;
    bool on = false;
    const auto draw = [&](ui::Ui& ui) {
        // The fixed id stands apart from the caption, which changes as soon as the button is
        // activated.
        if (ui.button(on ? "🙈" : "👁", {.small = true, .id = "eye"}).clicked) on = !on;
    };
    h.settle(draw);
    h.key(Key::Tab, draw);
    h.key(Key::Space, draw);
    EXPECT_TRUE(on);
    const Trace t = h.settle(draw);
    EXPECT_EQ(h.focused(), t.widget("🙈")->id);
    // The second Space works only if the focus is still on the button under its new caption.
    h.key(Key::Space, draw);
    EXPECT_FALSE(on);
}

TEST(FocusHover, AFocusedWidgetShowsNoHoverText) {
    ui::test::Harness h;
    const auto draw = [&](ui::Ui& ui) { ui.button("Atualizar").on_hover_text("Lê de novo"); };
    // Parks the pointer away from the button, so hover text could come only from the focus.
    h.move_pointer({900, 700});
    h.settle(draw);
    h.key(Key::Tab, draw);
    const Trace t = h.settle(draw);
    EXPECT_EQ(h.focused(), t.widget("Atualizar")->id);
    EXPECT_FALSE(t.widget("Atualizar")->hovered);
    EXPECT_FALSE(t.widget("Atualizar")->hover_shown);
}

}  // namespace
