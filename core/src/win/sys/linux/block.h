// The host's whole disks as Windows numbers them, and what sysfs tells about each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/sys/linux/sysfs.h"

namespace veltrimar::sys::host {

// The names under <root>/sys/block in disk-number order: the real disks by name, then
// the virtual ones (loop, zram, ram, dm-, md). Optical and floppy drives are not
// physical drives on Windows and are left out, and so are hidden devices (the
// per-controller paths of a multipath NVMe namespace).
std::vector<std::string> disk_names(const fs::path& root);
bool is_virtual_disk(std::string_view name);
// sr0 and the like: a CD-ROM drive on Windows, not a physical drive.
bool is_optical_drive(std::string_view name);

// One whole disk of <root>/sys/block.
struct BlockDisk {
    fs::path root;
    std::string name;

    fs::path dir() const { return root / "sys/block" / name; }
    fs::path device() const { return dir() / "device"; }
};

// STORAGE_BUS_TYPE from the device's place in the sysfs tree.
std::uint32_t bus_type(const BlockDisk& disk);

struct DeviceStrings {
    std::optional<std::string> vendor;
    std::optional<std::string> product;
    std::optional<std::string> revision;
    std::optional<std::string> serial;
};
DeviceStrings device_strings(const BlockDisk& disk);

bool is_removable(const BlockDisk& disk);

// Whole degrees Celsius from the disk's hwmon sensor.
struct Temperatures {
    std::int32_t current = 0;
    std::optional<std::int32_t> warning;
    std::optional<std::int32_t> critical;
};
std::optional<Temperatures> temperatures(const BlockDisk& disk);

// "nvme0" for a namespace of controller nvme0; for a multipath head, the first live
// controller one of its paths goes through, else the first live one of its subsystem.
// None for other disks.
std::optional<std::string> nvme_controller(const BlockDisk& disk);

// The hidden paths nvme<S>c<C>n<N> of a multipath head nvme<S>n<N>, in name order.
std::vector<std::string> multipath_paths(const BlockDisk& disk);

// Sectors of 512 bytes read and written since boot (fields 3 and 7 of `stat`). A
// multipath head whose own `stat` is all zero gives the sum over its paths.
struct SectorCounts {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
};
std::optional<SectorCounts> sector_counts(const BlockDisk& disk);

}  // namespace veltrimar::sys::host
