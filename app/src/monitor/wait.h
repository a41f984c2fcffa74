// The pause between ticks: ten 100 ms slices, cut short by a refresh request.
#pragma once

#include <chrono>
#include <functional>

#include "monitor.h"

namespace veltrimar {

using Sleeper = std::function<void(std::chrono::milliseconds)>;

inline constexpr std::chrono::milliseconds wait_slice{100};
inline constexpr int wait_slices = 10;

// A request is noticed before the next slice; a slice once begun runs to its end.
void wait_for_next_tick(const RefreshFlag& refresh_requested, const Sleeper& sleep);

}  // namespace veltrimar
