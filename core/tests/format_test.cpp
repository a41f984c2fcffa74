#include "format/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace veltrimar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kDash = "—";

TEST(FormatDecimal, Table) {
    struct Case {
        double x;
        unsigned decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {0, 2, "0,00"},
        {1234567.891, 2, "1.234.567,89"},
        {-1234.5, 0, "-1.234"},  // tie to even
        {999.999, 2, "1.000,00"},
        {123, 0, "123"},
        {1234, 0, "1.234"},
        {123456, 1, "123.456,0"},
        {1e15, 0, "1.000.000.000.000.000"},
        // Ties of the exact binary value go to even.
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.125, 2, "0,12"},
        {0.375, 2, "0,38"},
        {0.25, 1, "0,2"},
        // Not ties: the binary value lies just below or above the decimal one.
        {1.005, 2, "1,00"},
        {0.15, 1, "0,1"},
        {0.35, 1, "0,3"},
        {2.675, 2, "2,67"},
        {0.1, 20, "0,10000000000000000555"},
        // No sign when nothing but zeros is written.
        {-0.0, 0, "0"},
        {-0.0, 2, "0,00"},
        {-0.004, 2, "0,00"},
        {-0.005, 2, "-0,01"},  // binary value is just above 0.005
        {-0.5, 0, "0"},
        {-0.6, 0, "-1"},
        {-std::numeric_limits<double>::denorm_min(), 3, "0,000"},
        // The limit.
        {8999999999999999.0, 0, "8.999.999.999.999.999"},
        {-8999999999999999.0, 2, "-8.999.999.999.999.999,00"},
        {8999999999999998.0, 0, "8.999.999.999.999.998"},
        {9e15, 0, "—"},
        {-9e15, 0, "—"},
        {9e15, 2, "—"},
        {1e300, 0, "—"},
        {std::numeric_limits<double>::max(), 0, "—"},
        // 2^52 + 0.5 is not a double; the literal becomes 2^52.
        {4503599627370496.5, 1, "4.503.599.627.370.496,0"},
        {4503599627370497.0, 0, "4.503.599.627.370.497"},
        {8999999999999999.4, 0, "8.999.999.999.999.999"},
        // 9007199254740993 is not a double; it becomes 2^53, above the limit.
        {9007199254740993.0, 0, "—"},
        {kNaN, 1, "—"},
        {-kNaN, 0, "—"},
        {kInf, 0, "—"},
        {-kInf, 2, "—"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals);
        EXPECT_EQ(format_decimal(c.x, c.decimals), c.text);
    }
}

TEST(FormatDecimal, ManyDecimalsWriteTheExactValueThenZeros) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::string exact = format_decimal(tiny, 1074);
    ASSERT_EQ(exact.size(), 2u + 1074u);
    EXPECT_EQ(exact.substr(0, 2 + 323), "0," + std::string(323, '0'));
    EXPECT_EQ(exact.substr(2 + 323, 5), "49406");  // 4.9406...e-324
    EXPECT_EQ(exact.back(), '5');

    const std::string padded = format_decimal(tiny, 1100);
    EXPECT_EQ(padded, exact + std::string(26, '0'));
    EXPECT_EQ(format_decimal(1.5, 2000), "1," + std::string(1, '5') + std::string(1999, '0'));
}

TEST(FormatBytes, Table) {
    struct Case {
        double bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 B"},
        {-0.0, "0 B"},
        {0.4, "0 B"},
        {0.5, "1 B"},  // half away from zero
        {2.5, "3 B"},
        {999, "999 B"},
        {999.4, "999 B"},
        {999.5, "1000 B"},
        {1000, "1,00 KB"},
        {1234, "1,23 KB"},
        {1235, "1,24 KB"},  // 1.235 KB: half away from zero on v × 100
        {9994, "9,99 KB"},
        {9999, "10,0 KB"},
        {10000, "10,0 KB"},
        {99940, "99,9 KB"},
        {99950, "100 KB"},
        {123456, "123 KB"},
        {999499, "999 KB"},
        {999500, "1,00 MB"},
        {999999, "1,00 MB"},
        {1e6, "1,00 MB"},
        {67108864, "67,1 MB"},
        {512.11e9, "512 GB"},
        {1e12, "1,00 TB"},
        {2e15, "2,00 PB"},
        {999.9e15, "1.000 PB"},
        {2e18, "2.000 PB"},
        {1e30, "1.000.000.000.000.000 PB"},
        {1e31, "— PB"},
        {std::numeric_limits<double>::max(), "— PB"},
        {-1, "—"},
        {-std::numeric_limits<double>::denorm_min(), "—"},
        {kNaN, "—"},
        {kInf, "—"},
        {-kInf, "—"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(format_bytes(c.bytes), c.text);
    }
}

TEST(FormatMinutes, Table) {
    struct Case {
        std::uint64_t minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 min"},
        {119, "119 min"},
        {120, "2 h"},
        {179, "2 h"},
        {180, "3 h"},
        {600000, "10.000 h"},
        {539999999999999999, "8.999.999.999.999.999 h"},
        {540000000000000000, "— h"},
        {18446744073709551615u, "— h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(format_minutes(c.minutes), c.text);
    }
}

TEST(FormatTemperature, PlainDecimalWithSign) {
    EXPECT_EQ(format_temperature(-5), "-5 °C");
    EXPECT_EQ(format_temperature(0), "0 °C");
    EXPECT_EQ(format_temperature(38), "38 °C");
    EXPECT_EQ(format_temperature(12345), "12345 °C");
    EXPECT_EQ(format_temperature(std::numeric_limits<std::int32_t>::min()), "-2147483648 °C");
}

TEST(FormatSpeed, Table) {
    struct Case {
        double bytes_per_second;
        const char* text;
    };
    const Case cases[] = {
        {0, "0,0 MB/s"},
        {-0.0, "0,0 MB/s"},
        {-5, "0,0 MB/s"},
        {49999, "0,0 MB/s"},
        {9.949999e6, "9,9 MB/s"},
        {9.96e6, "10,0 MB/s"},  // rounds up but is still below 10 before rounding
        {10000000, "10 MB/s"},
        {1234.5e6, "1.234 MB/s"},  // tie to even
        {9e21, "— MB/s"},
        {kInf, "0,0 MB/s"},
        {-kInf, "0,0 MB/s"},
        {kNaN, "0,0 MB/s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes_per_second);
        EXPECT_EQ(format_speed(c.bytes_per_second), c.text);
    }
}

TEST(FormatPowerOnTime, Table) {
    struct Case {
        std::uint64_t hours;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 h"},
        {47, "47 h"},
        {48, "48 h (2 dias)"},
        {71, "71 h (2 dias)"},
        {8759, "8.759 h (364 dias)"},
        {8760, "8.760 h (1,0 ano)"},
        {17519, "17.519 h (2,0 ano)"},  // 1.9998 years: the word follows the unrounded value
        {17520, "17.520 h (2,0 anos)"},
        {10000000000000000, "— h (1.141.552.511.415,5 anos)"},
        {18446744073709551615u, "— h (2.105.792.702.478.259,2 anos)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(format_power_on_time(c.hours), c.text);
    }
}

}  // namespace
}  // namespace veltrimar
