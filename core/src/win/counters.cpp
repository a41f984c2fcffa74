/*
 * Opens a physical disk by number and reads its running totals of bytes read and written, giving
 * nothing when the disk can't be opened or its answer is too short.
 */
#include "win/counters.h"

#include <string>
#include <vector>

#include "win/bytes.h"
#include "win/handle.h"
#include "win/text.h"

namespace veltrimar {

std::optional<IoCounters> read_io_counters(sys::Sys& sys, std::uint32_t disk_number) {
    const std::u16string path = to_utf16z("\\\\.\\PhysicalDrive" + std::to_string(disk_number));
    // Access 0 asks for neither read nor write rights; the handle serves only for the control
    // query.
    const UniqueHandle device(
        sys, sys.create_file(path.c_str(), 0, sys::file_share_read | sys::file_share_write,
                             sys::open_existing));
    if (!device.valid()) return std::nullopt;

    // Larger than DISK_PERFORMANCE; only its two leading counters are read.
    std::vector<std::uint8_t> answer(128);
    std::uint32_t returned = 0;
    if (!sys.device_io_control(device.get(), sys::ioctl_disk_performance, nullptr, 0, answer.data(),
                               static_cast<std::uint32_t>(answer.size()), &returned) ||
        returned < 16)
        return std::nullopt;

    // The 16-byte minimum covers these two 8-byte counters. A negative total becomes 0, since a
    // cast to unsigned would make it huge.
    const std::int64_t read = load_i64(answer, 0);
    const std::int64_t written = load_i64(answer, 8);
    return IoCounters{read > 0 ? static_cast<std::uint64_t>(read) : 0,
                      written > 0 ? static_cast<std::uint64_t>(written) : 0};
}

}  // namespace veltrimar
