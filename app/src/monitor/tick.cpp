/*
 * Turns raw disk counters into published disk lists and speeds. A tick first decides whether a
 * scan is due; a scan replaces the known disk numbers and drops the samples of vanished disks. The
 * speed step then reads each known disk and compares it with its kept sample, so it relies on the
 * scan having run first.
 */
#include "tick.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "publish.h"

namespace veltrimar {

namespace {

constexpr std::chrono::seconds full_scan_interval{10};

// A counter that went backwards (a reset) counts as no traffic.
double grown_by(std::uint64_t before, std::uint64_t now) {
    return now > before ? static_cast<double>(now - before) : 0.0;
}

}  // namespace

// Example: 3,000,000 more bytes read over 1.5 s gives 2,000,000 bytes per second. A clock that
// stood still or stepped back gives zeros, not a division by zero.
DiskSpeed speed_between(const IoSample& before, const IoSample& now) {
    const double dt = now.taken > before.taken
                          ? std::chrono::duration<double>(now.taken - before.taken).count()
                          : 0.0;
    if (dt == 0.0 || std::isinf(dt)) return {};
    return {.read_bytes_per_sec = grown_by(before.bytes_read, now.bytes_read) / dt,
            .write_bytes_per_sec = grown_by(before.bytes_written, now.bytes_written) / dt};
}

MonitorState::MonitorState(MonitorSource& source, SharedHandle& shared,
                           RefreshFlag& refresh_requested, Repainter& repaint,
                           MonotonicClock clock)
    : source_(source),
      shared_(shared),
      refresh_requested_(refresh_requested),
      repaint_(repaint),
      clock_(std::move(clock)) {}

void MonitorState::tick() {
    if (wants_full_scan()) run_full_scan();
    sample_speeds();
}

bool MonitorState::wants_full_scan() {
    if (!last_full_) {
        // The flag starts true; this swap consumes that first request.
        refresh_requested_.exchange(false);
        return true;
    }
    const auto now = clock_();
    const auto elapsed = now > *last_full_ ? now - *last_full_ : std::chrono::nanoseconds{0};
    // Cleared before the scan starts, so a request made during the scan stays set and brings
    // another one on the next tick.
    const bool requested = refresh_requested_.exchange(false);
    return requested || elapsed >= full_scan_interval;
}

void MonitorState::run_full_scan() {
    std::vector<DiskInfo> disks = source_.full_scan();

    // Copied out first, because the swap below gives the list away.
    std::vector<std::uint32_t> numbers;
    numbers.reserve(disks.size());
    for (const DiskInfo& disk : disks) numbers.push_back(disk.number);
    disk_numbers_ = std::move(numbers);
    // Otherwise a disk number that left and later came back would be compared with a reading from
    // before it left.
    std::erase_if(samples_, [&](const auto& entry) {
        return std::find(disk_numbers_.begin(), disk_numbers_.end(), entry.first) ==
               disk_numbers_.end();
    });

    swap_in_disks(shared_, disks);
    disks = {};  // the replaced list, released outside the lock

    // The 10-second count starts once the list is out, not when the scan began.
    const auto published = clock_();
    repaint_.request_repaint(repaint_file, repaint_line_disks);
    last_full_ = published;
}

void MonitorState::sample_speeds() {
    const auto now = clock_();
    // Starts empty each time, so a new or unreadable disk has no entry in the published map rather
    // than a zero.
    SpeedMap speeds;
    for (const std::uint32_t number : disk_numbers_) {
        const std::optional<IoCounters> counters = source_.read_counters(number);
        if (!counters) continue;  // keep the old sample: the next rate spans the gap
        const IoSample sample{.bytes_read = counters->bytes_read,
                              .bytes_written = counters->bytes_written,
                              .taken = now};
        // Example: a disk read at 0 s, unreadable at 1 s and read again at 2 s gets its average
        // over the full 2 s.
        if (const auto previous = samples_.find(number); previous != samples_.end()) {
            speeds.emplace(number, speed_between(previous->second, sample));
            previous->second = sample;
        } else {
            samples_.emplace(number, sample);  // first reading only primes
        }
    }

    swap_in_speeds(shared_, speeds);
    speeds = {};
    repaint_.request_repaint(repaint_file, repaint_line_speeds);
}

}  // namespace veltrimar
