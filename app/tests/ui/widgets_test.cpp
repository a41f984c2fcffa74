// Buttons, interactive rectangles, hover texts, clicks and keyboard activation.

#include <gtest/gtest.h>

#include <imgui.h>

#include "ui/detail.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace {

using ui::Rect;
using ui::Vec2;

TEST(Button, HasTheThemePaddingAndAMinimumSize) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.button("Atualizar");
        ui.button("Informações", {.fill = palette::selection_blue, .stroke = ui::Stroke{}, .rounding = 7,
                                  .min_size = {110, 28}});
        ui.button("👁", {.small = true});
    });
    const ui::trace::Item* plain = t.widget("Atualizar");
    ASSERT_NE(plain, nullptr);
    // Theme padding is 5 above and below and 12 on each side, which makes a default button 24
    // high.
    EXPECT_EQ(plain->rect.height(), 14 + 2 * 5);
    EXPECT_EQ(plain->rect.width(), ui::text_size("Atualizar").x + 2 * 12);
    const ui::trace::Item* tab = t.widget("Informações");
    ASSERT_NE(tab, nullptr);
    EXPECT_GE(tab->rect.width(), 110);
    // The minimum of 28 beats the natural 24 here. The width is only bounded from below, because
    // the caption may need more than 110.
    EXPECT_EQ(tab->rect.height(), 28);
    EXPECT_EQ(tab->color, palette::selection_blue);
    EXPECT_EQ(tab->radius, 7);
    const ui::trace::Item* small = t.widget("👁");
    ASSERT_NE(small, nullptr);
    // A small button drops the vertical padding and is just as high as its text.
    EXPECT_EQ(small->rect.height(), 14);
}

TEST(Button, ReportsTheClickOnRelease) {
    ui::test::Harness h;
    int clicks = 0;
    bool clicked_on_press = false;
    Rect rect;
    bool pressing = false;
    auto draw = [&](ui::Ui& ui) {
        const ui::Response r = ui.button("Atualizar");
        rect = r.rect;
        if (r.clicked) {
            ++clicks;
            // Set only if a click arrives in the frame drawn right after the press, when pressing
            // is true; the flag then stays set for the check at the end.
            clicked_on_press |= pressing;
        }
    };
    h.settle(draw);
    // Moving, pressing and releasing each get a frame of their own, so the click can be pinned to
    // the release.
    h.move_pointer(rect.center());
    h.frame(draw);
    h.press();
    pressing = true;
    h.frame(draw);
    pressing = false;
    EXPECT_EQ(clicks, 0);
    h.release();
    h.frame(draw);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(clicked_on_press);
}

TEST(Button, DisabledIsNeverClickedAndShowsItsHoverTextOnlyWhileDisabled) {
    ui::test::Harness h;
    int clicks = 0;
    auto draw = [&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) {
            // The hover text call returns the response, so clicked can still be read at the end of
            // the chain. Both buttons get the same text, but only the disabled one may record it.
            if (row.button("Velocidade", {.enabled = false}).on_disabled_hover_text("Vem na próxima etapa.").clicked)
                ++clicks;
            if (row.button("Informações").on_disabled_hover_text("Vem na próxima etapa.").clicked) ++clicks;
        });
    };
    const ui::trace::Trace first = h.settle(draw);
    const ui::trace::Item* disabled = first.widget("Velocidade");
    const ui::trace::Item* enabled = first.widget("Informações");
    ASSERT_NE(disabled, nullptr);
    ASSERT_NE(enabled, nullptr);
    EXPECT_FALSE(disabled->enabled);
    EXPECT_EQ(disabled->hover_text, "Vem na próxima etapa.");
    EXPECT_FALSE(disabled->hover_shown);
    EXPECT_TRUE(enabled->hover_text.empty());

    // The centres are taken from the settled trace and used for the later frames, as the layout
    // does not move between them.
    const Vec2 over_disabled = disabled->rect.center();
    const Vec2 over_enabled = enabled->rect.center();
    EXPECT_TRUE(h.hover(over_disabled, 2, draw).widget("Velocidade")->hover_shown);
    EXPECT_FALSE(h.hover(over_enabled, 2, draw).widget("Informações")->hover_shown);
    h.click(over_disabled, draw);
    EXPECT_EQ(clicks, 0);
}

