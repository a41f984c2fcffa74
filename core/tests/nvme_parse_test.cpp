// Digests of the Identify Controller data and the SMART / Health log, from raw bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <string_view>

#include "win/nvme.h"

namespace veltrimar {
namespace {

// Builds zero-filled binary pages, writes chosen fields at their byte offsets and checks what the
// parsers make of them. Identify pages go through parse_identify and log pages through
// parse_health_log, while the text field helper is also tested alone. Since untouched bytes stay
// zero, a test states just the fields it cares about, and the edge cases pin down which raw values
// count as absent, which saturate and which are taken literally.
template <std::size_t N>
struct Blob {
    std::array<std::uint8_t, N> bytes{};
    // Writes little-endian whatever the host's byte order: 0x144D with width 2 stores 4D, then 14.
    // The width may be at most 8, the size of the value, and the field must end within N.
    // Returning the blob lets calls be chained.
    Blob& put(std::size_t at, std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    // Copies the characters with no terminator or padding, so a text shorter than its field is
    // followed by zeros unless the caller supplies the spaces.
    Blob& text(std::size_t at, std::string_view s) {
        std::memcpy(bytes.data() + at, s.data(), s.size());
        return *this;
    }
};
using Identify = Blob<4096>;
using Log = Blob<512>;

TEST(IdentifyAsciiField, ReplacesNonPrintableAndTrims) {
    struct Case {
        std::string_view raw;
        std::string want;
    };
    // Texts holding a NUL need an explicit length, because a string_view made from a plain literal
    // stops at the first one. The last literal is split so that the hex escape \x1f does not
    // swallow the following "ed" as further hex digits.
    const Case cases[] = {
        {std::string_view("Samsung SSD 980\0\0\0\0\0", 20), "Samsung SSD 980"},
        {"  padded both  ", "padded both"},
        {"                    ", ""},
        {std::string_view("\0\0\0\0", 4), ""},
        // A NUL does not end the field.
        {std::string_view("AB\0CD", 5), "AB CD"},
        {"x\x7f\x80\xffy\t", "x   y"},
        {"\x1f" "edge~\x7f", "edge~"},
    };
    for (const auto& c : cases) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(c.raw.data()),
                                                  c.raw.size());
        EXPECT_EQ(identify_ascii_field(bytes, 0, c.raw.size()), c.want) << c.raw;
    }
}

TEST(IdentifyAsciiField, TakesExactlyTheWidth) {
    const std::uint8_t bytes[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(identify_ascii_field(bytes, 1, 3), "bcd");
    EXPECT_EQ(identify_ascii_field(bytes, 4, 10), "ef");  // clipped, never past the end
    EXPECT_EQ(identify_ascii_field(bytes, 6, 2), "");
    EXPECT_EQ(identify_ascii_field(bytes, 100, 2), "");
}

TEST(ParseIdentify, ReadsEveryField) {
    Identify id;
    // Several raw values are encoded: transfer exponent 5 gives 4096 << 5 = 131072 bytes, power
    // state count 4 is zero-based and means 5, 357 K becomes 84 °C, and the host memory sizes
    // count 4096-byte units. The flags are bit 2 at offset 520 and bit 0 at offset 525.
    id.put(0, 0x144D, 2)
        .text(4, "S4EWNX0R123456      ")
        .text(24, std::string_view("Samsung SSD 980 1TB\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 40))
        .text(64, "3B4QFXO7")
        .put(77, 5, 1)
        .put(80, 0x00010400, 4)
        .put(263, 4, 1)
        .put(266, 357, 2)
        .put(268, 358, 2)
        .put(272, 0x2000, 4)
        .put(276, 0x100, 4)
        .put(520, 0x04, 1)
        .put(525, 0x01, 1);
    const NvmeIdentity got = parse_identify(id.bytes);
    EXPECT_EQ(got.pci_vendor_id, 0x144D);
    EXPECT_EQ(got.serial, "S4EWNX0R123456");
    EXPECT_EQ(got.model, "Samsung SSD 980 1TB");
    EXPECT_EQ(got.firmware, "3B4QFXO7");
    EXPECT_EQ(got.max_transfer, 131072u);
    EXPECT_EQ(got.version, "1.4");
    EXPECT_EQ(got.power_states, 5u);
    EXPECT_EQ(got.warning_temp_c, 84);
    EXPECT_EQ(got.critical_temp_c, 85);
    EXPECT_EQ(got.hmb_preferred_bytes, 0x2000ull * 4096);
    EXPECT_EQ(got.hmb_min_bytes, 0x100ull * 4096);
    EXPECT_TRUE(got.dataset_management);
    EXPECT_TRUE(got.volatile_write_cache);
}

TEST(ParseIdentify, AllZeroGivesEmptyTextsAndNoOptionals) {
    const Identify id;
    const NvmeIdentity got = parse_identify(id.bytes);
    NvmeIdentity want;
    // The zero-based count makes a raw 0 mean one power state, the single field that differs from
    // a default identity.
    want.power_states = 1;
    EXPECT_EQ(got, want);
}

TEST(ParseIdentify, Mdts) {
    // Zero means no stated limit. 31 is the largest exponent accepted, giving 2^43 bytes, which
    // needs a 64-bit shift; from 32 on the value is treated as absent.
    const std::pair<std::uint8_t, std::optional<std::uint64_t>> cases[] = {
        {0, std::nullopt}, {1, 8192}, {5, 131072}, {31, 4096ull << 31}, {32, std::nullopt},
        {255, std::nullopt},
    };
    for (const auto& [mdts, want] : cases) {
        Identify id;
        id.put(77, mdts, 1);
        EXPECT_EQ(parse_identify(id.bytes).max_transfer, want) << int{mdts};
    }
}

TEST(ParseIdentify, Version) {
    // The major number takes the upper 16 bits, and the two others take 8 bits each. A zero third
    // part is left out, so 0x00010400 reads "1.4" but 0x00010301 reads "1.3.1".
    const std::pair<std::uint32_t, std::optional<std::string>> cases[] = {
        {0, std::nullopt},          {0x00010400, "1.4"},        {0x00020000, "2.0"},
        {0x00010301, "1.3.1"},      {0x00000001, "0.0.1"},      {0xFFFFFFFF, "65535.255.255"},
    };
    for (const auto& [ver, want] : cases) {
        Identify id;
        id.put(80, ver, 4);
        EXPECT_EQ(parse_identify(id.bytes).version, want) << ver;
    }
}

TEST(ParseIdentify, KelvinLimitsAndFlagBits) {
    Identify id;
    // 0xFB sets every bit but bit 2 and 0xFE every bit but bit 0, so a parser testing the whole
    // byte for non-zero would fail. The count 255 must become 256 without wrapping in 8 bits, and
    // 1 K is a real limit, unlike 0.
    id.put(266, 1, 2).put(268, 0xFFFF, 2).put(263, 255, 1).put(520, 0xFB, 1).put(525, 0xFE, 1);
    id.put(272, 0xFFFFFFFF, 4);
    const NvmeIdentity got = parse_identify(id.bytes);
    EXPECT_EQ(got.warning_temp_c, -272);
    EXPECT_EQ(got.critical_temp_c, 65535 - 273);
    EXPECT_EQ(got.power_states, 256u);
    EXPECT_FALSE(got.dataset_management);
    EXPECT_FALSE(got.volatile_write_cache);
    EXPECT_EQ(got.hmb_preferred_bytes, 0xFFFFFFFFull * 4096);
}

TEST(ParseHealthLog, ReadsEveryField) {
    Log log;
    log.put(0, 0x05, 1).put(1, 310, 2).put(3, 100, 1).put(4, 10, 1).put(5, 250, 1);
    log.put(32, 1, 8).put(48, 2000, 8);
    // Eight 16-byte counters start at offset 64. Distinct values from 1000 to 1007 expose any two
    // fields that are swapped.
    for (std::size_t i = 0; i < 8; ++i) log.put(64 + 16 * i, 1000 + i, 8);
    log.put(192, 7, 4).put(196, 0xFFFFFFFF, 4);
    log.put(200, 250, 2).put(204, 330, 2);
    const NvmeHealth got = parse_health_log(log.bytes);
    EXPECT_EQ(got.critical_warning, 0x05);
    EXPECT_EQ(got.temperature_c, 37);
    EXPECT_EQ(got.available_spare, 100u);
    EXPECT_EQ(got.spare_threshold, 10u);
    EXPECT_EQ(got.percentage_used, 250u);
    // One data unit is 1000 blocks of 512 bytes, hence 512000.
    EXPECT_EQ(got.data_read_bytes, 512000.0);
    EXPECT_EQ(got.data_written_bytes, 2000 * 512000.0);
    EXPECT_EQ(got.host_read_commands, 1000u);
    EXPECT_EQ(got.host_write_commands, 1001u);
    EXPECT_EQ(got.busy_minutes, 1002u);
    EXPECT_EQ(got.power_cycles, 1003u);
    EXPECT_EQ(got.power_on_hours, 1004u);
    EXPECT_EQ(got.unsafe_shutdowns, 1005u);
    EXPECT_EQ(got.media_errors, 1006u);
    EXPECT_EQ(got.error_log_entries, 1007u);
    EXPECT_EQ(got.warning_temp_minutes, 7u);
    EXPECT_EQ(got.critical_temp_minutes, 0xFFFFFFFFu);
    // Sensors 1 and 3 only, in sensor order; 250 K is below freezing.
    EXPECT_EQ(got.sensors_c, (std::vector<std::int32_t>{-23, 57}));
}

TEST(ParseHealthLog, AllZero) {
    const Log log;
    EXPECT_EQ(parse_health_log(log.bytes), NvmeHealth{});
}

TEST(ParseHealthLog, CountersWithAHighHalfSaturate) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < 8; ++i) {
        Log log;
        // The upper eight bytes of a 16-byte counter hold multiples of 2^64, so a 1 there cannot
        // fit in the 64-bit result and the low 42 must be dropped.
        log.put(64 + 16 * i, 42, 8).put(64 + 16 * i + 8, 1, 8);
        const NvmeHealth got = parse_health_log(log.bytes);
        const std::uint64_t fields[] = {got.host_read_commands, got.host_write_commands,
                                        got.busy_minutes,       got.power_cycles,
                                        got.power_on_hours,     got.unsafe_shutdowns,
                                        got.media_errors,       got.error_log_entries};
        // The other seven counters must stay 0, which shows that each one reads its own high half.
        for (std::size_t j = 0; j < 8; ++j) EXPECT_EQ(fields[j], j == i ? max : 0u) << i << " " << j;
    }
    Log top;
    // Offset 128 is 64 + 16 * 4, the power-on hours. The largest low half alone is an exact value;
    // adding just the top bit of the high half must give the same maximum, not wrap.
    top.put(128, max, 8);
    EXPECT_EQ(parse_health_log(top.bytes).power_on_hours, max);
    top.put(136, 0x8000000000000000ull, 8);
    EXPECT_EQ(parse_health_log(top.bytes).power_on_hours, max);
}

TEST(ParseHealthLog, DataUnits) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t low, high;
        double want;
    };
    // A non-zero high half saturates the unit count before scaling, so high halves of 1 and max
    // give the same result. That literal is 2^64 * 512000, because the 64-bit maximum rounds up to
    // 2^64 as a double.
    const Case cases[] = {
        {0, 0, 0.0},
        {1, 0, 512000.0},
        {max, 0, static_cast<double>(max) * 512000.0},
        {0, 1, 9.44473296573929e24},
        {12345, max, 9.44473296573929e24},
    };
    for (const auto& c : cases) {
        Log log;
        log.put(32, c.low, 8).put(40, c.high, 8).put(48, c.low, 8).put(56, c.high, 8);
        const NvmeHealth got = parse_health_log(log.bytes);
        EXPECT_EQ(got.data_read_bytes, c.want) << c.low << " " << c.high;
        EXPECT_EQ(got.data_written_bytes, c.want) << c.low << " " << c.high;
    }
}

TEST(ParseHealthLog, TemperaturesAndSensors) {
    Log log;
    log.put(1, 0xFFFF, 2);
    // The first sensor holds 273 K, which is 0 °C and must still be listed: absence is judged on
    // the raw value, not on the converted one.
    for (std::size_t i = 0; i < 8; ++i) log.put(200 + 2 * i, 273 + i, 2);
    const NvmeHealth got = parse_health_log(log.bytes);
    EXPECT_EQ(got.temperature_c, 65535 - 273);
    EXPECT_EQ(got.sensors_c, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));

    Log cold;
    // Offset 214 is 200 + 2 * 7, the last sensor slot, so the seven empty slots before it must be
    // skipped without ending the search.
    cold.put(1, 1, 2).put(214, 1, 2);
    EXPECT_EQ(parse_health_log(cold.bytes).temperature_c, -272);
    EXPECT_EQ(parse_health_log(cold.bytes).sensors_c, std::vector<std::int32_t>{-272});
}

}  // namespace
}  // namespace veltrimar
