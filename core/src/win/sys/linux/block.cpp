/*
 * Lists the whole disks under a given root and derives from sysfs what a Windows query needs to
 * know about one of them. disk_names fixes the order that serves as the disk numbering, and the
 * other queries take a BlockDisk made of the root and a disk's name. Nothing is cached, so each
 * call reads the files again and two calls can differ. The NVMe name parser serves the multipath
 * cases, where a disk's controller, sensor and counters may have to be found through its hidden
 * paths.
 */
#include "win/sys/linux/block.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <system_error>

namespace veltrimar::sys::host {

namespace {

// Only the first character after the prefix is checked, so "usb2-1" passes for "usb", while "sr"
// and "srx" fail for "sr".
bool starts_with_number(std::string_view name, std::string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name[prefix.size()] >= '0' && name[prefix.size()] <= '9';
}

// The whole rest must be digits: "nvme0" passes, "nvme0n1" does not. nvme_controller relies on
// this to tell a controller from a namespace.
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
    // At least one hex digit must follow the prefix, so a bare "0x" does not count as an id.
    if (text.size() < 3 || !(text.starts_with("0x") || text.starts_with("0X"))) return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Cut at the first NUL and trim; empty texts count as absent.
std::optional<std::string> clean(std::optional<std::string> text) {
    if (!text) return std::nullopt;
    // With no NUL in the text, find gives npos and substr keeps all of it.
    std::string s = text->substr(0, text->find('\0'));
    // Taken as unsigned char so that UTF-8 bytes from 0x80 up count as text; as negative chars
    // they would be trimmed.
    const auto not_space = [](unsigned char c) { return c > ' '; };
    auto first = std::find_if(s.begin(), s.end(), not_space);
    auto last = std::find_if(s.rbegin(), s.rend(), not_space).base();
    // A text of blanks only leaves `first` at the end and `last` at the start.
    if (first >= last) return std::nullopt;
    return std::string(first, last);
}

std::optional<std::string> first_of(std::initializer_list<fs::path> files) {
    // A blank file counts as absent, so the next one in the list still gets its turn.
    for (const auto& f : files)
        if (auto text = clean(read_attribute(f))) return text;
    return std::nullopt;
}

// Unit serial number VPD page: a 4-byte header whose bytes 2-3 give the length.
std::optional<std::string> vpd_serial(const fs::path& file) {
    auto page = read_bytes(file, 4096);
    if (!page || page->size() < 4 || (*page)[1] != 0x80) return std::nullopt;
    const std::size_t length = (std::size_t{(*page)[2]} << 8) | (*page)[3];
    // The header may claim more than was read, so the end is held to the page's size. Length bytes
    // 00 14 mean 20, and the serial then takes offsets 4 to 23.
    const std::size_t end = std::min(page->size(), 4 + length);
    return clean(std::string(page->begin() + 4, page->begin() + static_cast<std::ptrdiff_t>(end)));
}

std::optional<std::int64_t> read_signed(const fs::path& file) {
    auto text = read_attribute(file);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* last = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), last, value);
    // A number followed by anything else, such as "45x", is refused whole.
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

std::int32_t whole_degrees(std::int64_t millidegrees) {
    // Divide first: adding the half to a number near the type's end would overflow.
    const std::int64_t rest = millidegrees % 1000;
    // Division truncates toward zero, so the rest carries the sign of the value: 45,500 gives 45
    // and 500, hence 46; -500 gives 0 and -500, hence -1.
    const std::int64_t rounded = millidegrees / 1000 + (rest >= 500 ? 1 : rest <= -500 ? -1 : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, INT32_MIN, INT32_MAX));
}

// The digit run at `at`, stepping past it; empty when there is none.
std::string_view take_digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return text.substr(start, at - start);
}

// "nvme<S>n<N>" gives S and N; "nvme<S>c<C>n<N>" also C. None for any other name.
struct NvmeName {
    // Views into the text given to nvme_name, valid only as long as that text lives. An empty
    // `controller` means the name has no c<C> part.
    std::string_view subsystem, controller, ns;
};
// "nvme0c1n2" gives 0, 1 and 2. "nvme0" fails for want of a namespace, and "nvme0n1p1" because
// text is left over.
std::optional<NvmeName> nvme_name(std::string_view name) {
    if (!name.starts_with("nvme")) return std::nullopt;
    std::size_t at = 4;
    NvmeName parts;
    parts.subsystem = take_digits(name, at);
    // The end test guards the read of name[at] that follows.
    if (parts.subsystem.empty() || at == name.size()) return std::nullopt;
    if (name[at] == 'c') {
        parts.controller = take_digits(name, ++at);
        if (parts.controller.empty() || at == name.size()) return std::nullopt;
    }
    if (name[at] != 'n') return std::nullopt;
    parts.ns = take_digits(name, ++at);
    if (parts.ns.empty() || at != name.size()) return std::nullopt;
    return parts;
}

// The head of a multipath namespace hangs below its subsystem, not a controller.
bool is_multipath_head(const BlockDisk& disk) {
    std::error_code ec;
    const fs::path target = fs::canonical(disk.device(), ec);
    // A link that cannot be resolved counts as no multipath head.
    return !ec && target.filename().native().starts_with("nvme-subsys");
}

bool is_hidden(const fs::path& dir) {
    // A missing attribute is not equal to 1, so the device counts as visible.
    return read_number(dir / "hidden") == 1u;
}