TEST(Button, HoverTextShowsWhileThePointerRests) {
    ui::test::Harness h;
    auto draw = [](ui::Ui& ui) { ui.button("Atualizar").on_hover_text("Lê de novo os discos e a saúde de cada um"); };
    const ui::trace::Trace rest = h.settle(draw);
    EXPECT_FALSE(rest.widget("Atualizar")->hover_shown);
    const ui::trace::Trace hovered = h.hover(rest.widget("Atualizar")->rect.center(), 2, draw);
    EXPECT_TRUE(hovered.widget("Atualizar")->hover_shown);
    EXPECT_EQ(hovered.widget("Atualizar")->hover_text, "Lê de novo os discos e a saúde de cada um");
}

TEST(Interact, TheWholeFrameRectangleIsClickable) {
    ui::test::Harness h;
    int clicked = -1;
    Rect cards[2];
    auto draw = [&](ui::Ui& ui) {
        ui.wrap([&](ui::Ui& strip) {
            for (int i = 0; i < 2; ++i) {
                cards[i] = strip.frame({.fill = palette::card_fill, .margin = {14, 14, 12, 12}, .content_width = 330},
                                       [](ui::Ui& card) { card.label("Disco"); });
                // The rectangle is known only after the frame has been laid out, so the
                // interaction is laid over it afterwards. The index serves as the id that tells
                // the two cards apart.
                const ui::Response r = strip.interact(cards[i], static_cast<std::uint64_t>(i));
                if (r.hovered) strip.pointer_hand();
                if (r.clicked) clicked = i;
            }
        });
    };
    h.settle(draw);
    // Two points in from the corner is inside the margin of 14 by 12, so no text is hit.
    h.click(cards[1].min + Vec2{2, 2}, draw);  // on the margin, not on the text
    EXPECT_EQ(clicked, 1);
    // Dear ImGui resets the cursor in every new frame, so the hand shows that the card asked for
    // it in the last frame drawn.
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
}

TEST(Interact, KeyboardActivationIsReportedAsAClick) {
    // Space and Enter each get a new harness, so focus left by one key cannot help the other.
    for (const bool enter : {false, true}) {
        ui::test::Harness h;
        int clicks = 0;
        auto draw = [&](ui::Ui& ui) {
            const Rect r = ui.frame({.fill = palette::card_fill, .margin = ui::Margin::same(12)},
                                    [](ui::Ui& card) { card.label("Disco 0"); });
            if (ui.interact(r, 7).clicked) ++clicks;
        };
        const ui::trace::Trace t = h.settle(draw);
        const auto widgets = t.of(ui::trace::Kind::Widget);
        // Frames and labels are not recorded as widgets, so the only one is the interactive
        // rectangle, and its id is the one to activate.
        ASSERT_EQ(widgets.size(), 1u);
        h.activate(widgets[0]->id, draw, enter);
        EXPECT_EQ(clicks, 1) << (enter ? "Enter" : "Space");
    }
}

TEST(Button, KeyboardActivationIsReportedAsAClick) {
    ui::test::Harness h;
    int clicks = 0;
    auto draw = [&](ui::Ui& ui) {
        if (ui.button("Atualizar").clicked) ++clicks;
    };
    const ui::trace::Trace t = h.settle(draw);
    // The id read from the settled trace still names the button in later frames, which is what
    // lets the harness activate it without a pointer.
    h.activate(t.widget("Atualizar")->id, draw);
    EXPECT_EQ(clicks, 1);
}

TEST(ExactSize, HoverOnlyAreaIsNeverClicked) {
    ui::test::Harness h;
    bool clicked = false;
    bool hovered = false;
    Rect r;
    auto draw = [&](ui::Ui& ui) {
        const ui::Response resp = ui.exact_size({34, 34});
        r = resp.rect;
        // The flags gather over all frames, so a click reported in any one of them is caught.
        // Having hovered is also required, since a pointer that missed the area would prove
        // nothing about clicks.
        clicked |= resp.clicked;
        hovered |= resp.hovered;
    };
    h.settle(draw);
    h.click(r.center(), draw);
    EXPECT_TRUE(hovered);
    EXPECT_FALSE(clicked);
}

