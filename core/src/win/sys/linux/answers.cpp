/*
 * Turns what sysfs and the NVMe controller tell about one disk into the bytes of a Windows
 * structure, and copies those bytes to a caller's buffer. A builder gathers its values, hands them
 * to a layout function and returns an Answer, or none when a needed reading is missing. Numbers
 * too large for their field are held at its limit instead of wrapping. The builders never touch
 * the caller's memory: deliver does that, and the `fixed` size stored with the answer decides how
 * small a buffer it accepts.
 */
#include "win/sys/linux/answers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace veltrimar::sys::host {

namespace {

// 5,000,000,000 comes out as 4,294,967,295, where a bare cast would give 705,032,704.
std::uint32_t saturate32(std::uint64_t v) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, std::numeric_limits<std::uint32_t>::max()));
}

// a × b, or the largest unsigned 64-bit value when that does not fit.
std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max()
                                                  : product;
}

// Holds the value at the ends of the 16-bit range: 40,000 gives 32,767, not a negative number.
std::int16_t to_short(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
}

std::optional<Answer> device_descriptor(const BlockDisk& disk) {
    DeviceStrings s = device_strings(disk);
    layout::DeviceDescriptor d;
    d.removable = is_removable(disk);
    d.bus_type = bus_type(disk);
    d.vendor_id = std::move(s.vendor);
    d.product_id = std::move(s.product);
    d.product_revision = std::move(s.revision);
    d.serial_number = std::move(s.serial);
    // Only the first 40 bytes must fit the caller's buffer, so deliver may cut off what follows
    // them; whole_answer would have the shorter buffer refused.
    return Answer{layout::device_descriptor(d), 40};
}

std::optional<Answer> write_cache(const BlockDisk& disk) {
    const auto mode = read_attribute(disk.dir() / "queue/write_cache");
    // A missing attribute equals neither text, so it ends in none just as an unknown mode does.
    if (mode == "write back") return whole_answer(layout::write_cache_property(2));
    if (mode == "write through") return whole_answer(layout::write_cache_property(1));
    return std::nullopt;
}

std::optional<Answer> access_alignment(const BlockDisk& disk) {
    const auto logical = read_number(disk.dir() / "queue/logical_block_size");
    if (!logical) return std::nullopt;
    // Without a physical size the logical one stands in: 512 alone is answered as 512 and 512.
    const auto physical = read_number(disk.dir() / "queue/physical_block_size").value_or(*logical);
    return whole_answer(layout::access_alignment_descriptor(saturate32(*logical), saturate32(physical)));
}

std::optional<Answer> temperature(const BlockDisk& disk) {
    const auto t = temperatures(disk);
    if (!t) return std::nullopt;
    layout::TemperatureData data;
    // A limit the sensor does not give is sent as 0; only a missing current reading leaves the
    // property unanswered.
    data.critical = to_short(t->critical.value_or(0));
    data.warning = to_short(t->warning.value_or(0));
    data.temperatures = {to_short(t->current)};
    return whole_answer(layout::temperature_descriptor(data));
}

}  // namespace

std::optional<Answer> storage_property(const BlockDisk& disk, std::uint32_t property_id) {
    const fs::path queue = disk.dir() / "queue";
    switch (property_id) {
        case layout::storage_device_property: return device_descriptor(disk);
        case layout::storage_adapter_property:
            // Kilobytes to bytes, with both steps saturating: 1280 gives 1,310,720.
            if (auto kb = read_number(queue / "max_hw_sectors_kb"))
                return whole_answer(layout::adapter_descriptor(saturate32(saturating_mul(*kb, 1024))));
            return std::nullopt;
        case layout::storage_device_write_cache_property: return write_cache(disk);
        case layout::storage_access_alignment_property: return access_alignment(disk);
        case layout::storage_device_seek_penalty_property:
            // The test is for a reading, not for its value: 0 still gets an answer, one that says
            // there is no seek penalty.
            if (auto rotational = read_number(queue / "rotational"))
                return whole_answer(layout::seek_penalty_descriptor(*rotational != 0));
            return std::nullopt;
        case layout::storage_device_trim_property:
            if (auto discard = read_number(queue / "discard_max_bytes"))
                return whole_answer(layout::trim_descriptor(*discard > 0));
            return std::nullopt;
        case layout::storage_device_temperature_property: return temperature(disk);
        default: return std::nullopt;
    }
}

