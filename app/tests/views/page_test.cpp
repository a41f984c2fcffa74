/*
 * Draws the whole page through the UI harness and checks the recorded trace: positions, sizes,
 * colours, clicks and scrolling. draw() reads the fixture's members on every frame, so a test
 * changes app, disks, scanned or page_height before it settles the page. The helpers then pick
 * items out of the trace by widget kind, corner radius or exact text. Vertical expectations are
 * sums such as 6 + 18, where the 6 that comes back between blocks equals the item spacing checked
 * by the theme test and the other term is the page's own space.
 */
#include "page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sample_disks.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// Matched as one exact string, and its presence also tells the listed state from the loading and
// empty ones.
constexpr const char* closing_note =
    "Saúde relida a cada 10 s e leitura/escrita a cada segundo, pelos contadores do próprio "
    "Windows. Nada é gravado no disco: só consultas.";
constexpr float page_width = 1000;

// Starts in the listed state: scan finished, two disks numbered 0 and 1, disk 0 selected and the
// first tab current. Tests for other states change only what differs.
class Page : public ::testing::Test {
protected:
    ui::test::Harness h;
    HealthSpeedApp app;
    std::vector<DiskInfo> disks{samples::system_nvme(0), samples::disk(1, "WDC WD10EZEX")};
    bool scanned = true;
    SpeedMap speeds;
    float page_height = 3000;  // tall enough for no scroll bar

    Page() {
        app.refresh_requested = std::make_shared<RefreshFlag>(false);
        app.selected_disk = 0;
    }
    // The child area fixes the visible size, so lowering page_height below the content's height is
    // what makes the page scroll.
    void draw(ui::Ui& ui) {
        ui.child_at({{0, 0}, {page_width, page_height}},
                    [&](ui::Ui& area) { show_page(area, app, disks, false, scanned, speeds); });
    }
    Trace settle() {
        return h.settle([&](ui::Ui& ui) { draw(ui); });
    }
    // The frames drawn by the page's frame areas, in drawing order.
    static std::vector<const Item*> frames(const Trace& t) {
        std::vector<const Item*> out;
        for (const Item* f : t.of(Kind::Fill))
            if (f->widget == "frame") out.push_back(f);
        return out;
    }
    // Recognises the tab bar's frame by its corner radius of 9 alone. Another frame with that
    // radius drawn earlier would be returned instead. Null means that no tab bar was drawn.
    static const Item* tab_frame(const Trace& t) {
        for (const Item* f : frames(t))
            if (f->radius == 9) return f;
        return nullptr;
    }
    // Gives the first widget of that kind in drawing order, or null, which the tests use to prove
    // that something is absent.
    static const Item* widget(const Trace& t, std::string_view kind) {
        for (const Item* w : t.of(Kind::Widget))
            if (w->widget == kind) return w;
        return nullptr;
    }
};

TEST_F(Page, HeaderThenDiscosHeadingWithItsSpaces) {
    const Trace t = settle();
    // Relies on the header's tile being the first widget the page draws.
    const Item* tile = t.of(Kind::Widget)[0];
    const Item* subtitle = t.text("Specs, temperatura, vida útil e testes de velocidade de cada disco");
    // Either the tile or the subtitle may reach lower, so the header ends at the larger of the two
    // bottoms.
    const float header_bottom = std::max(tile->rect.max.y, subtitle->rect.max.y);
    const Item* heading = t.text("Discos");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->size, 17);
    EXPECT_EQ(heading->family, ui::family::bold);
    EXPECT_EQ(heading->color, palette::bright_text);
    EXPECT_EQ(heading->rect.min.x, 0);
    EXPECT_NEAR(heading->rect.min.y, header_bottom + 6 + 18, 0.5);
    // The toolbar ends at the right edge of the page (no scroll bar on a short page).
    EXPECT_EQ(t.widget("⟳  Atualizar")->rect.max.x, page_width);
}

TEST_F(Page, BeforeTheFirstScanShowsOnlyTheLoadingRow) {
    scanned = false;
    disks.clear();
    const Trace t = settle();
    const Item* heading = t.text("Discos");
    const Item* spinner = widget(t, "spinner");
    const Item* loading = t.text("Lendo os discos…");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(loading, nullptr);
    // Counts bytes: 15 ASCII characters plus 3 for the ellipsis in UTF-8 make 18. Three separate
    // dots would also give 18, but another encoding of the ellipsis would not.
    EXPECT_EQ(std::string("Lendo os discos…").size(), 18u);
    EXPECT_EQ(loading->color, palette::muted_text);
    EXPECT_EQ(loading->size, 14);
    EXPECT_EQ(spinner->rect.min.x, 0);
    EXPECT_EQ(loading->rect.min.x, spinner->rect.max.x + 8);
    EXPECT_NEAR(loading->rect.center().y, spinner->rect.center().y, 0.5);
    // The spinner and the text are centred on each other and may differ in height, so the row
    // starts at the higher of the two tops.
    EXPECT_NEAR(std::min(spinner->rect.min.y, loading->rect.min.y), heading->rect.max.y + 6 + 6, 0.5);
    EXPECT_EQ(t.text(closing_note), nullptr);
    EXPECT_EQ(tab_frame(t), nullptr);
    EXPECT_EQ(t.text("Informações"), nullptr);
    EXPECT_TRUE(h.wants_redraw());  // the spinner keeps frames coming
}

