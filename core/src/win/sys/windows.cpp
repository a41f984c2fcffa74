// The platform layer on Windows: each call forwarded to Win32; only the conversions
// between the layer's types and Win32's live here.
// windows.h first: shellapi.h builds on its types.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "win/sys/lasting.h"
#include "win/sys/sys.h"
#include "win/text.h"

namespace veltrimar::sys {
namespace {

// w() below reads char16_t text in place as wchar_t text, with no copy. That holds only while both
// units are the same size, 2 bytes on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
// The queries hand GetTokenInformation a 4-byte buffer aligned like a DWORD.
static_assert(sizeof(TOKEN_ELEVATION) == 4 && alignof(TOKEN_ELEVATION) == alignof(std::uint32_t));

LPCWSTR w(const char16_t* s) {
    return reinterpret_cast<LPCWSTR>(s);
}
LPWSTR w(char16_t* s) {
    return reinterpret_cast<LPWSTR>(s);
}
// The value passes through unchanged in both directions, so null and INVALID_HANDLE_VALUE stay two
// different values for the caller.
HANDLE native(Handle h) {
    return reinterpret_cast<HANDLE>(h);
}
Handle ours(HANDLE h) {
    return reinterpret_cast<Handle>(h);
}

// ShellExecuteW may hand the verb to a shell extension through COM, so its calling
// thread must be in an apartment first. Once per thread, never left: the thread that
// relaunches is the UI thread, which lives until the process ends. S_FALSE (already in
// one) and RPC_E_CHANGED_MODE (in another kind) both leave a usable thread.
void enter_com_apartment() {
    // The initializer runs the first time each thread passes here and is skipped on that thread's
    // later calls.
    thread_local const HRESULT entered =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    static_cast<void>(entered);
}

// UTF-8 of a UTF-16 text; none when it holds an unpaired surrogate.
std::optional<std::string> strict_utf8(const wchar_t* s, int units) {
    // WideCharToMultiByte refuses a length of zero, so without this line an empty text would come
    // out as none instead of as an empty string.
    if (units == 0) return std::string();
    // The first call has no output buffer and only measures; the second fills exactly that many
    // bytes. The length is passed explicitly, so no terminating zero is counted: one unit U+00E9
    // measures 2 bytes.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s, units, out.data(), bytes, nullptr,
                        nullptr);
    return out;
}

// Holds no state. Calls with typed or optional out-parameters go through a Win32-typed local that
// starts with the caller's value and is copied back whether or not the call succeeded.
class WindowsSys final : public Sys {
  public:
    Handle create_file(const char16_t* path, std::uint32_t access, std::uint32_t share,
                       std::uint32_t disposition) override {
        // Without security attributes the handle is not inherited by child processes, and without
        // flags its I/O is synchronous. Failure comes back as INVALID_HANDLE_VALUE, not null.
        return ours(CreateFileW(w(path), access, share, nullptr, disposition, 0, nullptr));
    }

    bool device_io_control(Handle h, std::uint32_t code, const void* in, std::uint32_t in_size,
                           void* out, std::uint32_t out_size, std::uint32_t* returned) override {
        // With no OVERLAPPED, DeviceIoControl must be given a place for the count, so n is passed
        // even when the caller wants none.
        DWORD n = returned != nullptr ? *returned : 0;
        const BOOL ok = DeviceIoControl(native(h), code, const_cast<void*>(in), in_size, out,
                                        out_size, &n, nullptr);
        if (returned != nullptr) *returned = n;
        return ok != FALSE;
    }

    bool close_handle(Handle h) override { return CloseHandle(native(h)) != FALSE; }

    std::uint32_t get_logical_drives() override { return GetLogicalDrives(); }

    std::uint32_t get_windows_directory(char16_t* buffer, std::uint32_t size) override {
        // The result is the length without the zero when the path fits, the needed size with the
        // zero when it does not, and 0 on failure. A caller must compare it with size before using
        // it as a length.
        return GetWindowsDirectoryW(w(buffer), size);
    }

    std::uint32_t get_drive_type(const char16_t* root) override { return GetDriveTypeW(w(root)); }

    bool get_volume_information(const char16_t* root, char16_t* label, std::uint32_t label_size,
                                char16_t* fs_name, std::uint32_t fs_size) override {
        return GetVolumeInformationW(w(root), w(label), label_size, nullptr, nullptr, nullptr,
                                     w(fs_name), fs_size) != FALSE;
    }

    bool get_disk_free_space_ex(const char16_t* root, std::uint64_t* free_to_caller,
                                std::uint64_t* total, std::uint64_t* total_free) override {
        ULARGE_INTEGER a{}, b{}, c{};
        // Starting from the caller's numbers means that a call which writes nothing leaves them as
        // they were.
        a.QuadPart = *free_to_caller;
        b.QuadPart = *total;
        c.QuadPart = *total_free;
        const BOOL ok = GetDiskFreeSpaceExW(w(root), &a, &b, &c);
        *free_to_caller = a.QuadPart;
        *total = b.QuadPart;
        *total_free = c.QuadPart;
        return ok != FALSE;
    }

