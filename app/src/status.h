// How a health level is shown: its word and its colour.
#pragma once

#include <string_view>

#include "types.h"
#include "ui/geometry.h"
#include "ui/palette.h"

namespace veltrimar {

// Maps each health level to a Portuguese word and a palette colour through two separate constexpr
// switches, so a new level needs a case in both.
constexpr std::string_view status_word(HealthLevel level) {
    switch (level) {
        case HealthLevel::NoData: return "Sem dados";
        case HealthLevel::Good: return "Bom";
        case HealthLevel::Attention: return "Atenção";
        case HealthLevel::Bad: return "Ruim";
    }
    return "Sem dados";
}

constexpr ui::Color status_color(HealthLevel level) {
    switch (level) {
        case HealthLevel::NoData: return palette::muted_text;
        case HealthLevel::Good: return palette::good_blue;
        case HealthLevel::Attention: return palette::warning_amber;
        case HealthLevel::Bad: return palette::bad_red;
    }
    // Reached only by a value outside the four listed levels, which then takes the same colour as
    // NoData.
    return palette::muted_text;
}

}  // namespace veltrimar
