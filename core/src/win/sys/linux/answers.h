// The answers of a whole disk to the device control requests, built from sysfs and
// laid out as the Windows structures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "win/sys/layout.h"
#include "win/sys/linux/block.h"
#include "win/sys/linux/live.h"

namespace veltrimar::sys::host {

struct Answer {
    layout::Bytes bytes;
    std::size_t fixed = 0;  // the part a caller's buffer must hold
};

// IOCTL_STORAGE_QUERY_PROPERTY with a standard query; none when the disk does not
// report the property.
std::optional<Answer> storage_property(const BlockDisk& disk, std::uint32_t property_id);
// The NVMe Identify Controller or a log page through the controller's admin commands;
// the command is not sent when the answer would not fit `out_size`.
std::optional<Answer> nvme_protocol_property(const BlockDisk& disk, LinuxLive& live,
                                             const layout::ProtocolQuery& query,
                                             std::uint32_t out_size);
std::optional<Answer> geometry(const BlockDisk& disk);
std::optional<Answer> performance(const BlockDisk& disk);

inline Answer whole_answer(layout::Bytes bytes) {
    const std::size_t size = bytes.size();
    return {std::move(bytes), size};
}

// Copies as much of the answer as `out_size` allows, as Windows does; false when the
// buffer cannot hold the fixed part.
bool deliver(const Answer& answer, void* out, std::uint32_t out_size, std::uint32_t* returned);

}  // namespace veltrimar::sys::host
