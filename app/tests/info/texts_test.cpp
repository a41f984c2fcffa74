/*
 * Checks the functions that turn disk data into the view's words, colours and fractions by calling
 * them directly, without drawing anything. Most tests run a small table of inputs and exact
 * Portuguese results, so a change in punctuation, decimal comma or digit grouping fails here. Some
 * functions return no value when there is nothing to say, and others return a placeholder text;
 * the tests keep the two apart. Inputs are built inside each test, so the tests do not depend on
 * their order.
 */
#include "info/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "info/temperature_band.h"

namespace veltrimar {
namespace {

TEST(TemperatureBand, EdgesOfEachBand) {
    struct Case {
        std::int32_t celsius;
        TemperatureBand band;
    };
    // Warm covers 50 to 54 and hot starts at 55. The lowest 32-bit value is still normal, so the
    // first band has no lower bound.
    for (const Case c : {Case{-5, TemperatureBand::Normal}, Case{49, TemperatureBand::Normal},
                         Case{50, TemperatureBand::Warm}, Case{54, TemperatureBand::Warm},
                         Case{55, TemperatureBand::Hot}, Case{120, TemperatureBand::Hot},
                         Case{std::numeric_limits<std::int32_t>::min(), TemperatureBand::Normal}}) {
        EXPECT_EQ(temperature_band(c.celsius), c.band) << c.celsius;
    }
}

// The temperature card tests spell out the same labels and colours, so a change to a band has to
// be made in both places.
TEST(TemperatureBand, WordsColoursAndPillFills) {
    struct Case {
        TemperatureBand band;
        std::string_view label;
        ui::Color color;
        ui::Color fill;
    };
    for (const Case& c : {
             Case{TemperatureBand::Normal, "Normal", palette::good_blue,
                  ui::Color::premultiplied(9, 22, 45, 46)},
             Case{TemperatureBand::Warm, "Morno", palette::warning_amber,
                  ui::Color::premultiplied(44, 33, 5, 46)},
             Case{TemperatureBand::Hot, "Quente", palette::bad_red,
                  ui::Color::premultiplied(42, 12, 11, 46)},
         }) {
        EXPECT_EQ(band_label(c.band), c.label);
        EXPECT_EQ(band_color(c.band), c.color);
        EXPECT_EQ(band_pill_fill(c.band), c.fill) << c.label;
    }
}

TEST(TemperatureTexts, LimitsNoteForEachSource) {
    EXPECT_EQ(temperature_limits_note(70, 80),
              "Limites do fabricante: aviso a 70 °C e crítica a 80 °C.");
    EXPECT_EQ(temperature_limits_note(70, std::nullopt), "Limite de aviso do fabricante: 70 °C.");
    EXPECT_EQ(temperature_limits_note(std::nullopt, -3), "Limite crítico do fabricante: -3 °C.");
    // The bands text is written out here, while the card tests use the constant. This is where a
    // change of its wording or of the degrees it names shows up.
    EXPECT_EQ(
        temperature_limits_note(std::nullopt, std::nullopt),
        "O SSD não informa os limites do fabricante. Faixas do CrystalDiskInfo: até 49 °C normal, "
        "de 50 a 54 °C morno, 55 °C ou mais quente.");
}

// A list of one gives no note, just like an empty one. From two on, the readings keep their order
// and negative ones keep their sign.
TEST(TemperatureTexts, SensorsNoteNeedsTwoSensors) {
    EXPECT_EQ(sensors_note(std::vector<std::int32_t>{}), std::nullopt);
    EXPECT_EQ(sensors_note(std::vector<std::int32_t>{41}), std::nullopt);
    EXPECT_EQ(sensors_note(std::vector<std::int32_t>{41, 52, -1}),
              "Sensores internos: 41 °C, 52 °C, -1 °C.");
}

// Appends a string n times because the bullet takes three bytes in UTF-8 and so cannot be a single
// repeated char.
std::string bullets(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "•";
    return s;
}

// From 14 characters on the mask stops growing, so serials of 14 and 20 characters look the same.
// The last input is 11 bytes long but has four code points, so counting bytes would give 11
// bullets.
TEST(MaskedSerial, OneBulletPerCodePointUpToFourteen) {
    EXPECT_EQ(masked_serial(""), "");
    EXPECT_EQ(masked_serial("S4EWNX0R1"), bullets(9));
    EXPECT_EQ(masked_serial("ABCDEFGHIJKLMN"), bullets(14));
    EXPECT_EQ(masked_serial("ABCDEFGHIJKLMNOPQRST"), bullets(14));
    // Multi-byte characters count once each.
    EXPECT_EQ(masked_serial("ÁÉ\xEF\xBF\xBD🙈"), bullets(4));
}

TEST(CacheTexts, WindowsState) {
    EXPECT_EQ(windows_cache_text(CacheState::Enabled), "Ligado no Windows");
    EXPECT_EQ(windows_cache_text(CacheState::Disabled), "Desligado no Windows");
    // Unknown gives no text at all, which lets the caller choose its own wording, as the NVMe
    // value does below.
    EXPECT_EQ(windows_cache_text(CacheState::Unknown), std::nullopt);
}

TEST(CacheTexts, NvmeWriteCacheValue) {
    struct Case {
        CacheState state;
        bool volatile_cache;
        std::string_view value;
    };
    // The drive's own cache and the Windows setting are joined when both are known, and the
    // Windows part then starts in lower case. Without a volatile cache only the Windows part
    // shows; "Não informado" is left for when neither says anything.
    for (const Case& c : {
             Case{CacheState::Enabled, true, "Sim (volátil) · ligado no Windows"},
             Case{CacheState::Disabled, true, "Sim (volátil) · desligado no Windows"},
             Case{CacheState::Enabled, false, "Ligado no Windows"},
             Case{CacheState::Disabled, false, "Desligado no Windows"},
             Case{CacheState::Unknown, true, "Sim (volátil)"},
             Case{CacheState::Unknown, false, "Não informado"},
         }) {
        NvmeIdentity id;
        id.volatile_write_cache = c.volatile_cache;
        EXPECT_EQ(nvme_write_cache_value(c.state, id), c.value);
    }
}

TEST(CacheTexts, HostMemoryBuffer) {
    struct Case {
        std::uint64_t preferred;
        std::uint64_t minimum;
        std::string_view value;
    };
    // A preferred size of zero means no request, even with a minimum set. Sizes are shown in
    // decimal units: 64 << 20 is 67,108,864 bytes, so 67,1 MB. A minimum of zero is left out.
    for (const Case& c : {
             Case{0, 0, "Não pede"},
             Case{0, 1u << 20, "Não pede"},
             Case{64u << 20, 0, "Pede 67,1 MB"},
             Case{64u << 20, 32u << 20, "Pede 67,1 MB (mínimo 33,6 MB)"},
         }) {
        NvmeIdentity id;
        id.hmb_preferred_bytes = c.preferred;
        id.hmb_min_bytes = c.minimum;
        EXPECT_EQ(hmb_value(id), c.value) << c.preferred << " " << c.minimum;
    }
}

TEST(VolumeTexts, TitleAndUsedFraction) {
    VolumeInfo v;
    v.letter = "D:";
    v.label = "Dados";
    EXPECT_EQ(volume_title(v), "Dados (D:)");
    v.label.clear();
    EXPECT_EQ(volume_title(v), "D:");

    struct Case {
        std::uint64_t total;
        std::uint64_t free;
        float fraction;
    };
    // A total of zero gives 0 instead of a division by zero. Free space above the total also gives
    // 0, where the unsigned subtraction 100 - 150 would wrap to a huge number. 25 free of 100 is
    // 0.75 used.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 5, 0}, Case{100, 150, 0}, Case{100, 100, 0},
                          Case{100, 25, 0.75f}, Case{100, 0, 1}}) {
        v.total_bytes = c.total;
        v.free_bytes = c.free;
        EXPECT_FLOAT_EQ(used_fraction(v), c.fraction) << c.total << " " << c.free;
    }
}

