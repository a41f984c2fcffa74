/*
 * Drives wait_for_next_tick with a sleep callback that records its slices and returns at once, so
 * a tick's wait is checked without real time passing.
 */
#include "monitor/wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrimar {
namespace {

using namespace std::chrono_literals;

struct WaitCase {
    int pressed_in_slice;  // 0: before the wait, -1: never
    int slices_slept;
};

class MonitorWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(MonitorWait, RequestIsSeenBeforeTheNextSlice) {
    const WaitCase c = GetParam();
    RefreshFlag refresh{c.pressed_in_slice == 0};
    std::vector<std::chrono::milliseconds> slept;
    wait_for_next_tick(refresh, [&](std::chrono::milliseconds slice) {
        slept.push_back(slice);
        // slept already counts the slice in progress, so with 4 the flag goes up during the fourth
        // sleep and the wait must stop there, not start a fifth.
        if (static_cast<int>(slept.size()) == c.pressed_in_slice) refresh.store(true);
    });
    EXPECT_EQ(static_cast<int>(slept.size()), c.slices_slept);
    for (const auto slice : slept) EXPECT_EQ(slice, 100ms);
    EXPECT_EQ(refresh.load(), c.pressed_in_slice >= 0);  // the wait only looks
}

// Without a press the wait runs its full 10 slices of 100 ms, one second.
INSTANTIATE_TEST_SUITE_P(Presses, MonitorWait,
                         ::testing::Values(WaitCase{-1, 10}, WaitCase{0, 0}, WaitCase{1, 1},
                                           WaitCase{4, 4}, WaitCase{9, 9},
                                           // pressed in the last slice: the next tick's swap sees it
                                           WaitCase{10, 10}));

}  // namespace
}  // namespace veltrimar
