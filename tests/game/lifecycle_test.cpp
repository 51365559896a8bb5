// Background, foreground and the back key, by CPU architecture.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace {

using support::GameHarness;

TEST(Lifecycle, OnArmTheAppFallsSilentInTheBackgroundWithoutStoppingAnything) {
    // The architecture must match this exact spelling, since the last test of the file finds "arm"
    // and "ARM64" treated as other systems.
    GameHarness h(GameHarness::Options{.architecture = "ARM"});
    h.root().sunetDusFun();
    rt::SoundChannel music = h.root().bgChannel;
    h.app.deactivate();
    // A repeated notice must change nothing more, so both calls come in pairs here.
    h.app.deactivate();
    EXPECT_EQ(h.audio.volume(), 0);
    EXPECT_EQ(h.audio.pan(), 0);
    EXPECT_TRUE(h.audio.isPlaying(music));
    EXPECT_TRUE(h.audio.isPlaying(h.root().sunetDusChan));
    EXPECT_EQ(h.app.keepAwakeCalls(), 0);

    h.app.activate();
    h.app.activate();
    EXPECT_EQ(h.audio.volume(), 1);
    // Two activations give two calls: the request is made anew each time, not only on a change of
    // state.
    EXPECT_EQ(h.app.keepAwakeCalls(), 2);
    EXPECT_EQ(h.root().bgChannel, music) << "the music goes on from where it got to";
    EXPECT_EQ(h.audio.playsOf("bg"), 1);
}

TEST(Lifecycle, WithSoundOffActivationStartsNoMusic) {
    GameHarness h(GameHarness::Options{.architecture = "ARM"});
    ASSERT_TRUE(h.press("snd_mc.snd1_mc"));
    h.app.deactivate();
    h.app.activate();
    EXPECT_EQ(h.audio.volume(), 1);
    // The one play dates from before the sound was switched off, so the activation restores the
    // volume without playing "bg" again.
    EXPECT_EQ(h.audio.playsOf("bg"), 1);
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 2);
}

TEST(Lifecycle, TheBackKeyEndsTheAppOnTheTitleScreen) {
    GameHarness h(GameHarness::Options{.architecture = "ARM"});
    // Another key goes first, to show that the exit depends on the key.
    h.app.keyDown(rt::KeyCode::Other);
    EXPECT_FALSE(h.app.exited());
    h.app.keyDown(rt::KeyCode::Back);
    EXPECT_TRUE(h.app.exited());
    EXPECT_EQ(h.screen(), 1);
}

TEST(Lifecycle, OffArmNothingIsRegistered) {
    for (const char* arch : {"x86_64", "x86", "arm", "ARM64"}) {
        GameHarness h(GameHarness::Options{.architecture = arch});
        h.app.deactivate();
        h.app.activate();
        h.app.keyDown(rt::KeyCode::Back);
        // Counting the transforms also catches a mute that the activation has undone, which a look
        // at the final volume would miss.
        EXPECT_EQ(h.audio.transforms().size(), 0u) << arch;
        EXPECT_EQ(h.app.keepAwakeCalls(), 0) << arch;
        EXPECT_FALSE(h.app.exited()) << arch;
    }
}

}  // namespace
