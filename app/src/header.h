// The first row of the page: logo tile, title and subtitle, and the toolbar.
#pragma once

#include <vector>

#include "app.h"
#include "types.h"
#include "ui/ui.h"

namespace veltrimar {

// Draws into a horizontal row.
void show_header(ui::Ui& row, HealthSpeedApp& app, bool elevated,
                 const std::vector<DiskInfo>& disks);

// The refresh button and, when it would help, the relaunch as administrator; draws
// into a right-to-left area.
void show_toolbar_buttons(ui::Ui& toolbar, HealthSpeedApp& app, bool elevated,
                          const std::vector<DiskInfo>& disks);

}  // namespace veltrimar