TEST(HoverText, OnARectangleShowsAnywhereOnIt) {
    ui::test::Harness h;
    auto draw = [](ui::Ui& ui) {
        // The right-to-left part takes the rest of the row, so the row's rectangle spans the full
        // width, including the empty stretch between the two labels.
        const Rect row = ui.row([](ui::Ui& r) {
            r.label("TRIM");
            r.right_to_left([](ui::Ui& rtl) { rtl.label("Ativo"); });
        });
        ui.hover_text_at(row, "Com o TRIM, o Windows avisa o SSD.");
    };
    h.settle(draw);
    // The row is 14 high, so y = 7 is its middle, and x = 600 is far from both the key on the left
    // and the value at the right edge. The later point at y = 300 is well below the row.
    const ui::trace::Trace gap = h.hover({600, 7}, 2, draw);  // between key and value
    const auto hovers = gap.of(ui::trace::Kind::Widget);
    ASSERT_EQ(hovers.size(), 1u);
    EXPECT_TRUE(hovers[0]->hover_shown);
    EXPECT_EQ(hovers[0]->hover_text, "Com o TRIM, o Windows avisa o SSD.");
    EXPECT_FALSE(h.hover({600, 300}, 2, draw).of(ui::trace::Kind::Widget)[0]->hover_shown);
}

TEST(Spinner, IsAControlHighSquareInTheThemeTextColourAndKeepsFramesComing) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) { ui.row([](ui::Ui& row) { row.spinner(); }); });
    // An animated spinner asks for a new frame each time it is drawn, so settle returns here with
    // a redraw still wanted. Drawing without the spinner must let the requests stop, or the window
    // would never come to rest.
    EXPECT_TRUE(h.wants_redraw());
    const auto spinner = t.of(ui::trace::Kind::Widget);
    ASSERT_EQ(spinner.size(), 1u);
    EXPECT_EQ(spinner[0]->widget, "spinner");
    EXPECT_EQ(spinner[0]->rect.size(), (Vec2{24, 24}));  // body text 14 + button padding 5 above and below
    EXPECT_EQ(spinner[0]->color, ui::detail::from_imgui(ImGui::GetStyle().Colors[ImGuiCol_Text]));
    h.settle([](ui::Ui& ui) { ui.label("pronto"); });
    EXPECT_FALSE(h.wants_redraw());
}

}  // namespace

namespace {

TEST(HoverText, TheInnermostHoverTextWinsOverTheEnclosingRectangle) {
    ui::test::Harness h;
    Rect speed;
    auto draw = [&](ui::Ui& ui) {
        const Rect card = ui.frame({.margin = ui::Margin::same(12)}, [&](ui::Ui& inner) {
            speed = inner.label("↓ 12,0 MB/s").on_hover_text("Leitura, relida a cada segundo").rect;
        });
        // The card's rectangle is submitted after the label and covers it, so both contain the
        // pointer when it is on the label. Only the label's text may show there; the card's shows
        // on the rest of the card.
        ui.interact(card, 1).on_hover_text("Disco 0");
    };
    h.settle(draw);
    const ui::trace::Trace on_label = h.hover(speed.center(), 2, draw);
    EXPECT_TRUE(on_label.text("↓ 12,0 MB/s")->hover_shown);
    // The label is recorded as text, not as a widget, so the first widget is the card's rectangle.
    EXPECT_FALSE(on_label.of(ui::trace::Kind::Widget)[0]->hover_shown);
    // This point is inside the 12-point margin, on the card but off the label.
    const ui::trace::Trace on_margin = h.hover({3, 3}, 2, draw);
    EXPECT_FALSE(on_margin.text("↓ 12,0 MB/s")->hover_shown);
    EXPECT_TRUE(on_margin.of(ui::trace::Kind::Widget)[0]->hover_shown);
}

}  // namespace
