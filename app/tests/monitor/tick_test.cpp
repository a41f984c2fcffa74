#include "monitor/tick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes.h"
#include "monitor/wait.h"

namespace veltrimar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class MonitorTick : public ::testing::Test {
protected:
    MonitorTick() { shared.state.elevated = true; }

    SpeedMap speeds() {
        const std::lock_guard lock(shared.mutex);
        return shared.state.speeds;
    }
    std::vector<std::uint32_t> published_numbers() {
        const std::lock_guard lock(shared.mutex);
        std::vector<std::uint32_t> numbers;
        for (const DiskInfo& d : shared.state.disks) numbers.push_back(d.number);
        return numbers;
    }
    void request_refresh() { refresh.store(true); }

    // Declared first because source, repainter and state are built from it. Members are built in
    // the order written, so state, which uses all the others, must stay last.
    SharedHandle shared;
    // Starts set, and the first tick clears it, so a later scan needs a new request or enough
    // time.
    RefreshFlag refresh{true};
    ScriptedSource source{shared};
    RecordingRepainter repainter{shared};
    FakeClock clock;
    // The clock function reads the fixture's clock at each call, so a change to clock.now takes
    // effect at once.
    MonitorState state{source, shared, refresh, repainter, clock.function()};
};

TEST_F(MonitorTick, NoDiskPublishesAnEmptyListAndEmptySpeedsEveryTick) {
    state.tick();
    {
        // The block releases the lock before the next tick. The fakes call try_lock on this mutex
        // during a tick, which is undefined on a thread that already holds it.
        const std::lock_guard lock(shared.mutex);
        EXPECT_TRUE(shared.state.scanned);
        EXPECT_THAT(shared.state.disks, IsEmpty());
        EXPECT_THAT(shared.state.speeds, IsEmpty());
        EXPECT_TRUE(shared.state.elevated);  // the window's own check, never touched
    }
    EXPECT_THAT(repainter.take_lines(), ElementsAre(70, 93));
    clock.advance(1s);
    state.tick();
    EXPECT_THAT(speeds(), IsEmpty());
    EXPECT_THAT(repainter.take_lines(), ElementsAre(93));
    EXPECT_EQ(source.scans, 1);
}

TEST_F(MonitorTick, FirstTickOnlyPrimesAndTheSecondMeasures) {
    source.disks = {disk(1), disk(0)};  // display order, as the scan sorts it
    source.counters = {{0, IoCounters{1000, 2000}}, {1, IoCounters{0, 0}}};
    state.tick();
    EXPECT_THAT(published_numbers(), ElementsAre(1, 0));
    EXPECT_THAT(state.disk_numbers(), ElementsAre(1, 0));
    EXPECT_THAT(source.reads, ElementsAre(1, 0));
    EXPECT_THAT(speeds(), IsEmpty());
    EXPECT_EQ(state.samples().at(0), (IoSample{1000, 2000, clock.now}));

    clock.advance(500ms);
    source.counters = {{0, IoCounters{1500, 2000}}, {1, IoCounters{4096, 1024}}};
    state.tick();
    // Over 0.5 s disk 0 read 1500 - 1000 = 500 bytes, so 1000 per second, and wrote none. Disk 1
    // read 4096 and wrote 1024, which doubles to 8192 and 2048. Speeds come by disk number, unlike
    // the list, which starts with disk 1.
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{1000.0, 0.0}),
                                      Pair(1, DiskSpeed{8192.0, 2048.0})));
    EXPECT_EQ(state.samples().at(1), (IoSample{4096, 1024, clock.now}));
}

TEST_F(MonitorTick, CounterResetGivesZeroThenMeasuresFromTheNewValue) {
    source.disks = {disk(0)};
    source.counters[0] = IoCounters{5000, 5000};
    state.tick();
    clock.advance(1s);
    source.counters[0] = IoCounters{100, 6000};
    state.tick();
    // The counters are judged separately: reads fell from 5000 to 100 and give 0, while writes
    // rose by 1000 in one second.
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{0.0, 1000.0})));
    clock.advance(1s);
    source.counters[0] = IoCounters{300, 6000};
    state.tick();
    // 300 - 100 = 200, so the low value after the reset has become the new base.
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{200.0, 0.0})));
}

