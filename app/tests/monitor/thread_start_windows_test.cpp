#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "monitor/thread_start.h"

namespace veltrimar {
namespace {

// The description as the system holds it, or nothing when it cannot say.
std::optional<std::wstring> current_thread_description() {
    using GetDescription = HRESULT(WINAPI*)(HANDLE, PWSTR*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const FARPROC proc = kernel ? GetProcAddress(kernel, "GetThreadDescription") : nullptr;
    if (proc == nullptr) return std::nullopt;
    PWSTR text = nullptr;
    const auto get = reinterpret_cast<GetDescription>(reinterpret_cast<void (*)()>(proc));
    if (FAILED(get(GetCurrentThread(), &text))) return std::nullopt;
    std::wstring description(text);
    LocalFree(text);
    return description;
}

TEST(ThreadStart, ReservesTwoMebibytesOfStack) {
    auto seen = std::make_shared<std::promise<ULONG_PTR>>();
    auto result = seen->get_future();
    const auto error = start_detached_thread(monitor_thread_name, [seen] {
        ULONG_PTR low = 0, high = 0;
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
    if (!description) GTEST_SKIP() << "this system keeps no thread descriptions";
    EXPECT_EQ(*description, L"veltrimar-monitor");
}

}  // namespace
}  // namespace veltrimar
