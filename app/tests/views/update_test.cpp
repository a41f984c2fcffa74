// The per-frame update: the snapshot, the selection repair and the page panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "app.h"
#include "sample_app.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

DiskInfo disk(std::uint32_t number) {
    DiskInfo d;
    d.number = number;
    d.model = "Disco " + std::to_string(number);
    return d;
}

std::vector<DiskInfo> disks(std::initializer_list<std::uint32_t> numbers) {
    std::vector<DiskInfo> list;
    for (std::uint32_t n : numbers) list.push_back(disk(n));
    return list;
}

struct RepairCase {
    const char* name;
    std::optional<std::uint32_t> selected;
    std::vector<std::uint32_t> listed;
    std::optional<std::uint32_t> expected;
};

class Repair : public testing::TestWithParam<RepairCase> {};

// The expected value follows list order, not the lowest number: with {4, 0, 1} listed, a selection
// of 7 becomes 4, while a selection of 1 stays 1. An empty list gives no selection, even when one
// was set before.
TEST_P(Repair, KeepsAListedDiskElseTakesTheFirst) {
    std::vector<DiskInfo> list;
    for (std::uint32_t n : GetParam().listed) list.push_back(disk(n));
    EXPECT_EQ(repair_selection(GetParam().selected, list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Selection, Repair,
    testing::Values(RepairCase{"empty_list", std::nullopt, {}, std::nullopt},
                    RepairCase{"empty_list_drops_selection", 2u, {}, std::nullopt},
                    RepairCase{"first_publication", std::nullopt, {4, 0, 1}, 4u},
                    RepairCase{"listed_kept", 1u, {4, 0, 1}, 1u},
                    RepairCase{"unplugged", 7u, {4, 0, 1}, 4u}),
    [](const auto& p) { return std::string(p.param.name); });

class Update : public testing::Test {
protected:
    // Replaces the list under the mutex that guards the shared state. `scanned` is set for an
    // empty list too, so publishing {} means "no disks" and not "still waiting for a scan".
    void publish(std::vector<DiskInfo> list) {
        std::lock_guard lock(app.shared->mutex);
        app.shared->state.disks = std::move(list);
        app.shared->state.scanned = true;
    }
    // Publishing alone leaves `selected_disk` as it was; the tests call this after each change so
    // that `update_ui` can take up the new list before they look.
    ui::trace::Trace frame() {
        return harness.settle([&](ui::Ui& root) { app.update_ui(root); });
    }

    ui::test::Harness harness;
    HealthSpeedApp app = samples::app_awaiting_first_scan();
};

TEST_F(Update, TheSelectionFollowsThePublishedLists) {
    frame();
    EXPECT_EQ(app.selected_disk, std::nullopt) << "before the first scan";
    publish(disks({2, 0, 5}));
    frame();
    EXPECT_EQ(app.selected_disk, 2u) << "the first disk, without a click";
    // Stands in for a click. Disk number 0 is a real choice and must not be taken for "nothing
    // selected".
    app.selected_disk = 0;
    frame();
    EXPECT_EQ(app.selected_disk, 0u) << "a chosen disk stays while listed";
    publish(disks({2, 5}));
    frame();
    EXPECT_EQ(app.selected_disk, 2u) << "the chosen disk was unplugged";
    // Disk 0 is listed first again, but 2 is still listed and so is kept.
    publish(disks({0, 2, 5}));
    frame();
    EXPECT_EQ(app.selected_disk, 2u) << "a disk that comes back is not selected by itself";
    publish({});
    frame();
    EXPECT_EQ(app.selected_disk, std::nullopt) << "all disks gone";
}

TEST_F(Update, ThePageFillCoversTheWindowAndTheContentStartsInsideTheMargins) {
    const ui::trace::Trace t = frame();
    const auto fills = t.of(ui::trace::Kind::Fill);
    const auto page = std::find_if(fills.begin(), fills.end(), [](const ui::trace::Item* i) {
        return i->color == palette::page_fill;
    });
    // Stops the test here if no fill has the page colour, because `page` is dereferenced from now
    // on.
    ASSERT_NE(page, fills.end());
    EXPECT_EQ((*page)->rect, (ui::Rect{{0, 0}, {1240, 860}}));
    EXPECT_EQ((*page)->radius, 0.0f);

    // Starts far beyond the window, so the first item that counts replaces it. The page fill is
    // skipped because it begins at (0, 0) and would hide the margins; widget records are skipped
    // as well.
    float left = 1e9f;
    float top = 1e9f;
    for (const ui::trace::Item& item : t.items) {
        if (&item == *page || item.kind == ui::trace::Kind::Widget) continue;
        left = std::min(left, item.rect.min.x);
        top = std::min(top, item.rect.min.y);
    }
    EXPECT_EQ(left, 32.0f);
    EXPECT_EQ(top, 24.0f);
}

}  // namespace
}  // namespace veltrimar
