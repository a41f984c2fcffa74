#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "bus.h"
#include "disk_cards.h"
#include "info_fixtures.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// The page's content width at the window's minimum size: 920 less the 32-point margins
// and the scroll bar that a page taller than 620 points shows.
constexpr ui::Vec2 kNarrow{920 - 64 - 14, 620};

// Device texts at their longest: a SCSI serial, NTFS's 32-character label, model and
// vendor strings as long as the descriptor holds, and a temperature no sensor gives.
const std::string kSerial = "WD-WXB1A83F4K7PQZ0123456789ABCDEF";
const std::string kLabel = "BACKUP_COMPLETO_DO_NOTEBOOK_2024";
const std::string kWidestLabel(32, 'W');
const std::string kModel = "ULTRASTAR-DC-HC560-WUH722020BLE6L4-20TB-SAS-12GBPS-ENTERPRISE";
const std::string kFirmware = "FW-REV-0123456789ABCDEF0123456789ABCDEF";
const std::string kVendor = "ARMAZENAMENTO-INDUSTRIAL-DO-BRASIL-LTDA";

DiskInfo long_texts_disk() {
    DiskInfo d = test::nvme_disk();
    d.model = kModel;
    d.nvme->model = kModel;
    d.serial = kSerial;
    d.firmware = kFirmware;
    d.vendor_id = kVendor;
    d.nvme->pci_vendor_id = 0;  // no maker known by its id: the descriptor's text shows
    d.nvme->hmb_preferred_bytes = 64u << 20;
    d.nvme->hmb_min_bytes = 32u << 20;
    d.health->percentage_used = 95;
    d.health->media_errors = 2;
    d.health->temperature_c = INT_MIN;
    d.health->sensors_c = {INT_MIN, INT_MAX};
    VolumeInfo v;
    v.letter = "E:";
    v.label = kWidestLabel;
    v.file_system = "NTFS";
    v.total_bytes = 4'000'000'000'000;
    v.free_bytes = 1'000'000'000'000;
    d.volumes.push_back(v);
    // The system volume's title also carries its tag.
    v.letter = "C:";
    v.is_system = true;
    d.volumes.push_back(v);
    return d;
}

// A disk that is not the system disk, so its badge row names its first labelled volume.
DiskInfo labelled_disk(std::uint32_t number, std::int32_t temperature) {
    DiskInfo d = test::bare_disk();
    d.number = number;
    d.model = kModel;
    d.device_temp_c = temperature;
    VolumeInfo v;
    v.letter = "F:";
    v.label = kLabel;
    v.file_system = "exFAT";
    d.volumes = {v};
    return d;
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0.5f && h > 0.5f;
}

bool inside(const ui::Rect& inner, const ui::Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

float shared_area(const ui::Rect& a, const ui::Rect& b) {
    const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

std::string describe(const Item& item) {
    return item.kind == Kind::Text ? "\"" + item.text + "\"" : item.widget + " " + item.text;
}

// Everything a card draws (texts, buttons, pills, bars, the drive icon) lies inside the
// card's margins on all four sides, and no two of its items overlap unless one holds
// the other (a pill and its text, a button and its caption).
void expect_contents_fit_cards(const Trace& t, ui::Margin margin) {
    std::vector<ui::Rect> cards;
    std::vector<const Item*> items;
    for (const Item& item : t.items) {
        if (item.kind == Kind::Fill && item.widget == "frame" && item.color == palette::card_fill) {
            cards.push_back(item.rect);
        } else if (item.kind == Kind::Text || item.kind == Kind::Fill ||
                   (item.kind == Kind::Widget && item.widget == "button")) {
            items.push_back(&item);
        }
    }
    ASSERT_FALSE(cards.empty());
    std::vector<std::vector<const Item*>> in_card(cards.size());
    for (const Item* item : items) {
        // The card it belongs to is the one it shares most with.
        std::size_t best = 0;
        for (std::size_t c = 1; c < cards.size(); ++c)
            if (shared_area(item->rect, cards[c]) > shared_area(item->rect, cards[best])) best = c;
        const ui::Rect& card = cards[best];
        const ui::Rect room{{card.min.x + margin.left, card.min.y + margin.top},
                            {card.max.x - margin.right, card.max.y - margin.bottom}};
        EXPECT_TRUE(inside(item->rect, room))
            << describe(*item) << " at x " << item->rect.min.x << ".." << item->rect.max.x << ", y "
            << item->rect.min.y << ".." << item->rect.max.y << " runs out of its card's room x "
            << room.min.x << ".." << room.max.x << ", y " << room.min.y << ".." << room.max.y;
        in_card[best].push_back(item);
    }
    for (const std::vector<const Item*>& group : in_card) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                const ui::Rect& a = group[i]->rect;
                const ui::Rect& b = group[j]->rect;
                if (!overlap(a, b) || inside(a, b) || inside(b, a)) continue;
                ADD_FAILURE() << describe(*group[i]) << " and " << describe(*group[j])
                              << " overlap";
            }
        }
    }
}

