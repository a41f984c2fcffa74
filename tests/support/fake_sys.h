// A scripted machine for tests: devices by path with canned answers, refusals, and a
// log of every call so tests can check access rights, buffer sizes, zero-filling and
// that every handle is closed. Safe to call from several threads.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/sys/layout.h"
#include "win/sys/sys.h"

namespace veltrimar::sys {

using Bytes = std::vector<std::uint8_t>;

// One scripted answer: the bytes copied into the caller's buffer (at most its size),
// the returned length reported (by default the count copied; may be anything, to
// test hostile lengths) and the call's result. The bytes are copied even when the call
// fails, so tests can check that a failed call's buffer is ignored.
struct Answer {
    Bytes bytes;
    std::optional<std::uint32_t> returned;
    bool success = true;
    // Answered only to a handle opened with all of these access bits; refused otherwise.
    std::uint32_t needs_access = 0;

    static Answer of(Bytes b) { return Answer{std::move(b), std::nullopt, true, 0}; }
    static Answer refused() { return Answer{{}, 0, false, 0}; }
    Answer with_returned(std::uint32_t n) const {
        Answer a = *this;
        a.returned = n;
        return a;
    }
    Answer needing(std::uint32_t access) const {
        Answer a = *this;
        a.needs_access = access;
        return a;
    }
    // Keeps the first n bytes, as a short answer from the device.
    Answer truncated(std::size_t n) const {
        Answer a = *this;
        if (a.bytes.size() > n) a.bytes.resize(n);
        return a;
    }
};

// One logged call. Sizes of text buffers are in UTF-16 units; paths are UTF-8.
struct Call {
    std::string function;  // the Win32 name: "CreateFileW", "DeviceIoControl", ...
    std::string path;      // device path, root path, file, variable or executable
    std::uint32_t access = 0;
    std::uint32_t share = 0;
    std::uint32_t disposition = 0;
    std::uint32_t code = 0;                    // control code, or the token information class
    std::optional<std::uint32_t> property_id;  // IOCTL_STORAGE_QUERY_PROPERTY
    std::optional<std::uint32_t> data_type;    // protocol queries (49, 50)
    std::uint32_t in_size = 0;
    std::uint32_t out_size = 0;
    std::uint32_t out_size_2 = 0;  // the file-system name buffer of GetVolumeInformationW
    bool out_zeroed = true;        // every output arrived all zero (false if absent)
    bool in_is_out = false;
    std::optional<std::uint32_t> returned_on_entry;  // none: no returned-length variable
    Bytes in;
    Handle handle = null_handle;  // the handle used, or the one returned
    bool result = false;
    // ShellExecuteW
    std::optional<std::string> verb, params, dir;
    int show = 0;
    // MessageBoxW
    std::optional<std::string> text, caption;
    std::uint32_t box_type = 0;
};

class FakeSys;

// Canned answers of one device. Answers to one key are given in order, the last one
// repeating; a key with no answer is refused (as Windows refuses what a driver lacks).
class FakeDevice {
  public:
    explicit FakeDevice(std::recursive_mutex& m) : mutex_(&m) {}
    FakeDevice& on(std::uint32_t code, Answer a);
    FakeDevice& on_property(std::uint32_t property_id, Answer a);
    FakeDevice& on_protocol(std::uint32_t property_id, std::uint32_t data_type, Answer a);
    // Drops every answer scripted for the key (to script it anew).
    FakeDevice& clear(std::uint32_t code, std::optional<std::uint32_t> property_id = {},
                      std::optional<std::uint32_t> data_type = {});

  private:
    friend class FakeSys;
    struct Key {
        std::uint32_t code;
        std::optional<std::uint32_t> property_id;
        std::optional<std::uint32_t> data_type;
        auto operator<=>(const Key&) const = default;
    };
    struct Script {
        std::vector<Answer> answers;
        std::size_t next = 0;
    };
    FakeDevice& add(Key k, Answer a);

    std::recursive_mutex* mutex_;
    std::map<Key, Script> scripts_;
};

// Readable scripting of a physical disk: each call adds the answer of one query.
class FakeDisk {
  public:
    FakeDisk& descriptor(const layout::DeviceDescriptor& d);
    FakeDisk& descriptor(Answer a);
    FakeDisk& geometry(std::int64_t disk_size);
    FakeDisk& seek_penalty(bool incurs);
    FakeDisk& trim(bool enabled);
    FakeDisk& write_cache(std::uint32_t write_cache_enabled);
    FakeDisk& adapter(std::uint32_t max_transfer_length);
    FakeDisk& alignment(std::uint32_t logical, std::uint32_t physical);
    FakeDisk& temperature(const layout::TemperatureData& t);
    // Identify Controller through `property_id` (adapter 49 or device 50).
    FakeDisk& identify(const Bytes& data, std::uint32_t property_id =
                                              layout::storage_adapter_protocol_specific_property);
    FakeDisk& identify(
        const layout::IdentifyFields& f,
        std::uint32_t property_id = layout::storage_adapter_protocol_specific_property);
    // The health log, answered only to handles opened with `needs_access`.
    FakeDisk& health_log(const Bytes& data, std::uint32_t needs_access = 0);
    FakeDisk& health_log(const layout::HealthFields& f, std::uint32_t needs_access = 0);
    FakeDisk& performance(std::int64_t bytes_read, std::int64_t bytes_written);
    FakeDevice& device() { return *device_; }

