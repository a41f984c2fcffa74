/*
 * Draws the info page's first row for a disk and checks its health, remaining life and temperature
 * cards in the recorded trace. Tests look up texts and fills there and compare colour, size,
 * position and drawing order. The fixture SSD has a health log and gets three cards; the bare disk
 * has none and gets two, without the one for remaining life. The status word is also drawn on its
 * own, to cover levels that the disks here do not produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "health.h"
#include "info/cards.h"
#include "info_fixtures.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using test::bare_disk;
using test::draw_top_row;
using test::nvme_disk;
using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// Both conditions are needed: other fills, such as bars and pills, are in the same trace. The
// pointers come from the trace, so it must outlive the list.
std::vector<const Item*> card_fills(const Trace& t) {
    std::vector<const Item*> out;
    for (const Item* f : t.of(Kind::Fill))
        if (f->widget == "frame" && f->color == palette::card_fill) out.push_back(f);
    return out;
}

// Returns the trace by value, so it outlives the local harness. Store it in a variable before
// keeping pointers to its items.
Trace top_row(const DiskInfo& disk) {
    ui::test::Harness h;
    return h.settle([&](ui::Ui& ui) { draw_top_row(ui, disk); });
}

TEST(HealthCard, HealthyDiskShowsGoodAndItsSentence) {
    const Trace t = top_row(nvme_disk());
    const Item* icon = t.text("✔");
    const Item* word = t.text("Bom");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(icon->size, 30);
    EXPECT_EQ(icon->family, ui::family::proportional);
    EXPECT_EQ(icon->color, palette::good_blue);
    EXPECT_EQ(word->size, 38);
    EXPECT_EQ(word->family, ui::family::bold);
    EXPECT_EQ(word->color, palette::good_blue);
    EXPECT_LT(icon->rect.max.x, word->rect.min.x);

    const std::vector<std::string> texts = t.texts();
    // Relies on the check above that the word was drawn: if find returned the end, adding 1 would
    // be invalid. The result is the text drawn right after the word.
    const auto after = std::find(texts.begin(), texts.end(), "Bom") + 1;
    ASSERT_NE(after, texts.end());
    // Only the start of the sentence is fixed, so the rest of it can change without breaking this
    // test.
    EXPECT_EQ(after->rfind("Sem avisos do SSD:", 0), 0u) << *after;
    EXPECT_EQ(t.text(*after)->color, palette::muted_text);
    EXPECT_EQ(t.text(*after)->size, 12.5f);
}

TEST(HealthCard, EverySentenceOfTheVerdictIsANoteInOrder) {
    DiskInfo d = nvme_disk();
    d.health->percentage_used = 95;
    d.health->media_errors = 3;
    d.health->critical_warning = 0x04;
    // The expected sentences come from the same assessment of the same log, not from literals, so
    // rewording them does not break this test. At least two are required, or their order would
    // prove nothing.
    const HealthVerdict verdict = assess_health(*d.health);
    ASSERT_GE(verdict.messages.size(), 2u);
    const Trace t = top_row(d);
    const Item* word = t.text(std::string(verdict.level == HealthLevel::Bad ? "Ruim" : "Atenção"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->color,
              verdict.level == HealthLevel::Bad ? palette::bad_red : palette::warning_amber);
    // Starts at the status word, so the first sentence must come after it and each later one after
    // the sentence before.
    int previous = t.index_of(word->text);
    for (const std::string& sentence : verdict.messages) {
        const int at = t.index_of(sentence);
        EXPECT_GT(at, previous) << sentence;
        previous = at;
    }
}

// Here the word for NoData comes with a "?" icon. The card of a disk without a log does not use it
// and shows "Sem dados" without an icon.
TEST(HealthCard, AttentionAndBadWordsAndIcons) {
    ui::test::Harness h;
    const Trace t = h.settle([](ui::Ui& ui) {
        ui.row([](ui::Ui& r) {
            show_health_status_word(r, HealthLevel::Attention, palette::warning_amber);
        });
        ui.row([](ui::Ui& r) { show_health_status_word(r, HealthLevel::Bad, palette::bad_red); });
        ui.row([](ui::Ui& r) {
            show_health_status_word(r, HealthLevel::NoData, palette::muted_text);
        });
    });
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"⚠", "Atenção", "✖", "Ruim", "?", "Sem dados"}));
}

TEST(HealthCard, WithoutHealthLogSaysNoDataAndWhy) {
    const Trace t = top_row(bare_disk());
    const Item* value = t.text("Sem dados");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->size, 40);
    EXPECT_EQ(value->color, palette::muted_text);
    EXPECT_EQ(t.text("?"), nullptr);
    EXPECT_NE(t.text("Este disco não informa saúde ao Windows."), nullptr);
    EXPECT_NE(t.text("Temperatura"), nullptr);
    EXPECT_EQ(t.text("Vida útil"), nullptr);
    EXPECT_EQ(card_fills(t).size(), 2u);
}

TEST(HealthCard, WithoutHealthLogShowsTheDisksOwnNote) {
    DiskInfo d = bare_disk();
    d.health_note = "Execute como administrador para ler a saúde do SSD.";
    const Trace t = top_row(d);
    EXPECT_NE(t.text(*d.health_note), nullptr);
    EXPECT_EQ(t.text("Este disco não informa saúde ao Windows."), nullptr);
}

// One wear percentage and the expected card: the remaining number, the colour shared by number and
// bar, and the filled part of the bar from 0 to 1.
struct LifeCase {
    std::uint32_t used;
    std::string remaining;
    ui::Color color;
    float fraction;
};

class RemainingLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(RemainingLife, ValueColourBarAndUsedNote) {
    const LifeCase c = GetParam();
    DiskInfo d = nvme_disk();
    d.health->percentage_used = c.used;
    const Trace t = top_row(d);
    const int heading = t.index_of("Vida útil");
    ASSERT_GE(heading, 0);
    const Item* value = nullptr;
    // Starts at the card's heading, since the same digits might be drawn as a text in an earlier
    // card.
    for (std::size_t i = static_cast<std::size_t>(heading); i < t.items.size(); ++i) {
        if (t.items[i].kind == Kind::Text && t.items[i].text == c.remaining) {
            value = &t.items[i];
            break;
        }
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->color, c.color);
    EXPECT_EQ(value->size, 40);
    const Item* unit = t.text("% restante");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->color, palette::muted_text);

    const Item* track = nullptr;
    const Item* filled = nullptr;
    // The filled part is taken to be the first fill of another colour after the track. For an
    // empty bar this means that no such fill may follow the track anywhere in the trace, so
    // anything new drawn later in the row would fail the cases with 100 and 150.
    for (const Item* f : t.of(Kind::Fill)) {
        if (f->color == palette::bar_track)
            track = f;
        else if (track != nullptr && filled == nullptr)
            filled = f;
    }
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->rect.height(), 8);
    EXPECT_EQ(track->radius, 4);
    if (c.fraction > 0) {
        ASSERT_NE(filled, nullptr);
        EXPECT_EQ(filled->color, c.color);
        EXPECT_NEAR(filled->rect.width() / track->rect.width(), c.fraction, 1e-4);
    } else {
        EXPECT_EQ(filled, nullptr);  // an empty bar: the track alone
    }

    // The note gives the drive's own figure without a cap: at 150 it says 150% while the remaining
    // value stops at 0.
    EXPECT_NE(t.text(std::to_string(c.used) +
                     "% usada, pela estimativa do próprio SSD a partir da gravação acumulada."),
              nullptr);
    EXPECT_NE(t.text("Reserva de blocos: 100% (limite do fabricante: 10%)."), nullptr);
}

// 89 used leaves 11 and stays blue, while 90 leaves 10 and turns amber. At 100 and 150 the value
// is 0 and still amber, not red.
INSTANTIATE_TEST_SUITE_P(Cases, RemainingLife,
                         ::testing::Values(LifeCase{3, "97", palette::good_blue, 0.97f},
                                           LifeCase{89, "11", palette::good_blue, 0.11f},
                                           LifeCase{90, "10", palette::warning_amber, 0.10f},
                                           LifeCase{100, "0", palette::warning_amber, 0},
                                           LifeCase{150, "0", palette::warning_amber, 0}));

// A threshold of zero is a real value and must be printed, not treated as missing.
TEST(RemainingLife, SpareThresholdZeroIsShown) {
    DiskInfo d = nvme_disk();
    d.health->available_spare = 7;
    d.health->spare_threshold = 0;
    EXPECT_NE(top_row(d).text("Reserva de blocos: 7% (limite do fabricante: 0%)."), nullptr);
}

TEST(TopRow, EveryCardIsAtLeast150PointsTallAndSpansItsColumn) {
    for (const DiskInfo& d : {nvme_disk(), bare_disk()}) {
        const Trace t = top_row(d);
        const std::vector<const Item*> cards = card_fills(t);
        ASSERT_EQ(cards.size(), d.health ? 3u : 2u);
        // Three columns share 1240 points less two gaps of 8, which gives 408 each. The bare
        // disk's two cards must have this width too, so they do not stretch into the empty column.
        const float column = (1240 - 2 * 8) / 3.0f;
        for (const Item* c : cards) {
            // The 150 points are for the content; the 16-point margins above and below bring the
            // smallest card to 182.
            EXPECT_GE(c->rect.height(), 150 + 2 * 16);
            EXPECT_NEAR(c->rect.width(), column, 0.5f);
            EXPECT_EQ(c->radius, 12);
        }
    }
}

}  // namespace
}  // namespace veltrimar
