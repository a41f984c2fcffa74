// Cumulative byte counters of one physical disk.
#pragma once

#include <cstdint>
#include <optional>

#include "win/sys/sys.h"

namespace veltrimar {

struct IoCounters {
    std::uint64_t bytes_read = 0;
    std::uint64_t bytes_written = 0;
    friend bool operator==(const IoCounters&, const IoCounters&) = default;
};

std::optional<IoCounters> read_io_counters(sys::Sys& sys, std::uint32_t disk_number);

}  // namespace veltrimar
