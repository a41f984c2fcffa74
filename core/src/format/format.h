// Brazilian-style numbers: "." between thousands, "," before decimals, "—" when
// a value cannot be shown.
#pragma once

#include <cstdint>
#include <string>

namespace veltrimar {

std::string format_decimal(double x, unsigned decimals);
std::string format_bytes(double bytes);
std::string format_minutes(std::uint64_t minutes);
std::string format_temperature(std::int32_t celsius);
std::string format_speed(double bytes_per_second);
std::string format_power_on_time(std::uint64_t hours);

}  // namespace veltrimar
