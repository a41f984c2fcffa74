/*
 * Checks the pieces of one disk card: first the functions that turn a DiskInfo into a role,
 * subtitle, caption and pills, then the functions that draw the title, badge and speed rows. The
 * text tests build a sample disk, change the fields that matter and compare exact Portuguese
 * strings. The drawing tests go through CardRow::settle, which lays a row out in a column at the
 * origin and returns a trace of the painted items. Positions in the trace can therefore be
 * compared with plain column coordinates, and items are found by text or by paint order.
 */
#include "card_rows.h"

#include <gtest/gtest.h>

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

// --- Texts -------------------------------------------------------------------

TEST(CardTexts, RoleCapacityAndBusMakeTheSubtitle) {
    // Capacity uses decimal units and a decimal comma: 64,000,000,000 bytes divided by 10^9 gives
    // "64,0 GB".
    DiskInfo sd = samples::disk(3, "SD Card", BusTag::Sd);
    sd.size_bytes = 64'000'000'000;
    EXPECT_EQ(card_subtitle(sd), "Externo · 64,0 GB · Cartão SD");
    EXPECT_EQ(card_subtitle(samples::system_nvme()), "Sistema · 1,00 TB · NVMe");
    DiskInfo hdd = samples::disk(1, "WDC WD10EZEX");
    EXPECT_EQ(card_role(hdd), "Interno");
    // Only the removable flag changes here, and it alone turns an internal disk into an external
    // one.
    hdd.removable = true;
    EXPECT_EQ(card_role(hdd), "Externo");
    // The system disk keeps its role on an external bus or when removable.
    DiskInfo usb_system = samples::disk(2, "Stick", BusTag::Usb);
    usb_system.removable = true;
    usb_system.volumes = {samples::volume("C:", "", true)};
    EXPECT_EQ(card_role(usb_system), "Sistema");
}

TEST(CardTexts, CaptionPrefersSystemLabelThenFirstLabelledVolumeThenName) {
    DiskInfo system = samples::system_nvme();
    EXPECT_EQ(card_caption(system), "SSD do sistema");
    DiskInfo hdd = samples::disk(1, "WDC WD10EZEX");
    hdd.seek_penalty = true;
    // D: has an empty label and is passed over. E: and F: both have one, so list order decides and
    // E: wins.
    hdd.volumes = {samples::volume("D:", ""), samples::volume("E:", "Backup"),
                   samples::volume("F:", "Fotos")};
    EXPECT_EQ(card_caption(hdd), "Backup (E:)");
    // The system flag goes on the unlabelled D:, yet it still beats the label "Backup" on E:. With
    // seek_penalty set the caption says "Disco", where the NVMe sample's says "SSD".
    hdd.volumes[0].is_system = true;
    EXPECT_EQ(card_caption(hdd), "Disco do sistema");
    // With no volumes and an empty model, the caption falls back to the disk number.
    DiskInfo bare = samples::disk(2, "");
    EXPECT_EQ(card_caption(bare), "Disco 2");
}

// One row of the pill table: the readings put into a disk and the exact pills expected from them.
struct PillCase {
    const char* what;
    std::optional<std::uint32_t> percentage_used;  // none: no health log
    // Applied only when percentage_used is set, because it lives inside the health log. The same
    // holds for log_temperature.
    std::uint8_t critical_warning;
    std::optional<std::int32_t> log_temperature;
    // The disk's own reading, kept outside the health log. It supplies the temperature pill when
    // the log has none.
    std::optional<std::int32_t> device_temperature;
    // Expected pills in order, health before temperature. The flag in each is true for the alarm
    // colours.
    std::vector<CardPill> pills;
};

class CardPills : public ::testing::TestWithParam<PillCase> {};

TEST_P(CardPills, ChooseTextsAndAlarmColours) {
    const PillCase& c = GetParam();
    DiskInfo d = samples::disk(1, "Disco");
    if (c.percentage_used) {
        d.health = samples::health_log(*c.percentage_used, c.log_temperature);
        // Must follow the assignment above, which replaces the whole health log and would wipe an
        // earlier warning value.
        d.health->critical_warning = c.critical_warning;
    }
    d.device_temp_c = c.device_temperature;
    // Compares the whole list, so a missing, extra or reordered pill fails as well as a wrong text
    // or colour.
    EXPECT_EQ(card_pills(d), c.pills);
}

