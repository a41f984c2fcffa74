#include "order.h"

#include <algorithm>
#include <tuple>

#include "bus.h"

namespace veltrimar {

bool is_system_disk(const DiskInfo& disk) {
    return std::any_of(disk.volumes.begin(), disk.volumes.end(),
                       [](const VolumeInfo& v) { return v.is_system; });
}

std::weak_ordering disk_order(const DiskInfo& a, const DiskInfo& b) {
    // false sorts before true, so the system disk is keyed by its negation.
    const auto key = [](const DiskInfo& d) {
        return std::tuple(!is_system_disk(d), is_external(d), d.number);
    };
    return key(a) <=> key(b);
}

void sort_disks(std::vector<DiskInfo>& disks) {
    std::stable_sort(disks.begin(), disks.end(), [](const DiskInfo& a, const DiskInfo& b) {
        return std::is_lt(disk_order(a, b));
    });
}

}  // namespace veltrimar
