/*
 * Checks the strip of disk cards as a whole: the hover summary text, the layout of cards and rows,
 * and how the pointer and keyboard change the selection. The DiskCards fixture owns the disks, the
 * selection and the speeds, and its draw function hands them to show_disk_cards on each frame. A
 * click or key activation writes the chosen disk number back into the selection, where the tests
 * read it. Geometry is taken from a settled trace and then used to aim the pointer in later
 * frames.
 */
#include "disk_cards.h"

#include <gtest/gtest.h>
#include <imgui.h>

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

// The last line of each summary below, whatever else is known about the disk.
constexpr const char* refresh_line = "Leitura (↓) e escrita (↑) relidas a cada segundo.";

struct SummaryCase {
    const char* what;
    DiskInfo disk;
    std::string summary;
};

// Takes the disk by value and returns the changed copy, so a table entry can adjust a sample
// inside a single expression.
DiskInfo with(DiskInfo d, auto change) {
    change(d);
    return d;
}

class CardSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(CardSummary, JoinsItsLinesWithLineFeeds) { EXPECT_EQ(card_summary(GetParam().disk), GetParam().summary); }

// A std::string, unlike refresh_line, so that a literal can be joined to it with +. Entries that
// join a literal to refresh_line have to wrap the literal in std::string first.
const std::string admin_note = "Execute como administrador para ler a saúde.";

