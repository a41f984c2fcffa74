/*
 * Checks speed_between, which turns two counter samples and the time between them into bytes per
 * second, with one test body run over a table of cases. A counter that went down, or an interval
 * of zero or less, must give a rate of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "monitor/tick.h"

namespace veltrimar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Rounds to 2^64 as a double, which is still finite; the expected value goes through the same
// conversion.
constexpr std::uint64_t max64 = std::numeric_limits<std::uint64_t>::max();

struct SpeedCase {
    const char* name;
    IoSample before;
    IoSample now;
    DiskSpeed expected;
};

const Clock::time_point t0 = Clock::time_point{} + 100s;

class SpeedBetween : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedBetween, RatesAreFiniteAndNeverNegative) {
    const SpeedCase& c = GetParam();
    const DiskSpeed speed = speed_between(c.before, c.now);
    // An exact comparison: 3 bytes over 1.5 s must give 2.0, which whole seconds would miss.
    EXPECT_EQ(speed, c.expected) << c.name;
    EXPECT_TRUE(std::isfinite(speed.read_bytes_per_sec) && speed.read_bytes_per_sec >= 0.0);
    EXPECT_TRUE(std::isfinite(speed.write_bytes_per_sec) && speed.write_bytes_per_sec >= 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedBetween,
    ::testing::Values(
        SpeedCase{"one second", {100, 200, t0}, {1100, 1200, t0 + 1s}, {1000.0, 1000.0}},
        SpeedCase{"nanoseconds count", {0, 0, t0}, {3, 0, t0 + 1500ms}, {2.0, 0.0}},
        SpeedCase{"read counter reset", {5000, 10, t0}, {1, 20, t0 + 1s}, {0.0, 10.0}},
        SpeedCase{"both reset", {5000, 5000, t0}, {0, 0, t0 + 2s}, {0.0, 0.0}},
        SpeedCase{"no time passed", {0, 0, t0}, {900, 900, t0}, {0.0, 0.0}},
        SpeedCase{"clock went back", {0, 0, t0}, {900, 900, t0 - 1s}, {0.0, 0.0}},
        SpeedCase{"whole counter range", {0, 0, t0}, {max64, 0, t0 + 1s},
                  {static_cast<double>(max64), 0.0}}),
    [](const auto& param_info) {
        std::string name = param_info.param.name;
        // GoogleTest allows no spaces in a parameter name, so "one second" becomes "one_second".
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

}  // namespace
}  // namespace veltrimar
