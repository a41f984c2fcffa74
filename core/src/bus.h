// Storage bus kinds and their Portuguese names.
#pragma once

#include <cstdint>
#include <string>

#include "types.h"

namespace veltrimar {

BusKind bus_kind_from_raw(std::uint32_t raw);
std::string bus_kind_name(const BusKind& bus);
std::string bus_short_name(const BusKind& bus);
bool is_external(const DiskInfo& disk);

}  // namespace veltrimar
