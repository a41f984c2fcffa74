// What the trace records, in drawing order, for view tests to assert on.

#include <gtest/gtest.h>

#include "ui/palette.h"
#include "ui_harness.h"

namespace {

using ui::Rect;
using ui::Vec2;
using ui::trace::Kind;

TEST(Trace, RecordsPainterShapesAndTextsWithTheirStyle) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        // Reserving the space records a widget item named "area" before anything is painted, so
        // the painter's three items start at index 1.
        const ui::Response tile = ui.exact_size({52, 52});
        const ui::Painter p = ui.painter();
        p.rect_filled(tile.rect, 13, palette::accent);
        p.rect_stroke(tile.rect, 13, {2, palette::card_stroke});
        const ui::TextStyle glyph{.size = 26, .color = palette::white};
        const Vec2 size = ui::text_size("◔", glyph);
        // Text is placed by its top-left corner, so half the measured size is subtracted from the
        // tile's centre. The recorded rectangle must then be centred on 52 / 2 = 26.
        p.text(tile.rect.center() - size * 0.5f, "◔", glyph);
    });
    ASSERT_EQ(t.items.size(), 4u);
    EXPECT_EQ(t.items[0].kind, Kind::Widget);
    EXPECT_EQ(t.items[0].widget, "area");
    EXPECT_EQ(t.items[0].rect, (Rect{{0, 0}, {52, 52}}));
    EXPECT_EQ(t.items[1].kind, Kind::Fill);
    EXPECT_EQ(t.items[1].color, palette::accent);
    EXPECT_EQ(t.items[1].radius, 13);
    EXPECT_EQ(t.items[2].kind, Kind::Stroke);
    EXPECT_EQ(t.items[2].stroke_width, 2);
    EXPECT_EQ(t.items[3].kind, Kind::Text);
    EXPECT_EQ(t.items[3].text, "◔");
    EXPECT_EQ(t.items[3].size, 26);
    EXPECT_EQ(t.items[3].color, palette::white);
    EXPECT_NEAR(t.items[3].rect.center().x, 26, 0.5f);
    EXPECT_NEAR(t.items[3].rect.center().y, 26, 0.5f);
}

TEST(Trace, ButtonRecordsWidgetFillAndCaptionInOrder) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.button("Velocidade", {.text = {.size = 14.5f, .color = palette::dim_text}, .fill = ui::transparent,
                                 .enabled = false})
            .on_disabled_hover_text("Vem na próxima etapa.");
    });
    // The fill is recorded even when transparent, while no outline appears here, so tests that
    // count items must allow for one widget, one fill and one caption.
    ASSERT_EQ(t.items.size(), 3u);
    EXPECT_EQ(t.items[0].widget, "button");
    EXPECT_EQ(t.items[0].text, "Velocidade");
    EXPECT_FALSE(t.items[0].enabled);
    // The hover text is attached after the button has been recorded and still lands on that item,
    // whether or not the pointer is there.
    EXPECT_EQ(t.items[0].hover_text, "Vem na próxima etapa.");
    EXPECT_EQ(t.items[1].kind, Kind::Fill);
    EXPECT_EQ(t.items[1].color, ui::transparent);
    EXPECT_EQ(t.items[2].kind, Kind::Text);
    EXPECT_EQ(t.items[2].size, 14.5f);
    EXPECT_EQ(t.items[2].color, palette::dim_text);  // as given; the disabled dimming is the toolkit's
}

TEST(Trace, RecordsContentScrolledOutOfViewAsClipped) {
    ui::test::Harness h;
    const ui::trace::Trace t = h.settle([](ui::Ui& ui) {
        ui.scroll_area("page", [](ui::Ui& page) {
            page.exact_size({10, 2000});
            page.label("no fim da página");
        });
    });
    const ui::trace::Item* last = t.text("no fim da página");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->clipped);
    // Positions are recorded where the layout puts them, even outside the view: 2000 plus the item
    // spacing of 6, far below the 860-point window.
    EXPECT_EQ(last->rect.min.y, 2006);
    EXPECT_EQ(t.index_of("no fim da página"), static_cast<int>(t.items.size()) - 1);
    // The spacer is in the trace as a widget but has no text, so the label is the only entry.
    EXPECT_EQ(t.texts(), std::vector<std::string>{"no fim da página"});
}

TEST(Redraw, AFirstTooltipAndAClickEachAskForOneMoreFrame) {
    ui::test::Harness h;
    Rect r;
    auto draw = [&](ui::Ui& ui) { r = ui.button("Atualizar").on_hover_text("Lê de novo").rect; };
    // Starting from a settled, quiet state makes each later request attributable to the single
    // input that came before it.
    h.settle(draw);
    EXPECT_FALSE(h.wants_redraw());
    h.hover(r.center(), 1, draw);
    EXPECT_TRUE(h.wants_redraw());  // the tooltip's hidden first frame
    h.frame(draw);
    EXPECT_FALSE(h.wants_redraw());  // resting: nothing new
    // Pressing and releasing only queue input; the frame drawn after each one handles it. The
    // click happens in the release frame, and that frame asks for another so that what the click
    // changed can be shown.
    h.press();
    h.frame(draw);
    h.release();
    h.frame(draw);
    EXPECT_TRUE(h.wants_redraw());
}

}  // namespace
