/*
 * Draws the temperature card by itself in the test harness and checks the recorded trace: the
 * texts, their colours and sizes, their left-to-right order and the hover text. A test starts from
 * the fixture SSD, whose log reads 41 °C and whose limits are 82 and 85 °C, and changes only the
 * fields it is about. The drawing runs through settle before anything is looked up. Readings and
 * limits can come from the NVMe data or from the device properties, so several tests remove one
 * source to show what the other supplies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/cards.h"
#include "info/texts.h"
#include "info_fixtures.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using test::nvme_disk;
using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// Gives the card a fixed 400 by 400 area, without the page's columns. The health log goes in as
// its own argument, so a test that resets it also covers a disk without a log.
void draw_card(ui::Ui& ui, const DiskInfo& disk) {
    ui.child_at({{0, 0}, {400, 400}},
                [&](ui::Ui& column) { show_temperature_card(column, disk, disk.health); });
}

// Finds the first fill with exactly this colour in trace order, or null when there is none. Keep
// the trace alive while the result is in use.
const Item* fill_of(const Trace& t, ui::Color color) {
    for (const Item* f : t.of(Kind::Fill))
        if (f->color == color) return f;
    return nullptr;
}

// One reading and what it must look like: color is shared by the number and the pill's text, while
// fill is the pill's background.
struct BandCase {
    std::int32_t celsius;
    std::string value;
    std::string pill;
    ui::Color color;
    ui::Color fill;
};

class TemperatureValue : public ::testing::TestWithParam<BandCase> {};

TEST_P(TemperatureValue, NumberAndPillInTheBandColour) {
    const BandCase c = GetParam();
    DiskInfo d = nvme_disk();
    d.health->temperature_c = c.celsius;
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    const Item* value = t.text(c.value);
    const Item* unit = t.text("°C");
    const Item* pill = t.text(c.pill);
    ASSERT_NE(value, nullptr);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(value->color, c.color);
    EXPECT_EQ(value->size, 40);
    EXPECT_EQ(unit->color, palette::muted_text);
    EXPECT_EQ(pill->color, c.color);
    // Number, unit and pill stand in that order from left to right, and the strict comparison
    // means that they may not touch.
    EXPECT_LT(value->rect.max.x, unit->rect.min.x);
    EXPECT_LT(unit->rect.max.x, pill->rect.min.x);
    const Item* pill_fill = fill_of(t, c.fill);
    ASSERT_NE(pill_fill, nullptr);
    // A colour match alone could be some other fill, so the fill must also lie behind the pill's
    // text.
    EXPECT_TRUE(pill_fill->rect.contains(pill->rect.center()));
}

// 49 and 50, then 54 and 55, are the two sides of each band edge. -5 shows that a reading below
// zero keeps its sign and counts as normal.
INSTANTIATE_TEST_SUITE_P(Edges, TemperatureValue,
                         ::testing::Values(BandCase{49, "49", "● Normal", palette::good_blue,
                                                    ui::Color::premultiplied(9, 22, 45, 46)},
                                           BandCase{50, "50", "● Morno", palette::warning_amber,
                                                    ui::Color::premultiplied(44, 33, 5, 46)},
                                           BandCase{54, "54", "● Morno", palette::warning_amber,
                                                    ui::Color::premultiplied(44, 33, 5, 46)},
                                           BandCase{55, "55", "● Quente", palette::bad_red,
                                                    ui::Color::premultiplied(42, 12, 11, 46)},
                                           BandCase{-5, "-5", "● Normal", palette::good_blue,
                                                    ui::Color::premultiplied(9, 22, 45, 46)}));

TEST(TemperatureCard, BandsHoverTextOverTheWholeValueRow) {
    const DiskInfo d = nvme_disk();
    ui::test::Harness h;
    // Kept in a variable because the hover pass has to draw the same card again: the pointer
    // position comes from the settled trace and only fits an unchanged layout.
    const auto draw = [&](ui::Ui& ui) { draw_card(ui, d); };
    const Trace t = h.settle(draw);
    for (const std::string& part :
         {std::string("41"), std::string("°C"), std::string("● Normal")}) {
        EXPECT_EQ(test::hover_over(t, part), std::string(kTemperatureBandsText)) << part;
        const Trace over = h.hover(t.text(part)->rect.center(), 2, draw);
        // One widget that carries the bands text and is showing it is enough, so the results are
        // combined over the widgets.
        bool shown = false;
        for (const Item* w : over.of(Kind::Widget))
            shown |= w->hover_text == kTemperatureBandsText && w->hover_shown;
        EXPECT_TRUE(shown) << part;
    }
}

TEST(TemperatureCard, DevicePropertyWhenTheLogHasNoReading) {
    DiskInfo d = nvme_disk();
    // Only the log's temperature goes; the log itself stays. The 38 from the device property must
    // then fill the value and also choose the pill.
    d.health->temperature_c.reset();
    d.device_temp_c = 38;
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    EXPECT_NE(t.text("38"), nullptr);
    EXPECT_NE(t.text("● Normal"), nullptr);
}

TEST(TemperatureCard, WithoutReadingShowsDashNoPillNoHoverButLimits) {
    DiskInfo d = nvme_disk();
    d.health->temperature_c.reset();
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    const Item* dash = t.text("—");
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->color, palette::muted_text);
    EXPECT_EQ(dash->size, 40);
    EXPECT_NE(t.text("°C"), nullptr);
    // Looks at items of every kind, since a hover text may sit on a widget and not on a text. The
    // pill is recognised by its leading bullet, whatever its band.
    for (const Item& i : t.items) {
        EXPECT_EQ(i.text.rfind("● ", 0), std::string::npos) << i.text;
        EXPECT_NE(i.hover_text, kTemperatureBandsText);
    }
    // The limits belong to the drive's identity and not to the reading, so they stay when the
    // reading is missing.
    EXPECT_NE(t.text("Limites do fabricante: aviso a 82 °C e crítica a 85 °C."), nullptr);
}

TEST(TemperatureCard, LimitsComeEachFromItsOwnSource) {
    struct Case {
        std::optional<std::int32_t> nvme_warning, nvme_critical, device_warning, device_critical;
        std::string note;
    };
    // Each limit is resolved separately, NVMe first and device property second. In the first row
    // the warning is 82, not 70, while the missing critical limit is filled in with 90. With no
    // limit from either source the note explains the bands instead.
    const std::vector<Case> cases = {
        {82, std::nullopt, 70, 90, "Limites do fabricante: aviso a 82 °C e crítica a 90 °C."},
        {std::nullopt, std::nullopt, 70, std::nullopt, "Limite de aviso do fabricante: 70 °C."},
        {std::nullopt, 85, std::nullopt, std::nullopt, "Limite crítico do fabricante: 85 °C."},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         "O SSD não informa os limites do fabricante. " + std::string(kTemperatureBandsText)},
    };
    for (const Case& c : cases) {
        DiskInfo d = nvme_disk();
        // Assigned even when empty, because the fixture's own 82 and 85 would otherwise remain and
        // hide the device values.
        d.nvme->warning_temp_c = c.nvme_warning;
        d.nvme->critical_temp_c = c.nvme_critical;
        d.device_warning_c = c.device_warning;
        d.device_critical_c = c.device_critical;
        ui::test::Harness h;
        const Trace t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
        const Item* note = t.text(c.note);
        ASSERT_NE(note, nullptr) << c.note;
        EXPECT_EQ(note->size, 12.5f);
    }
}

TEST(TemperatureCard, SensorsNoteOnlyWithTwoOrMoreSensors) {
    DiskInfo d = nvme_disk();
    ui::test::Harness h;
    d.health->sensors_c = {41};
    Trace t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    for (const std::string& s : t.texts())
        EXPECT_EQ(s.find("Sensores internos"), std::string::npos);

    d.health->sensors_c = {41, 47, 52};
    t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    EXPECT_NE(t.text("Sensores internos: 41 °C, 47 °C, 52 °C."), nullptr);

    // A disk without a health log: the device property reading, and never a sensors line.
    d.health.reset();
    // The sensor list went away with the log, so this reading is the only temperature left.
    d.device_temp_c = 30;
    t = h.settle([&](ui::Ui& ui) { draw_card(ui, d); });
    EXPECT_NE(t.text("30"), nullptr);
    for (const std::string& s : t.texts())
        EXPECT_EQ(s.find("Sensores internos"), std::string::npos);
}

}  // namespace
}  // namespace veltrimar
