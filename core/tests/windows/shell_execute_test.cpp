// ShellExecuteW through the real platform layer: its thread is in a single-threaded
// COM apartment first, as the shell asks of its callers.
#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "win/sys/sys.h"

namespace veltrimar {
namespace {

// A start that fails, so nothing is launched.
std::intptr_t start_missing_program() {
    const std::u16string verb = u"open", file = u"C:\\veltrimar\\no\\such\\program.exe";
    return sys::platform().shell_execute(verb.c_str(), file.c_str(), nullptr, nullptr,
                                         sys::sw_shownormal);
}

TEST(WindowsShellExecute, LeavesItsThreadInASingleThreadedApartment) {
    std::thread([] {
        EXPECT_LE(start_missing_program(), 32);
        const HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        EXPECT_EQ(again, S_FALSE);  // already in one of this kind
        if (SUCCEEDED(again)) CoUninitialize();
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    }).join();
}

TEST(WindowsShellExecute, AThreadInTheMultithreadedApartmentStillStarts) {
    std::thread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_LE(start_missing_program(), 32);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);  // kept its own
        CoUninitialize();
        CoUninitialize();
    }).join();
}

}  // namespace
}  // namespace veltrimar
