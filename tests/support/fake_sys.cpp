/*
 * Answers the Windows calls of the platform layer from scripts and logs them for tests to inspect.
 * Tests add devices by path, and the FakeDisk and FakeVolume helpers turn typed values into raw
 * answers, stored under a key of control code, property id and data type. create_file turns a path
 * into a handle, and device_io_control goes from that handle to the path, the device and the
 * script for the key, so a query needs an open first. Devices lock the mutex of their FakeSys,
 * which is recursive because some methods call others that lock it again.
 */
#include "fake_sys.h"

#include <algorithm>
#include <cstring>

#include "win/text.h"

namespace veltrimar::sys {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// A null path is logged as an empty string.
std::string utf8(const char16_t* s) {
    if (s == nullptr) return {};
    return from_utf16(std::u16string_view(s));
}

// Keeps null apart from an empty text, so a test can tell whether an argument was passed.
std::optional<std::string> utf8_or_none(const char16_t* s) {
    if (s == nullptr) return std::nullopt;
    return utf8(s);
}

// A null buffer counts as not zeroed, whatever its size.
bool all_zero(const void* p, std::size_t n) {
    if (p == nullptr) return false;
    // Block compares: a byte loop over every 4 KiB buffer was most of a scan's cost.
    static constexpr std::uint8_t zeros[256] = {};
    const auto* b = static_cast<const std::uint8_t*>(p);
    // Stops with at most 256 bytes left for the last compare. For 600 bytes it takes two blocks
    // and leaves 88, and for exactly 256 it does not run at all.
    for (; n > sizeof zeros; b += sizeof zeros, n -= sizeof zeros) {
        if (std::memcmp(b, zeros, sizeof zeros) != 0) return false;
    }
    return std::memcmp(b, zeros, n) == 0;
}

// Copies a text into a Windows buffer the way GetVolumeInformationW does: up to the
// size, with a zero unit after it when there is room.
void copy_text(const std::u16string& text, char16_t* buffer, std::uint32_t size) {
    if (buffer == nullptr) return;
    // A text as long as the buffer or longer fills it and gets no zero, as 261 units do in a
    // buffer of 261.
    const std::size_t n = std::min<std::size_t>(text.size(), size);
    std::copy_n(text.data(), n, buffer);
    if (n < size) buffer[n] = 0;
}

// For these two properties the data type is part of the script key, as one property id serves
// several kinds of data.
bool is_protocol_property(std::uint32_t id) {
    return id == layout::storage_adapter_protocol_specific_property ||
           id == layout::storage_device_protocol_specific_property;
}

// The result starts as failed unless given, so a call that finds no answer is logged as a failure
// without further work.
Call make_call(std::string function, std::string path = {}, bool result = false) {
    Call c;
    c.function = std::move(function);
    c.path = std::move(path);
    c.result = result;
    return c;
}

}  // namespace

// --- FakeDevice ----------------------------------------------------------------

FakeDevice& FakeDevice::add(Key k, Answer a) {
    // Answers added under one key form a sequence: device_io_control plays them in order and then
    // repeats the last.
    Lock lock(*mutex_);
    scripts_[k].answers.push_back(std::move(a));
    return *this;
}

// For control codes that carry no property query, so the other two parts of the key stay empty.
FakeDevice& FakeDevice::on(std::uint32_t code, Answer a) {
    return add({code, {}, {}}, std::move(a));
}

// Not for the two protocol properties: the lookup adds a data type to their key, so their answers
// must come from on_protocol.
FakeDevice& FakeDevice::on_property(std::uint32_t property_id, Answer a) {
    return add({ioctl_storage_query_property, property_id, {}}, std::move(a));
}

FakeDevice& FakeDevice::on_protocol(std::uint32_t property_id, std::uint32_t data_type, Answer a) {
    return add({ioctl_storage_query_property, property_id, data_type}, std::move(a));
}

FakeDevice& FakeDevice::clear(std::uint32_t code, std::optional<std::uint32_t> property_id,
                              std::optional<std::uint32_t> data_type) {
    // The three parts must be the same as when the answer was added. The position in the sequence
    // goes too, so answers added later start from their first.
    Lock lock(*mutex_);
    scripts_.erase({code, property_id, data_type});
    return *this;
}

