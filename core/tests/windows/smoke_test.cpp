// The real platform layer under Wine: the queries complete and handle what Wine
// refuses. Wine invents its disks, so only the shape of the answers is checked.
#include <gtest/gtest.h>

#include "win/counters.h"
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
