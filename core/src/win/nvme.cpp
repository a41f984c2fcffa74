/*
 * Asks an NVMe device for its Identify Controller structure and its SMART / Health log and decodes
 * both from fixed byte offsets. Each request goes through query_nvme_protocol_data, which builds
 * the query, checks the returned descriptor and copies the data out. The parsers then turn those
 * bytes into the two parts of an NvmeReport. The parts are independent: if one query fails, the
 * other part is still filled.
 */
#include "win/nvme.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "win/bytes.h"

namespace veltrimar {
namespace {

constexpr std::uint32_t cns_identify_controller = 1;
constexpr std::uint32_t log_smart_health = 2;

constexpr std::uint32_t identify_size = sys::nvme_identify_size;
constexpr std::uint32_t health_log_size = sys::nvme_health_log_size;

// STORAGE_PROPERTY_QUERY header (8) + STORAGE_PROTOCOL_SPECIFIC_DATA (40).
constexpr std::uint32_t protocol_header_size = 48;
// ProtocolDataOffset counts from the start of STORAGE_PROTOCOL_SPECIFIC_DATA.
constexpr std::uint32_t protocol_specific_start = 8;
// 48 - 8 = 40, the offset at which the data starts right after the header.
constexpr std::uint32_t max_data_offset = protocol_header_size - protocol_specific_start;

// Zero means not reported and gives no value, rather than -273. A reading of 300 gives 27.
std::optional<std::int32_t> kelvin_to_celsius(std::uint16_t kelvin) {
    if (kelvin == 0) return std::nullopt;
    return static_cast<std::int32_t>(kelvin) - 273;
}

// Counters of 128 bits that do not fit 64 saturate.
std::uint64_t counter(std::span<const std::uint8_t> log, std::size_t at) {
    // The upper eight bytes are tested first; if they are zero, the lower eight hold the whole
    // value.
    if (load_u64(log, at + 8) != 0) return std::numeric_limits<std::uint64_t>::max();
    return load_u64(log, at);
}

// One data unit is 1000 blocks of 512 bytes.
double data_unit_bytes(std::span<const std::uint8_t> log, std::size_t at) {
    // With the upper half set, the result is the fixed floor of 2^64 units times 512000, however
    // large the count is.
    if (load_u64(log, at + 8) != 0) return 9.44473296573929e24;  // 2^64 units
    return static_cast<double>(load_u64(log, at)) * 512000.0;
}

// The major number sits in the top 16 bits, minor and tertiary in the two bytes below, and the
// lowest byte is printed only when nonzero: 0x00010400 gives "1.4" and 0x00010201 gives "1.2.1".
// Zero gives no text.
std::optional<std::string> version_text(std::uint32_t ver) {
    if (ver == 0) return std::nullopt;
    const std::uint32_t major = ver >> 16;
    const std::uint32_t minor = (ver >> 8) & 0xFF;
    const std::uint32_t tertiary = ver & 0xFF;
    char text[24];
    if (tertiary != 0) {
        std::snprintf(text, sizeof text, "%u.%u.%u", unsigned{major}, unsigned{minor},
                      unsigned{tertiary});
    } else {
        std::snprintf(text, sizeof text, "%u.%u", unsigned{major}, unsigned{minor});
    }
    return std::string(text);
}

}  // namespace

std::string identify_ascii_field(std::span<const std::uint8_t> identify, std::size_t start,
                                 std::size_t width) {
    // Guards the subtraction below from wrapping. A field that runs past the end is cut to the
    // bytes present.
    if (start >= identify.size()) return {};
    return printable_ascii(identify.subspan(start, std::min(width, identify.size() - start)));
}

NvmeIdentity parse_identify(std::span<const std::uint8_t, 4096> data) {
    NvmeIdentity id;
    id.pci_vendor_id = load_u16(data, 0);
    id.serial = identify_ascii_field(data, 4, 20);
    id.model = identify_ascii_field(data, 24, 40);
    id.firmware = identify_ascii_field(data, 64, 8);
    // MDTS counts in units of the minimum page size, taken as 4 KiB.
    const std::uint8_t mdts = data[77];
    // The field is a power of two: 5 gives 4096 << 5 = 131072 bytes. Zero means no limit is
    // reported, so max_transfer stays untouched; the cap of 31 keeps the shift well inside 64
    // bits.
    if (mdts >= 1 && mdts <= 31) id.max_transfer = std::uint64_t{4096} << mdts;
    id.version = version_text(load_u32(data, 80));
    // The stored count is zero-based, so 4 means five power states.
    id.power_states = std::uint32_t{data[263]} + 1;
    id.warning_temp_c = kelvin_to_celsius(load_u16(data, 266));
    id.critical_temp_c = kelvin_to_celsius(load_u16(data, 268));
    // Both host memory buffer sizes count 4 KiB units; widening before the multiplication keeps
    // large values from wrapping at 32 bits.
    id.hmb_preferred_bytes = std::uint64_t{load_u32(data, 272)} * 4096;
    id.hmb_min_bytes = std::uint64_t{load_u32(data, 276)} * 4096;
    id.dataset_management = (data[520] & 0x04) != 0;
    id.volatile_write_cache = (data[525] & 0x01) != 0;
    return id;
}

NvmeHealth parse_health_log(std::span<const std::uint8_t, 512> data) {
    NvmeHealth h;
    h.critical_warning = data[0];
    // The composite temperature starts at the odd offset 1, so it is read from bytes rather than
    // through a 16-bit pointer.
    h.temperature_c = kelvin_to_celsius(load_u16(data, 1));
    h.available_spare = data[3];
    h.spare_threshold = data[4];
    h.percentage_used = data[5];
    // From byte 32 to 191 lie ten 16-byte counters; the first two count data units and are turned
    // into bytes, the others are kept as plain numbers.
    h.data_read_bytes = data_unit_bytes(data, 32);
    h.data_written_bytes = data_unit_bytes(data, 48);
    h.host_read_commands = counter(data, 64);
    h.host_write_commands = counter(data, 80);
    h.busy_minutes = counter(data, 96);
    h.power_cycles = counter(data, 112);
    h.power_on_hours = counter(data, 128);
    h.unsafe_shutdowns = counter(data, 144);
    h.media_errors = counter(data, 160);
    h.error_log_entries = counter(data, 176);
    h.warning_temp_minutes = load_u32(data, 192);
    h.critical_temp_minutes = load_u32(data, 196);
    // A sensor reading 0 is not implemented by the controller.
    for (std::size_t at = 200; at < 216; at += 2) {
        // Empty slots are skipped, so a position in sensors_c is not a sensor number: readings
        // 300, 0, 310 give 27, 37.
        if (const auto c = kelvin_to_celsius(load_u16(data, at))) h.sensors_c.push_back(*c);
    }
    return h;
}

std::optional<std::vector<std::uint8_t>> query_nvme_protocol_data(
    sys::Sys& sys, sys::Handle device, std::uint32_t property_id, std::uint32_t data_type,
    std::uint32_t request_value, std::uint32_t length) {
    // Without this check, adding the header could wrap to a small size and the buffer would be
    // shorter than the data asked for.
    if (length > std::numeric_limits<std::uint32_t>::max() - protocol_header_size) {
        return std::nullopt;
    }
    const std::uint32_t size = length + protocol_header_size;
    // The same buffer carries the query in and the descriptor with the data out.
    std::vector<std::uint8_t> buffer(size, 0);
    const std::span<std::uint8_t> b(buffer);
    store_u32(b, 0, property_id);
    store_u32(b, 4, 0);  // PropertyStandardQuery
    store_u32(b, 8, sys::protocol_type_nvme);
    store_u32(b, 12, data_type);
    store_u32(b, 16, request_value);
    store_u32(b, 20, 0);
    // Asks for the data directly behind the header, at byte 8 + 40 = 48 of the buffer.
    store_u32(b, 24, max_data_offset);
    store_u32(b, 28, length);

    std::uint32_t returned = 0;
    if (!sys.device_io_control(device, sys::ioctl_storage_query_property, buffer.data(), size,
                               buffer.data(), size, &returned)) {
        return std::nullopt;
    }
    // Drivers are known to misreport the returned count; the descriptor decides.
    const std::span<const std::uint8_t> answer(buffer);
    // Also rejects a buffer the driver left untouched: its second word would still be the 0 stored
    // above, not 48.
    if (load_u32(answer, 0) != protocol_header_size || load_u32(answer, 4) != protocol_header_size) {
        return std::nullopt;
    }
    const std::uint32_t data_offset = load_u32(answer, 24);
    // The bound on the offset keeps the subspan inside the buffer: at most 8 + 40 + length, which
    // is exactly its size.
    if (load_u32(answer, 28) < length || data_offset > max_data_offset) return std::nullopt;
    const auto data = answer.subspan(protocol_specific_start + data_offset, length);
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

NvmeReport query_nvme(sys::Sys& sys, sys::Handle device) {
    NvmeReport report;
    auto identify = query_nvme_protocol_data(sys, device, sys::storage_adapter_protocol_specific_property,
                                             sys::nvme_data_type_identify, cns_identify_controller,
                                             identify_size);
    // Identify is asked of the adapter first, and of the device only if that gives no usable
    // answer.
    if (!identify) {
        identify = query_nvme_protocol_data(sys, device, sys::storage_device_protocol_specific_property,
                                            sys::nvme_data_type_identify, cns_identify_controller,
                                            identify_size);
    }
    if (identify) {
        // The fixed-size span needs exactly identify_size bytes, which holds because a successful
        // query returns exactly the length requested.
        report.identity = parse_identify(std::span<const std::uint8_t, identify_size>(*identify));
    }
    const auto log = query_nvme_protocol_data(sys, device, sys::storage_device_protocol_specific_property,
                                              sys::nvme_data_type_log_page, log_smart_health,
                                              health_log_size);
    if (log) report.health = parse_health_log(std::span<const std::uint8_t, health_log_size>(*log));
    return report;
}

}  // namespace veltrimar
