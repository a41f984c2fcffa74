// ImGui 1.86 reads the keys' state once per frame, so a key pressed and released
// between two frames (a quick tap, or one during a busy frame) would never be seen
// down. Such a tap is held down for the next frame, as the backend already does for
// mouse buttons; and the modifiers held when a key went down hold for that frame too
// (Shift may come up before Tab does). Between two frames one key counts once and the
// modifiers of all its presses join; at the frame rate's cap no typist sees either.
#pragma once

#include <bitset>
#include <cstddef>

namespace veltrimar::shell {

class KeyTaps {
  public:
    static constexpr std::size_t key_count = 512;

    // A key event as GLFW reports it: action press 1, release 0, repeat 2; mods the
    // modifier bits held.
    void on_key(int key, int action, int mods) {
        if (key < 0 || static_cast<std::size_t>(key) >= key_count) return;
        const auto k = static_cast<std::size_t>(key);
        if (action == pressed) {
            pressed_.set(k);
            physical_.set(k);
            mods_ |= mods;
        } else if (action == released) {
            if (pressed_.test(k)) tapped_.set(k);
            physical_.reset(k);
        }
    }
    // Before a frame: holds every tapped key down in `down`; returns the modifier bits
    // held when keys went down since the last frame.
    int hold(bool (&down)[key_count]) {
        pressed_.reset();
        held_ = tapped_;
        tapped_.reset();
        for (std::size_t k = 0; k < key_count; ++k)
            if (held_.test(k)) down[k] = true;
        const int mods = mods_;
        mods_ = 0;
        return mods;
    }
    // After that frame: lets go of the keys held for it that are not down again.
    void release(bool (&down)[key_count]) {
        for (std::size_t k = 0; k < key_count; ++k)
            if (held_.test(k) && !physical_.test(k)) down[k] = false;
        held_.reset();
    }

  private:
    static constexpr int released = 0;  // GLFW_RELEASE
    static constexpr int pressed = 1;   // GLFW_PRESS
    std::bitset<key_count> pressed_;    // since the last frame began
    std::bitset<key_count> tapped_;     // pressed and released since then
    std::bitset<key_count> held_;       // held down for the frame being drawn
    std::bitset<key_count> physical_;   // down as of the last event
    int mods_ = 0;
};

}  // namespace veltrimar::shell