std::optional<Answer> nvme_protocol_property(const BlockDisk& disk, LinuxLive& live,
                                             const layout::ProtocolQuery& query,
                                             std::uint32_t out_size) {
    if (query.protocol_type != layout::protocol_type_nvme) return std::nullopt;
    const auto controller = nvme_controller(disk);
    if (!controller) return std::nullopt;

    NvmeAdminCommand command;
    std::size_t length = 0;
    if (query.data_type == layout::nvme_data_type_identify) {
        // Only the controller structure (CNS 1) is asked for; it is always 4096 bytes.
        if (query.request_value != 1 || query.data_length < layout::identify_size) return std::nullopt;
        command = {0x06, 0, 1};
        length = layout::identify_size;
    } else if (query.data_type == layout::nvme_data_type_log_page) {
        length = query.data_length;
        // The log page number has eight bits of the command word. A zero length would wrap the
        // dword count below, and a length that is no multiple of 4 cannot be written in dwords.
        if (query.request_value > 0xFF || length == 0 || length % 4 != 0 || length > 4096)
            return std::nullopt;
        // Get Log Page of the whole controller: NUMDL (dwords - 1) in bits 16-27, LID below.
        const auto dwords = static_cast<std::uint32_t>(length / 4 - 1);
        // 512 bytes of log page 2 are 128 dwords, so the word is 0x007F0002.
        command = {0x02, 0xFFFFFFFFu, (dwords << 16) | query.request_value};
    } else {
        return std::nullopt;
    }
    if (out_size < layout::protocol_descriptor_size + length) return std::nullopt;
    layout::Bytes data(length);
    const std::string device = (disk.root / "dev" / *controller).string();
    if (!live.nvme_admin(device, command, data)) return std::nullopt;
    return whole_answer(layout::protocol_data_answer(query.data_type, query.request_value, data));
}

std::optional<Answer> geometry(const BlockDisk& disk) {
    const auto sectors = read_number(disk.dir() / "size");
    if (!sectors) return std::nullopt;
    // sysfs counts `size` in units of 512 bytes whatever the logical block size, so 2,000,000 is
    // 1,024,000,000 bytes even on a disk with 4096-byte blocks.
    const std::uint64_t size = saturating_mul(*sectors, 512);
    const std::uint32_t bytes_per_sector =
        saturate32(read_number(disk.dir() / "queue/logical_block_size").value_or(512));
    layout::Bytes b = layout::disk_geometry_ex(
        static_cast<std::int64_t>(std::min<std::uint64_t>(size, INT64_MAX)), bytes_per_sector);
    // The BIOS-style geometry Windows invents for every disk: 255 heads, 63 sectors.
    const std::uint64_t cylinder = 255ull * 63 * std::max<std::uint32_t>(bytes_per_sector, 1);
    // The lower bound of 1 above keeps this from dividing by zero when the block size reads 0.
    // With 512-byte sectors a cylinder is 8,225,280 bytes, so 1,024,000,000 bytes give 124
    // cylinders; the remainder is dropped.
    layout::put_u64(b, 0, size / cylinder);
    layout::put_u32(b, 8, is_removable(disk) ? 11 : 12);  // RemovableMedia, FixedMedia
    layout::put_u32(b, 12, 255);
    layout::put_u32(b, 16, 63);
    return whole_answer(std::move(b));
}

std::optional<Answer> performance(const BlockDisk& disk) {
    const auto counts = sector_counts(disk);
    if (!counts) return std::nullopt;
    const auto bytes = [](std::uint64_t sectors) {
        // The sectors are limited before the multiplication, so the product cannot pass the signed
        // 64-bit range.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(sectors, INT64_MAX / 512) * 512);
    };
    return whole_answer(layout::disk_performance(bytes(counts->read), bytes(counts->written)));
}

bool deliver(const Answer& answer, void* out, std::uint32_t out_size, std::uint32_t* returned) {
    if (returned) *returned = 0;
    // For an answer of 60 bytes with 40 fixed, a 39-byte buffer gets nothing, while a 50-byte one
    // gets the first 50 bytes and success.
    if (!out || out_size < answer.fixed) return false;
    const std::size_t n = std::min<std::size_t>(out_size, answer.bytes.size());
    // An empty vector may have a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (n > 0) std::memcpy(out, answer.bytes.data(), n);
    if (returned) *returned = static_cast<std::uint32_t>(n);
    return true;
}

}  // namespace veltrimar::sys::host