// A text cut to fit shows its whole text when the pointer rests on it.
void expect_cut(const Trace& t, const std::string& text) {
    const Item* item = t.text(text);
    ASSERT_NE(item, nullptr) << text;
    EXPECT_TRUE(item->truncated) << text;
    EXPECT_EQ(item->hover_text, text);
}

TEST(NarrowWindow, CardTextsStayInsideTheirCards) {
    DiskInfo d = test::nvme_disk();
    d.nvme->hmb_preferred_bytes = 64u << 20;
    d.nvme->hmb_min_bytes = 32u << 20;
    d.health->percentage_used = 95;
    d.health->media_errors = 2;
    bool show_serial = true;
    ui::test::Harness h(kNarrow);
    expect_contents_fit_cards(h.settle([&](ui::Ui& ui) { test::draw_top_row(ui, d); }),
                              ui::Margin::same(16));
    expect_contents_fit_cards(
        h.settle([&](ui::Ui& ui) { test::draw_detail_columns(ui, d, show_serial); }),
        ui::Margin::same(16));
}

TEST(NarrowWindow, LongDeviceTextsAreCutInsideTheInfoCards) {
    const DiskInfo d = long_texts_disk();
    ui::test::Harness h(kNarrow);
    const Trace top = h.settle([&](ui::Ui& ui) { test::draw_top_row(ui, d); });
    expect_contents_fit_cards(top, ui::Margin::same(16));
    expect_cut(top, std::to_string(INT_MIN));

    for (const bool show_serial_at_start : {true, false}) {
        bool show_serial = show_serial_at_start;
        const Trace details =
            h.settle([&](ui::Ui& ui) { test::draw_detail_columns(ui, d, show_serial); });
        expect_contents_fit_cards(details, ui::Margin::same(16));
        expect_cut(details, kWidestLabel + " (E:)");
        expect_cut(details, kWidestLabel + " (C:)");
        if (show_serial) expect_cut(details, kSerial);
        // Values that wrap (model, vendor, firmware) wrap inside the card instead.
        EXPECT_NE(details.text(kModel), nullptr);
        EXPECT_NE(details.text(kVendor), nullptr);
        EXPECT_NE(details.text(kFirmware), nullptr);
    }
}

TEST(NarrowWindow, DiskCardsKeepTheirCaptionsAndPillsInside) {
    DiskInfo system = long_texts_disk();
    system.health->temperature_c = 41;
    const std::vector<DiskInfo> disks = {system, labelled_disk(1, INT_MIN),
                                         labelled_disk(2, INT_MAX)};
    std::optional<std::uint32_t> selected = 0;
    const SpeedMap speeds = {{0, {1e15, 1e15}}, {1, {0, 0}}};
    ui::test::Harness h(kNarrow);
    const Trace t = h.settle([&](ui::Ui& ui) {
        ui.wrap([&](ui::Ui& strip) { show_disk_cards(strip, disks, selected, speeds); });
    });
    expect_contents_fit_cards(t, ui::Margin::symmetric(14, 12));
    expect_cut(t, kModel);
    expect_cut(t, kLabel + " (F:)");
}

}  // namespace
}  // namespace veltrimar