// The health pill shows 100 minus the used percentage, floored at 0: 35 used gives 65%, 150 used
// gives 0%. The alarm starts below 70% remaining (70 is normal, 69 is not) and at 55 °C (54 is
// normal). A non-zero critical warning swaps the heart for ⚠ and raises the alarm even at 97%. A
// used-up disk gets the same sign without any warning, while 69% keeps its heart. The names
// returned by the lambda become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardPills,
    ::testing::Values(
        PillCase{"good_97", 3, 0, 41, {}, {{"♥ 97%", false}, {"🌡 41 °C", false}}},
        PillCase{"good_65_alarms", 35, 0, 41, {}, {{"♥ 65%", true}, {"🌡 41 °C", false}}},
        PillCase{"remaining_70_normal", 30, 0, {}, {}, {{"♥ 70%", false}}},
        PillCase{"remaining_69_alarm", 31, 0, {}, {}, {{"♥ 69%", true}}},
        PillCase{"used_up", 150, 0, {}, {}, {{"⚠ 0%", true}}},
        PillCase{"attention_hot_log", 3, 0x02, 55, {}, {{"⚠ 97%", true}, {"🌡 55 °C", true}}},
        PillCase{"bad", 3, 0x04, 54, {}, {{"⚠ 97%", true}, {"🌡 54 °C", false}}},
        PillCase{"log_without_temperature_uses_device", 3, 0, {}, 38,
                 {{"♥ 97%", false}, {"🌡 38 °C", false}}},
        PillCase{"device_only", {}, 0, {}, 55, {{"🌡 55 °C", true}}},
        PillCase{"below_zero", {}, 0, {}, -3, {{"🌡 -3 °C", false}}},
        PillCase{"nothing", {}, 0, {}, {}, {{"? Sem dados", false}}}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// --- Drawing -----------------------------------------------------------------

class CardRow : public ::testing::Test {
protected:
    ui::test::Harness h;

    // The rows are drawn in a 330-point column with the strip's 12-point spacing.
    template <class Row>
    Trace settle(Row row) {
        // The lambdas capture by reference, which holds because they are used only until h.settle
        // returns.
        return h.settle([&](ui::Ui& ui) {
            ui.child_at({{0, 0}, {330, 400}}, [&](ui::Ui& column) {
                // Set before the row is opened, so the row's items take this spacing. It is the 12
                // in the position checks below.
                column.set_item_spacing({12, 12});
                column.row([&](ui::Ui& r) { row(r); });
            });
        });
    }
};

TEST_F(CardRow, TitleRowPaintsTheDriveIconAndTheNameAndSubtitle) {
    const DiskInfo d = samples::system_nvme();
    const Trace t = settle([&](ui::Ui& row) { show_card_title_row(row, d); });
    const std::vector<const Item*> fills = t.of(Kind::Fill);
    // Stops the test before fills[0] and fills[1] are read from a list that is too short.
    ASSERT_EQ(fills.size(), 2u);
    const ui::Rect body = fills[0]->rect;
    EXPECT_EQ(body.size(), (ui::Vec2{30, 18}));
    // The 30-wide body is centred in the 34-wide icon area, so it spans x 2 to 32 and its centre
    // is at 17.
    EXPECT_EQ(body.center(), (ui::Vec2{17, t.of(Kind::Widget)[0]->rect.center().y}));
    EXPECT_EQ(t.of(Kind::Widget)[0]->rect.size(), (ui::Vec2{34, 34}));
    EXPECT_EQ(fills[0]->radius, 5);
    EXPECT_EQ(fills[0]->color, palette::accent);
    // A white strip 12 wide and 2 high, placed 6 in from the body's left edge and ending 4 above
    // its bottom.
    EXPECT_EQ(fills[1]->rect, (ui::Rect{{body.min.x + 6, body.max.y - 6}, {body.min.x + 18, body.max.y - 4}}));
    EXPECT_EQ(fills[1]->color, palette::white);
    EXPECT_EQ(fills[1]->radius, 0);

    const Item* name = t.text("Samsung SSD 980 PRO 1TB");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->size, 15);
    EXPECT_EQ(name->family, ui::family::bold);
    EXPECT_EQ(name->color, palette::bright_text);
    // The name starts after the 34-wide icon and one 12-point gap, at x 46.
    EXPECT_EQ(name->rect.min.x, 34 + 12);
    const Item* subtitle = t.text("Sistema · 1,00 TB · NVMe");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->size, 12.5f);
    EXPECT_EQ(subtitle->color, palette::muted_text);
    EXPECT_GT(subtitle->rect.min.y, name->rect.min.y);
}

