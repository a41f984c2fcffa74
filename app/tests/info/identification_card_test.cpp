/*
 * Checks the identification card: its rows and fallback texts, and the serial number row with its
 * button for showing and hiding. The serial tests keep one harness and one `show_serial` flag over
 * several frames, because a click changes the flag in one frame and the button's caption follows
 * in the next. The flag belongs to the caller, and the row both reads and changes it through a
 * reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/cards.h"
#include "info_fixtures.h"
#include "labels.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using test::bare_disk;
using test::draw_detail_columns;
using test::nvme_disk;
using test::row_has_marker;
using test::row_value;
using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// Appends a string each time because the bullet takes several bytes in UTF-8, so the string
// constructor that repeats a single char can't build this.
std::string bullets(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "•";
    return s;
}

TEST(IdentificationCard, RowsInOrderForAnNvmeDisk) {
    const DiskInfo d = nvme_disk();
    bool show_serial = false;
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_detail_columns(ui, d, show_serial); });
    // The serial number is not in this table, since its row has a masked value and a button; its
    // place between manufacturer and firmware is checked after the loop.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Modelo", "Kestrel NV3 1TB"}, {"Fabricante", vendor_name(d)},
        {"Firmware", "3B2QGXA7"},      {"Capacidade", "1,00 TB"},
        {"Tipo", disk_type_label(d)},  {"Especificação NVMe", "1.4"},
    };
    int previous = t.index_of("Identificação");
    for (const auto& [key, value] : rows) {
        EXPECT_EQ(row_value(t, key), value) << key;
        EXPECT_FALSE(row_has_marker(t, key)) << key;
        EXPECT_GT(t.index_of(key), previous) << key;
        previous = t.index_of(key);
    }
    EXPECT_LT(t.index_of("Fabricante"), t.index_of("Número de série"));
    EXPECT_LT(t.index_of("Número de série"), t.index_of("Firmware"));
}

// Each missing fact has its own fallback: the model becomes the disk's number, firmware and serial
// say "Não informado", a size of zero is still printed, and the NVMe version row is left out.
TEST(IdentificationCard, MissingFactsOfABareDisk) {
    const DiskInfo d = bare_disk();
    bool show_serial = false;
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_detail_columns(ui, d, show_serial); });
    EXPECT_EQ(row_value(t, "Modelo"), "Disco 2");
    EXPECT_EQ(row_value(t, "Firmware"), "Não informado");
    EXPECT_EQ(row_value(t, "Capacidade"), "0 B");
    EXPECT_EQ(t.text("Especificação NVMe"), nullptr);
    // No serial: the words instead, and no eye button.
    EXPECT_EQ(row_value(t, "Número de série"), "Não informado");
    EXPECT_EQ(t.widget("👁"), nullptr);
    EXPECT_EQ(t.widget("🙈"), nullptr);
}

TEST(IdentificationCard, VersionRowNeedsAVersion) {
    DiskInfo d = nvme_disk();
    // The NVMe details stay and only the version goes, so the row depends on the version itself
    // and not on the kind of disk.
    d.nvme->version.reset();
    bool show_serial = false;
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) { draw_detail_columns(ui, d, show_serial); });
    EXPECT_EQ(t.text("Especificação NVMe"), nullptr);
}

TEST(SerialRow, MaskedThenShownThenMaskedAgainOverClicks) {
    DiskInfo d = nvme_disk();
    // Longer than the mask, which stops at 14 bullets; the hidden form therefore doesn't give away
    // the length of a long serial.
    d.serial = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    bool show_serial = false;
    ui::test::Harness h;
    // Captures the flag by reference, so a click in one frame is still in effect when the next is
    // drawn.
    const auto draw = [&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {500, 400}},
                    [&](ui::Ui& column) { show_identification_card(column, d, show_serial); });
    };
    Trace t = h.settle(draw);
    // This pointer and the ones below belong to the current trace. The click reads the button's
    // centre before its result replaces `t`; after that they must be looked up again.
    const Item* eye = t.widget("👁");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->hover_text, "Mostrar");
    const Item* value = t.text(bullets(14));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->family, ui::family::bold);
    // Flush right: the button at the card's inner edge, the value just left of it.
    EXPECT_NEAR(eye->rect.max.x, 500 - 16, 0.5f);
    EXPECT_LE(value->rect.max.x, eye->rect.min.x);
    const Item* key = t.text("Número de série");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->color, palette::muted_text);
    EXPECT_FALSE(row_has_marker(t, "Número de série"));

    // The click's frame: the value follows at once, the button still shows the old state.
    t = h.click(eye->rect.center(), draw);
    EXPECT_TRUE(show_serial);
    EXPECT_NE(t.text(*d.serial), nullptr);
    EXPECT_EQ(t.text(bullets(14)), nullptr);
    ASSERT_NE(t.widget("👁"), nullptr);
    EXPECT_EQ(t.widget("👁")->hover_text, "Mostrar");

    t = h.frame(draw);
    ASSERT_NE(t.widget("🙈"), nullptr);
    EXPECT_EQ(t.widget("🙈")->hover_text, "Esconder");
    EXPECT_NE(t.text(*d.serial), nullptr);

    t = h.settle(draw);
    t = h.click(t.widget("🙈")->rect.center(), draw);
    EXPECT_FALSE(show_serial);
    EXPECT_NE(t.text(bullets(14)), nullptr);
    t = h.frame(draw);
    EXPECT_NE(t.widget("👁"), nullptr);
}

// The button needs one id for both captions. If the id came from the caption, each press would
// create a new widget and the keyboard focus would be lost.
TEST(SerialRow, TheEyeButtonKeepsTheKeyboardFocusAcrossItsCaptions) {
    DiskInfo d = nvme_disk();
    bool show_serial = false;
    ui::test::Harness h;
    const auto draw = [&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) { show_serial_number_row(row, d, show_serial); });
    };
    const Trace t = h.settle(draw);
    h.activate(t.widget("👁")->id, draw);  // Space on the focused button
    EXPECT_TRUE(show_serial);
    const Trace shown = h.settle(draw);
    ASSERT_NE(shown.widget("🙈"), nullptr);
    EXPECT_EQ(h.focused(), shown.widget("🙈")->id);
    // Sent to whatever has the focus, without naming the button, so the flag flips back only if
    // the focus survived the change of caption.
    h.key(ui::test::Harness::Key::Space, draw);
    ASSERT_FALSE(show_serial);
    EXPECT_EQ(h.focused(), h.settle(draw).widget("👁")->id);
}

// Below the limit of 14 the mask has one bullet per character, here 9.
TEST(SerialRow, ShortSerialMasksEachCharacter) {
    DiskInfo d = nvme_disk();
    d.serial = "S4EWNX0R1";
    bool show_serial = false;
    ui::test::Harness h;
    const auto draw = [&](ui::Ui& ui) {
        ui.row([&](ui::Ui& row) { show_serial_number_row(row, d, show_serial); });
    };
    EXPECT_NE(h.settle(draw).text(bullets(9)), nullptr);
    // The choice holds for every disk: shown here, shown on the next disk too.
    show_serial = true;
    d.serial = "OTHER-DISK-7";
    // Same harness and flag with another serial: the row keeps no choice per disk, so the new
    // number appears unmasked at once.
    EXPECT_NE(h.settle(draw).text("OTHER-DISK-7"), nullptr);
}

}  // namespace
}  // namespace veltrimar