// Lines without a value are left out rather than shown empty. The order is name, temperature,
// remaining life, state, note, refresh line. 120% used is floored to 0% remaining and changes the
// state from "Bom" to "Atenção". An empty model is replaced by "Disco 2".
INSTANTIATE_TEST_SUITE_P(
    Cases, CardSummary,
    ::testing::Values(
        SummaryCase{"health_log", samples::system_nvme(),
                    std::string("Samsung SSD 980 PRO 1TB\nTemperatura: 41 °C\nVida útil restante: 97%\nSaúde: Bom\n") +
                        refresh_line},
        SummaryCase{"log_without_temperature",
                    with(samples::system_nvme(), [](DiskInfo& d) { d.health->temperature_c.reset(); }),
                    std::string("Samsung SSD 980 PRO 1TB\nVida útil restante: 97%\nSaúde: Bom\n") + refresh_line},
        SummaryCase{"used_up_attention",
                    with(samples::system_nvme(), [](DiskInfo& d) { d.health->percentage_used = 120; }),
                    std::string("Samsung SSD 980 PRO 1TB\nTemperatura: 41 °C\nVida útil restante: 0%\nSaúde: Atenção\n") +
                        refresh_line},
        SummaryCase{"note_only", with(samples::disk(1, "WDC"), [](DiskInfo& d) { d.health_note = admin_note; }),
                    "WDC\n" + admin_note + "\n" + refresh_line},
        SummaryCase{"nothing", samples::disk(1, "WDC"), std::string("WDC\n") + refresh_line},
        SummaryCase{"device_temperature_and_note", with(samples::disk(1, "WDC"),
                                                        [](DiskInfo& d) {
                                                            // This disk has no health log, so the temperature
                                                            // line comes from the device reading and stands
                                                            // before the note.
                                                            d.device_temp_c = 36;
                                                            d.health_note = admin_note;
                                                        }),
                    "WDC\nTemperatura: 36 °C\n" + admin_note + "\n" + refresh_line},
        SummaryCase{"empty_model", samples::disk(2, ""), std::string("Disco 2\n") + refresh_line}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

class DiskCards : public ::testing::Test {
protected:
    // Wide enough for three cards on one line: 3 × 358 plus two gaps of 12 is 1098.
    ui::test::Harness h{{1240, 860}};
    std::vector<DiskInfo> disks{samples::system_nvme(0), samples::disk(1, "WDC WD10EZEX"),
                                samples::disk(2, "Cartão", BusTag::Sd)};
    // Holds a disk number. The sample disks are numbered in list order, so number and position
    // coincide in these tests.
    std::optional<std::uint32_t> selected = 0;
    // Only disk 0 has an entry. Disks 1 and 2 stand for disks whose speed is not known.
    SpeedMap speeds{{0, DiskSpeed{2e6, 1e6}}};

    void draw(ui::Ui& ui) {
        ui.wrap([&](ui::Ui& strip) { show_disk_cards(strip, disks, selected, speeds); });
    }
    Trace settle() {
        return h.settle([&](ui::Ui& ui) { draw(ui); });
    }
    // The drive icons are Widget items too, so the cards' click areas are picked out by their
    // widget name. The pointers refer to items of t, so keep the trace in a variable while using
    // them.
    static std::vector<const Item*> cards(const Trace& t) {
        std::vector<const Item*> out;
        for (const Item* w : t.of(Kind::Widget))
            if (w->widget == "interact") out.push_back(w);
        return out;
    }
    static std::vector<const Item*> outlines(const Trace& t) { return t.of(Kind::Stroke); }
};

TEST_F(DiskCards, CardsAre330WideInsideTheirMarginsAnd12PointsApart) {
    const Trace t = settle();
    const std::vector<const Item*> c = cards(t);
    ASSERT_EQ(c.size(), 3u);
    // 330 of content plus a 14-point margin on both sides makes 358.
    for (const Item* card : c) EXPECT_EQ(card->rect.width(), 330 + 2 * 14);
    EXPECT_EQ(c[1]->rect.min.x, c[0]->rect.max.x + 12);
    EXPECT_EQ(c[2]->rect.min.x, c[1]->rect.max.x + 12);
    EXPECT_EQ(c[1]->rect.min.y, c[0]->rect.min.y);
    // The title row starts inside the margins.
    const Item* name = t.text("Samsung SSD 980 PRO 1TB");
    // Left margin 14, icon 34 and gap 12 put the name 60 points into the card.
    EXPECT_EQ(name->rect.min.x, c[0]->rect.min.x + 14 + 34 + 12);
    const std::vector<const Item*> icons = t.of(Kind::Widget);
    EXPECT_EQ(icons[0]->rect.min.x, c[0]->rect.min.x + 14);
}

TEST_F(DiskCards, RowsStand12ApartWith6MoreAfterTheTitleRow) {
    const Trace t = settle();
    const ui::Rect card = cards(t)[0]->rect;
    const ui::Rect icon = t.of(Kind::Widget)[0]->rect;
    const Item* subtitle = t.text("Sistema · 1,00 TB · NVMe");
    // The title row ends at whichever reaches lower, the icon or the subtitle.
    const float title_bottom = std::max(subtitle->rect.max.y, icon.max.y);
    // The pills are the tallest items of the badge row.
    const ui::Rect pill = t.of(Kind::Fill)[3]->rect;
    // Confirms that index 3 is a pill: the icon's fills have radii 5 and 0. Painting another fill
    // earlier in the card shifts this index.
    ASSERT_EQ(t.of(Kind::Fill)[3]->radius, 10);
    // Positions snap to whole pixels.
    EXPECT_NEAR(pill.min.y, title_bottom + 12 + 6, 0.5);
    const Item* read = t.text("↓ 2,0 MB/s");
    EXPECT_NEAR(read->rect.min.y, pill.max.y + 12, 0.5);
    // The bottom margin is 12, not the 14 used at the sides.
    EXPECT_NEAR(card.max.y, read->rect.max.y + 12, 0.5);
}

TEST_F(DiskCards, OnlyTheSelectedCardHasTheAccentOutline) {
    selected = 1;
    const Trace t = settle();
    const std::vector<const Item*> o = outlines(t);
    // One stroke per card, in card order, so the indexes below match the disks.
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[0]->color, palette::card_stroke);
    EXPECT_EQ(o[0]->stroke_width, 1);
    EXPECT_EQ(o[1]->color, palette::accent);
    EXPECT_EQ(o[1]->stroke_width, 2);
    EXPECT_EQ(o[2]->color, palette::card_stroke);
    for (const Item* s : o) EXPECT_EQ(s->radius, 12);
    // Selection shows in the outline only. The frame fill is the same for selected and unselected
    // cards.
    for (const Item* f : t.of(Kind::Fill)) {
        if (f->widget == "frame") {
            EXPECT_EQ(f->color, palette::card_fill);
        }
    }
}

TEST_F(DiskCards, NoSelectionOutlinesNoCard) {
    // Two ways to have no selected card: an empty selection, and a number that no disk in the list
    // has.
    for (const std::optional<std::uint32_t> none : {std::optional<std::uint32_t>{}, std::optional<std::uint32_t>{9}}) {
        selected = none;
        const Trace t = settle();
        for (const Item* s : outlines(t)) EXPECT_EQ(s->color, palette::card_stroke);
    }
}

TEST_F(DiskCards, ClickAnywhereOnACardSelectsItsDisk) {
    const Trace t = settle();
    const ui::Rect second = cards(t)[1]->rect;
    const auto d = [&](ui::Ui& ui) { draw(ui); };
    // 3 points in from the left and bottom edges, so no row content lies under the pointer.
    h.click({second.min.x + 3, second.max.y - 3}, d);  // in the margin
    EXPECT_EQ(selected, 1u);
    // The position comes from the trace taken before the first click. This works as long as a
    // change of selection does not move the cards.
    h.click(t.text("↓ 2,0 MB/s")->rect.center(), d);  // over a label of the first card
    EXPECT_EQ(selected, 0u);
    // A second click on the selected card must not clear the selection.
    h.click(cards(t)[0]->rect.center(), d);  // the selected card again
    EXPECT_EQ(selected, 0u);
}

TEST_F(DiskCards, KeyboardActivationSelectsToo) {
    const Trace t = settle();
    // The card is addressed by the id from the settled trace, so ids have to stay the same from
    // frame to frame.
    h.activate(cards(t)[2]->id, [&](ui::Ui& ui) { draw(ui); });
    EXPECT_EQ(selected, 2u);
}

TEST_F(DiskCards, HoverShowsTheSummaryAndThePointingHand) {
    const Trace t = settle();
    const Trace over = h.hover(cards(t)[1]->rect.center(), 3, [&](ui::Ui& ui) { draw(ui); });
    const Item* card = cards(over)[1];
    EXPECT_TRUE(card->hover_shown);
    // This disk has neither readings nor a note, so its summary is just the name and the refresh
    // line.
    EXPECT_EQ(card->hover_text, std::string("WDC WD10EZEX\n") + refresh_line);
    // ImGui resets the cursor at the start of each frame, so this reads what the last hovered
    // frame asked for.
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
    EXPECT_FALSE(cards(over)[0]->hover_shown);
}

TEST_F(DiskCards, SpeedLabelShowsItsOwnHoverTextInsideTheCard) {
    const Trace t = settle();
    const Trace over = h.hover(t.text("↓ 2,0 MB/s")->rect.center(), 3, [&](ui::Ui& ui) { draw(ui); });
    const Item* read = over.text("↓ 2,0 MB/s");
    EXPECT_EQ(read->hover_text, "Leitura, relida a cada segundo");
    EXPECT_TRUE(read->hover_shown);
    EXPECT_TRUE(cards(over)[0]->hovered);  // the card is still under the pointer
}

TEST_F(DiskCards, DiskWithoutSpeedEntryShowsDashesInBothDirections) {
    const Trace t = settle();
    EXPECT_NE(t.text("↓ 2,0 MB/s"), nullptr);
    EXPECT_NE(t.text("↑ 1,0 MB/s"), nullptr);
    int dashes = 0;
    // Each comparison adds 0 or 1. Two disks without an entry, with two directions each, give 4.
    for (const std::string& s : t.texts()) dashes += s == "↓ — MB/s" || s == "↑ — MB/s";
    EXPECT_EQ(dashes, 4);
}

TEST(DiskCardStrip, WrapsOntoFurtherLinesWhenTheRowIsFull) {
    // Two cards need 2 × 358 + 12 = 728 points, but a third would need 1098, so it moves to the
    // next line.
    ui::test::Harness h{{920, 620}};
    const std::vector<DiskInfo> disks{samples::system_nvme(0), samples::disk(1, "A"), samples::disk(2, "B")};
    std::optional<std::uint32_t> selected = 0;
    const SpeedMap speeds;
    const Trace t = h.settle([&](ui::Ui& ui) {
        ui.wrap([&](ui::Ui& strip) { show_disk_cards(strip, disks, selected, speeds); });
    });
    std::vector<ui::Rect> rects;
    for (const Item* w : t.of(Kind::Widget))
        if (w->widget == "interact") rects.push_back(w->rect);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[1].min.y, rects[0].min.y);
    // The wrapped card starts at the left edge of the first one, and the gap between lines equals
    // the gap between cards.
    EXPECT_EQ(rects[2].min.x, rects[0].min.x);
    EXPECT_NEAR(rects[2].min.y, rects[0].max.y + 12, 0.5);
}

}  // namespace
}  // namespace veltrimar
