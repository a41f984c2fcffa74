// Temperature bands of the Informações tab: the band of a reading, its word, its
// colour and the faint fill of its pill.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/geometry.h"
#include "ui/palette.h"

namespace veltrimar {

enum class TemperatureBand : std::uint8_t { Normal = 0, Warm = 1, Hot = 2 };

constexpr TemperatureBand temperature_band(std::int32_t celsius) {
    if (celsius < 50) return TemperatureBand::Normal;
    if (celsius < 55) return TemperatureBand::Warm;
    return TemperatureBand::Hot;
}

constexpr std::string_view band_label(TemperatureBand band) {
    switch (band) {
        case TemperatureBand::Normal: return "Normal";
        case TemperatureBand::Warm: return "Morno";
        case TemperatureBand::Hot: return "Quente";
    }
    return "Normal";
}

constexpr ui::Color band_color(TemperatureBand band) {
    switch (band) {
        case TemperatureBand::Normal: return palette::good_blue;
        case TemperatureBand::Warm: return palette::warning_amber;
        case TemperatureBand::Hot: return palette::bad_red;
    }
    return palette::good_blue;
}

namespace detail {
// channel × 0.18, rounded half up, in single precision as the fills were designed.
constexpr std::uint8_t faded_channel(std::uint8_t channel) {
    const float v = static_cast<float>(channel) * 0.18f + 0.5f;
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(v);
}
}  // namespace detail

// The band colour at 18 % (premultiplied, so every channel scales alike).
constexpr ui::Color band_pill_fill(TemperatureBand band) {
    const ui::Color c = band_color(band);
    return ui::Color::premultiplied(detail::faded_channel(c.r), detail::faded_channel(c.g),
                                    detail::faded_channel(c.b), detail::faded_channel(c.a));
}

}  // namespace veltrimar