// --- FakeDisk ------------------------------------------------------------------

FakeDisk& FakeDisk::descriptor(const layout::DeviceDescriptor& d) {
    return descriptor(Answer::of(layout::device_descriptor(d)));
}
// Takes a raw answer, so a test can script a refusal, a short answer or a false returned size.
FakeDisk& FakeDisk::descriptor(Answer a) {
    device_->on_property(layout::storage_device_property, std::move(a));
    return *this;
}
// The size is signed, as in the Windows structure, so a negative one can be scripted.
FakeDisk& FakeDisk::geometry(std::int64_t disk_size) {
    device_->on(ioctl_disk_get_drive_geometry_ex, Answer::of(layout::disk_geometry_ex(disk_size)));
    return *this;
}
FakeDisk& FakeDisk::seek_penalty(bool incurs) {
    device_->on_property(layout::storage_device_seek_penalty_property,
                         Answer::of(layout::seek_penalty_descriptor(incurs)));
    return *this;
}
FakeDisk& FakeDisk::trim(bool enabled) {
    device_->on_property(layout::storage_device_trim_property,
                         Answer::of(layout::trim_descriptor(enabled)));
    return *this;
}
FakeDisk& FakeDisk::write_cache(std::uint32_t write_cache_enabled) {
    device_->on_property(layout::storage_device_write_cache_property,
                         Answer::of(layout::write_cache_property(write_cache_enabled)));
    return *this;
}
FakeDisk& FakeDisk::adapter(std::uint32_t max_transfer_length) {
    device_->on_property(layout::storage_adapter_property,
                         Answer::of(layout::adapter_descriptor(max_transfer_length)));
    return *this;
}
FakeDisk& FakeDisk::alignment(std::uint32_t logical, std::uint32_t physical) {
    device_->on_property(layout::storage_access_alignment_property,
                         Answer::of(layout::access_alignment_descriptor(logical, physical)));
    return *this;
}
FakeDisk& FakeDisk::temperature(const layout::TemperatureData& t) {
    device_->on_property(layout::storage_device_temperature_property,
                         Answer::of(layout::temperature_descriptor(t)));
    return *this;
}
// The caller picks the property id because a query may ask for the same data through the adapter
// or the device property, and each has its own script.
FakeDisk& FakeDisk::identify(const Bytes& data, std::uint32_t property_id) {
    device_->on_protocol(
        property_id, layout::nvme_data_type_identify,
        Answer::of(layout::protocol_data_answer(layout::nvme_data_type_identify, 1, data)));
    return *this;
}
FakeDisk& FakeDisk::identify(const layout::IdentifyFields& f, std::uint32_t property_id) {
    return identify(layout::nvme_identify_controller(f), property_id);
}
// The answer is given only on a handle opened with all bits of needs_access. On others the call
// fails with nothing copied, which lets a test play a process without the rights.
FakeDisk& FakeDisk::health_log(const Bytes& data, std::uint32_t needs_access) {
    device_->on_protocol(
        layout::storage_device_protocol_specific_property, layout::nvme_data_type_log_page,
        Answer::of(layout::protocol_data_answer(layout::nvme_data_type_log_page, 2, data))
            .needing(needs_access));
    return *this;
}
FakeDisk& FakeDisk::health_log(const layout::HealthFields& f, std::uint32_t needs_access) {
    return health_log(layout::nvme_health_log(f), needs_access);
}
FakeDisk& FakeDisk::performance(std::int64_t bytes_read, std::int64_t bytes_written) {
    device_->on(ioctl_disk_performance,
                Answer::of(layout::disk_performance(bytes_read, bytes_written)));
    return *this;
}

// --- FakeVolume ----------------------------------------------------------------

