// Display order of the disks: system disk first, internal before external, by number.
#pragma once

#include <compare>
#include <vector>

#include "types.h"

namespace veltrimar {

bool is_system_disk(const DiskInfo& disk);
std::weak_ordering disk_order(const DiskInfo& a, const DiskInfo& b);
void sort_disks(std::vector<DiskInfo>& disks);

}  // namespace veltrimar