TEST(UsageTexts, CountsGroupAndSaturate) {
    struct Case {
        std::uint64_t counter;
        std::string_view text;
    };
    // Counters below 9,000,000,000,000,000 are printed with a dot between thousands; from that
    // value up the text is a dash.
    for (const Case& c :
         {Case{0, "0"}, Case{1234567, "1.234.567"},
          Case{8'999'999'999'999'999, "8.999.999.999.999.999"}, Case{9'000'000'000'000'000, "—"},
          Case{std::numeric_limits<std::uint64_t>::max(), "—"}}) {
        EXPECT_EQ(count_text(c.counter), c.text) << c.counter;
    }
}

// The average needs 48 hours, two full days: 2e12 bytes over 2 days is 1,00 TB a day. At 47 hours
// there is no value, and zero hours must not reach the division.
TEST(UsageTexts, DailyAverageFromTwoDaysOn) {
    NvmeHealth h;
    h.data_written_bytes = 2e12;
    h.power_on_hours = 47;
    EXPECT_EQ(daily_write_average(h), std::nullopt);
    h.power_on_hours = 48;
    EXPECT_EQ(daily_write_average(h), "1,00 TB");
    h.power_on_hours = 0;
    EXPECT_EQ(daily_write_average(h), std::nullopt);
}

}  // namespace
}  // namespace veltrimar