  private:
    friend class FakeSys;
    explicit FakeDisk(FakeDevice& d) : device_(&d) {}
    FakeDevice* device_;
};

struct VolumeText {
    std::u16string label;
    std::u16string file_system;
    bool success = true;
};

struct FreeSpace {
    std::uint64_t free_to_caller = 0;
    std::uint64_t total = 0;
    std::uint64_t total_free = 0;
    bool success = true;
};

// Readable scripting of a drive letter: a fixed drive whose device opens and answers
// nothing until told otherwise.
class FakeVolume {
  public:
    FakeVolume& drive_type(std::uint32_t type);
    FakeVolume& extents(std::vector<std::uint32_t> disk_numbers);
    FakeVolume& extents(Answer a);
    FakeVolume& info(std::u16string label, std::u16string file_system);
    FakeVolume& info_refused();
    FakeVolume& free_space(std::uint64_t free_to_caller, std::uint64_t total);
    FakeVolume& free_space_refused();
    FakeDevice& device() { return *device_; }

  private:
    friend class FakeSys;
    FakeVolume(FakeSys& f, std::string root, FakeDevice& d)
        : fake_(&f), root_(std::move(root)), device_(&d) {}
    FakeSys* fake_;
    std::string root_;
    FakeDevice* device_;
};

class FakeSys final : public Sys {
  public:
    // "\\.\PhysicalDrive{n}"
    static std::string physical_drive_path(std::uint32_t n);

    // --- scripting --------------------------------------------------------------
    FakeDevice& add_device(const std::string& path);
    FakeDisk add_disk(std::uint32_t number);
    // Sets the letter's bit, a fixed drive type and a device "\\.\X:" that opens.
    FakeVolume add_volume(char letter);
    // Opens of `path` return `result` (null_handle or invalid_handle); with `access`,
    // only opens asking for exactly that access.
    void refuse_open(const std::string& path, Handle result = invalid_handle,
                     std::optional<std::uint32_t> access = {});

    // Plain fields: set them before another thread uses the fake, or under mutex().
    std::uint32_t logical_drives = 0;
    std::optional<std::u16string> windows_directory;       // none: the call fails
    std::optional<std::uint32_t> windows_directory_count;  // overrides the count returned
    std::map<std::string, std::uint32_t> drive_types;      // by root ("C:\"); else no root
    std::map<std::string, VolumeText> volume_info;         // by root; else refused
    std::map<std::string, FreeSpace> free_space;           // by root; else refused
    bool token_opens = true;
    std::map<std::uint32_t, Answer> token_information;  // by class; else refused
    std::optional<std::u16string> executable;
    std::intptr_t shell_execute_result = 42;
    int message_box_result = 1;  // IDOK
    std::map<std::string, std::string> environment;
    std::map<std::string, Bytes> files;

    // --- inspection -------------------------------------------------------------
    std::vector<Call> log() const;
    std::vector<Call> calls_of(std::string_view function) const;
    std::vector<Call> calls_of(std::string_view function, std::string_view path) const;
    std::vector<Handle> open_handles() const;
    // Closes of handles that were never opened or already closed.
    int bad_closes() const;
    void clear_log();

    // --- Sys ----------------------------------------------------------------------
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

    // Guards the script, the log and the handles; held by scripting calls too.
    std::recursive_mutex& mutex() const { return mutex_; }

  private:
    struct OpenHandle {
        std::string path;  // empty for a token
        std::uint32_t access = 0;
    };
    struct OpenRefusal {
        Handle result;
        std::optional<std::uint32_t> access;
    };

    Handle new_handle(std::string path, std::uint32_t access);
    void record(Call c);

    mutable std::recursive_mutex mutex_;
    std::map<std::string, FakeDevice> devices_;
    std::map<std::string, std::vector<OpenRefusal>> refusals_;
    std::map<Handle, OpenHandle> open_;
    Handle next_handle_ = 0x100;
    int bad_closes_ = 0;
    std::vector<Call> log_;
};

}  // namespace veltrimar::sys
