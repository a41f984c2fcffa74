/*
 * Plays the Windows handle calls on a Linux host: it opens disks, volumes and a process token and
 * answers requests on them. create_file turns a device path into an object in a table, whose key
 * is the handle. device_io_control looks the object up, copies the input and passes the request on
 * by the object's type; for a disk, the host functions build the answer and deliver writes it out.
 * The table and the handle counter share one mutex, held only for the lookup or change itself.
 */
#include "win/sys/linux/linux_sys.h"

#include <charconv>
#include <cstring>

#include "win/sys/linux/answers.h"
#include "win/sys/linux/block.h"
#include "win/text.h"

namespace veltrimar::sys {

namespace {

bool iequals_ascii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A null text becomes an empty one, which create_file refuses at its prefix test, before it
// computes path + 4.
std::string utf8(const char16_t* text) {
    return text ? from_utf16(std::u16string_view(text)) : std::string{};
}

// "\\.\PhysicalDriveN" → N.
std::optional<std::uint32_t> disk_number(std::string_view device) {
    constexpr std::string_view prefix = "PhysicalDrive";
    // At most nine digits may follow, so the number cannot overflow 32 bits.
    if (device.size() <= prefix.size() || device.size() > prefix.size() + 9 ||
        !iequals_ascii(device.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = device.substr(prefix.size());
    std::uint32_t n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The digits must fill the rest: "PhysicalDrive12" gives 12, "PhysicalDrive1x" none.
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    return n;
}

}  // namespace

// `live` is kept by address, so it must outlive this object.
LinuxSys::LinuxSys(std::filesystem::path root, host::LinuxLive& live)
    : root_(std::move(root)), live_(&live) {}

Handle LinuxSys::add_object(Object object) {
    // One lock covers both the counter and the table, so two threads cannot draw the same handle.
    std::lock_guard lock(mutex_);
    const Handle h = next_handle_++;
    objects_.emplace(h, std::move(object));
    return h;
}

std::optional<LinuxSys::Object> LinuxSys::find_object(Handle h) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(h);
    if (it == objects_.end()) return std::nullopt;
    // A copy, so the caller can go on without the lock even if another thread closes the handle
    // meanwhile.
    return it->second;
}

bool LinuxSys::close_handle(Handle h) {
    std::lock_guard lock(mutex_);
    // False for a handle that is unknown or already closed.
    return objects_.erase(h) == 1;
}

Handle LinuxSys::create_file(const char16_t* path, std::uint32_t access, std::uint32_t /*share*/,
                             std::uint32_t disposition) {
    const std::string text = utf8(path);
    if (disposition != open_existing || !text.starts_with("\\\\.\\")) return invalid_handle;
    const std::string_view device = std::string_view(text).substr(4);
    // Read or write access to a raw device takes an administrator on Windows.
    if ((access & (generic_read | generic_write)) != 0 && live_->effective_uid() != 0)
        return invalid_handle;

    if (auto n = disk_number(device)) {
        const auto names = host::disk_names(root_);
        // The number becomes a name at open time, so the handle stays with that name when disks
        // come or go and the numbers shift.
        if (*n >= names.size()) return invalid_handle;
        return add_object(DiskObject{names[*n]});
    }
    if (device.size() == 2 && device[1] == ':') {
        // The four prefix characters are ASCII, so the offset is the same in the UTF-16 text as in
        // the UTF-8 copy.
        if (auto volume = volume_at(path + 4)) return add_object(VolumeObject{*volume});
    }
    return invalid_handle;
}

bool LinuxSys::device_io_control(Handle h, std::uint32_t code, const void* in, std::uint32_t in_size,
                                 void* out, std::uint32_t out_size, std::uint32_t* returned) {
    if (returned) *returned = 0;
    const auto object = find_object(h);
    if (!object) return false;
    // The input is taken whole before any answer is written: in and out may be one buffer.
    std::vector<std::uint8_t> input;
    if (in && in_size > 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(in);
        input.assign(bytes, bytes + in_size);
    }
    if (const auto* disk = std::get_if<DiskObject>(&*object))
        return disk_control(*disk, code, input, out, out_size, returned);
    if (const auto* volume = std::get_if<VolumeObject>(&*object))
        return volume_control(*volume, code, out, out_size, returned);
    // A token handle takes no control requests.
    return false;
}

bool LinuxSys::disk_control(const DiskObject& disk, std::uint32_t code,
                            const std::vector<std::uint8_t>& in, void* out, std::uint32_t out_size,
                            std::uint32_t* returned) {
    const host::BlockDisk block{root_, disk.name};
    std::optional<host::Answer> answer;
    if (code == ioctl_storage_query_property) {
        const auto query = layout::read_property_query(in);
        if (!query || query->query_type != 0) return false;
        if (query->property_id == layout::storage_adapter_protocol_specific_property ||
            query->property_id == layout::storage_device_protocol_specific_property) {
            // A request that does not parse leaves `answer` empty, as an unknown control code
            // does, and the call fails at the end.
            if (const auto protocol = layout::read_protocol_query(in))
                answer = host::nvme_protocol_property(block, *live_, *protocol, out_size);
        } else {
            answer = host::storage_property(block, query->property_id);
        }
    } else if (code == ioctl_disk_get_drive_geometry_ex) {
        answer = host::geometry(block);
    } else if (code == ioctl_disk_performance) {
        answer = host::performance(block);
    }
    return answer && host::deliver(*answer, out, out_size, returned);
}

// Nothing about elevation is stored with the token; get_token_information looks it up when asked.
bool LinuxSys::open_process_token(std::uint32_t /*access*/, Handle* token) {
    if (!token) return false;
    *token = add_object(TokenObject{});
    return true;
}

bool LinuxSys::get_token_information(Handle token, std::uint32_t info_class, void* info,
                                     std::uint32_t size, std::uint32_t* returned) {
    const auto object = find_object(token);
    if (!object || !std::holds_alternative<TokenObject>(*object)) return false;
    if (info_class != token_elevation_class) return false;
    // Set before the size check, so a caller with a null or short buffer learns that 4 bytes are
    // needed although the call fails.
    if (returned) *returned = sizeof(std::uint32_t);
    if (!info || size < sizeof(std::uint32_t)) return false;
    const std::uint32_t elevated = live_->effective_uid() == 0 ? 1 : 0;
    std::memcpy(info, &elevated, sizeof elevated);
    return true;
}

}  // namespace veltrimar::sys
