#include <windows.h>

#include <string>
#include <system_error>
#include <thread>

#include "thread_start.h"

namespace veltrimar {

namespace {

// Missing before Windows 10 1607: looked up, so an older system still starts.
void name_current_thread(const char* name) {
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return;
    const FARPROC proc = GetProcAddress(kernel, "SetThreadDescription");
    if (proc == nullptr) return;
    const auto set_description =
        reinterpret_cast<SetDescription>(reinterpret_cast<void (*)()>(proc));
    const std::wstring wide(name, name + std::char_traits<char>::length(name));  // ASCII name
    set_description(GetCurrentThread(), wide.c_str());
}

}  // namespace

// The thread library's default stack is the executable's reserve: 2 MiB, committed
// only as it is used.
std::optional<std::string> start_detached_thread(const char* name, std::function<void()> body) {
    try {
        std::thread([name_text = std::string(name), body = std::move(body)] {
            name_current_thread(name_text.c_str());
            body();
        }).detach();
    } catch (const std::system_error& e) {
        return e.code().message();
    }
    return std::nullopt;
}

}  // namespace veltrimar
