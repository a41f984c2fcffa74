// Hand-made disks for the view tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "types.h"

namespace veltrimar::samples {

// The defaults describe a healthy drive. Pass std::nullopt as the temperature for a log that has
// none.
inline NvmeHealth health_log(std::uint32_t percentage_used = 3,
                             std::optional<std::int32_t> temperature = 41) {
    NvmeHealth h;
    h.temperature_c = temperature;
    h.available_spare = 100;
    h.spare_threshold = 10;
    h.percentage_used = percentage_used;
    return h;
}

inline VolumeInfo volume(std::string letter, std::string label, bool is_system = false) {
    VolumeInfo v;
    v.letter = std::move(letter);
    v.label = std::move(label);
    v.file_system = "NTFS";
    // 300 of 500 GB are used, which is 60 %.
    v.total_bytes = 500'000'000'000;
    v.free_bytes = 200'000'000'000;
    v.is_system = is_system;
    return v;
}

// Leaves health, volumes and seek penalty as DiskInfo sets them; callers fill in what their test
// needs.
inline DiskInfo disk(std::uint32_t number, std::string model, BusTag bus = BusTag::Sata) {
    DiskInfo d;
    d.number = number;
    d.model = std::move(model);
    // Tag and number come from the same argument, so they cannot disagree.
    d.bus = {bus, static_cast<std::uint32_t>(bus)};
    // A decimal terabyte, about 931.5 GiB.
    d.size_bytes = 1'000'204'886'016;
    return d;
}

// An NVMe system disk in good health.
inline DiskInfo system_nvme(std::uint32_t number = 0) {
    DiskInfo d = disk(number, "Samsung SSD 980 PRO 1TB", BusTag::Nvme);
    d.seek_penalty = false;
    d.health = health_log();
    d.volumes = {volume("C:", "Windows", true)};
    return d;
}

}  // namespace veltrimar::samples
