/*
 * Draws one frame of the application: copies the shared state under its lock, settles which disk
 * is selected, then hands the copy to show_page inside a filled panel with margins. The selection
 * is repaired before drawing, so it names a disk from the same list the page receives, or none
 * when that list is empty. Drawing uses only the copy of these fields, so the mutex is held just
 * while copying.
 */
#include <algorithm>
#include <cmath>
#include <mutex>

#include "app.h"
#include "page.h"
#include "ui/palette.h"
#include "ui/ui.h"

namespace veltrimar {

namespace {

struct Snapshot {
    std::vector<DiskInfo> disks;
    SpeedMap speeds;
    bool scanned = false;
    bool elevated = false;
};

float on_grid(float points) { return std::round(points * 32.0f) / 32.0f; }

constexpr ui::Margin page_margin = ui::Margin::symmetric(32, 24);

}  // namespace

// Keeps a selection that is still listed, otherwise falls back to the first disk: with disks 0 and
// 2, a selected 1 becomes 0.
std::optional<std::uint32_t> repair_selection(std::optional<std::uint32_t> selected,
                                              const std::vector<DiskInfo>& disks) {
    if (selected && std::any_of(disks.begin(), disks.end(),
                                [&](const DiskInfo& d) { return d.number == *selected; })) {
        return selected;
    }
    if (!disks.empty()) return disks.front().number;
    return std::nullopt;
}

void HealthSpeedApp::update_ui(ui::Ui& root) {
    Snapshot snapshot;
    {
        std::lock_guard lock(shared->mutex);
        snapshot.disks = shared->state.disks;
        snapshot.speeds = shared->state.speeds;
        snapshot.scanned = shared->state.scanned;
        snapshot.elevated = shared->state.elevated;
    }
    selected_disk = repair_selection(selected_disk, snapshot.disks);

    const ui::Rect free = root.available_rect();
    const ui::Rect panel{{on_grid(free.min.x), on_grid(free.min.y)},
                         {on_grid(free.max.x), on_grid(free.max.y)}};
    root.child_at(panel, [&](ui::Ui& area) {
        // The fill covers the whole window even when the page is shorter.
        const ui::FrameStyle page{
            .fill = palette::page_fill,
            .margin = page_margin,
            .fill_width = true,
            .min_content_height =
                std::max(0.0f, panel.height() - page_margin.top - page_margin.bottom),
        };
        // The page gets exactly the panel less the margins, so a scroll area inside it
        // ends at the bottom margin.
        const ui::Vec2 inside_min = panel.min + ui::Vec2{page_margin.left, page_margin.top};
        const ui::Vec2 inside_max = panel.max - ui::Vec2{page_margin.right, page_margin.bottom};
        // A panel smaller than its margins would turn the rectangle inside out. With 32 on each
        // side of a panel 40 wide, the edges would be 32 and 8; the right one is raised to 32,
        // giving width 0.
        const ui::Rect inside{inside_min, {std::max(inside_min.x, inside_max.x),
                                           std::max(inside_min.y, inside_max.y)}};
        area.frame(page, [&](ui::Ui& content) {
            content.child_at(inside, [&](ui::Ui& page_area) {
                show_page(page_area, *this, snapshot.disks, snapshot.elevated, snapshot.scanned,
                          snapshot.speeds);
            });
        });
    });
}

}  // namespace veltrimar
