// Putting whole values in place under the lock. The caller builds the new value
// outside and gets the replaced one back, to release it after the lock is free.
#pragma once

#include <vector>

#include "monitor.h"

namespace veltrimar {

// Swaps `disks` in and sets `scanned`; `disks` then holds the replaced list.
void swap_in_disks(SharedHandle& shared, std::vector<DiskInfo>& disks);

// Swaps `speeds` in; `speeds` then holds the replaced map.
void swap_in_speeds(SharedHandle& shared, SpeedMap& speeds);

}  // namespace veltrimar
