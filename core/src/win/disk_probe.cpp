/*
 * Finds physical disks by number and fills a DiskInfo for each one that can be used. next_disk
 * walks a range held in the caller's DiskProbe; each number is opened, described, queried for its
 * properties and, on an NVMe bus, asked for identity and health. The answers are then merged, with
 * NVMe identity preferred over the general descriptor, and the volumes already listed in the probe
 * are attached. A property that fails leaves its field unset, but a disk without a descriptor is
 * skipped.
 */
#include "win/disk_probe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bus.h"
#include "win/bytes.h"
#include "win/handle.h"
#include "win/nvme.h"
#include "win/text.h"

namespace veltrimar {
namespace {

// Raw bus numbers, to be compared with raw_bus and not with a BusTag: 14 is a virtual disk here,
// while BusTag::Nvme is also 14.
constexpr std::uint32_t raw_bus_virtual = 14;
constexpr std::uint32_t raw_bus_file_backed_virtual = 15;
constexpr std::uint32_t raw_bus_nvme = 17;

constexpr std::uint32_t share_read_write = sys::file_share_read | sys::file_share_write;
constexpr std::uint32_t property_buffer_size = 4096;
constexpr std::uint32_t geometry_buffer_size = 256;

// One answer and its returned count, capped at the buffer so a driver that
// overstates it cannot send a later read past the end.
struct Answer {
    // Keeps its full size even after a short answer, so n, not bytes.size(), tells how much the
    // driver really filled in.
    std::vector<std::uint8_t> bytes;
    std::size_t n = 0;
    std::span<const std::uint8_t> view() const { return bytes; }
};

// Only the property id is written; the zeros left in the query select the standard query. An empty
// result means that the call failed, while a successful call may still return too few bytes, so
// callers check n before reading a field.
std::optional<Answer> query_property(sys::Sys& sys, sys::Handle h, std::uint32_t property_id) {
    std::uint8_t query[12] = {};  // STORAGE_PROPERTY_QUERY, PropertyStandardQuery
    store_u32(query, 0, property_id);
    Answer a{std::vector<std::uint8_t>(property_buffer_size, 0), 0};
    std::uint32_t returned = 0;
    if (!sys.device_io_control(h, sys::ioctl_storage_query_property, query, sizeof query,
                               a.bytes.data(), property_buffer_size, &returned)) {
        return std::nullopt;
    }
    a.n = std::min<std::size_t>(returned, property_buffer_size);
    return a;
}

struct Descriptor {
    std::uint32_t raw_bus = 0;
    bool removable = false;
    std::optional<std::string> vendor, product, revision, serial;
};

// The bus number and the removable flag sit at fixed places, but the texts are reached through
// offsets stored in the answer. Each test is the field's offset plus its width: the vendor offset
// at 12 takes 4 bytes, hence 16.
Descriptor parse_descriptor(const Answer& a) {
    const auto b = a.view();
    const std::size_t n = a.n;
    Descriptor d;
    // A short answer gives only the fields that lie wholly inside it.
    if (n >= 32) d.raw_bus = load_u32(b, 28);
    if (n >= 11) d.removable = b[10] != 0;
    if (n >= 16) d.vendor = descriptor_string(b, n, load_u32(b, 12));
    if (n >= 20) d.product = descriptor_string(b, n, load_u32(b, 16));
    if (n >= 24) d.revision = descriptor_string(b, n, load_u32(b, 20));
    if (n >= 28) d.serial = descriptor_string(b, n, load_u32(b, 24));
    return d;
}

std::uint64_t disk_size(sys::Sys& sys, sys::Handle h) {
    std::vector<std::uint8_t> geometry(geometry_buffer_size, 0);
    std::uint32_t returned = 0;
    if (!sys.device_io_control(h, sys::ioctl_disk_get_drive_geometry_ex, nullptr, 0,
                               geometry.data(), geometry_buffer_size, &returned) ||
        returned < 32) {
        return 0;
    }
    // The size is the 8-byte field at 24, which is why at least 32 bytes are required. Zero or a
    // negative value is reported as 0, the same as a failed query.
    const std::int64_t size = load_i64(geometry, 24);
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

// Each property is asked for separately, so a refusal of one does not stop the others. The adapter
// limit goes to its own variable because the NVMe identity, read later, may take its place.
void read_properties(sys::Sys& sys, sys::Handle h, DiskInfo& disk,
                     std::optional<std::uint64_t>& adapter_max_transfer) {
    if (const auto a = query_property(sys, h, sys::storage_device_seek_penalty_property); a && a->n > 8) {
        disk.seek_penalty = a->bytes[8] != 0;
    }
    if (const auto a = query_property(sys, h, sys::storage_device_trim_property); a && a->n >= 9) {
        disk.trim = a->bytes[8] != 0;
    }
    if (const auto a = query_property(sys, h, sys::storage_device_write_cache_property); a && a->n > 15) {
        const std::uint32_t state = load_u32(a->view(), 12);
        disk.write_cache = state == 2   ? CacheState::Enabled
                           : state == 1 ? CacheState::Disabled
                                        : CacheState::Unknown;
    }
    if (const auto a = query_property(sys, h, sys::storage_adapter_property); a && a->n >= 12) {
        const std::uint32_t max = load_u32(a->view(), 8);
        // Zero and all ones are not taken as real limits, so the value stays empty.
        if (max != 0 && max != 0xFFFFFFFFu) adapter_max_transfer = max;
    }
    if (const auto a = query_property(sys, h, sys::storage_access_alignment_property)) {
        if (a->n >= 20) {
            // A sector size of zero is treated as not reported.
            if (const std::uint32_t v = load_u32(a->view(), 16)) disk.logical_sector = v;
        }
        if (a->n >= 24) {
            if (const std::uint32_t v = load_u32(a->view(), 20)) disk.physical_sector = v;
        }
    }
    if (const auto a = query_property(sys, h, sys::storage_device_temperature_property)) {
        const auto b = a->view();
        if (a->n >= 10) {
            // A limit of zero or below counts as not reported; an unset limit is better than one
            // that any temperature would pass.
            if (const std::int32_t c = load_i16(b, 8); c > 0) disk.device_critical_c = c;
        }
        if (a->n >= 12) {
            if (const std::int32_t w = load_i16(b, 10); w > 0) disk.device_warning_c = w;
        }
        // The count at 12 must be nonzero before the first sensor entry is used, and its
        // temperature at 26 needs 28 bytes in the answer.
        if (a->n >= 16 && load_u16(b, 12) != 0 && a->n >= 28) {
            const std::int32_t t = load_i16(b, 26);
            // Zero is taken as no reading, and values outside -39 to 149 are dropped as
            // implausible.
            if (t != 0 && t >= -39 && t <= 149) disk.device_temp_c = t;
        }
    }
}

// A log refused on a handle without access rights may be given on a read-write one.
NvmeReport nvme_report(sys::Sys& sys, sys::Handle h, const std::u16string& path) {
    NvmeReport first = query_nvme(sys, h);
    // Only the health log decides whether to try again; a missing identity alone does not cause a
    // second open.
    if (first.health) return first;
    const UniqueHandle retry(sys, sys.create_file(path.c_str(), sys::generic_read | sys::generic_write,
                                                  share_read_write, sys::open_existing));
    if (!retry.valid()) return first;
    NvmeReport second = query_nvme(sys, retry.get());
    // The identity from the first query is kept when there is one. The second result is returned
    // even if it has no health either, so nothing already learned is lost.
    if (first.identity) second.identity = std::move(first.identity);
    return second;
}

// The vendor is put before the product unless the product already starts with it: "ABC" and "ABC
// 500" give "ABC 500", while "ABC" and "500" give the same text by joining. With no source at all
// the result is empty, and display_name then uses the disk number.
std::string merged_model(const std::optional<NvmeIdentity>& id, const Descriptor& d) {
    if (id && !id->model.empty()) return id->model;
    if (d.vendor && d.product) {
        if (d.product->starts_with(*d.vendor)) return *d.product;
        return *d.vendor + " " + *d.product;
    }
    if (d.product) return *d.product;
    if (d.vendor) return *d.vendor;
    return {};
}

// The member pointer lets one function serve both firmware and serial. An empty identity text
// counts as missing.
std::optional<std::string> prefer_identity(const std::optional<NvmeIdentity>& id,
                                           std::string NvmeIdentity::*field,
                                           const std::optional<std::string>& fallback) {
    if (id && !((*id).*field).empty()) return (*id).*field;
    return fallback;
}

// Called only when no health log was obtained. For NVMe the reason depends on elevation: without
// it, rights are the likely cause; with it, the driver is.
std::string health_note(const BusKind& bus, bool elevated) {
    switch (bus.tag) {
        case BusTag::Nvme:
            return elevated ? "O driver deste SSD não entrega o registro de saúde ao Windows "
                              "(alguns drivers de fabricante não entregam)."
                            : "Sem permissão para ler a saúde deste SSD: abra o Veltrimar como "
                              "administrador.";
        case BusTag::Ata:
        case BusTag::Sata:
            return "Disco SATA: a saúde (S.M.A.R.T.) ainda não é lida nesta versão; vem na próxima "
                   "etapa.";
        case BusTag::Usb:
            return "Disco USB: a saúde passa pelo adaptador USB e ainda não é lida nesta versão.";
        default: return "Este disco não informa saúde ao Windows.";
    }
}

// Returns nothing when the disk can't be opened, gives no descriptor or is virtual; other missing
// facts do not reject it.
std::optional<DiskInfo> probe_disk(const DiskProbe& probe, std::uint32_t number) {
    sys::Sys& sys = *probe.sys;
    const std::u16string path = to_utf16z("\\\\.\\PhysicalDrive" + std::to_string(number));
    const UniqueHandle device(sys, sys.create_file(path.c_str(), 0, share_read_write,
                                                   sys::open_existing));
    if (!device.valid()) return std::nullopt;
    const sys::Handle h = device.get();

    const auto answer = query_property(sys, h, sys::storage_device_property);
    if (!answer) return std::nullopt;
    const Descriptor d = parse_descriptor(*answer);
    // Tested before the remaining queries, so no further requests go to a virtual disk.
    if (d.raw_bus == raw_bus_virtual || d.raw_bus == raw_bus_file_backed_virtual) return std::nullopt;

    DiskInfo disk;
    disk.number = number;
    disk.bus = bus_kind_from_raw(d.raw_bus);
    disk.removable = d.removable;
    disk.size_bytes = disk_size(sys, h);
    std::optional<std::uint64_t> adapter_max_transfer;
    read_properties(sys, h, disk, adapter_max_transfer);

    // Must run before the merging below, which reads disk.nvme to choose between the two sources.
    if (d.raw_bus == raw_bus_nvme) {
        NvmeReport report = nvme_report(sys, h, path);
        disk.nvme = std::move(report.identity);
        disk.health = std::move(report.health);
    }

    disk.model = merged_model(disk.nvme, d);
    // Stays the descriptor's text even for NVMe, because vendor_name looks up the PCI id by
    // itself.
    disk.vendor_id = d.vendor;
    disk.firmware = prefer_identity(disk.nvme, &NvmeIdentity::firmware, d.revision);
    disk.serial = prefer_identity(disk.nvme, &NvmeIdentity::serial, d.serial);
    disk.max_transfer = disk.nvme && disk.nvme->max_transfer ? disk.nvme->max_transfer
                                                             : adapter_max_transfer;
    if (!disk.health) disk.health_note = health_note(disk.bus, probe.elevated);

    for (const VolumeRecord& v : probe.volumes) {
        // The list holds the volumes of all scanned disks, so those of other disks are passed
        // over.
        if (v.disk_number != number) continue;
        disk.volumes.push_back(
            {v.letter, v.label, v.file_system, v.total_bytes, v.free_bytes, v.is_system});
    }
    return disk;
}

}  // namespace

// Each call resumes where the last one stopped and returns the next usable disk. With next 0, end
// 3 and disk 1 virtual, the calls give 0, then 2, then nothing.
std::optional<DiskInfo> next_disk(DiskProbe& probe) {
    while (probe.next < probe.end) {
        const std::uint32_t number = probe.next;
        probe.next = number + 1;  // a skipped disk is not retried within the scan
        if (auto disk = probe_disk(probe, number)) return disk;
    }
    return std::nullopt;
}

std::optional<std::string> descriptor_string(std::span<const std::uint8_t> bytes,
                                             std::size_t usable_length, std::uint32_t offset) {
    // Bounds the search by both the reported length and the real buffer, whichever is smaller.
    const std::size_t usable = std::min(usable_length, bytes.size());
    // Offset 0 means that the device gave no such text; one at or past the usable end can't be
    // read.
    if (offset == 0 || offset >= usable) return std::nullopt;
    const auto tail = bytes.subspan(offset, usable - offset);
    // Without a terminator the search ends at the usable length: offset 36 of 40 usable bytes
    // yields at most 4 characters.
    const auto nul = std::find(tail.begin(), tail.end(), std::uint8_t{0});
    std::string text = printable_ascii(tail.first(static_cast<std::size_t>(nul - tail.begin())));
    // A text of only spaces or unprintable bytes is trimmed to nothing and counts as missing, so
    // callers can fall back.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace veltrimar
