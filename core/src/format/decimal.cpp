#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "format.h"

namespace veltrimar {
namespace {

constexpr double kLimit = 9e15;
// The exact value of a double never has more fraction digits than this; any further
// requested digits are zeros.
constexpr unsigned kMaxExactDigits = 1074;

void append_grouped(std::string& out, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
}

}  // namespace

std::string format_decimal(double x, unsigned decimals) {
    const double magnitude = std::fabs(x);
    if (!std::isfinite(magnitude) || magnitude >= kLimit) return "—";

    // Below the limit the integer part has at most 16 digits.
    const unsigned exact = std::min(decimals, kMaxExactDigits);
    std::array<char, 17 + 1 + kMaxExactDigits> buffer;
    // to_chars rounds the exact binary value, ties to even, independently of the C runtime.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, static_cast<int>(exact));
    if (ec != std::errc{}) return "—";
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    std::string out;
    out.reserve(text.size() + text.size() / 3 + (decimals - exact) + 2);
    // A value that rounds to zero is written without a sign.
    if (x < 0 && text.find_first_of("123456789") != std::string_view::npos) out += '-';
    append_grouped(out, integer);
    if (decimals != 0) {
        out += ',';
        out += fraction;
        out.append(decimals - exact, '0');
    }
    return out;
}

}  // namespace veltrimar