FakeVolume& FakeVolume::drive_type(std::uint32_t type) {
    // Writes straight into the maps of the FakeSys, so it takes that object's mutex. The key is
    // the root with its backslash, such as C:\, not the device path.
    Lock lock(fake_->mutex());
    fake_->drive_types[root_] = type;
    return *this;
}
FakeVolume& FakeVolume::extents(std::vector<std::uint32_t> disk_numbers) {
    return extents(Answer::of(layout::volume_disk_extents(disk_numbers)));
}
FakeVolume& FakeVolume::extents(Answer a) {
    device_->on(ioctl_volume_get_volume_disk_extents, std::move(a));
    return *this;
}
FakeVolume& FakeVolume::info(std::u16string label, std::u16string file_system) {
    Lock lock(fake_->mutex());
    fake_->volume_info[root_] = VolumeText{std::move(label), std::move(file_system), true};
    return *this;
}
FakeVolume& FakeVolume::info_refused() {
    Lock lock(fake_->mutex());
    // get_volume_information copies these texts even though it fails, so a caller that reads its
    // buffers after a failure will show them.
    fake_->volume_info[root_] = VolumeText{u"ignored", u"ignored", false};
    return *this;
}
FakeVolume& FakeVolume::free_space(std::uint64_t free_to_caller, std::uint64_t total) {
    Lock lock(fake_->mutex());
    // The free bytes serve both as free to the caller and as free in total.
    fake_->free_space[root_] = FreeSpace{free_to_caller, total, free_to_caller, true};
    return *this;
}
FakeVolume& FakeVolume::free_space_refused() {
    Lock lock(fake_->mutex());
    // The ones are not handed out: a refused call leaves the caller's variables as they were.
    fake_->free_space[root_] = FreeSpace{1, 1, 1, false};
    return *this;
}

// --- FakeSys: scripting and inspection -------------------------------------------

std::string FakeSys::physical_drive_path(std::uint32_t n) {
    return "\\\\.\\PhysicalDrive" + std::to_string(n);
}

FakeDevice& FakeSys::add_device(const std::string& path) {
    Lock lock(mutex_);
    // A path added before keeps its device and scripts, so a second add_disk or add_volume extends
    // the first instead of replacing it.
    return devices_.try_emplace(path, mutex_).first->second;
}

FakeDisk FakeSys::add_disk(std::uint32_t number) {
    return FakeDisk(add_device(physical_drive_path(number)));
}

FakeVolume FakeSys::add_volume(char letter) {
    Lock lock(mutex_);
    const std::string drive = std::string(1, letter) + ":";
    // A is bit 0, so C sets bit 2. Any other character still gets a device but no bit in the drive
    // mask.
    if (letter >= 'A' && letter <= 'Z') logical_drives |= 1u << (letter - 'A');
    drive_types[drive + "\\"] = drive_fixed;
    return FakeVolume(*this, drive + "\\", add_device("\\\\.\\" + drive));
}

void FakeSys::refuse_open(const std::string& path, Handle result,
                          std::optional<std::uint32_t> access) {
    Lock lock(mutex_);
    // Refusals for one path are tried in the order they were added, and the first that fits the
    // access wins. One without an access fits them all.
    refusals_[path].push_back({result, access});
}

// Returns a copy, so a test can walk it while other threads add calls.
std::vector<Call> FakeSys::log() const {
    Lock lock(mutex_);
    return log_;
}

std::vector<Call> FakeSys::calls_of(std::string_view function) const {
    Lock lock(mutex_);
    std::vector<Call> out;
    for (const Call& c : log_)
        if (c.function == function) out.push_back(c);
    return out;
}

// The path is compared in UTF-8 as logged. DeviceIoControl and CloseHandle carry the path their
// handle was opened with, and an unknown handle leaves it empty.
std::vector<Call> FakeSys::calls_of(std::string_view function, std::string_view path) const {
    Lock lock(mutex_);
    std::vector<Call> out;
    for (const Call& c : log_)
        if (c.function == function && c.path == path) out.push_back(c);
    return out;
}

// Includes tokens from open_process_token, which share the table with devices.
std::vector<Handle> FakeSys::open_handles() const {
    Lock lock(mutex_);
    std::vector<Handle> out;
    for (const auto& [h, _] : open_)
        out.push_back(h);
    return out;
}

// Counts closes of a handle that was not open at the time, a second close included.
int FakeSys::bad_closes() const {
    Lock lock(mutex_);
    return bad_closes_;
}

void FakeSys::clear_log() {
    // Only the log is emptied. Open handles, the count of bad closes and the position of each
    // script stay as they are.
    Lock lock(mutex_);
    log_.clear();
}

