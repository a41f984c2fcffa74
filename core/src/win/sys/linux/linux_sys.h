// The platform layer on Linux: this machine's disks and volumes, answered as the
// Windows storage stack would. Disk N is the Nth whole disk of /sys/block (real ones
// first), volumes get drive letters from the mounted block devices (the root is C:).
// Everything under /sys, /proc and /dev is read below `root`, so tests can point it
// at a small fake tree; `live` is what comes from the kernel itself.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "win/sys/linux/live.h"
#include "win/sys/linux/mounts.h"
#include "win/sys/sys.h"

namespace veltrimar::sys {

class LinuxSys final : public Sys {
public:
    explicit LinuxSys(std::filesystem::path root = "/", host::LinuxLive& live = host::kernel_live());

    // Where "runas" finds pkexec; tests put a script there.
    void set_pkexec_path(std::filesystem::path path) { pkexec_ = std::move(path); }
    // Handles not yet closed, so tests can see that callers close every one.
    std::size_t open_handles() {
        std::lock_guard lock(mutex_);
        return objects_.size();
    }

    Handle create_file(const char16_t* path, std::uint32_t access, std::uint32_t share,
                       std::uint32_t disposition) override;
    bool device_io_control(Handle h, std::uint32_t code, const void* in, std::uint32_t in_size,
                           void* out, std::uint32_t out_size, std::uint32_t* returned) override;
    bool close_handle(Handle h) override;

    std::uint32_t get_logical_drives() override;
    std::uint32_t get_windows_directory(char16_t* buffer, std::uint32_t size) override;
    std::uint32_t get_drive_type(const char16_t* root) override;
    bool get_volume_information(const char16_t* root, char16_t* label, std::uint32_t label_size,
                                char16_t* fs_name, std::uint32_t fs_size) override;
    bool get_disk_free_space_ex(const char16_t* root, std::uint64_t* free_to_caller,
                                std::uint64_t* total, std::uint64_t* total_free) override;

    bool open_process_token(std::uint32_t access, Handle* token) override;
    bool get_token_information(Handle token, std::uint32_t info_class, void* info,
                               std::uint32_t size, std::uint32_t* returned) override;

    std::optional<std::u16string> executable_path() override;
    std::intptr_t shell_execute(const char16_t* verb, const char16_t* file, const char16_t* params,
                                const char16_t* dir, int show) override;
    int message_box(const char16_t* text, const char16_t* caption, std::uint32_t type) override;
    std::optional<std::string> environment_variable(const std::string& name) override;
    std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) override;

private:
    struct DiskObject {
        std::string name;  // in /sys/block
    };
    struct VolumeObject {
        host::Volume volume;
    };
    struct TokenObject {};
    using Object = std::variant<DiskObject, VolumeObject, TokenObject>;

    Handle add_object(Object object);
    std::optional<Object> find_object(Handle h);
    std::optional<host::Volume> volume_at(const char16_t* root_path);

    bool disk_control(const DiskObject& disk, std::uint32_t code, const std::vector<std::uint8_t>& in,
                      void* out, std::uint32_t out_size, std::uint32_t* returned);
    bool volume_control(const VolumeObject& volume, std::uint32_t code, void* out,
                        std::uint32_t out_size, std::uint32_t* returned);

    std::filesystem::path root_;
    host::LinuxLive* live_;
    std::filesystem::path pkexec_ = "/usr/bin/pkexec";

    std::mutex mutex_;  // the monitor and the UI thread both open handles
    std::map<Handle, Object> objects_;
    Handle next_handle_ = 1;
};

}  // namespace veltrimar::sys
