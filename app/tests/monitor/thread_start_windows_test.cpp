/*
 * Checks how the monitor's thread gets its description and its stack on Windows. The function that
 * sets the description is looked up at run time, first in kernel32.dll and then in KernelBase.dll;
 * one test scripts that lookup, and the others run against the real system. Detached threads
 * cannot be joined, so promises carry their results back. Where the system lacks the description
 * functions, the tests that need them skip or stop early.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "monitor/thread_start.h"
#include "monitor/thread_start_windows.h"

namespace veltrimar {
namespace {

// The description as the system holds it, or nothing when it cannot say.
// GetThreadDescription lives where SetThreadDescription does.
FARPROC thread_description_getter() {
    for (const wchar_t* module : {L"kernel32.dll", L"KernelBase.dll"}) {
        // Finds only a module that is already loaded and adds no reference to it, so there is
        // nothing to free.
        const HMODULE kernel = GetModuleHandleW(module);
        if (const FARPROC proc = kernel ? GetProcAddress(kernel, "GetThreadDescription") : nullptr)
            return proc;
    }
    return nullptr;
}

// The calling thread's description; none when it cannot be read.
std::optional<std::wstring> current_thread_description() {
    using GetDescription = HRESULT(WINAPI*)(HANDLE, PWSTR*);
    const FARPROC proc = thread_description_getter();
    if (proc == nullptr) return std::nullopt;
    PWSTR text = nullptr;
    // The step through void (*)() keeps compilers from warning about a cast between unrelated
    // function types.
    const auto get = reinterpret_cast<GetDescription>(reinterpret_cast<void (*)()>(proc));
    if (FAILED(get(GetCurrentThread(), &text)) || text == nullptr) return std::nullopt;
    std::wstring description(text);
    // The system allocates the text and the caller must free it with LocalFree, so the copy has to
    // be made first.
    LocalFree(text);
    return description;
}

// These two are never called; their addresses stand for the export of each module.
void in_kernel32() {}
void in_kernelbase() {}
FARPROC as_export(void (*f)()) {
    return reinterpret_cast<FARPROC>(f);
}

// The modules asked, in order, and what each one exports.
struct Modules {
    FARPROC kernel32 = nullptr;
    FARPROC kernelbase = nullptr;
    std::vector<std::wstring> asked;
};
// The scripted lookup is a plain function with nowhere to keep state, so it finds its script and
// records its calls here.
Modules modules;

FARPROC scripted_lookup(const wchar_t* module, const char* name) {
    modules.asked.emplace_back(module);
    // Any other name finds nothing, so a lookup that asked for the wrong export would fail the
    // first two cases.
    if (std::string(name) != "SetThreadDescription") return nullptr;
    if (std::wstring(module) == L"kernel32.dll") return modules.kernel32;
    if (std::wstring(module) == L"KernelBase.dll") return modules.kernelbase;
    return nullptr;
}

TEST(ThreadStart, LooksForTheDescriptionInKernel32ThenKernelBase) {
    const struct {
        FARPROC kernel32, kernelbase, found;
        std::vector<std::wstring> asked;
    } cases[] = {
        {as_export(in_kernel32),
         as_export(in_kernelbase),
         as_export(in_kernel32),
         {L"kernel32.dll"}},
        // Windows 10 1607
        {nullptr,
         as_export(in_kernelbase),
         as_export(in_kernelbase),
         {L"kernel32.dll", L"KernelBase.dll"}},
        // before 1607: the thread stays unnamed
        {nullptr, nullptr, nullptr, {L"kernel32.dll", L"KernelBase.dll"}},
    };
    for (const auto& c : cases) {
        // Also empties asked, which would otherwise still hold the modules of the case before.
        modules = {c.kernel32, c.kernelbase, {}};
        EXPECT_EQ(find_set_thread_description(scripted_lookup), c.found);
        // The first case has an export in both modules and expects only kernel32.dll to be asked:
        // a hit ends the search.
        EXPECT_EQ(modules.asked, c.asked);
    }
}

// Without kernel32's export, this system's KernelBase.dll names the thread.
TEST(ThreadStart, KernelBasesExportNamesTheThread) {
    // The plus turns the lambda, which captures nothing, into a plain function pointer.
    const FARPROC proc = find_set_thread_description(+[](const wchar_t* module, const char* name) {
        return std::wstring(module) == L"kernel32.dll" ? nullptr : loaded_export(module, name);
    });
    if (proc == nullptr) GTEST_SKIP() << "this system's KernelBase.dll has no SetThreadDescription";
    EXPECT_EQ(proc, loaded_export(L"KernelBase.dll", "SetThreadDescription"));
    // A thread of its own takes the test name, so the thread running the tests keeps its
    // description.
    std::thread([proc] {
        using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
        const auto set = reinterpret_cast<SetDescription>(reinterpret_cast<void (*)()>(proc));
        ASSERT_TRUE(SUCCEEDED(set(GetCurrentThread(), L"veltrimar-test")));
        if (thread_description_getter() == nullptr) return;  // the name cannot be read back
        EXPECT_EQ(current_thread_description(), std::optional<std::wstring>(L"veltrimar-test"));
    }).join();
}

TEST(ThreadStart, ReservesTwoMebibytesOfStack) {
    auto seen = std::make_shared<std::promise<ULONG_PTR>>();
    auto result = seen->get_future();
    const auto error = start_detached_thread(monitor_thread_name, [seen] {
        ULONG_PTR low = 0, high = 0;
        // The limits enclose the whole reserved region and not just the committed pages, so their
        // difference is the reservation: 2 * 1024 * 1024 = 2,097,152 bytes.
        GetCurrentThreadStackLimits(&low, &high);
        seen->set_value(high - low);
    });
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(result.get(), 2u * 1024 * 1024);
}

TEST(ThreadStart, RunsTheBodyOnADescribedThread) {
    // Shared: the thread may still be inside set_value when get() returns.
    auto seen = std::make_shared<std::promise<std::optional<std::wstring>>>();
    auto result = seen->get_future();
    const auto error = start_detached_thread(
        monitor_thread_name, [seen] { seen->set_value(current_thread_description()); });
    ASSERT_FALSE(error) << *error;
    const std::optional<std::wstring> description = result.get();
    // None means the description could not be read. One that was read but is empty or different
    // still fails the check below.
    if (!description) GTEST_SKIP() << "this system keeps no thread descriptions";
    EXPECT_EQ(*description, L"veltrimar-monitor");
}

}  // namespace
}  // namespace veltrimar
