// Starting the program again with administrator rights, for drivers that hand the
// NVMe health log only to an elevated process.
#pragma once

#include <vector>

#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

// Not elevated, and some disk's note asks for administrator rights.
bool offers_relaunch(bool elevated, const std::vector<DiskInfo>& disks);

// Starts this executable through the "runas" verb; true when the start succeeded
// (the caller then closes its window).
bool relaunch_elevated(sys::Sys& sys);

}  // namespace veltrimar
