// The window's one page, drawn every frame from the frame's snapshot.
#pragma once

#include <vector>

#include "app.h"
#include "monitor/monitor.h"
#include "types.h"

namespace ui {
class Ui;
}

namespace veltrimar {

// Lays out the whole page in `ui`, the content area of the page frame.
void show_page(ui::Ui& ui, HealthSpeedApp& app, const std::vector<DiskInfo>& disks,
               bool elevated, bool scanned, const SpeedMap& speeds);

}  // namespace veltrimar