// The two disks stay in the list here, so this fails if the page looks at the list before the
// scanned flag.
TEST_F(Page, LoadingWinsOverAListThatIsNotScannedYet) {
    scanned = false;
    EXPECT_EQ(tab_frame(settle()), nullptr);
}

TEST_F(Page, EmptyScanShowsOnlyTheNote) {
    disks.clear();
    const Trace t = settle();
    const Item* note = t.text("Nenhum disco encontrado.");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->size, 12.5f);
    EXPECT_EQ(note->color, palette::muted_text);
    EXPECT_NEAR(note->rect.min.y, t.text("Discos")->rect.max.y + 6 + 6, 0.5);
    EXPECT_EQ(t.text(closing_note), nullptr);
    EXPECT_EQ(tab_frame(t), nullptr);
    EXPECT_EQ(widget(t, "spinner"), nullptr);
}

TEST_F(Page, ListedStateFramesTheTabBarBelowTheCards) {
    const Trace t = settle();
    const Item* heading = t.text("Discos");
    const Item* first_card = widget(t, "interact");
    ASSERT_NE(first_card, nullptr);
    EXPECT_NEAR(first_card->rect.min.y, heading->rect.max.y + 6 + 6, 0.5);
    // Takes the lowest edge over all cards, which holds even if they wrap into rows or differ in
    // height.
    float cards_bottom = 0;
    for (const Item* w : t.of(Kind::Widget))
        if (w->widget == "interact") cards_bottom = std::max(cards_bottom, w->rect.max.y);

    const Item* bar = tab_frame(t);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->color, palette::card_fill);
    EXPECT_EQ(bar->rect.min.x, 0);
    EXPECT_NEAR(bar->rect.min.y, cards_bottom + 6 + 18, 0.5);
    // The outline is found by having exactly the same rectangle as the fill, so a stroke drawn
    // inset or outset would leave this null.
    const Item* outline = nullptr;
    for (const Item* s : t.of(Kind::Stroke))
        if (s->rect == bar->rect) outline = s;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->stroke_width, 1);
    EXPECT_EQ(outline->color, palette::card_stroke);
    EXPECT_EQ(outline->radius, 9);
    // As wide as the six tabs with their margin of 3.
    const Item* first_tab = t.widget("Informações");
    const Item* last_tab = t.widget("Ranking");
    EXPECT_EQ(first_tab->rect.min, (bar->rect.min + ui::Vec2{3, 3}));
    EXPECT_EQ(bar->rect.max.x, last_tab->rect.max.x + 3);
    EXPECT_NEAR(bar->rect.max.y, last_tab->rect.max.y + 3, 0.5);
}

TEST_F(Page, InformacoesColumnsSitBetweenTheTabBarAndTheClosingNote) {
    const Trace t = settle();
    const Item* bar = tab_frame(t);
    const std::vector<const Item*> all = frames(t);
    // Card frames after the tab bar's: the first row of three, then the two columns.
    std::vector<const Item*> cards;
    bool after = false;
    for (const Item* f : all) {
        if (f == bar) {
            after = true;
        } else if (after) {
            cards.push_back(f);
        }
    }
    // The checks below index up to cards[3], so fewer than four frames must stop the test here.
    ASSERT_GE(cards.size(), 4u);
    // Two gaps of 8 leave 984 of the 1000 points, so each card is 328 wide and they start at 0,
    // 336 and 672.
    const float third = (page_width - 2 * 8) / 3;
    EXPECT_NEAR(cards[0]->rect.min.x, 0, 0.5);
    EXPECT_NEAR(cards[1]->rect.min.x, third + 8, 0.5);
    EXPECT_NEAR(cards[2]->rect.min.x, 2 * (third + 8), 0.5);
    EXPECT_NEAR(cards[0]->rect.width(), third, 0.5);
    EXPECT_NEAR(cards[0]->rect.min.y, bar->rect.max.y + 6 + 14, 0.5);
    // The columns start below the tallest of the three cards, whichever that is.
    const float top_row_bottom =
        std::max({cards[0]->rect.max.y, cards[1]->rect.max.y, cards[2]->rect.max.y});
    const Item* detail = cards[3];
    EXPECT_NEAR(detail->rect.min.x, 0, 0.5);
    // One gap of 8 between two columns: (1000 - 8) / 2 = 496.
    EXPECT_NEAR(detail->rect.width(), (page_width - 8) / 2, 0.5);
    EXPECT_NEAR(detail->rect.min.y, top_row_bottom + 6 + 12, 0.5);
    // The two columns can end at different heights, and the note goes below the longer one.
    float bottom = 0;
    for (const Item* c : cards) bottom = std::max(bottom, c->rect.max.y);
    const Item* note = t.text(closing_note);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->color, palette::muted_text);
    EXPECT_NEAR(note->rect.min.y, bottom + 6 + 12, 0.5);
}

