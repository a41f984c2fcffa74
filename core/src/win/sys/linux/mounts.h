// Drive letters for the host's mounted block devices, and the disks under each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win/sys/linux/sysfs.h"

namespace veltrimar::sys::host {

struct MountEntry {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::string mount_point;
    std::string fs_type;
    std::string source;
};
// The lines of a mountinfo file, with the octal escapes of its fields decoded.
std::vector<MountEntry> parse_mountinfo(std::string_view text);

struct Volume {
    char letter = 'C';
    std::string device;  // block device name in /sys/class/block, such as "sda1" or "dm-0"
    std::string mount_point;
    std::string fs_type;
};
// The root file system as C:, then every other block device in mount order as D: to Z:;
// one letter per device, its first mount point.
std::vector<Volume> volumes(const fs::path& root);

// The part of a whole disk that holds (part of) a block device.
struct DiskExtent {
    std::string disk;  // name in /sys/block
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};
// Partitions lead to their disk, dm and md devices to their slaves.
std::vector<DiskExtent> disk_extents(const fs::path& root, const std::string& device);

// The udev label of a block device, from <root>/dev/disk/by-label.
std::optional<std::string> volume_label(const fs::path& root, const std::string& device);

}  // namespace veltrimar::sys::host