    bool open_process_token(std::uint32_t access, Handle* token) override {
        // On success the token belongs to the caller, who has to close it through close_handle.
        HANDLE h = native(*token);
        const BOOL ok = OpenProcessToken(GetCurrentProcess(), access, &h);
        *token = ours(h);
        return ok != FALSE;
    }

    bool get_token_information(Handle token, std::uint32_t info_class, void* info,
                               std::uint32_t size, std::uint32_t* returned) override {
        DWORD n = returned != nullptr ? *returned : 0;
        const BOOL ok = GetTokenInformation(
            native(token), static_cast<TOKEN_INFORMATION_CLASS>(info_class), info, size, &n);
        if (returned != nullptr) *returned = n;
        return ok != FALSE;
    }

    std::optional<std::u16string> executable_path() override {
        // The call truncates silently; a full buffer means try a larger one.
        for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
            // Sizes run 260, 520, 1040 and on to 33280; the next doubling, 66560, exceeds the
            // limit of 65536 and ends the loop.
            std::u16string path(size, u'\0');
            const DWORD n = GetModuleFileNameW(nullptr, w(path.data()), size);
            if (n == 0) return std::nullopt;
            // On success n leaves out the terminating zero, so it is below size. A truncated path
            // returns n equal to size.
            if (n < size) {
                path.resize(n);
                return path;
            }
        }
        return std::nullopt;
    }

    std::intptr_t shell_execute(const char16_t* verb, const char16_t* file, const char16_t* params,
                                const char16_t* dir, int show) override {
        enter_com_apartment();
        // The returned HINSTANCE is only a number: above 32 means success, anything else is an
        // error code.
        return reinterpret_cast<std::intptr_t>(
            ShellExecuteW(nullptr, w(verb), w(file), w(params), w(dir), show));
    }

    int message_box(const char16_t* text, const char16_t* caption, std::uint32_t type) override {
        return MessageBoxW(nullptr, w(text), w(caption), type);
    }

    std::optional<std::string> environment_variable(const std::string& name) override {
        const std::u16string wide_name = to_utf16z(name);
        std::vector<wchar_t> value(256);
        for (;;) {
            // A result of 0 means either a missing variable or an empty one, and only the last
            // error tells them apart. Clearing it first keeps an older ERROR_ENVVAR_NOT_FOUND from
            // being taken for this call's.
            SetLastError(ERROR_SUCCESS);
            const DWORD n = GetEnvironmentVariableW(w(wide_name.c_str()), value.data(),
                                                    static_cast<DWORD>(value.size()));
            if (n == 0) {
                if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
                return std::string();
            }
            // When the value fits, n excludes the zero. A value of 300 units first returns 301;
            // the buffer grows to 301 and the second call returns 300. The loop also covers a
            // value that grows between two calls.
            if (n < value.size()) return strict_utf8(value.data(), static_cast<int>(n));
            value.resize(n);  // n counts the zero unit when the buffer was too small
        }
    }

    std::optional<std::vector<std::uint8_t>> read_file(const std::string& path) override {
        const std::u16string wide = to_utf16z(path);
        // Other readers are allowed, but the open fails while another process has the file open
        // for writing.
        const HANDLE h = CreateFileW(w(wide.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return std::nullopt;
        // Closes the handle on each return below. It is set up only after the invalid handle has
        // been ruled out.
        struct Closer {
            HANDLE h;
            ~Closer() { CloseHandle(h); }
        } closer{h};
        LARGE_INTEGER size{};
        // Exactly 1 GiB is still accepted. An empty file passes too and gives an empty vector, not
        // none.
        if (!GetFileSizeEx(h, &size) || size.QuadPart < 0 || size.QuadPart > (1LL << 30))
            return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
        std::size_t done = 0;
        // ReadFile may deliver less than asked, so done advances by what arrived. Requests are
        // capped at 16 MiB: a 20 MiB file takes at least two.
        while (done < bytes.size()) {
            DWORD got = 0;
            const auto want =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
            if (!ReadFile(h, bytes.data() + done, want, &got, nullptr)) return std::nullopt;
            // Success with zero bytes is the end of the file, reached early if it shrank after its
            // size was read. The resize below then drops the unread tail.
            if (got == 0) break;
            done += got;
        }
        bytes.resize(done);
        return bytes;
    }
};

}  // namespace

Sys& platform() {
    // Built on the first call, with concurrent first callers waiting for it; every caller shares
    // this one object.
    static Lasting<WindowsSys> instance;
    return instance.get();
}

}  // namespace veltrimar::sys
