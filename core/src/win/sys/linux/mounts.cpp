#include "win/sys/linux/mounts.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>

namespace veltrimar::sys::host {

namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string unescape_octal(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && is_octal(field[i + 1]) &&
            is_octal(field[i + 2]) && is_octal(field[i + 3])) {
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// udev writes unsafe bytes of a label as \xHH.
std::string unescape_hex(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            hex_value(name[i + 2]) >= 0 && hex_value(name[i + 3]) >= 0) {
            out += static_cast<char>(hex_value(name[i + 2]) * 16 + hex_value(name[i + 3]));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool parse_device_number(std::string_view text, std::uint32_t& major, std::uint32_t& minor) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    auto a = std::from_chars(text.data(), text.data() + colon, major);
    auto b = std::from_chars(text.data() + colon + 1, end, minor);
    return a.ec == std::errc{} && a.ptr == text.data() + colon && b.ec == std::errc{} && b.ptr == end;
}

bool is_block_device(const fs::path& root, const std::string& name) {
    std::error_code ec;
    return !name.empty() && name != "." && name != ".." &&
           fs::exists(root / "sys/class/block" / name, ec);
}

// The block device a mount comes from: its /dev source (through symlinks such as
// /dev/mapper/x), else its device number (for /dev/root and the like).
std::optional<std::string> mount_device(const fs::path& root, const MountEntry& m) {
    if (m.source.starts_with("/dev/")) {
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(root / m.source.substr(1), ec);
        std::string name = ec ? fs::path(m.source).filename().string() : real.filename().string();
        if (is_block_device(root, name)) return name;
    }
    if (m.major == 0) return std::nullopt;  // pseudo, network and memory file systems
    std::error_code ec;
    const std::string number = std::to_string(m.major) + ":" + std::to_string(m.minor);
    const fs::path target = fs::read_symlink(root / "sys/dev/block" / number, ec);
    if (ec) return std::nullopt;
    std::string name = target.filename();
    if (is_block_device(root, name)) return name;
    return std::nullopt;
}

// `above` holds the devices on the way down: the kernel never stacks a device on
// itself, but a broken tree must not send the walk round in circles.
void collect_extents(const fs::path& root, const std::string& device, std::vector<std::string>& above,
                     std::vector<DiskExtent>& out) {
    if (above.size() > 16 || out.size() > 256 ||
        std::find(above.begin(), above.end(), device) != above.end())
        return;
    const fs::path dir = root / "sys/class/block" / device;
    std::error_code ec;
    if (fs::exists(dir / "partition", ec)) {
        const fs::path real = fs::canonical(dir, ec);
        if (ec) return;
        out.push_back({real.parent_path().filename(), read_number(dir / "start").value_or(0) * 512,
                       read_number(dir / "size").value_or(0) * 512});
        return;
    }
    std::vector<std::string> slaves;
    for (fs::directory_iterator it(dir / "slaves", ec), end; !ec && it != end; it.increment(ec))
        slaves.push_back(it->path().filename());
    if (!slaves.empty()) {
        std::sort(slaves.begin(), slaves.end(), natural_less);
        above.push_back(device);
        for (const auto& slave : slaves) collect_extents(root, slave, above, out);
        above.pop_back();
        return;
    }
    if (fs::exists(root / "sys/block" / device, ec))
        out.push_back({device, 0, read_number(dir / "size").value_or(0) * 512});
}

}  // namespace

std::vector<MountEntry> parse_mountinfo(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // id parent major:minor root mount-point options [optional...] - type source super
        const auto fields = split_fields(line);
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 6 || dash == fields.end() || dash - fields.begin() < 6 ||
            fields.end() - dash < 3)
            continue;
        MountEntry m;
        if (!parse_device_number(fields[2], m.major, m.minor)) continue;
        m.mount_point = unescape_octal(fields[4]);
        m.fs_type = unescape_octal(dash[1]);
        m.source = unescape_octal(dash[2]);
        entries.push_back(std::move(m));
    }
    return entries;
}

std::vector<Volume> volumes(const fs::path& root) {
    auto bytes = read_bytes(root / "proc/self/mountinfo", 16 * 1024 * 1024);
    if (!bytes) return {};
    const auto mounts = parse_mountinfo(std::string_view(
        reinterpret_cast<const char*>(bytes->data()), bytes->size()));

    std::vector<Volume> found;
    std::set<std::string> seen;
    const auto add = [&](const MountEntry& m, char letter) {
        auto device = mount_device(root, m);
        if (!device || !seen.insert(*device).second) return false;
        found.push_back({letter, *device, m.mount_point, m.fs_type});
        return true;
    };
    // The root file system is C: wherever it appears; the later mounts of it add nothing.
    for (const auto& m : mounts)
        if (m.mount_point == "/" && add(m, 'C')) break;
    char next = 'D';
    for (const auto& m : mounts) {
        if (next > 'Z') break;
        if (add(m, next)) ++next;
    }
    std::sort(found.begin(), found.end(),
              [](const Volume& a, const Volume& b) { return a.letter < b.letter; });
    return found;
}

std::vector<DiskExtent> disk_extents(const fs::path& root, const std::string& device) {
    std::vector<DiskExtent> extents;
    std::vector<std::string> above;
    collect_extents(root, device, above, extents);
    return extents;
}

std::optional<std::string> volume_label(const fs::path& root, const std::string& device) {
    std::error_code ec;
    for (fs::directory_iterator it(root / "dev/disk/by-label", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code link_ec;
        const fs::path target = fs::read_symlink(it->path(), link_ec);
        if (!link_ec && target.filename() == device) return unescape_hex(it->path().filename().string());
    }
    return std::nullopt;
}

}  // namespace veltrimar::sys::host
