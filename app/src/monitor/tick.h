// One tick of the monitor: maybe a full scan, then a speed sample, each published
// and followed by a repaint request. The clock is a parameter so tests can step it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "monitor.h"
#include "source.h"

namespace veltrimar {

using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// The last successful counter reading of one disk.
struct IoSample {
    std::uint64_t bytes_read = 0;
    std::uint64_t bytes_written = 0;
    std::chrono::steady_clock::time_point taken;
    friend bool operator==(const IoSample&, const IoSample&) = default;
};

// Repaint causes, named after their call sites.
inline constexpr const char* repaint_file = "app/src/monitor";
inline constexpr int repaint_line_disks = 70;
inline constexpr int repaint_line_speeds = 93;

// Rates between two readings; all zero when no time has passed.
DiskSpeed speed_between(const IoSample& before, const IoSample& now);

class MonitorState {
public:
    MonitorState(MonitorSource& source, SharedHandle& shared, RefreshFlag& refresh_requested,
                 Repainter& repaint, MonotonicClock clock);

    void tick();

    const std::map<std::uint32_t, IoSample>& samples() const { return samples_; }
    const std::vector<std::uint32_t>& disk_numbers() const { return disk_numbers_; }
    std::optional<std::chrono::steady_clock::time_point> last_full() const { return last_full_; }

private:
    bool wants_full_scan();
    void run_full_scan();
    void sample_speeds();

    MonitorSource& source_;
    SharedHandle& shared_;
    RefreshFlag& refresh_requested_;
    Repainter& repaint_;
    MonotonicClock clock_;

    std::map<std::uint32_t, IoSample> samples_;
    std::vector<std::uint32_t> disk_numbers_;
    std::optional<std::chrono::steady_clock::time_point> last_full_;
};

}  // namespace veltrimar
