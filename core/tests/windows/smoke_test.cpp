// The real platform layer under Wine: the queries complete and handle what Wine
// refuses. Wine invents its disks, so only the shape of the answers is checked.
#include <gtest/gtest.h>

#include <cstdio>

#include "order.h"
#include "win/counters.h"
#include "win/disk_probe.h"
#include "win/elevation.h"
#include "win/text.h"
#include "win/volumes.h"

namespace veltrimar {
namespace {

TEST(WindowsSmoke, VolumeScanCompletes) {
    const std::vector<VolumeRecord> volumes = scan_volumes(sys::platform());
    for (const VolumeRecord& v : volumes) {
        ASSERT_EQ(v.letter.size(), 2u);
        EXPECT_GE(v.letter[0], 'A');
        EXPECT_LE(v.letter[0], 'Z');
        EXPECT_EQ(v.letter[1], ':');
        EXPECT_LE(v.free_bytes, v.total_bytes);
    }
}

// Wine's PhysicalDrive0 answers a 40-byte descriptor on bus 1 with no strings and
// refuses most properties; a real machine answers more. Either way the scan ends.
TEST(WindowsSmoke, FullScanCompletes) {
    const std::vector<VolumeRecord> volumes = scan_volumes(sys::platform());
    DiskProbe probe{&sys::platform(), volumes, is_process_elevated(sys::platform()), 0, 64};
    std::vector<DiskInfo> disks;
    while (auto disk = next_disk(probe)) {
        EXPECT_LT(disk->number, 64u);
        if (!disks.empty()) {
            EXPECT_GT(disk->number, disks.back().number);
        }
        EXPECT_NE(disk->bus.tag, BusTag::Virtual);
        EXPECT_NE(disk->bus.tag, BusTag::FileBackedVirtual);
        EXPECT_NE(disk->health.has_value(), disk->health_note.has_value());
        if (disk->bus.tag != BusTag::Nvme) {
            EXPECT_FALSE(disk->nvme);
            EXPECT_FALSE(disk->health);
        }
        std::printf("disk %u: bus %u, model '%s', %llu bytes, %zu volumes\n", disk->number,
                    static_cast<unsigned>(disk->bus.raw), disk->model.c_str(),
                    static_cast<unsigned long long>(disk->size_bytes), disk->volumes.size());
        disks.push_back(std::move(*disk));
    }
    EXPECT_EQ(probe.next, 64u);
    sort_disks(disks);
}

TEST(WindowsSmoke, ElevationAnswers) {
    const bool first = is_process_elevated(sys::platform());
    EXPECT_EQ(is_process_elevated(sys::platform()), first);
}

TEST(WindowsSmoke, CountersAnswerOrRefuse) {
    // Wine refuses the performance request; a real machine answers it.
    for (std::uint32_t n : {0u, 63u}) {
        (void)read_io_counters(sys::platform(), n);
    }
}

TEST(WindowsSmoke, ExecutableReadsBackThroughItsPath) {
    const auto path = sys::platform().executable_path();
    ASSERT_TRUE(path);
    const auto bytes = sys::platform().read_file(from_utf16(*path));
    ASSERT_TRUE(bytes);
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 'M');
    EXPECT_EQ((*bytes)[1], 'Z');
    EXPECT_FALSE(sys::platform().read_file("C:\\no\\such\\file").has_value());
}

TEST(WindowsSmoke, EnvironmentVariables) {
    EXPECT_TRUE(sys::platform().environment_variable("WINDIR").has_value());
    EXPECT_FALSE(sys::platform().environment_variable("VELTRIMAR_NO_SUCH_VARIABLE").has_value());
}

}  // namespace
}  // namespace veltrimar
