// Starting the monitor's detached, named thread; one file per platform.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace veltrimar {

inline constexpr const char* monitor_thread_name = "veltrimar-monitor";

// Starts `body` on a detached thread with a 2 MiB stack; the system's error text
// when the thread cannot be created.
std::optional<std::string> start_detached_thread(const char* name, std::function<void()> body);

}  // namespace veltrimar