TEST_F(CardRow, LongNameIsCutToOneLineWithTheWholeNameAsHoverText) {
    const DiskInfo d = samples::disk(1, "Um nome de modelo de disco tão comprido que não cabe no cartão");
    const Trace t = settle([&](ui::Ui& row) { show_card_title_row(row, d); });
    // The trace keeps the whole string for a shortened label, so the lookup uses the full model
    // name and the cut shows only in the truncated flag.
    const Item* name = t.text(d.model);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->truncated);
    EXPECT_LE(name->rect.max.x, 330);
    EXPECT_EQ(name->hover_text, d.model);
}

TEST_F(CardRow, BadgeRowPutsTheCaptionLeftAndThePillsRightToLeft) {
    DiskInfo d = samples::system_nvme();
    // 35% used leaves 65%, which is in the alarm range, while 41 °C is not. The two pills must
    // therefore differ in colour.
    d.health = samples::health_log(35, 41);
    const Trace t = settle([&](ui::Ui& row) { show_card_badge_row(row, d); });
    const Item* caption = t.text("SSD do sistema");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->size, 12.5f);
    EXPECT_EQ(caption->color, palette::bright_text);
    EXPECT_EQ(caption->rect.min.x, 0);
    const Item* health = t.text("♥ 65%");
    const Item* temperature = t.text("🌡 41 °C");
    ASSERT_NE(health, nullptr);
    ASSERT_NE(temperature, nullptr);
    // Fills come in paint order. The health pill is placed first from the right, so it is fills[0]
    // although it stands to the right of the temperature.
    const std::vector<const Item*> fills = t.of(Kind::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->rect.max.x, 330);  // health pill at the right edge
    EXPECT_EQ(fills[0]->color, palette::alert_fill);
    EXPECT_EQ(health->color, palette::alert_text);
    EXPECT_EQ(fills[1]->rect.max.x, fills[0]->rect.min.x - 12);
    EXPECT_EQ(fills[1]->color, palette::neutral_pill_fill);
    EXPECT_EQ(temperature->color, palette::bright_text);
}

TEST_F(CardRow, SpeedRowShowsBothRatesWithHoverTexts) {
    // Rates are bytes per second shown in units of 10^6. 1,234,567,890 rounds to "1.235" with a
    // thousands dot and no decimals, while 0 shows as "0,0": a measured zero is not the same as no
    // sample.
    const std::optional<DiskSpeed> speed = DiskSpeed{1'234'567'890.0, 0.0};
    const auto d = [&](ui::Ui& row) { show_card_speed_row(row, speed); };
    const Trace t = settle(d);
    const Item* read = t.text("↓ 1.235 MB/s");
    const Item* write = t.text("↑ 0,0 MB/s");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(read->size, 12.5f);
    EXPECT_EQ(read->color, palette::bright_text);
    EXPECT_EQ(write->rect.min.x, read->rect.max.x + 26);
    EXPECT_EQ(read->hover_text, "Leitura, relida a cada segundo");
    EXPECT_EQ(write->hover_text, "Escrita, relida a cada segundo");
}

TEST_F(CardRow, SpeedRowWithoutASampleShowsDashes) {
    const Trace t = settle([](ui::Ui& row) { show_card_speed_row(row, std::nullopt); });
    // Comparing all texts of the row also proves that nothing else is written when there is no
    // sample.
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"↓ — MB/s", "↑ — MB/s"}));
}

}  // namespace
}  // namespace veltrimar
