// The monitor thread is detached and still querying while the process exits; the
// platform layer must stay usable through the destructors of statics.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "win/counters.h"
#include "win/sys/sys.h"
#include "win/volumes.h"

namespace veltrimar {
namespace {

TEST(PlatformLifetime, ExitWhileAThreadStillQueriesIsClean) {
    for (int run = 0; run < 8; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static std::atomic<bool> started{false};
            std::thread([] {
                for (;;) {
                    (void)scan_volumes(sys::platform());
                    (void)read_io_counters(sys::platform(), 0);
                    started = true;
                }
            }).detach();
            while (!started) std::this_thread::yield();
            std::exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run << " status " << status;
    }
}

}  // namespace
}  // namespace veltrimar
