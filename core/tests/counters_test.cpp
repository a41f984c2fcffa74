/*
 * Checks read_io_counters against a scripted machine: which device it opens, what it sends and
 * when it answers none. Each test scripts disks on the fixture's fake, reads, and compares the
 * result. The fixture then goes through the recorded calls, so rules common to all reads are
 * checked after every test.
 */
#include "win/counters.h"

#include <gtest/gtest.h>

#include "fake_sys.h"

namespace veltrimar {
namespace {

using sys::Answer;
using sys::FakeSys;

class ReadIoCounters : public ::testing::Test {
  protected:
    // Runs after each test: no handle may stay open or be closed wrongly, and each recorded call
    // must have the expected form. Calls on a FakeSys made inside a test are not seen here.
    void TearDown() override {
        EXPECT_TRUE(fake.open_handles().empty());
        EXPECT_EQ(fake.bad_closes(), 0);
        for (const sys::Call& c : fake.calls_of("CreateFileW")) {
            EXPECT_EQ(c.access, 0u);
            EXPECT_EQ(c.share, sys::file_share_read | sys::file_share_write);
            EXPECT_EQ(c.disposition, sys::open_existing);
        }
        for (const sys::Call& c : fake.calls_of("DeviceIoControl")) {
            EXPECT_EQ(c.code, sys::ioctl_disk_performance);
            EXPECT_EQ(c.in_size, 0u);
            EXPECT_EQ(c.out_size, 128u);
            // The output buffer and the count must both start at zero, so nothing left over can
            // pass for an answer.
            EXPECT_TRUE(c.out_zeroed);
            EXPECT_EQ(c.returned_on_entry, 0u);
        }
    }
    FakeSys fake;
};

TEST_F(ReadIoCounters, ReadsBothCountersOfTheNumberedDisk) {
    fake.add_disk(17).performance(1000, 2000);
    EXPECT_EQ(read_io_counters(fake, 17), (IoCounters{1000, 2000}));
    EXPECT_EQ(fake.calls_of("CreateFileW")[0].path, "\\\\.\\PhysicalDrive17");
}

TEST_F(ReadIoCounters, NoDeviceGivesNone) {
    fake.add_disk(1).performance(1, 1);
    // A failed open can show as null as well as as the invalid handle; both must end before any
    // query.
    fake.refuse_open(FakeSys::physical_drive_path(1), sys::null_handle);
    EXPECT_EQ(read_io_counters(fake, 0), std::nullopt);  // not there: invalid handle
    EXPECT_EQ(read_io_counters(fake, 1), std::nullopt);
    EXPECT_TRUE(fake.calls_of("DeviceIoControl").empty());
}

TEST_F(ReadIoCounters, ARefusingDeviceGivesNoneEveryTime) {
    fake.add_disk(0);  // opens, answers nothing
    Answer failed = Answer::of(sys::layout::disk_performance(5, 5));
    // A full set of bytes must not count when the call itself reports failure.
    failed.success = false;  // the bytes arrive, the call still fails
    fake.add_disk(1).device().on(sys::ioctl_disk_performance, failed);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read_io_counters(fake, 0), std::nullopt);
        EXPECT_EQ(read_io_counters(fake, 1), std::nullopt);
    }
    // Three rounds over two disks: each failed read still closes its handle.
    EXPECT_EQ(fake.calls_of("CloseHandle").size(), 6u);
}

// The two counters take the first 16 bytes, so 15 give none. A count of 4096, beyond the 128-byte
// buffer, is still accepted.
TEST_F(ReadIoCounters, SixteenReturnedBytesAreEnough) {
    const struct {
        std::uint32_t returned;
        bool answered;
    } cases[] = {{0, false}, {8, false}, {15, false}, {16, true}, {88, true}, {4096, true}};
    for (const auto& c : cases) {
        // A new machine for each row lets disk 0 be scripted afresh; its handles are checked at
        // the end of the loop body because TearDown looks only at the fixture's.
        FakeSys machine;
        machine.add_disk(0).device().on(
            sys::ioctl_disk_performance,
            Answer::of(sys::layout::disk_performance(3, 4)).with_returned(c.returned));
        const auto got = read_io_counters(machine, 0);
        EXPECT_EQ(got.has_value(), c.answered) << c.returned;
        if (got) {
            EXPECT_EQ(*got, (IoCounters{3, 4}));
        }
        EXPECT_TRUE(machine.open_handles().empty());
    }
}

// Each counter is clamped on its own, so the good one survives. INT64_MIN is the extreme case, as
// it has no positive counterpart.
TEST_F(ReadIoCounters, NegativeCountersBecomeZero) {
    fake.add_disk(0).performance(-1, 9);
    fake.add_disk(1).performance(9, INT64_MIN);
    EXPECT_EQ(read_io_counters(fake, 0), (IoCounters{0, 9}));
    EXPECT_EQ(read_io_counters(fake, 1), (IoCounters{9, 0}));
}

}  // namespace
}  // namespace veltrimar