Handle FakeSys::new_handle(std::string path, std::uint32_t access) {
    const Handle h = next_handle_;
    // Handle values are not reused, so a second close of an old handle cannot hit a newer one and
    // is counted as bad.
    next_handle_ += 4;
    open_[h] = OpenHandle{std::move(path), access};
    return h;
}

// Takes no lock itself: the platform calls that use it already hold the mutex.
void FakeSys::record(Call c) {
    log_.push_back(std::move(c));
}

// --- FakeSys: the platform calls -------------------------------------------------

Handle FakeSys::create_file(const char16_t* path, std::uint32_t access, std::uint32_t share,
                            std::uint32_t disposition) {
    Lock lock(mutex_);
    Call c = make_call("CreateFileW", utf8(path));
    c.access = access;
    c.share = share;
    c.disposition = disposition;
    // What the caller gets for an unknown path or a disposition other than open_existing.
    Handle h = invalid_handle;
    bool refused = false;
    // Refusals are looked up before devices, so a device that exists can still fail to open, for
    // instance with one access but not with another.
    if (auto r = refusals_.find(c.path); r != refusals_.end()) {
        for (const OpenRefusal& refusal : r->second) {
            if (!refusal.access || *refusal.access == access) {
                h = refusal.result;
                refused = true;
                break;
            }
        }
    }
    if (!refused && devices_.contains(c.path) && disposition == open_existing)
        h = new_handle(c.path, access);
    c.handle = h;
    // Both null and the invalid handle are logged as a failed open.
    c.result = h != null_handle && h != invalid_handle;
    record(std::move(c));
    return h;
}

bool FakeSys::device_io_control(Handle h, std::uint32_t code, const void* in, std::uint32_t in_size,
                                void* out, std::uint32_t out_size, std::uint32_t* returned) {
    Lock lock(mutex_);
    Call c = make_call("DeviceIoControl");
    c.code = code;
    c.in_size = in_size;
    c.out_size = out_size;
    c.handle = h;
    c.in_is_out = in != nullptr && in == out;
    // Checked before the answer is written, as it describes the buffer the caller handed in.
    c.out_zeroed = all_zero(out, out_size);
    if (returned != nullptr) c.returned_on_entry = *returned;
    // The input is copied first because the caller may use one buffer for both directions, and the
    // answer would overwrite the query.
    if (in != nullptr) {
        const auto* b = static_cast<const std::uint8_t*>(in);
        c.in.assign(b, b + in_size);
    }
    FakeDevice::Key key{code, {}, {}};
    if (code == ioctl_storage_query_property) {
        // A query that cannot be read leaves the key with the code alone, so no answer from
        // on_property or on_protocol matches it.
        if (auto q = layout::read_property_query(c.in)) {
            c.property_id = key.property_id = q->property_id;
            if (is_protocol_property(q->property_id))
                c.data_type = key.data_type =
                    layout::read_protocol_query(c.in).value_or(layout::ProtocolQuery{}).data_type;
        }
    }

    // Stays null if the handle is not open, the path has no device or the key has no script. The
    // call then fails with 0 bytes returned.
    const Answer* answer = nullptr;
    auto open = open_.find(h);
    if (open != open_.end()) {
        c.path = open->second.path;
        auto device = devices_.find(open->second.path);
        if (device != devices_.end()) {
            auto script = device->second.scripts_.find(key);
            if (script != device->second.scripts_.end() && !script->second.answers.empty()) {
                auto& s = script->second;
                // With two answers, three calls get the first, the second and the second again.
                // The position moves on even if the access check below then refuses the call.
                answer = &s.answers[std::min(s.next, s.answers.size() - 1)];
                ++s.next;
            }
        }
    }
    bool ok = false;
    std::uint32_t n = 0;
    if (answer != nullptr) {
        // All needed bits must be present: a handle with 0x4 does not satisfy 0xC. An answer that
        // needs 0 is given on any open handle.
        const bool allowed = (open->second.access & answer->needs_access) == answer->needs_access;
        if (allowed) {
            const std::size_t copied =
                std::min<std::size_t>(answer->bytes.size(), out != nullptr ? out_size : 0);
            // Done for answers scripted as failed too, so a caller may find bytes in its buffer
            // after a failure.
            if (copied > 0) std::memmove(out, answer->bytes.data(), copied);
            // A scripted count replaces the real one and may be larger than the bytes copied, so a
            // test can check that callers do not read past their buffer.
            n = answer->returned.value_or(static_cast<std::uint32_t>(copied));
            ok = answer->success;
        }
    }
    // Written on failure as well, so the caller's earlier value does not survive.
    if (returned != nullptr) *returned = n;
    c.result = ok;
    record(std::move(c));
    return ok;
}

