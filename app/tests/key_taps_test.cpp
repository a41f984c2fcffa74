/*
 * Feeds scripted key events to KeyTaps and checks what a frame would find in the key table. Each
 * event reaches on_key before the table changes, so the object under test still sees the state
 * from before it. A frame is hold followed by release: hold may mark tapped keys down and returns
 * modifier bits, and release takes those marks back.
 */
#include "shell/key_taps.h"

#include <gtest/gtest.h>

namespace veltrimar::shell {
namespace {

constexpr int tab = 258, shift = 340;
constexpr int press = 1, release = 0, repeat = 2;
constexpr int mod_shift = 1;

struct Keys {
    KeyTaps taps;
    bool down[KeyTaps::key_count] = {};
    // An event as the backend applies it after the shell has seen it.
    void event(int key, int action, int mods = 0) {
        taps.on_key(key, action, mods);
        // A repeat matches neither branch, so it leaves the table as it was.
        if (action == press) down[key] = true;
        if (action == release) down[key] = false;
    }
};

TEST(KeyTaps, ATapBetweenTwoFramesIsDownForTheNextFrameOnly) {
    Keys k;
    k.event(tab, press);
    k.event(tab, release);
    k.taps.hold(k.down);
    EXPECT_TRUE(k.down[tab]);
    k.taps.release(k.down);
    EXPECT_FALSE(k.down[tab]);
    k.taps.hold(k.down);
    EXPECT_FALSE(k.down[tab]);
}

TEST(KeyTaps, AKeyAFrameHasSeenDownIsNotHeldAfterItsRelease) {
    Keys k;
    k.event(tab, press);
    k.taps.hold(k.down);  // the frame sees it down
    k.taps.release(k.down);
    EXPECT_TRUE(k.down[tab]);
    k.event(tab, release);
    k.taps.hold(k.down);
    EXPECT_FALSE(k.down[tab]);
}

TEST(KeyTaps, ATapFollowedByAPressStaysDownAfterTheFrame) {
    Keys k;
    k.event(tab, press);
    k.event(tab, release);
    k.event(tab, press);
    // The key is really down by now, so the release after this frame must not clear it, although a
    // complete tap came first.
    k.taps.hold(k.down);
    k.taps.release(k.down);
    EXPECT_TRUE(k.down[tab]);
}

TEST(KeyTaps, ModifiersHeldWhenAKeyWentDownHoldForTheNextFrame) {
    // Shift comes up before Tab, both between two frames.
    Keys k;
    k.event(shift, press);
    k.event(tab, press, mod_shift);
    k.event(shift, release);
    // Shift is already up here; the bit comes from the mods passed with the Tab press.
    EXPECT_EQ(k.taps.hold(k.down), mod_shift);
    EXPECT_TRUE(k.down[tab]);
    k.taps.release(k.down);
    EXPECT_EQ(k.taps.hold(k.down), 0);
}

TEST(KeyTaps, RepeatsAndKeysOutsideTheTableChangeNothing) {
    Keys k;
    k.event(tab, repeat);
    k.taps.on_key(-1, press, 0);
    // key_count is one past the last valid index.
    k.taps.on_key(static_cast<int>(KeyTaps::key_count), press, 0);
    k.taps.on_key(static_cast<int>(KeyTaps::key_count), release, 0);
    k.taps.hold(k.down);
    for (const bool d : k.down)
        EXPECT_FALSE(d);
}

}  // namespace
}  // namespace veltrimar::shell
