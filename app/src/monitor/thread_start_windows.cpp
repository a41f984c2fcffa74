#include <windows.h>

#include <initializer_list>
#include <string>
#include <system_error>
#include <thread>

#include "thread_start.h"
#include "thread_start_windows.h"

namespace veltrimar {

namespace {

// Missing before Windows 10 1607: looked up, so an older system still starts, with an
// unnamed thread.
void name_current_thread(const char* name) {
    using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const FARPROC proc = find_set_thread_description();
    if (proc == nullptr) return;
    const auto set_description =
        reinterpret_cast<SetDescription>(reinterpret_cast<void (*)()>(proc));
    const std::wstring wide(name, name + std::char_traits<char>::length(name));  // ASCII name
    set_description(GetCurrentThread(), wide.c_str());
}

}  // namespace

FARPROC loaded_export(const wchar_t* module, const char* name) {
    const HMODULE loaded = GetModuleHandleW(module);
    return loaded != nullptr ? GetProcAddress(loaded, name) : nullptr;
}

FARPROC find_set_thread_description(ExportLookup lookup) {
    for (const wchar_t* module : {L"kernel32.dll", L"KernelBase.dll"}) {
        if (const FARPROC proc = lookup(module, "SetThreadDescription")) return proc;
    }
    return nullptr;
}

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
