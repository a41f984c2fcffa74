/*
 * Writes durations, temperatures and transfer rates with their units, leaving digit grouping and
 * decimals to format_decimal.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "format.h"

namespace veltrimar {
namespace {

// Largest count format_decimal still writes is just below this; the cap itself gives "—".
constexpr std::uint64_t kCap = 9'000'000'000'000'000;

}  // namespace

std::string format_minutes(std::uint64_t minutes) {
    // 119 stays "119 min"; from 120 on, whole hours are shown and the rest is dropped, so 179
    // gives "2 h".
    if (minutes < 120) return format_decimal(static_cast<double>(minutes), 0) + " min";
    const std::uint64_t hours = std::min(minutes / 60, kCap);
    return format_decimal(static_cast<double>(hours), 0) + " h";
}

std::string format_temperature(std::int32_t celsius) {
    return std::to_string(celsius) + " °C";
}

std::string format_speed(double bytes_per_second) {
    // Infinite, NaN and negative rates are shown as zero, "0,0 MB/s", not as a dash.
    const double m = std::isfinite(bytes_per_second) ? std::max(bytes_per_second, 0.0) / 1e6 : 0.0;
    return format_decimal(m, m < 10 ? 1 : 0) + " MB/s";
}

std::string format_power_on_time(std::uint64_t hours) {
    std::string text = format_decimal(static_cast<double>(std::min(hours, kCap)), 0) + " h";
    const double days = static_cast<double>(hours) / 24;
    // 47 hours show no days; 48 give "48 h (2 dias)" and 8760 give "8.760 h (1,0 ano)".
    if (days < 2) return text;
    if (days < 365) {
        return text + " (" + std::to_string(static_cast<std::uint32_t>(days)) + " dias)";
    }
    const double years = days / 365;
    return text + " (" + format_decimal(years, 1) + (years < 2 ? " ano)" : " anos)");
}

}  // namespace veltrimar
