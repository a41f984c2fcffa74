// Stand-ins for the monitor's surroundings: a clock that moves only when told, a
// scripted machine, and a window that records its repaint requests.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/source.h"
#include "monitor/tick.h"

namespace veltrimar::testing {

using namespace std::chrono_literals;

// Whether another holder could take the lock right now.
inline bool lock_is_free(std::mutex& mutex) {
    if (!mutex.try_lock()) return false;
    mutex.unlock();
    return true;
}

struct FakeClock {
    // Far from the epoch, so the clock can be sent backwards.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 1000s;

    void advance(std::chrono::nanoseconds by) { now += by; }
    MonotonicClock function() {
        return [this] { return now; };
    }
};

inline DiskInfo disk(std::uint32_t number) {
    DiskInfo info;
    info.number = number;
    info.model = "Disk " + std::to_string(number);
    return info;
}

class ScriptedSource final : public MonitorSource {
public:
    explicit ScriptedSource(SharedHandle& shared) : shared_(shared) {}

    std::vector<DiskInfo> disks;                                  // what a full scan finds
    std::map<std::uint32_t, std::optional<IoCounters>> counters;  // missing or none: read fails
    std::function<void()> on_scan;                                // runs inside the scan
    std::function<void(std::uint32_t)> on_read;                   // runs inside a read
    int scans = 0;
    std::vector<std::uint32_t> reads;
    bool lock_held_during_query = false;

    std::vector<DiskInfo> full_scan() override {
        ++scans;
        note_lock();
        if (on_scan) on_scan();
        return disks;
    }

    std::optional<IoCounters> read_counters(std::uint32_t number) override {
        reads.push_back(number);
        note_lock();
        if (on_read) on_read(number);
        const auto found = counters.find(number);
        return found == counters.end() ? std::nullopt : found->second;
    }

private:
    void note_lock() { lock_held_during_query |= !lock_is_free(shared_.mutex); }
    SharedHandle& shared_;
};

struct RepaintCall {
    std::string file;
    int line = 0;
    bool lock_free = false;
    friend bool operator==(const RepaintCall&, const RepaintCall&) = default;
};

class RecordingRepainter final : public Repainter {
public:
    explicit RecordingRepainter(SharedHandle& shared) : shared_(shared) {}

    void request_repaint(const char* file, int line) override {
        calls.push_back({.file = file, .line = line, .lock_free = lock_is_free(shared_.mutex)});
    }

    // The lines of the calls since the last look.
    std::vector<int> take_lines() {
        std::vector<int> lines;
        for (std::size_t i = seen_; i < calls.size(); ++i) lines.push_back(calls[i].line);
        seen_ = calls.size();
        return lines;
    }

    std::vector<RepaintCall> calls;

private:
    SharedHandle& shared_;
    std::size_t seen_ = 0;
};

}  // namespace veltrimar::testing
