// The window's one page, drawn every frame from the frame's snapshot.
#pragma once

#include <vector>

#include "app.h"
#include "monitor/monitor.h"
#include "types.h"

namespace veltrimar {

void show_page(HealthSpeedApp& app, const std::vector<DiskInfo>& disks, bool elevated,
               bool scanned, const SpeedMap& speeds);

}  // namespace veltrimar