// With no details to show, the 14 above them and the 12 below them both remain, with a single 6
// between the bar and the note: 32 in all.
TEST_F(Page, OtherTabOrMissingSelectionLeavesOnlyTheSpacesAboveTheNote) {
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            app.current_tab = 1;
        } else {
            // Back to the first tab, so that the missing disk is the only reason for the empty
            // details. The list has just disks 0 and 1, so 7 matches nothing.
            app.current_tab = 0;
            app.selected_disk = 7;
        }
        const Trace t = settle();
        const Item* bar = tab_frame(t);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(frames(t).back(), bar);  // no card below the bar
        EXPECT_NEAR(t.text(closing_note)->rect.min.y, bar->rect.max.y + 6 + 14 + 12, 0.5) << round;
    }
}

TEST_F(Page, ClickingACardSelectsItsDiskForTheDetails) {
    const Trace t = settle();
    std::vector<const Item*> cards;
    for (const Item* w : t.of(Kind::Widget))
        if (w->widget == "interact") cards.push_back(w);
    ASSERT_EQ(cards.size(), 2u);
    h.click(cards[1]->rect.center(), [&](ui::Ui& ui) { draw(ui); });
    EXPECT_EQ(app.selected_disk, 1u);
}

TEST_F(Page, TallPageScrollsVerticallyOnly) {
    page_height = 800;
    // Ten more disks, twelve in all, make the content taller than the 800 points shown.
    for (std::uint32_t n = 2; n < 12; ++n) disks.push_back(samples::disk(n, "Disco extra"));
    const Trace t = settle();
    // Cards wrap within the width; nothing reaches past the right edge.
    for (const Item* w : t.of(Kind::Widget))
        if (w->widget == "interact") {
            EXPECT_LE(w->rect.max.x, page_width);
        }
    const Item* note = t.text(closing_note);
    ASSERT_NE(note, nullptr);
    EXPECT_GT(note->rect.max.y, 800);  // below the visible area, reached by scrolling
    EXPECT_TRUE(note->clipped);
    // The scroll bar takes its room from the right edge.
    EXPECT_LT(t.widget("⟳  Atualizar")->rect.max.x, page_width);
}

TEST_F(Page, DraggingTheContentScrollsItAndIsNoClick) {
    page_height = 800;
    for (std::uint32_t n = 2; n < 12; ++n) disks.push_back(samples::disk(n, "Disco extra"));
    const auto draw_page = [&](ui::Ui& ui) { draw(ui); };
    const Trace before = h.settle(draw_page);
    const float heading_y = before.text("Discos")->rect.min.y;
    const Item* card = nullptr;
    // Takes the first card centred below 400, so the pointer is still below 200 after moving up by
    // 200 and never leaves the window.
    for (const Item* w : before.of(Kind::Widget))
        if (w->widget == "interact" && w->rect.center().y > 400 && card == nullptr) card = w;
    ASSERT_NE(card, nullptr);
    // Press on a card low in the window and drag it up by 200 points: the card follows
    // the pointer, which lets go over it again.
    const ui::Vec2 start = card->rect.center();
    h.move_pointer(start);
    // The pointer gets a frame of its own before the press, so that the card is already under it
    // when the button goes down.
    h.frame(draw_page);
    h.press();
    h.frame(draw_page);
    // Four moves of 50 points, a frame after each, add up to the 200 that the heading must have
    // moved.
    for (int step = 1; step <= 4; ++step) {
        h.move_pointer({start.x, start.y - 50.0f * static_cast<float>(step)});
        h.frame(draw_page);
    }
    h.release();
    h.frame(draw_page);
    const Trace after = h.settle(draw_page);
    EXPECT_NEAR(after.text("Discos")->rect.min.y, heading_y - 200, 1);
    EXPECT_EQ(app.selected_disk, 0u);  // the drag selected no card
}

}  // namespace
}  // namespace veltrimar