TEST_F(MonitorTick, ZeroIntervalStillPublishesZeroRates) {
    source.disks = {disk(0)};
    source.counters[0] = IoCounters{0, 0};
    state.tick();
    source.counters[0] = IoCounters{1 << 20, 1 << 20};
    state.tick();  // same clock reading
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{0.0, 0.0})));
}

TEST_F(MonitorTick, FailedReadKeepsTheSampleAndTheNextRateSpansTheGap) {
    source.disks = {disk(0)};
    source.counters[0] = IoCounters{0, 0};
    state.tick();
    const IoSample primed = state.samples().at(0);

    clock.advance(1s);
    source.counters[0] = std::nullopt;
    state.tick();
    EXPECT_THAT(speeds(), IsEmpty());
    EXPECT_EQ(state.samples().at(0), primed);

    clock.advance(1s);
    source.counters[0] = IoCounters{4000, 2000};
    state.tick();
    // 4000 bytes over the two seconds since the primed sample give 2000 per second. Had the failed
    // tick moved the sample's time, the result would be 4000.
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{2000.0, 1000.0})));
}

TEST_F(MonitorTick, EveryDiskOfATickIsMeasuredAgainstOneClockReading) {
    source.disks = {disk(0), disk(1)};
    source.counters = {{0, IoCounters{0, 0}}, {1, IoCounters{0, 0}}};
    // Reading the clock once per disk would put the two samples a second apart.
    source.on_read = [&](std::uint32_t) { clock.advance(1s); };  // slow devices
    state.tick();
    EXPECT_EQ(state.samples().at(0).taken, state.samples().at(1).taken);
}

TEST_F(MonitorTick, RefreshDuringTheScanScansAgainAtTheNextTick) {
    // The request arrives while a scan is already running. The flag must therefore be cleared
    // before the scan; clearing it afterwards would lose the request.
    source.on_scan = [&] { request_refresh(); };
    state.tick();
    EXPECT_TRUE(refresh.load());
    int slices = 0;
    wait_for_next_tick(refresh, [&](std::chrono::milliseconds) { ++slices; });
    // A flag that is still set ends the wait before its first slice.
    EXPECT_EQ(slices, 0);
    source.on_scan = nullptr;
    state.tick();
    EXPECT_EQ(source.scans, 2);
}

TEST_F(MonitorTick, RefreshDuringTheSampleScansAgainAtTheNextTick) {
    source.disks = {disk(0)};
    // Here the request comes after the scan but within the same tick, so clearing the flag at the
    // end of the tick would lose it.
    source.on_read = [&](std::uint32_t) { request_refresh(); };
    state.tick();
    EXPECT_TRUE(refresh.load());
    state.tick();
    EXPECT_EQ(source.scans, 2);
}

TEST_F(MonitorTick, SeveralPressesBeforeATickGiveOneScan) {
    state.tick();
    wait_for_next_tick(refresh, [&](std::chrono::milliseconds) {});
    request_refresh();
    request_refresh();
    request_refresh();
    state.tick();
    EXPECT_FALSE(refresh.load());
    state.tick();
    EXPECT_EQ(source.scans, 2);
}

TEST_F(MonitorTick, TheInitialFlagDoesNotCauseASecondScan) {
    state.tick();
    EXPECT_FALSE(refresh.load());
    state.tick();
    EXPECT_EQ(source.scans, 1);
}

TEST_F(MonitorTick, TenSecondCountStartsWhenTheListIsPublished) {
    source.on_scan = [&] { clock.advance(3s); };  // a slow scan
    const auto started = clock.now;
    state.tick();
    ASSERT_TRUE(state.last_full());
    // The scan took 3 s, and the time kept is the one after it, not the start of the tick.
    EXPECT_EQ(*state.last_full(), started + 3s);

    // One step short of the limit: 9990 ms is not yet due, while exactly 10 s is.
    clock.now = *state.last_full() + 9990ms;
    state.tick();
    EXPECT_EQ(source.scans, 1);
    clock.now = *state.last_full() + 10s;
    state.tick();
    EXPECT_EQ(source.scans, 2);
}

