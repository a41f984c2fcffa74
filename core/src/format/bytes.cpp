/*
 * Turns a byte count into a short text with decimal units, where 1 KB is 1000 bytes. The value is
 * scaled down to a unit first and rounded second, and rounding can push it into the next unit.
 */
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "format.h"

namespace veltrimar {
namespace {

constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB"};
constexpr std::size_t kLastUnit = std::size(kUnits) - 1;

struct Rounded {
    double value;
    unsigned decimals;
};

// Three significant digits where they fit, never "10,00" or "100,0".
Rounded round_for_display(double v) {
    unsigned d = v < 10 ? 2 : v < 100 ? 1 : 0;
    const double scale = d == 2 ? 100.0 : d == 1 ? 10.0 : 1.0;
    double r = std::round(v * scale) / scale;
    // Rounding can add an integer digit: 9.996 becomes 10.00 here, so it is redone with one
    // decimal and shows "10,0".
    if (d == 2 && r >= 10) {
        d = 1;
        r = std::round(v * 10) / 10;
    }
    if (d == 1 && r >= 100) {
        d = 0;
        r = std::round(v);
    }
    return {r, d};
}

}  // namespace

std::string format_bytes(double bytes) {
    if (!std::isfinite(bytes) || bytes < 0) return "—";
    if (bytes < 1000) {
        return std::to_string(static_cast<std::uint32_t>(std::round(bytes))) + " B";
    }

    double v = bytes / 1000;
    std::size_t unit = 0;
    while (v >= 1000 && unit < kLastUnit) {
        v /= 1000;
        ++unit;
    }
    Rounded r = round_for_display(v);
    // 999,600 bytes scale to 999.6 KB, which rounds to 1000; one more step gives "1,00 MB".
    while (r.value >= 1000 && unit < kLastUnit) {
        v /= 1000;
        ++unit;
        r = round_for_display(v);
    }
    return format_decimal(r.value, r.decimals) + " " + kUnits[unit];
}

}  // namespace veltrimar
