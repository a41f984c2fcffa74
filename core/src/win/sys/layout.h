// The Windows storage answers laid out byte for byte at their published offsets, and
// the STORAGE_PROPERTY_QUERY input read back. Used by platform layers that answer as
// Windows would (the Linux stand-in, the test machine); the queries parse the bytes
// themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win/sys/sys.h"

namespace veltrimar::sys::layout {

using Bytes = std::vector<std::uint8_t>;

// The Windows constants the writers and their callers name, from the platform interface.
using sys::nvme_data_type_identify;
using sys::nvme_data_type_log_page;
using sys::protocol_type_nvme;
using sys::storage_access_alignment_property;
using sys::storage_adapter_property;
using sys::storage_adapter_protocol_specific_property;
using sys::storage_device_property;
using sys::storage_device_protocol_specific_property;
using sys::storage_device_seek_penalty_property;
using sys::storage_device_temperature_property;
using sys::storage_device_trim_property;
using sys::storage_device_write_cache_property;

inline constexpr std::uint32_t protocol_descriptor_size = 48;  // header before the data
inline constexpr std::uint32_t protocol_data_offset = 40;      // from ProtocolType

inline constexpr std::size_t identify_size = nvme_identify_size;
inline constexpr std::size_t health_log_size = nvme_health_log_size;

// Little-endian fields; writers grow the vector when needed, readers give 0 outside it.
void put_u8(Bytes& b, std::size_t at, std::uint8_t v);
void put_u16(Bytes& b, std::size_t at, std::uint16_t v);
void put_u32(Bytes& b, std::size_t at, std::uint32_t v);
void put_u64(Bytes& b, std::size_t at, std::uint64_t v);
std::uint32_t get_u32(std::span<const std::uint8_t> b, std::size_t at);

// STORAGE_DEVICE_DESCRIPTOR; absent strings get offset 0, present ones are placed
// NUL-terminated after the 40-byte fixed part in the order vendor, product, revision,
// serial. The strings are raw bytes, so tests can put anything in them.
struct DeviceDescriptor {
    std::uint8_t device_type = 0;
    bool removable = false;
    std::uint32_t bus_type = 0;
    std::optional<std::string> vendor_id;
    std::optional<std::string> product_id;
    std::optional<std::string> product_revision;
    std::optional<std::string> serial_number;
};
Bytes device_descriptor(const DeviceDescriptor& d);

Bytes adapter_descriptor(std::uint32_t max_transfer_length);                       // 32 bytes
Bytes access_alignment_descriptor(std::uint32_t logical, std::uint32_t physical);  // 28
Bytes seek_penalty_descriptor(bool incurs_seek_penalty);                           // 12
Bytes trim_descriptor(bool trim_enabled);                                          // 12
Bytes write_cache_property(std::uint32_t write_cache_enabled);                     // 28

// STORAGE_TEMPERATURE_DATA_DESCRIPTOR with one 16-byte STORAGE_TEMPERATURE_INFO per
// temperature, from byte 24.
struct TemperatureData {
    std::int16_t critical = 0;
    std::int16_t warning = 0;
    std::vector<std::int16_t> temperatures;
};
Bytes temperature_descriptor(const TemperatureData& t);

Bytes disk_geometry_ex(std::int64_t disk_size, std::uint32_t bytes_per_sector = 512);  // 32
// VOLUME_DISK_EXTENTS: one 24-byte DISK_EXTENT per disk number.
Bytes volume_disk_extents(std::span<const std::uint32_t> disk_numbers);
Bytes disk_performance(std::int64_t bytes_read, std::int64_t bytes_written);  // 88

// STORAGE_PROTOCOL_DATA_DESCRIPTOR answering an NVMe protocol query: the 48-byte
// header (data offset 40, length = data size) followed by the data.
Bytes protocol_data_answer(std::uint32_t data_type, std::uint32_t request_value,
                           std::span<const std::uint8_t> data);

// STORAGE_PROPERTY_QUERY as a caller sent it.
struct PropertyQuery {
    std::uint32_t property_id = 0;
    std::uint32_t query_type = 0;
};
std::optional<PropertyQuery> read_property_query(std::span<const std::uint8_t> in);  // >= 8

// STORAGE_PROTOCOL_SPECIFIC_DATA in a protocol query's AdditionalParameters.
struct ProtocolQuery {
    std::uint32_t protocol_type = 0;
    std::uint32_t data_type = 0;
    std::uint32_t request_value = 0;
    std::uint32_t request_sub_value = 0;
    std::uint32_t data_offset = 0;
    std::uint32_t data_length = 0;
};
std::optional<ProtocolQuery> read_protocol_query(std::span<const std::uint8_t> in);  // >= 32

// NVMe Identify Controller (4096 bytes); ASCII fields are cut to width and
// space-padded as drives do.
struct IdentifyFields {
    std::uint16_t vid = 0;
    std::string serial;    // SN, 20 bytes at 4
    std::string model;     // MN, 40 bytes at 24
    std::string firmware;  // FR, 8 bytes at 64
    std::uint8_t mdts = 0;
    std::uint32_t ver = 0;
    std::uint8_t npss = 0;
    std::uint16_t wctemp = 0;  // kelvin
    std::uint16_t cctemp = 0;
    std::uint32_t hmpre = 0;  // 4 KiB units
    std::uint32_t hmmin = 0;
    std::uint16_t oncs = 0;
    std::uint8_t vwc = 0;
};
Bytes nvme_identify_controller(const IdentifyFields& f);

struct U128 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};
// SMART / Health Information log page (512 bytes).
struct HealthFields {
    std::uint8_t critical_warning = 0;
    std::uint16_t composite_temp_k = 0;
    std::uint8_t available_spare = 0;
    std::uint8_t spare_threshold = 0;
    std::uint8_t percentage_used = 0;
    U128 data_units_read;
    U128 data_units_written;
    U128 host_read_commands;
    U128 host_write_commands;
    U128 busy_minutes;
    U128 power_cycles;
    U128 power_on_hours;
    U128 unsafe_shutdowns;
    U128 media_errors;
    U128 error_log_entries;
    std::uint32_t warning_temp_minutes = 0;
    std::uint32_t critical_temp_minutes = 0;
    std::array<std::uint16_t, 8> sensors_k{};
};
Bytes nvme_health_log(const HealthFields& f);

}  // namespace veltrimar::sys::layout