// Every number of a `stat` line; none when it holds fewer than the seven that are used.
std::optional<std::vector<std::uint64_t>> stat_fields(const BlockDisk& disk) {
    auto text = read_attribute(disk.dir() / "stat");
    if (!text) return std::nullopt;
    std::istringstream fields(*text);
    std::vector<std::uint64_t> values;
    std::uint64_t v = 0;
    while (values.size() < 32 && fields >> v)
        values.push_back(v);
    // sector_counts indexes up to [6] with no check of its own.
    if (values.size() < 7) return std::nullopt;
    return values;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

std::vector<std::string> numbered_entries(const fs::path& dir, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing directory gives an empty list, and an error midway ends the walk with the names
    // found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename();
        if (is_numbered(name, prefix)) names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting makes a caller's "first match" repeatable.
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
    // Two lists keep the virtual disks behind the real ones: sda, sdb and loop0 are numbers 0, 1
    // and 2, and a new loop device does not renumber sda or sdb.
    std::vector<std::string> real, virt;
    std::error_code ec;
    for (fs::directory_iterator it(root / "sys/block", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename();
        if (is_optical_drive(name) || starts_with_number(name, "fd")) continue;
        if (is_hidden(it->path())) continue;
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
    // Entries of sys/block are links; the bus shows only in the path they lead to.
    const fs::path place = resolve_under(disk.root, disk.dir());
    // Tested before the ATA and SCSI cases: a USB disk also has "host" and "target" components and
    // would otherwise end up as 1.
    if (has_component(place, "usb")) return 7;
    if (name.starts_with("nvme")) return 17;
    for (const auto& part : place)
        if (part == "nvme") return 17;
    // SATA disks too sit below a "host" component, so this test must precede the general one.
    if (has_component(place, "ata")) return 11;  // SATA
    if (has_component(place, "mmc")) {
        // SD cards and MMC devices share the same kind of path; only the `type` attribute parts
        // them.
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
    // With some drivers `vendor` is the numeric PCI id, not a name, and is dropped rather than
    // passed on as one.
    if (s.vendor && is_pci_hex_id(*s.vendor)) s.vendor.reset();
    s.product = clean(read_attribute(dev / "model"));
    s.revision = first_of({dev / "rev", dev / "firmware_rev"});
    s.serial = first_of({dev / "serial", disk.dir() / "serial"});
    // The VPD page is the last resort, read only when neither text file gives a serial.
    if (!s.serial) s.serial = vpd_serial(dev / "vpd_pg80");
    return s;
}

bool is_removable(const BlockDisk& disk) { return read_number(disk.dir() / "removable") == 1u; }

std::optional<std::string> nvme_controller(const BlockDisk& disk) {
    std::error_code ec;
    const fs::path target = fs::canonical(disk.device(), ec);
    if (ec) return std::nullopt;
    const std::string linked = target.filename();
    // A plain namespace's `device` link leads straight to its controller; its state is not checked
    // here.
    if (is_numbered(linked, "nvme")) return linked;
    // A multipath namespace links to its subsystem, which lists the controllers; one that
    // is resetting, connecting or being deleted does not take admin commands. The health
    // log and the sensor are per controller, so one the namespace's own paths go through
    // comes first.
    if (!linked.starts_with("nvme-subsys")) return std::nullopt;
    const auto live = [](const fs::path& controller) {
        return read_attribute(controller / "state") == "live";
    };
    for (const auto& path : multipath_paths(disk)) {
        const fs::path through = disk.root / "sys/block" / path / "device";
        // canonical sets or clears `ec` on each call, so one path that fails to resolve does not
        // spoil the next.
        const fs::path controller = fs::canonical(through, ec);
        if (!ec && is_numbered(controller.filename().native(), "nvme") && live(through))
            return controller.filename().native();
    }
    for (const auto& controller : numbered_entries(disk.device(), "nvme"))
        if (live(disk.device() / controller)) return controller;
    return std::nullopt;
}

std::vector<std::string> multipath_paths(const BlockDisk& disk) {
    std::vector<std::string> paths;
    const auto head = nvme_name(disk.name);
    // A name with a c<C> part is itself a path, not a head, and gets an empty list.
    if (!head || !head->controller.empty() || !is_multipath_head(disk)) return paths;
    std::error_code ec;
    for (fs::directory_iterator it(disk.root / "sys/block", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename();
        const auto path = nvme_name(name);
        // For the head nvme0n1 this takes nvme0c0n1 and nvme0c1n1 but not nvme0c0n2, which belongs
        // to another namespace.
        if (path && !path->controller.empty() && path->subsystem == head->subsystem &&
            path->ns == head->ns)
            paths.push_back(std::move(name));
    }
    std::sort(paths.begin(), paths.end(), natural_less);
    return paths;
}

std::optional<Temperatures> temperatures(const BlockDisk& disk) {
    // Order matters, since the first readable sensor wins: the places reached from the disk come
    // before the controller's class directory.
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
            // Limits are no use without a current reading, so the search goes on to the next
            // sensor.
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
    const auto own = stat_fields(disk);
    if (!own) return std::nullopt;
    // Indexes start at zero, so [2] and [6] are fields 3 and 7.
    SectorCounts counts{(*own)[2], (*own)[6]};
    // Native multipath counts the I/O on the paths and leaves the head at zero; a
    // kernel that accounts on the head too is taken at its word.
    if (std::any_of(own->begin(), own->end(), [](std::uint64_t v) { return v != 0; }))
        return counts;
    // An idle ordinary disk has no paths and keeps its zero counts; a path whose `stat` cannot be
    // read adds nothing.
    for (const auto& name : multipath_paths(disk)) {
        if (const auto path = stat_fields({disk.root, name})) {
            counts.read = saturating_add(counts.read, (*path)[2]);
            counts.written = saturating_add(counts.written, (*path)[6]);
        }
    }
    return counts;
}

}  // namespace veltrimar::sys::host
