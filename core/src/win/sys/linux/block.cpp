#include "win/sys/linux/block.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <system_error>

namespace veltrimar::sys::host {

namespace {

bool starts_with_number(std::string_view name, std::string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name[prefix.size()] >= '0' && name[prefix.size()] <= '9';
}

bool is_numbered(std::string_view name, std::string_view prefix) {
    if (!starts_with_number(name, prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Components such as "usb2", "ata1", "host0", "target0:0:0".
bool has_component(const fs::path& path, std::string_view prefix) {
    for (const auto& part : path)
        if (starts_with_number(part.native(), prefix)) return true;
    return false;
}

bool is_pci_hex_id(std::string_view text) {
    if (text.size() < 3 || !(text.starts_with("0x") || text.starts_with("0X"))) return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Cut at the first NUL and trim; empty texts count as absent.
std::optional<std::string> clean(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    std::string s = text->substr(0, text->find('\0'));
    const auto not_space = [](unsigned char c) { return c > ' '; };
    auto first = std::find_if(s.begin(), s.end(), not_space);
    auto last = std::find_if(s.rbegin(), s.rend(), not_space).base();
    if (first >= last) return std::nullopt;
    return std::string(first, last);
}

std::optional<std::string> first_of(std::initializer_list<fs::path> files) {
    for (const auto& f : files)
        if (auto text = clean(read_attribute(f))) return text;
    return std::nullopt;
}

// Unit serial number VPD page: a 4-byte header whose bytes 2-3 give the length.
std::optional<std::string> vpd_serial(const fs::path& file) {
    auto page = read_bytes(file, 4096);
    if (!page || page->size() < 4 || (*page)[1] != 0x80) return std::nullopt;
    const std::size_t length = (std::size_t{(*page)[2]} << 8) | (*page)[3];
    const std::size_t end = std::min(page->size(), 4 + length);
    return clean(std::string(page->begin() + 4, page->begin() + static_cast<std::ptrdiff_t>(end)));
}

std::optional<std::int64_t> read_signed(const fs::path& file) {
    auto text = read_attribute(file);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* last = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), last, value);
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

std::int32_t whole_degrees(std::int64_t millidegrees) {
    // Divide first: adding the half to a number near the type's end would overflow.
    const std::int64_t rest = millidegrees % 1000;
    const std::int64_t rounded = millidegrees / 1000 + (rest >= 500 ? 1 : rest <= -500 ? -1 : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, INT32_MIN, INT32_MAX));
}

std::vector<std::string> numbered_entries(const fs::path& dir, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename();
        if (is_numbered(name, prefix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), natural_less);
    return names;
}

}  // namespace

bool is_virtual_disk(std::string_view name) {
    for (std::string_view prefix : {"loop", "zram", "ram", "dm-", "md"})
        if (name.starts_with(prefix)) return true;
    return false;
}

bool is_optical_drive(std::string_view name) { return starts_with_number(name, "sr"); }

std::vector<std::string> disk_names(const fs::path& root) {
    std::vector<std::string> real, virt;
    std::error_code ec;
    for (fs::directory_iterator it(root / "sys/block", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename();
        if (is_optical_drive(name) || starts_with_number(name, "fd")) continue;
        (is_virtual_disk(name) ? virt : real).push_back(std::move(name));
    }
    std::sort(real.begin(), real.end(), natural_less);
    std::sort(virt.begin(), virt.end(), natural_less);
    real.insert(real.end(), virt.begin(), virt.end());
    return real;
}

std::uint32_t bus_type(const BlockDisk& disk) {
    const std::string_view name = disk.name;
    if (name.starts_with("loop")) return 15;  // file-backed virtual
    if (name.starts_with("zram") || name.starts_with("ram") || name.starts_with("dm-")) return 14;
    if (name.starts_with("md")) return 8;  // RAID
    const fs::path place = resolve_under(disk.root, disk.dir());
    if (has_component(place, "usb")) return 7;
    if (name.starts_with("nvme")) return 17;
    for (const auto& part : place)
        if (part == "nvme") return 17;
    if (has_component(place, "ata")) return 11;  // SATA
    if (has_component(place, "mmc")) {
        const auto type = read_attribute(disk.device() / "type").value_or("");
        if (type.starts_with("SD")) return 12;
        if (type == "MMC") return 13;
        return 0;
    }
    if (has_component(place, "virtio")) return 1;
    if (has_component(place, "host") || has_component(place, "target")) return 1;  // SCSI
    return 0;
}

DeviceStrings device_strings(const BlockDisk& disk) {
    const fs::path dev = disk.device();
    DeviceStrings s;
    s.vendor = clean(read_attribute(dev / "vendor"));
    if (s.vendor && is_pci_hex_id(*s.vendor)) s.vendor.reset();
    s.product = clean(read_attribute(dev / "model"));
    s.revision = first_of({dev / "rev", dev / "firmware_rev"});
    s.serial = first_of({dev / "serial", disk.dir() / "serial"});
    if (!s.serial) s.serial = vpd_serial(dev / "vpd_pg80");
    return s;
}

bool is_removable(const BlockDisk& disk) { return read_number(disk.dir() / "removable") == 1u; }

std::optional<std::string> nvme_controller(const BlockDisk& disk) {
    std::error_code ec;
    const fs::path target = fs::canonical(disk.device(), ec);
    if (ec) return std::nullopt;
    const std::string linked = target.filename();
    if (is_numbered(linked, "nvme")) return linked;
    // A multipath namespace links to its subsystem, which lists the controllers.
    if (linked.starts_with("nvme-subsys")) {
        auto controllers = numbered_entries(disk.device(), "nvme");
        if (!controllers.empty()) return controllers.front();
    }
    return std::nullopt;
}

std::optional<Temperatures> temperatures(const BlockDisk& disk) {
    std::vector<fs::path> places{disk.device(), disk.device() / "hwmon"};
    if (auto controller = nvme_controller(disk)) {
        const fs::path dir = disk.root / "sys/class/nvme" / *controller;
        places.push_back(dir);
        places.push_back(dir / "hwmon");
    }
    for (const auto& place : places) {
        for (const auto& name : numbered_entries(place, "hwmon")) {
            const fs::path hwmon = place / name;
            auto input = read_signed(hwmon / "temp1_input");
            if (!input) continue;
            Temperatures t;
            t.current = whole_degrees(*input);
            if (auto max = read_signed(hwmon / "temp1_max")) t.warning = whole_degrees(*max);
            if (auto crit = read_signed(hwmon / "temp1_crit")) t.critical = whole_degrees(*crit);
            return t;
        }
    }
    return std::nullopt;
}

std::optional<SectorCounts> sector_counts(const BlockDisk& disk) {
    auto text = read_attribute(disk.dir() / "stat");
    if (!text) return std::nullopt;
    std::istringstream fields(*text);
    std::uint64_t value[7] = {};
    for (auto& v : value)
        if (!(fields >> v)) return std::nullopt;
    return SectorCounts{value[2], value[6]};
}

}  // namespace veltrimar::sys::host
