// The platform layer: the operating-system calls the disk queries and the program
// make, call for call. Byte buffers in, byte buffers out; every offset, length
// check and conversion lives in the callers, never here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrimar::sys {

using Handle = std::uintptr_t;
inline constexpr Handle null_handle = 0;
inline constexpr Handle invalid_handle = ~Handle{0};  // INVALID_HANDLE_VALUE

// Constants of the Windows API, by value.
inline constexpr std::uint32_t generic_read = 0x80000000u;
inline constexpr std::uint32_t generic_write = 0x40000000u;
inline constexpr std::uint32_t file_share_read = 0x1;
inline constexpr std::uint32_t file_share_write = 0x2;
inline constexpr std::uint32_t open_existing = 3;

inline constexpr std::uint32_t ioctl_storage_query_property = 0x002D1400;
inline constexpr std::uint32_t ioctl_disk_get_drive_geometry_ex = 0x000700A0;
inline constexpr std::uint32_t ioctl_volume_get_volume_disk_extents = 0x00560000;
inline constexpr std::uint32_t ioctl_disk_performance = 0x00070020;

// STORAGE_PROPERTY_ID values.
inline constexpr std::uint32_t storage_device_property = 0;
inline constexpr std::uint32_t storage_adapter_property = 1;
inline constexpr std::uint32_t storage_device_write_cache_property = 4;
inline constexpr std::uint32_t storage_access_alignment_property = 6;
inline constexpr std::uint32_t storage_device_seek_penalty_property = 7;
inline constexpr std::uint32_t storage_device_trim_property = 8;
inline constexpr std::uint32_t storage_adapter_protocol_specific_property = 49;
inline constexpr std::uint32_t storage_device_protocol_specific_property = 50;
inline constexpr std::uint32_t storage_device_temperature_property = 52;

// NVMe protocol-specific queries.
inline constexpr std::uint32_t protocol_type_nvme = 3;
inline constexpr std::uint32_t nvme_data_type_identify = 1;
inline constexpr std::uint32_t nvme_data_type_log_page = 2;
inline constexpr std::uint32_t nvme_identify_size = 4096;
inline constexpr std::uint32_t nvme_health_log_size = 512;

inline constexpr std::uint32_t drive_unknown = 0;
inline constexpr std::uint32_t drive_no_root_dir = 1;
inline constexpr std::uint32_t drive_removable = 2;
inline constexpr std::uint32_t drive_fixed = 3;
inline constexpr std::uint32_t drive_remote = 4;
inline constexpr std::uint32_t drive_cdrom = 5;
inline constexpr std::uint32_t drive_ramdisk = 6;

inline constexpr std::uint32_t token_query = 0x0008;
inline constexpr std::uint32_t token_elevation_class = 20;  // TokenElevation

inline constexpr int sw_shownormal = 1;

inline constexpr std::uint32_t mb_ok = 0x0;
inline constexpr std::uint32_t mb_iconerror = 0x10;

class Sys {
public:
    virtual ~Sys() = default;

    // CreateFileW: `path` ends with a zero unit. No security attributes, flags 0,
    // no template. Returns null_handle or invalid_handle on failure.
    virtual Handle create_file(const char16_t* path, std::uint32_t access, std::uint32_t share,
                               std::uint32_t disposition) = 0;
    // DeviceIoControl without overlapped I/O. `in` and `out` may be the same buffer.
    virtual bool device_io_control(Handle h, std::uint32_t code, const void* in,
                                   std::uint32_t in_size, void* out, std::uint32_t out_size,
                                   std::uint32_t* returned) = 0;
    virtual bool close_handle(Handle h) = 0;

    virtual std::uint32_t get_logical_drives() = 0;
    // GetWindowsDirectoryW: returns the count of units written (0 on failure).
    virtual std::uint32_t get_windows_directory(char16_t* buffer, std::uint32_t size) = 0;
    virtual std::uint32_t get_drive_type(const char16_t* root) = 0;
    // GetVolumeInformationW with no serial, component-length or flags outputs.
    virtual bool get_volume_information(const char16_t* root, char16_t* label,
                                        std::uint32_t label_size, char16_t* fs_name,
                                        std::uint32_t fs_size) = 0;
    virtual bool get_disk_free_space_ex(const char16_t* root, std::uint64_t* free_to_caller,
                                        std::uint64_t* total, std::uint64_t* total_free) = 0;

    // OpenProcessToken on GetCurrentProcess(); the token is closed with close_handle.
    virtual bool open_process_token(std::uint32_t access, Handle* token) = 0;
    virtual bool get_token_information(Handle token, std::uint32_t info_class, void* info,
                                       std::uint32_t size, std::uint32_t* returned) = 0;

    // Full path of the running executable (GetModuleFileNameW), without the zero unit.
    virtual std::optional<std::u16string> executable_path() = 0;
    // ShellExecuteW with no owner window; `params` and `dir` may be null.
    virtual std::intptr_t shell_execute(const char16_t* verb, const char16_t* file,
                                        const char16_t* params, const char16_t* dir,
                                        int show) = 0;
    // MessageBoxW with no owner window: returns once the box is closed, 0 when none
    // could be shown.
    virtual int message_box(const char16_t* text, const char16_t* caption, std::uint32_t type) = 0;
    // An environment variable as UTF-8; none when unset or not valid text.
    virtual std::optional<std::string> environment_variable(const std::string& name) = 0;
    // The whole file at a Windows-style UTF-8 path; none on any error.
    virtual std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) = 0;
};

// The implementation of the platform the program was built for.
Sys& platform();

}  // namespace veltrimar::sys
