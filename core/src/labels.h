// Display choices between two sources of a fact, and the names of missing values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "types.h"

namespace veltrimar {

std::string display_name(const DiskInfo& disk);
std::string system_disk_label(const DiskInfo& disk);
std::string disk_type_label(const DiskInfo& disk);
std::string vendor_name(const DiskInfo& disk);
std::string hmb_note(const NvmeIdentity& identity);
std::optional<std::int32_t> disk_temperature(const DiskInfo& disk);
std::optional<std::int32_t> warning_limit(const DiskInfo& disk);
std::optional<std::int32_t> critical_limit(const DiskInfo& disk);

}  // namespace veltrimar
