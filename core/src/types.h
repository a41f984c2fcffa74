// Plain records of the disk query library: built by the queries, published by the
// monitor, read by the window. Value types only; nothing here refers to the OS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrimar {

// Tag values are stable: the window indexes tables by them.
enum class BusTag : std::uint32_t {
    // These are not the raw system numbers: USB is 5 here but 7 as a raw value. Convert with
    // bus_kind_from_raw, never with a cast.
    Unknown = 0,
    Scsi = 1,
    Atapi = 2,
    Ata = 3,
    FireWire = 4,
    Usb = 5,
    Raid = 6,
    Sas = 7,
    Sata = 8,
    Sd = 9,
    Mmc = 10,
    Virtual = 11,
    FileBackedVirtual = 12,
    Spaces = 13,
    Nvme = 14,
    Other = 15,
};

// A disk's bus; `raw` is the STORAGE_BUS_TYPE it came from (kept for `Other`).
struct BusKind {
    BusTag tag = BusTag::Unknown;
    std::uint32_t raw = 0;
    // Also compares raw, so two Other buses with different numbers are unequal.
    friend bool operator==(const BusKind&, const BusKind&) = default;
};

// Unknown covers both a query that failed and a state that is neither enabled nor disabled.
enum class CacheState : std::uint8_t { Enabled = 0, Disabled = 1, Unknown = 2 };

// The numeric order matters: assess_health compares levels to keep the most serious one.
enum class HealthLevel : std::uint8_t { NoData = 0, Good = 1, Attention = 2, Bad = 3 };

struct HealthVerdict {
    HealthLevel level = HealthLevel::Good;
    std::vector<std::string> messages;  // never empty once judged
    friend bool operator==(const HealthVerdict&, const HealthVerdict&) = default;
};

// An empty model, serial or firmware means the drive gave none, and the disk probe then takes the
// text from the storage descriptor.
struct NvmeIdentity {
    std::uint16_t pci_vendor_id = 0;
    std::string serial;
    std::string model;
    std::string firmware;
    std::optional<std::uint64_t> max_transfer;
    std::optional<std::string> version;
    std::uint32_t power_states = 0;
    std::optional<std::int32_t> warning_temp_c;
    std::optional<std::int32_t> critical_temp_c;
    // Zero means the drive asks for no host memory; hmb_note chooses its text by this.
    std::uint64_t hmb_preferred_bytes = 0;
    std::uint64_t hmb_min_bytes = 0;
    bool dataset_management = false;
    bool volatile_write_cache = false;
    friend bool operator==(const NvmeIdentity&, const NvmeIdentity&) = default;
};

struct NvmeHealth {
    // A bit mask; one byte can carry several warnings at once.
    std::uint8_t critical_warning = 0;
    std::optional<std::int32_t> temperature_c;
    std::uint32_t available_spare = 0;
    // Zero means there is no limit to compare available_spare with.
    std::uint32_t spare_threshold = 0;
    // Can exceed 100 when a drive outlives its rated life, so don't subtract it from 100 directly;
    // use remaining_life_percent.
    std::uint32_t percentage_used = 0;
    double data_read_bytes = 0.0;
    double data_written_bytes = 0.0;
    std::uint64_t host_read_commands = 0;
    std::uint64_t host_write_commands = 0;
    std::uint64_t busy_minutes = 0;
    std::uint64_t power_cycles = 0;
    std::uint64_t power_on_hours = 0;
    std::uint64_t unsafe_shutdowns = 0;
    std::uint64_t media_errors = 0;
    std::uint64_t error_log_entries = 0;
    std::uint32_t warning_temp_minutes = 0;
    std::uint32_t critical_temp_minutes = 0;
    std::vector<std::int32_t> sensors_c;
    friend bool operator==(const NvmeHealth&, const NvmeHealth&) = default;
};

// The two halves are independent: either can be present without the other, and they may come from
// different queries of the same drive.
struct NvmeReport {
    std::optional<NvmeIdentity> identity;
    std::optional<NvmeHealth> health;
    friend bool operator==(const NvmeReport&, const NvmeReport&) = default;
};

struct VolumeInfo {
    std::string letter;  // "C:"
    std::string label;
    std::string file_system;
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0;  // free to the caller, quotas applied
    bool is_system = false;
    friend bool operator==(const VolumeInfo&, const VolumeInfo&) = default;
};

// One (volume, physical disk) pair of the flat volume scan.
struct VolumeRecord {
    // The key that joins a record to its disk; the other fields are copied into a VolumeInfo when
    // the disk is probed.
    std::uint32_t disk_number = 0;
    std::string letter;
    std::string label;
    std::string file_system;
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0;
    bool is_system = false;
    friend bool operator==(const VolumeRecord&, const VolumeRecord&) = default;
};

// An empty optional means that no usable answer was obtained, which differs from an answer of
// false.
struct DiskInfo {
    std::uint32_t number = 0;
    std::string model;
    std::optional<std::string> vendor_id;
    std::optional<std::string> firmware;
    std::optional<std::string> serial;
    BusKind bus;
    bool removable = false;
    // Zero when the size could not be read.
    std::uint64_t size_bytes = 0;
    // True marks a spinning disk, false a solid-state one, and empty leaves the type open.
    std::optional<bool> seek_penalty;
    std::optional<bool> trim;
    CacheState write_cache = CacheState::Unknown;
    // The NVMe identity's limit when it has one, otherwise the adapter's.
    std::optional<std::uint64_t> max_transfer;
    std::optional<std::uint32_t> logical_sector;
    std::optional<std::uint32_t> physical_sector;
    // The three device temperatures are the fallback for those in the NVMe health log and
    // identity.
    std::optional<std::int32_t> device_temp_c;
    std::optional<std::int32_t> device_warning_c;
    std::optional<std::int32_t> device_critical_c;
    std::optional<NvmeIdentity> nvme;
    std::optional<NvmeHealth> health;
    // Tells the user why health is absent; the probe fills it only when there is no health log.
    std::optional<std::string> health_note;
    std::vector<VolumeInfo> volumes;
    friend bool operator==(const DiskInfo&, const DiskInfo&) = default;
};

}  // namespace veltrimar
