/*
 * Builds the sentences and values that the information cards show, without drawing or keeping
 * state. Several functions return no value when there is nothing worth showing, and the caller
 * then drops the row or note or chooses another wording.
 */
#include "info/texts.h"

#include <algorithm>

#include "format/format.h"

namespace veltrimar {

std::string temperature_limits_note(std::optional<std::int32_t> warning,
                                    std::optional<std::int32_t> critical) {
    // The pair is tested first, so each of the two single-limit lines below runs with just its own
    // limit known.
    if (warning && critical) {
        return "Limites do fabricante: aviso a " + std::to_string(*warning) + " °C e crítica a " +
               std::to_string(*critical) + " °C.";
    }
    if (warning) return "Limite de aviso do fabricante: " + std::to_string(*warning) + " °C.";
    if (critical) return "Limite crítico do fabricante: " + std::to_string(*critical) + " °C.";
    return "O SSD não informa os limites do fabricante. " + std::string(kTemperatureBandsText);
}

std::optional<std::string> sensors_note(std::span<const std::int32_t> sensors_c) {
    // A single sensor gets no list; the note starts with two.
    if (sensors_c.size() < 2) return std::nullopt;
    std::string list;
    for (const std::int32_t t : sensors_c) {
        if (!list.empty()) list += ", ";
        list += format_temperature(t);
    }
    return "Sensores internos: " + list + ".";
}

// Gives one bullet per character up to 14: a serial of 8 shows 8 bullets and one of 20 shows 14,
// which hides its true length. An empty serial gives an empty text.
std::string masked_serial(std::string_view serial) {
    constexpr std::size_t kMaxBullets = 14;
    // Continuation bytes (10xxxxxx) do not start a code point.
    const auto code_points =
        static_cast<std::size_t>(std::count_if(serial.begin(), serial.end(), [](char c) {
            // In UTF-8 "é" is the bytes C3 A9. C3 masks to C0 and is counted, A9 masks to 80 and
            // is skipped, so the letter yields one bullet.
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    std::string out;
    for (std::size_t i = 0; i < std::min(code_points, kMaxBullets); ++i)
        out += "•";
    return out;
}

std::optional<std::string_view> windows_cache_text(CacheState state) {
    switch (state) {
        case CacheState::Enabled: return "Ligado no Windows";
        case CacheState::Disabled: return "Desligado no Windows";
        case CacheState::Unknown: return std::nullopt;
    }
    return std::nullopt;
}

std::string nvme_write_cache_value(CacheState state, const NvmeIdentity& identity) {
    const std::optional<std::string_view> windows = windows_cache_text(state);
    // Both facts are joined when both are known. Otherwise the one that is known stands alone, and
    // "Não informado" is left for neither.
    if (windows && identity.volatile_write_cache) {
        return state == CacheState::Enabled ? "Sim (volátil) · ligado no Windows"
                                            : "Sim (volátil) · desligado no Windows";
    }
    if (windows) return std::string(*windows);
    return identity.volatile_write_cache ? "Sim (volátil)" : "Não informado";
}

std::string hmb_value(const NvmeIdentity& identity) {
    const auto preferred = static_cast<double>(identity.hmb_preferred_bytes);
    // A preferred size of zero means no request, whatever the minimum says, so it is tested first.
    // A zero minimum is merely left out of the text.
    if (identity.hmb_preferred_bytes == 0) return "Não pede";
    if (identity.hmb_min_bytes == 0) return "Pede " + format_bytes(preferred);
    return "Pede " + format_bytes(preferred) + " (mínimo " +
           format_bytes(static_cast<double>(identity.hmb_min_bytes)) + ")";
}

std::string volume_title(const VolumeInfo& volume) {
    if (volume.label.empty()) return volume.letter;
    return volume.label + " (" + volume.letter + ")";
}

float used_fraction(const VolumeInfo& volume) {
    // A volume without a size counts as unused, which also avoids dividing by zero.
    if (volume.total_bytes == 0) return 0;
    // The subtraction is unsigned and would wrap if free exceeded total, so that case counts as
    // zero used. A total of 200 with 50 free gives 150, or 0.75.
    const std::uint64_t used =
        volume.free_bytes > volume.total_bytes ? 0 : volume.total_bytes - volume.free_bytes;
    return static_cast<float>(static_cast<double>(used) / static_cast<double>(volume.total_bytes));
}

std::string count_text(std::uint64_t counter) {
    // From this value on format_decimal writes "—": a saturated counter reads as unknown.
    constexpr std::uint64_t kShownLimit = 9'000'000'000'000'000;
    // The cap is applied before the conversion. It lies below 2^53, so the counter reaches the
    // double without rounding.
    return format_decimal(static_cast<double>(std::min(counter, kShownLimit)), 0);
}

std::optional<std::string> daily_write_average(const NvmeHealth& health) {
    // Below two days of operation there is no average. At 72 hours the total is divided by 3, so
    // 300 GB written gives 100 GB a day.
    if (health.power_on_hours < 48) return std::nullopt;
    const double days = static_cast<double>(health.power_on_hours) / 24;
    return format_bytes(health.data_written_bytes / days);
}

}  // namespace veltrimar