bool FakeSys::close_handle(Handle h) {
    Lock lock(mutex_);
    Call c = make_call("CloseHandle");
    c.handle = h;
    auto it = open_.find(h);
    if (it != open_.end()) {
        c.path = it->second.path;
        // The entry holds the path, so it is erased only after the path is in the log record.
        open_.erase(it);
        c.result = true;
    } else {
        ++bad_closes_;
    }
    // Read before the record is moved into the log, since it must not be used after that.
    const bool ok = c.result;
    record(std::move(c));
    return ok;
}

std::uint32_t FakeSys::get_logical_drives() {
    Lock lock(mutex_);
    record(make_call("GetLogicalDrives", {}, true));
    return logical_drives;
}

std::uint32_t FakeSys::get_windows_directory(char16_t* buffer, std::uint32_t size) {
    Lock lock(mutex_);
    Call c = make_call("GetWindowsDirectoryW");
    c.out_size = size;
    // The size is in UTF-16 units, so it is turned into bytes for the check.
    c.out_zeroed = all_zero(buffer, std::size_t{size} * sizeof(char16_t));
    std::uint32_t count = 0;
    if (windows_directory) {
        const auto len = static_cast<std::uint32_t>(windows_directory->size());
        // Windows writes nothing and asks for room including the zero when it does not fit.
        if (len < size) {
            // The count leaves out the zero: C:\Windows gives 10 in a buffer of 11 or more. In a
            // buffer of 10 nothing is written and the answer is 11.
            copy_text(*windows_directory, buffer, size);
            count = len;
        } else {
            count = len + 1;
        }
        // A scripted count is reported as it stands, and the text is copied even where it does not
        // fit, cut at the buffer's end.
        if (windows_directory_count) {
            copy_text(*windows_directory, buffer, size);
            count = *windows_directory_count;
        }
    }
    // A count of 0 means failure, which is also what an unset directory gives.
    c.result = count != 0;
    record(std::move(c));
    return count;
}

std::uint32_t FakeSys::get_drive_type(const char16_t* root) {
    Lock lock(mutex_);
    Call c = make_call("GetDriveTypeW", utf8(root), true);
    auto it = drive_types.find(c.path);
    // A root that was not added answers drive_no_root_dir, as Windows does for a path that is no
    // volume.
    const std::uint32_t type = it != drive_types.end() ? it->second : drive_no_root_dir;
    // The log keeps the answered type in the field that otherwise holds a control code.
    c.code = type;
    record(std::move(c));
    return type;
}

bool FakeSys::get_volume_information(const char16_t* root, char16_t* label,
                                     std::uint32_t label_size, char16_t* fs_name,
                                     std::uint32_t fs_size) {
    Lock lock(mutex_);
    Call c = make_call("GetVolumeInformationW", utf8(root));
    c.out_size = label_size;
    c.out_size_2 = fs_size;
    c.out_zeroed =
        all_zero(label, std::size_t{label_size} * 2) && all_zero(fs_name, std::size_t{fs_size} * 2);
    auto it = volume_info.find(c.path);
    // With no entry for the root, the call fails and leaves both buffers alone.
    if (it != volume_info.end()) {
        // A refused call may still have scribbled into the buffers.
        copy_text(it->second.label, label, label_size);
        copy_text(it->second.file_system, fs_name, fs_size);
        c.result = it->second.success;
    }
    const bool ok = c.result;
    record(std::move(c));
    return ok;
}

