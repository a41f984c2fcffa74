// Drive letters, volume information, free space and the disks under a volume.
#include <algorithm>

#include "win/sys/linux/answers.h"
#include "win/sys/linux/block.h"
#include "win/sys/linux/linux_sys.h"
#include "win/text.h"

namespace veltrimar::sys {

namespace {

constexpr std::u16string_view windows_directory = u"C:\\Windows";

// "X:" or "X:\" → the upper-case letter.
std::optional<char> drive_letter(const char16_t* root) {
    if (!root) return std::nullopt;
    const std::u16string_view text(root);
    if (text.size() < 2 || text.size() > 3 || text[1] != u':') return std::nullopt;
    if (text.size() == 3 && text[2] != u'\\') return std::nullopt;
    char16_t c = text[0];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c < u'A' || c > u'Z') return std::nullopt;
    return static_cast<char>(c);
}

// Truncates to the buffer and ends with a zero unit when there is room, as the
// stand-in's contract for text outputs.
void copy_text(const std::string& text, char16_t* buffer, std::uint32_t size) {
    if (!buffer || size == 0) return;
    const std::u16string units = to_utf16z(text);
    const std::size_t n = std::min<std::size_t>(units.size(), size);
    std::copy_n(units.begin(), n, buffer);
    if (n < size) buffer[n] = u'\0';
}

}  // namespace

std::optional<host::Volume> LinuxSys::volume_at(const char16_t* root_path) {
    const auto letter = drive_letter(root_path);
    if (!letter) return std::nullopt;
    for (auto& volume : host::volumes(root_))
        if (volume.letter == *letter) return volume;
    return std::nullopt;
}

std::uint32_t LinuxSys::get_logical_drives() {
    std::uint32_t mask = 0;
    for (const auto& volume : host::volumes(root_)) mask |= 1u << (volume.letter - 'A');
    return mask;
}

std::uint32_t LinuxSys::get_windows_directory(char16_t* buffer, std::uint32_t size) {
    const auto length = static_cast<std::uint32_t>(windows_directory.size());
    // Too small a buffer: the size it would take, zero unit included.
    if (!buffer || size <= length) return length + 1;
    std::copy(windows_directory.begin(), windows_directory.end(), buffer);
    buffer[length] = u'\0';
    return length;
}

std::uint32_t LinuxSys::get_drive_type(const char16_t* root) {
    const auto volume = volume_at(root);
    if (!volume) return drive_no_root_dir;
    if (host::is_optical_drive(volume->device)) return drive_cdrom;
    for (const auto& extent : host::disk_extents(root_, volume->device))
        if (host::is_removable({root_, extent.disk})) return drive_removable;
    return drive_fixed;
}

bool LinuxSys::get_volume_information(const char16_t* root, char16_t* label,
                                      std::uint32_t label_size, char16_t* fs_name,
                                      std::uint32_t fs_size) {
    const auto volume = volume_at(root);
    if (!volume) return false;
    copy_text(host::volume_label(root_, volume->device).value_or(""), label, label_size);
    copy_text(volume->fs_type, fs_name, fs_size);
    return true;
}

bool LinuxSys::get_disk_free_space_ex(const char16_t* root, std::uint64_t* free_to_caller,
                                      std::uint64_t* total, std::uint64_t* total_free) {
    const auto volume = volume_at(root);
    if (!volume) return false;
    const auto space = live_->space(volume->mount_point);
    if (!space) return false;
    if (free_to_caller) *free_to_caller = space->free_to_caller;
    if (total) *total = space->total;
    if (total_free) *total_free = space->total_free;
    return true;
}

bool LinuxSys::volume_control(const VolumeObject& volume, std::uint32_t code, void* out,
                              std::uint32_t out_size, std::uint32_t* returned) {
    if (code != ioctl_volume_get_volume_disk_extents) return false;
    const auto names = host::disk_names(root_);
    std::vector<std::uint32_t> numbers;
    std::vector<host::DiskExtent> extents;
    for (auto& extent : host::disk_extents(root_, volume.volume.device)) {
        const auto it = std::find(names.begin(), names.end(), extent.disk);
        if (it == names.end()) continue;
        numbers.push_back(static_cast<std::uint32_t>(it - names.begin()));
        extents.push_back(std::move(extent));
    }
    if (numbers.empty()) return false;
    layout::Bytes bytes = layout::volume_disk_extents(numbers);
    for (std::size_t i = 0; i < extents.size(); ++i) {
        layout::put_u64(bytes, 8 + 24 * i + 8, extents[i].offset);   // StartingOffset
        layout::put_u64(bytes, 8 + 24 * i + 16, extents[i].length);  // ExtentLength
    }
    return host::deliver(host::whole_answer(std::move(bytes)), out, out_size, returned);
}

}  // namespace veltrimar::sys
