// Judgement of an NVMe health log.
#pragma once

#include <cstdint>

#include "types.h"

namespace veltrimar {

HealthVerdict assess_health(const NvmeHealth& health);
// 100 - percentage_used, 0 once the rated life is used up.
std::uint32_t remaining_life_percent(const NvmeHealth& health);

}  // namespace veltrimar
