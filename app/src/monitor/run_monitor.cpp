/*
 * Runs the monitor's endless loop, building the source and the tick state once and then
 * alternating ticks and pauses.
 */
#include <chrono>
#include <thread>

#include "monitor.h"
#include "source.h"
#include "tick.h"
#include "wait.h"

namespace veltrimar {

void run_monitor(sys::Sys& sys, std::shared_ptr<Repainter> repaint,
                 std::shared_ptr<SharedHandle> shared,
                 std::shared_ptr<RefreshFlag> refresh_requested) {
    // The state below keeps references to this source and to the pointers' targets, so all of them
    // must stay in this frame.
    SysSource source(sys);
    MonitorState state(source, *shared, *refresh_requested, *repaint,
                       [] { return std::chrono::steady_clock::now(); });
    const Sleeper sleep = [](std::chrono::milliseconds slice) { std::this_thread::sleep_for(slice); };
    for (;;) {
        state.tick();
        wait_for_next_tick(*refresh_requested, sleep);
    }
}

}  // namespace veltrimar