TEST_F(MonitorTick, RefreshRestartsTheTenSecondCount) {
    state.tick();
    const auto first = *state.last_full();
    clock.now = first + 5s;
    request_refresh();
    state.tick();
    EXPECT_EQ(source.scans, 2);
    EXPECT_EQ(*state.last_full(), first + 5s);
    // This is 14 s after the first list but only 9 s after the refreshed one, so nothing is due
    // until 15 s.
    clock.now = first + 14s;
    state.tick();
    EXPECT_EQ(source.scans, 2);
    clock.now = first + 15s;
    state.tick();
    EXPECT_EQ(source.scans, 3);
}

TEST_F(MonitorTick, ClockGoingBackwardsNeitherScansByTimeNorGivesNegativeRates) {
    source.disks = {disk(0)};
    source.counters[0] = IoCounters{0, 0};
    state.tick();
    const auto first = *state.last_full();

    // The time since the last list is now -20 s, which must count as not yet due.
    clock.now = first - 20s;
    source.counters[0] = IoCounters{1000, 1000};
    state.tick();
    EXPECT_EQ(source.scans, 1);
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{0.0, 0.0})));

    // Ten seconds are still counted from the first list, because the tick with the earlier clock
    // did not scan and left that time alone.
    clock.now = first + 10s;
    state.tick();
    EXPECT_EQ(source.scans, 2);
}

TEST_F(MonitorTick, DiskThatDisappearsIsForgottenAndPrimedAgainWhenItReturns) {
    source.disks = {disk(0), disk(1)};
    source.counters = {{0, IoCounters{0, 0}}, {1, IoCounters{0, 0}}};
    state.tick();
    clock.advance(1s);
    state.tick();
    // Unchanged counters give an entry with zero rates, whereas a disk that was only primed has no
    // entry at all.
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{}), Pair(1, DiskSpeed{})));

    source.disks = {disk(0)};
    request_refresh();
    clock.advance(1s);
    state.tick();
    EXPECT_THAT(published_numbers(), ElementsAre(0));
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{})));
    // The sample must go with the disk. If it stayed, a returning disk would be measured at once
    // against a reading from before it vanished.
    EXPECT_FALSE(state.samples().contains(1));

    source.disks = {disk(0), disk(1)};
    request_refresh();
    clock.advance(1s);
    state.tick();
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{})));  // 1 only primed
    clock.advance(1s);
    source.counters[1] = IoCounters{3000, 0};
    state.tick();
    EXPECT_THAT(speeds(), ElementsAre(Pair(0, DiskSpeed{}), Pair(1, DiskSpeed{3000.0, 0.0})));
}

TEST_F(MonitorTick, LockIsFreeDuringEveryQueryAndRepaintAndCausesComeInOrder) {
    source.disks = {disk(0), disk(1)};
    source.counters = {{0, IoCounters{0, 0}}, {1, IoCounters{0, 0}}};
    state.tick();
    clock.advance(1s);
    state.tick();
    request_refresh();
    state.tick();
    clock.advance(10s);
    state.tick();

    const auto cause = [](int line) {
        // RepaintCall compares all its fields, so each expected entry also requires the mutex to
        // have been free during the request.
        return RepaintCall{.file = "app/src/monitor", .line = line, .lock_free = true};
    };
    // The four ticks in turn: first scan (70, 93), speeds only (93), scan on request (70, 93),
    // scan after ten seconds (70, 93).
    EXPECT_THAT(repainter.calls, ElementsAre(cause(70), cause(93), cause(93), cause(70),
                                             cause(93), cause(70), cause(93)));
    // The flag is never reset once set, so a single query made under the lock in any of the four
    // ticks would show here.
    EXPECT_FALSE(source.lock_held_during_query);
}

}  // namespace
}  // namespace veltrimar::testing
