/*
 * Lists the removable and fixed drive letters together with the physical disks they lie on.
 * scan_volumes walks the drive mask, opens each volume, asks for its disk extents and adds one
 * record per distinct disk, so a volume over two disks appears twice. A letter that does not open
 * or gives no extents is left out. A missing label or size only leaves those fields at their
 * defaults.
 */
#include "win/volumes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "win/bytes.h"
#include "win/handle.h"
#include "win/text.h"

namespace veltrimar {
namespace {

constexpr std::uint32_t max_extents = 32;
// An 8-byte header, then 24 bytes for each extent.
constexpr std::uint32_t extents_size = 8 + max_extents * 24;  // 776
constexpr std::uint32_t windows_dir_units = 260;
constexpr std::uint32_t volume_text_units = 261;

bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The drive of the Windows directory, "C:" for "C:\Windows"; none when unknown.
std::optional<std::string> system_drive(sys::Sys& sys) {
    std::array<char16_t, windows_dir_units> buffer{};
    // A buffer that is too small returns the size it needs, which can exceed the buffer; the
    // minimum keeps the view inside it.
    const std::uint32_t count =
        std::min(sys.get_windows_directory(buffer.data(), windows_dir_units), windows_dir_units);
    const std::string dir = from_utf16({buffer.data(), count});
    // If the third byte continues a character, cutting after two bytes would split it, so there is
    // no plain drive letter here.
    if (dir.size() < 2 || (dir.size() > 2 && is_continuation(dir[2]))) return std::nullopt;
    return dir.substr(0, 2);
}

// A Windows text buffer up to its first zero unit, or whole when it has none.
std::string buffer_text(const std::array<char16_t, volume_text_units>& buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
    return trim_white_space(
        from_utf16({buffer.data(), static_cast<std::size_t>(end - buffer.begin())}));
}

// The distinct disk numbers of an extents answer whose DiskNumber lies in the returned bytes.
std::vector<std::uint32_t> extent_disks(std::span<const std::uint8_t> answer,
                                        std::uint32_t returned) {
    // The count comes from the device call, so it is held to the buffer before anything is read by
    // it.
    returned = std::min(returned, extents_size);
    const std::uint32_t count = returned < 4 ? 0 : std::min(load_u32(answer, 0), max_extents);
    std::vector<std::uint32_t> disks;
    // Disk number i ends at byte 24 * i + 12: the first needs 12 returned bytes, the second 36. A
    // cut answer still yields the extents it covers.
    for (std::uint32_t i = 0; i < count && returned >= 24 * i + 12; ++i) {
        const std::uint32_t disk = load_u32(answer, 8 + 24 * i);
        if (std::find(disks.begin(), disks.end(), disk) == disks.end()) disks.push_back(disk);
    }
    return disks;
}

}  // namespace

std::vector<VolumeRecord> scan_volumes(sys::Sys& sys) {
    std::vector<VolumeRecord> list;
    const std::uint32_t mask = sys.get_logical_drives();
    const std::optional<std::string> system = system_drive(sys);

    for (std::uint32_t i = 0; i < 26; ++i) {
        // Bit 0 is A:, bit 2 is C:.
        if ((mask & (1u << i)) == 0) continue;
        const std::string drive = std::string(1, static_cast<char>('A' + i)) + ":";
        const std::u16string root = to_utf16z(drive + "\\");

        const std::uint32_t type = sys.get_drive_type(root.c_str());
        if (type != sys::drive_removable && type != sys::drive_fixed) continue;

        // Zero access is enough to ask for extents and needs no administrator rights. The path has
        // no trailing backslash, since "\\.\C:\" would name the root directory instead of the
        // volume. The handle closes at the end of each pass, also on continue.
        const UniqueHandle device(
            sys, sys.create_file(to_utf16z("\\\\.\\" + drive).c_str(), 0,
                                 sys::file_share_read | sys::file_share_write, sys::open_existing));
        if (!device.valid()) continue;

        std::vector<std::uint8_t> extents(extents_size);
        std::uint32_t returned = 0;
        if (!sys.device_io_control(device.get(), sys::ioctl_volume_get_volume_disk_extents, nullptr,
                                   0, extents.data(), extents_size, &returned))
            continue;

        VolumeRecord volume;
        volume.letter = drive;
        std::array<char16_t, volume_text_units> label{};
        std::array<char16_t, volume_text_units> fs_name{};
        if (sys.get_volume_information(root.c_str(), label.data(), volume_text_units,
                                       fs_name.data(), volume_text_units)) {
            volume.label = buffer_text(label);
            volume.file_system = buffer_text(fs_name);
        }
        std::uint64_t total_free = 0;
        // The result is ignored: a refusal leaves both sizes at zero.
        sys.get_disk_free_space_ex(root.c_str(), &volume.free_bytes, &volume.total_bytes,
                                   &total_free);
        // An unknown system drive marks no volume.
        volume.is_system = system && *system == drive;

        for (std::uint32_t disk : extent_disks(extents, returned)) {
            // The same record is stored once per disk; only the number differs.
            volume.disk_number = disk;
            list.push_back(volume);
        }
    }
    return list;
}

}  // namespace veltrimar
