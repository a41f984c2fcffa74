// The fixed and removable volumes and the physical disks under each.
#pragma once

#include <vector>

#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

std::vector<VolumeRecord> scan_volumes(sys::Sys& sys);

}  // namespace veltrimar
