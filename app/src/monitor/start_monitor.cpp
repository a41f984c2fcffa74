/*
 * Builds the state shared by the window and the monitor, starts the thread over it and returns the
 * same pointers to the caller.
 */
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "monitor.h"
#include "thread_start.h"

namespace veltrimar {

MonitorHandles start_monitor(sys::Sys& sys, std::shared_ptr<Repainter> repaint, bool elevated) {
    auto shared = std::make_shared<SharedHandle>();
    // Written before the thread exists, so it needs no lock.
    shared->state.elevated = elevated;
    auto refresh_requested = std::make_shared<RefreshFlag>(true);

    // The closure copies both pointers, so the state lives on even if the caller drops its
    // handles.
    const std::optional<std::string> error = start_detached_thread(
        monitor_thread_name, [&sys, repaint = std::move(repaint), shared, refresh_requested] {
            run_monitor(sys, repaint, shared, refresh_requested);
        });
    if (error) {
        // Without the monitor the window would never show a disk.
        std::fprintf(stderr, "thread do monitor: %s\n", error->c_str());
        std::abort();
    }
    return {.shared = std::move(shared), .refresh_requested = std::move(refresh_requested)};
}

}  // namespace veltrimar
