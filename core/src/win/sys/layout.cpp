/*
 * Builds byte images of Windows storage descriptors and NVMe structures, and reads back the
 * headers of incoming queries. The builders start from a zeroed vector of the structure's fixed
 * size and write fields through the put functions, so whatever they don't set stays zero. Device
 * strings and protocol data are appended behind the fixed part. No state is kept between calls,
 * and each builder returns its own vector.
 */
#include "win/sys/layout.h"

#include <algorithm>

namespace veltrimar::sys::layout {
namespace {

// Writes the low byte first, whatever the host's byte order. The vector grows to at + width if it
// is too short, and the new bytes are zero.
void put_le(Bytes& b, std::size_t at, std::uint64_t v, std::size_t width) {
    if (b.size() < at + width) b.resize(at + width);
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Version and Size of a descriptor both hold its length, as Windows fills them.
Bytes header(std::size_t size) {
    Bytes b(size);
    put_u32(b, 0, static_cast<std::uint32_t>(size));
    put_u32(b, 4, static_cast<std::uint32_t>(size));
    return b;
}

// Pads with spaces and cuts longer strings. Unlike put_le it does not grow the vector, so at +
// width must already fit.
void put_ascii(Bytes& b, std::size_t at, std::size_t width, const std::string& s) {
    for (std::size_t i = 0; i < width; ++i)
        b[at + i] = i < s.size() ? static_cast<std::uint8_t>(s[i]) : std::uint8_t{' '};
}

// Low half first, which makes the sixteen bytes one little-endian number.
void put_u128(Bytes& b, std::size_t at, U128 v) {
    put_u64(b, at, v.low);
    put_u64(b, at + 8, v.high);
}

}  // namespace

void put_u8(Bytes& b, std::size_t at, std::uint8_t v) {
    put_le(b, at, v, 1);
}
void put_u16(Bytes& b, std::size_t at, std::uint16_t v) {
    put_le(b, at, v, 2);
}
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
    put_le(b, at, v, 4);
}
void put_u64(Bytes& b, std::size_t at, std::uint64_t v) {
    put_le(b, at, v, 8);
}

std::uint32_t get_u32(std::span<const std::uint8_t> b, std::size_t at) {
    // Testing at against the size first keeps the subtraction from wrapping.
    if (at > b.size() || b.size() - at < 4) return 0;
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

Bytes device_descriptor(const DeviceDescriptor& d) {
    Bytes b(40);
    put_u8(b, 8, d.device_type);
    put_u8(b, 10, d.removable ? 1 : 0);
    put_u32(b, 28, d.bus_type);
    const std::optional<std::string>* strings[] = {&d.vendor_id, &d.product_id, &d.product_revision,
                                                   &d.serial_number};
    // The slots at 12, 16, 20 and 24 hold the string offsets. Each offset is the vector's size
    // just before its string is appended: vendor "AB" lands at 40 and takes three bytes with its
    // NUL, so the product starts at 43. An absent string leaves its slot 0, while an empty one
    // still gets an offset and a NUL.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!*strings[i]) continue;
        put_u32(b, 12 + 4 * i, static_cast<std::uint32_t>(b.size()));
        b.insert(b.end(), (*strings[i])->begin(), (*strings[i])->end());
        b.push_back(0);
    }
    // Here the two words differ, so header() is not used: the first holds the fixed part, the
    // second the total with strings, known only after the loop.
    put_u32(b, 0, static_cast<std::uint32_t>(40));
    put_u32(b, 4, static_cast<std::uint32_t>(b.size()));
    return b;
}

Bytes adapter_descriptor(std::uint32_t max_transfer_length) {
    Bytes b = header(32);
    put_u32(b, 8, max_transfer_length);
    return b;
}

Bytes access_alignment_descriptor(std::uint32_t logical, std::uint32_t physical) {
    Bytes b = header(28);
    put_u32(b, 16, logical);
    put_u32(b, 20, physical);
    return b;
}

Bytes seek_penalty_descriptor(bool incurs_seek_penalty) {
    Bytes b = header(12);
    put_u8(b, 8, incurs_seek_penalty ? 1 : 0);
    return b;
}

Bytes trim_descriptor(bool trim_enabled) {
    Bytes b = header(12);
    put_u8(b, 8, trim_enabled ? 1 : 0);
    return b;
}

Bytes write_cache_property(std::uint32_t write_cache_enabled) {
    Bytes b = header(28);
    put_u32(b, 12, write_cache_enabled);
    return b;
}

Bytes temperature_descriptor(const TemperatureData& t) {
    // Room for one entry is kept even when there are none, as the Windows structure declares a
    // one-element array: no temperatures give 40 bytes, three give 72.
    Bytes b = header(24 + 16 * std::max<std::size_t>(1, t.temperatures.size()));
    // The cast to unsigned keeps the bit pattern, so -5 is stored as 0xFFFB and reads back as -5
    // when taken as signed.
    put_u16(b, 8, static_cast<std::uint16_t>(t.critical));
    put_u16(b, 10, static_cast<std::uint16_t>(t.warning));
    put_u16(b, 12, static_cast<std::uint16_t>(t.temperatures.size()));
    for (std::size_t i = 0; i < t.temperatures.size(); ++i) {
        put_u16(b, 24 + 16 * i, static_cast<std::uint16_t>(i));
        put_u16(b, 26 + 16 * i, static_cast<std::uint16_t>(t.temperatures[i]));
    }
    return b;
}

Bytes disk_geometry_ex(std::int64_t disk_size, std::uint32_t bytes_per_sector) {
    // The cylinder, head and track fields before byte 20 stay zero.
    Bytes b(32);
    put_u32(b, 20, bytes_per_sector);
    put_u64(b, 24, static_cast<std::uint64_t>(disk_size));
    return b;
}

Bytes volume_disk_extents(std::span<const std::uint32_t> disk_numbers) {
    // An 8-byte head comes before the extents, and an empty list still leaves room for one: two
    // disks give 56 bytes, none give 32 with a count of 0.
    Bytes b(8 + 24 * std::max<std::size_t>(1, disk_numbers.size()));
    put_u32(b, 0, static_cast<std::uint32_t>(disk_numbers.size()));
    for (std::size_t i = 0; i < disk_numbers.size(); ++i) {
        put_u32(b, 8 + 24 * i, disk_numbers[i]);
        // Every extent gets the same 1 GiB length and a starting offset of 0, so only the disk
        // numbers tell them apart.
        put_u64(b, 8 + 24 * i + 16, std::uint64_t{1} << 30);  // ExtentLength
    }
    return b;
}

Bytes disk_performance(std::int64_t bytes_read, std::int64_t bytes_written) {
    // Only the two byte totals are filled; the remaining fields up to byte 88 stay zero.
    Bytes b(88);
    put_u64(b, 0, static_cast<std::uint64_t>(bytes_read));
    put_u64(b, 8, static_cast<std::uint64_t>(bytes_written));
    return b;
}

Bytes protocol_data_answer(std::uint32_t data_type, std::uint32_t request_value,
                           std::span<const std::uint8_t> data) {
    Bytes b(protocol_descriptor_size);
    put_u32(b, 0, protocol_descriptor_size);
    put_u32(b, 4, protocol_descriptor_size);
    put_u32(b, 8, protocol_type_nvme);
    put_u32(b, 12, data_type);
    put_u32(b, 16, request_value);
    // The offset counts from byte 8, where the protocol type sits, so 40 points at byte 48, the
    // end of the header, where the data is appended.
    put_u32(b, 24, protocol_data_offset);
    put_u32(b, 28, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::optional<PropertyQuery> read_property_query(std::span<const std::uint8_t> in) {
    if (in.size() < 8) return std::nullopt;
    return PropertyQuery{get_u32(in, 0), get_u32(in, 4)};
}

std::optional<ProtocolQuery> read_protocol_query(std::span<const std::uint8_t> in) {
    // The last field read ends at byte 32. The first 8 bytes are the property query header, which
    // read_property_query covers.
    if (in.size() < 32) return std::nullopt;
    return ProtocolQuery{get_u32(in, 8),  get_u32(in, 12), get_u32(in, 16),
                         get_u32(in, 20), get_u32(in, 24), get_u32(in, 28)};
}

Bytes nvme_identify_controller(const IdentifyFields& f) {
    // All fields lie below byte 526, so the writers never grow the 4096-byte page.
    Bytes b(identify_size);
    put_u16(b, 0, f.vid);
    put_ascii(b, 4, 20, f.serial);
    put_ascii(b, 24, 40, f.model);
    put_ascii(b, 64, 8, f.firmware);
    put_u8(b, 77, f.mdts);
    put_u32(b, 80, f.ver);
    put_u8(b, 263, f.npss);
    put_u16(b, 266, f.wctemp);
    put_u16(b, 268, f.cctemp);
    put_u32(b, 272, f.hmpre);
    put_u32(b, 276, f.hmmin);
    put_u16(b, 520, f.oncs);
    put_u8(b, 525, f.vwc);
    return b;
}

Bytes nvme_health_log(const HealthFields& f) {
    Bytes b(health_log_size);
    put_u8(b, 0, f.critical_warning);
    put_u16(b, 1, f.composite_temp_k);
    put_u8(b, 3, f.available_spare);
    put_u8(b, 4, f.spare_threshold);
    put_u8(b, 5, f.percentage_used);
    // The order of this array sets the offsets: entry i goes to 32 + 16 * i, from units read at 32
    // to error log entries at 176. Moving an entry would swap counters without any error.
    const U128 counters[] = {f.data_units_read,     f.data_units_written, f.host_read_commands,
                             f.host_write_commands, f.busy_minutes,       f.power_cycles,
                             f.power_on_hours,      f.unsafe_shutdowns,   f.media_errors,
                             f.error_log_entries};
    for (std::size_t i = 0; i < std::size(counters); ++i)
        put_u128(b, 32 + 16 * i, counters[i]);
    put_u32(b, 192, f.warning_temp_minutes);
    put_u32(b, 196, f.critical_temp_minutes);
    // Eight two-byte sensor slots fill bytes 200 to 215; one left at 0 stands for a sensor that is
    // not implemented.
    for (std::size_t i = 0; i < f.sensors_k.size(); ++i)
        put_u16(b, 200 + 2 * i, f.sensors_k[i]);
    return b;
}

}  // namespace veltrimar::sys::layout