bool FakeSys::get_disk_free_space_ex(const char16_t* root, std::uint64_t* free_to_caller,
                                     std::uint64_t* total, std::uint64_t* total_free) {
    Lock lock(mutex_);
    Call c = make_call("GetDiskFreeSpaceExW", utf8(root));
    c.out_size = 3;
    c.out_zeroed = all_zero(free_to_caller, 8) && all_zero(total, 8) && all_zero(total_free, 8);
    auto it = free_space.find(c.path);
    // Unlike the volume texts, nothing is written when the call is refused. Each output may be
    // null and is then skipped.
    if (it != free_space.end() && it->second.success) {
        if (free_to_caller != nullptr) *free_to_caller = it->second.free_to_caller;
        if (total != nullptr) *total = it->second.total;
        if (total_free != nullptr) *total_free = it->second.total_free;
        c.result = true;
    }
    const bool ok = c.result;
    record(std::move(c));
    return ok;
}

bool FakeSys::open_process_token(std::uint32_t access, Handle* token) {
    Lock lock(mutex_);
    Call c = make_call("OpenProcessToken");
    c.access = access;
    c.out_zeroed = all_zero(token, sizeof(Handle));
    // The token goes into the same table as device handles, with an empty path, so it has to be
    // closed through close_handle and shows up in open_handles until then.
    if (token_opens && token != nullptr) {
        *token = c.handle = new_handle({}, access);
        c.result = true;
    }
    const bool ok = c.result;
    record(std::move(c));
    return ok;
}

bool FakeSys::get_token_information(Handle token, std::uint32_t info_class, void* info,
                                    std::uint32_t size, std::uint32_t* returned) {
    Lock lock(mutex_);
    Call c = make_call("GetTokenInformation");
    c.code = info_class;
    c.out_size = size;
    c.handle = token;
    c.out_zeroed = all_zero(info, size);
    if (returned != nullptr) c.returned_on_entry = *returned;
    auto it = token_information.find(info_class);
    std::uint32_t n = 0;
    // Fails with 0 bytes returned if the token is not open, for example already closed, or if
    // nothing is set for this class.
    if (open_.contains(token) && it != token_information.end()) {
        const std::size_t copied =
            std::min<std::size_t>(it->second.bytes.size(), info != nullptr ? size : 0);
        if (copied > 0) std::memcpy(info, it->second.bytes.data(), copied);
        // As with device answers, a scripted count wins over the number of bytes copied.
        n = it->second.returned.value_or(static_cast<std::uint32_t>(copied));
        c.result = it->second.success;
    }
    if (returned != nullptr) *returned = n;
    const bool ok = c.result;
    record(std::move(c));
    return ok;
}

std::optional<std::u16string> FakeSys::executable_path() {
    Lock lock(mutex_);
    record(make_call("GetModuleFileNameW", {}, executable.has_value()));
    return executable;
}

std::intptr_t FakeSys::shell_execute(const char16_t* verb, const char16_t* file,
                                     const char16_t* params, const char16_t* dir, int show) {
    Lock lock(mutex_);
    // ShellExecuteW reports success with a value above 32, so 32 itself is logged as a failure.
    Call c = make_call("ShellExecuteW", utf8(file), shell_execute_result > 32);
    c.verb = utf8_or_none(verb);
    c.params = utf8_or_none(params);
    c.dir = utf8_or_none(dir);
    c.show = show;
    record(std::move(c));
    return shell_execute_result;
}

int FakeSys::message_box(const char16_t* text, const char16_t* caption, std::uint32_t type) {
    Lock lock(mutex_);
    // MessageBoxW returns 0 when the box could not be shown, and any other value is the button
    // chosen.
    Call c = make_call("MessageBoxW", {}, message_box_result != 0);
    c.text = utf8_or_none(text);
    c.caption = utf8_or_none(caption);
    c.box_type = type;
    record(std::move(c));
    return message_box_result;
}

std::optional<std::string> FakeSys::environment_variable(const std::string& name) {
    Lock lock(mutex_);
    auto it = environment.find(name);
    // The name is logged in the path field, also when the variable is missing. A variable set to
    // an empty text is returned as such and not as nullopt.
    record(make_call("GetEnvironmentVariableW", name, it != environment.end()));
    if (it == environment.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<std::uint8_t>> FakeSys::read_file(const std::string& path) {
    Lock lock(mutex_);
    // The path must match the key exactly. An empty file gives an empty vector, which differs from
    // the nullopt of a missing one.
    auto it = files.find(path);
    record(make_call("ReadFile", path, it != files.end()));
    if (it == files.end()) return std::nullopt;
    return it->second;
}

}  // namespace veltrimar::sys
