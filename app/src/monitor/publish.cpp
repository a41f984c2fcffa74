/*
 * Exchanges finished values with the shared ones while holding the mutex.
 */
#include "publish.h"

#include <utility>

namespace veltrimar {

void swap_in_disks(SharedHandle& shared, std::vector<DiskInfo>& disks) {
    const std::lock_guard lock(shared.mutex);
    std::swap(shared.state.disks, disks);
    // Same lock as the swap: a reader that sees true also sees the list.
    shared.state.scanned = true;
}

void swap_in_speeds(SharedHandle& shared, SpeedMap& speeds) {
    const std::lock_guard lock(shared.mutex);
    std::swap(shared.state.speeds, speeds);
}

}  // namespace veltrimar
