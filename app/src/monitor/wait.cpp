/*
 * Polls the flag between short sleeps without clearing it; the tick does that.
 */
#include "wait.h"

namespace veltrimar {

void wait_for_next_tick(const RefreshFlag& refresh_requested, const Sleeper& sleep) {
    for (int slice = 0; slice < wait_slices; ++slice) {
        if (refresh_requested.load()) return;
        sleep(wait_slice);
    }
}

}  // namespace veltrimar
