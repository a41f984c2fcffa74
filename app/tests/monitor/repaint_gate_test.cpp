// The window's repaint gate under concurrent requests: every request before the window
// closes wakes the loop, none after.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "shell/repaint_gate.h"

namespace veltrimar::shell {
namespace {

std::atomic<int> wakes{0};
std::atomic<bool> closed{false};
std::atomic<int> wakes_after_close{0};

void count_wake() {
    wakes.fetch_add(1);
    if (closed.load()) wakes_after_close.fetch_add(1);
}

TEST(RepaintGate, NoWakeReachesTheLoopOnceShut) {
    // The wake callback is a plain function, so its counters live outside the test; a
    // repeated run starts them afresh.
    wakes.store(0);
    closed.store(false);
    wakes_after_close.store(0);
    RepaintGate gate(&count_wake);
    std::atomic<bool> stop{false};
    std::vector<std::thread> requesters;
    for (int i = 0; i < 4; ++i) {
        requesters.emplace_back([&] {
            while (!stop.load()) gate.request();
        });
    }
    while (wakes.load() < 1000) std::this_thread::yield();
    EXPECT_TRUE(gate.take_pending());
    gate.shut();
    closed.store(true);
    const int at_close = wakes.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop.store(true);
    for (std::thread& t : requesters) t.join();

    EXPECT_EQ(wakes_after_close.load(), 0);
    EXPECT_EQ(wakes.load(), at_close);
}

TEST(RepaintGate, APendingFrameIsTakenOnce) {
    RepaintGate gate(+[] {});
    EXPECT_FALSE(gate.take_pending());
    gate.request();
    gate.request();
    EXPECT_TRUE(gate.take_pending());
    EXPECT_FALSE(gate.take_pending());
    gate.shut();
    gate.request();
    EXPECT_FALSE(gate.take_pending());
}

}  // namespace
}  // namespace veltrimar::shell
