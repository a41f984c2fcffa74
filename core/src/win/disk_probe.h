// Turns the physical disk numbers of one full scan into DiskInfo records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

struct DiskProbe {
    sys::Sys* sys = nullptr;
    std::span<const VolumeRecord> volumes;  // this scan's volume list
    bool elevated = false;                  // this scan's own elevation check
    std::uint32_t next = 0;
    std::uint32_t end = 64;
};

// The next present, non-virtual disk in next..end-1, or none when the range is used up.
std::optional<DiskInfo> next_disk(DiskProbe& probe);

// One NUL-terminated ASCII string of a STORAGE_DEVICE_DESCRIPTOR.
std::optional<std::string> descriptor_string(std::span<const std::uint8_t> bytes,
                                             std::size_t usable_length, std::uint32_t offset);

}  // namespace veltrimar
