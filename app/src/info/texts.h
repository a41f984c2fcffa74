// Texts of the Informações cards that depend on the disk's facts; pure, so the cards
// only place them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "types.h"

namespace veltrimar {

inline constexpr std::string_view kTemperatureBandsText =
    "Faixas do CrystalDiskInfo: até 49 °C normal, de 50 a 54 °C morno, 55 °C ou mais quente.";

// The maker's limits sentence, for whichever of the two limits are known.
std::string temperature_limits_note(std::optional<std::int32_t> warning,
                                    std::optional<std::int32_t> critical);
// "Sensores internos: …" when there are at least two sensors.
std::optional<std::string> sensors_note(std::span<const std::int32_t> sensors_c);

// One "•" per code point of the serial, at most 14.
std::string masked_serial(std::string_view serial);

// Windows' own write-cache state in words; none when Windows did not say.
std::optional<std::string_view> windows_cache_text(CacheState state);
// The "Cache de gravação" value of an NVMe disk, combining its identity and Windows.
std::string nvme_write_cache_value(CacheState state, const NvmeIdentity& identity);
// The "Memória do computador emprestada (HMB)" value.
std::string hmb_value(const NvmeIdentity& identity);

// "Dados (D:)", or the letter alone for an unlabelled volume.
std::string volume_title(const VolumeInfo& volume);
// Share of the volume in use, 0..1; 0 for a volume of unknown or inconsistent size.
float used_fraction(const VolumeInfo& volume);

// A lifetime counter with thousands grouped; "—" for a saturated one.
std::string count_text(std::uint64_t counter);
// Bytes written per day powered on; none before two days of power-on time.
std::optional<std::string> daily_write_average(const NvmeHealth& health);

}  // namespace veltrimar
