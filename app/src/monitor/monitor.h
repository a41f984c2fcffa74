// The monitor thread: full scans at start, on request and about every 10 s, and
// read/write speeds about once a second, published into one shared state.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

struct DiskSpeed {
    double read_bytes_per_sec = 0.0;
    double write_bytes_per_sec = 0.0;
    friend bool operator==(const DiskSpeed&, const DiskSpeed&) = default;
};

using SpeedMap = std::map<std::uint32_t, DiskSpeed>;

struct SharedState {
    std::vector<DiskInfo> disks;  // display order
    SpeedMap speeds;
    bool scanned = false;
    bool elevated = false;
};

// The one lock of the program and what it guards.
struct SharedHandle {
    std::mutex mutex;
    SharedState state;
};

using RefreshFlag = std::atomic<bool>;

// What the monitor asks of the window: a repaint, callable from any thread.
class Repainter {
public:
    virtual ~Repainter() = default;
    // `file` and `line` name the call site that caused the repaint.
    virtual void request_repaint(const char* file, int line) = 0;
};

struct MonitorHandles {
    std::shared_ptr<SharedHandle> shared;
    std::shared_ptr<RefreshFlag> refresh_requested;
};

// Creates the shared state and starts the detached thread "veltrimar-monitor".
// `sys` must live as long as the process: the thread is never stopped.
MonitorHandles start_monitor(sys::Sys& sys, std::shared_ptr<Repainter> repaint, bool elevated);

// The thread's body: ticks forever over `sys` with the steady clock and real sleeps.
[[noreturn]] void run_monitor(sys::Sys& sys, std::shared_ptr<Repainter> repaint,
                              std::shared_ptr<SharedHandle> shared,
                              std::shared_ptr<RefreshFlag> refresh_requested);

}  // namespace veltrimar
