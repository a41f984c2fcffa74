// Repaint requests from any thread wake the event loop until the window closes, and
// never after: the monitor thread outlives the window.
#pragma once

#include <atomic>
#include <mutex>

namespace veltrimar::shell {

class RepaintGate {
public:
    using Wake = void (*)();
    explicit RepaintGate(Wake wake) : wake_(wake) {}

    // Marks a frame as wanted and wakes the loop; does nothing once shut.
    void request() {
        std::lock_guard lock(mutex_);
        if (!open_) return;
        pending_.store(true);
        wake_();
    }
    // Whether a frame was asked for since the last call.
    bool take_pending() { return pending_.exchange(false); }
    // Once this returns, no request calls `wake` again.
    void shut() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }

private:
    std::mutex mutex_;
    bool open_ = true;
    std::atomic<bool> pending_{false};
    const Wake wake_;
};

}  // namespace veltrimar::shell
