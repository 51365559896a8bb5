// Music, the toggle and the treatment loops as the game drives them.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace {

using support::GameHarness;

struct Audio : ::testing::Test {
    GameHarness h;
    // Reads the root's handle anew at each call, because switching the music on again starts a new
    // play.
    bool musicPlaying() { return h.audio.isPlaying(h.root().bgChannel); }
    // A failed ASSERT ends just this helper; the calling test is marked as failed but runs on.
    void toggle() { ASSERT_TRUE(h.press("snd_mc.snd1_mc")); }
};

TEST_F(Audio, StartUpLoadsEverySoundOnceAndStartsTheMusic) {
    EXPECT_EQ(h.audio.loaded(), (std::vector<std::string>{"bg", "photoS", "btnS", "moneyS",
                                                          "apareS", "prosopS", "shower", "dryer"}));
    ASSERT_EQ(h.audio.playsOf("bg"), 1);
    EXPECT_EQ(h.audio.lastPlayOf("bg")->loops, 1000);
    EXPECT_EQ(h.audio.lastPlayOf("bg")->startMs, 0);
    EXPECT_TRUE(musicPlaying());
    for (auto* channel :
         {&h.root().sunetSamponChan, &h.root().sunetDusChan, &h.root().sunetFeonChan}) {
        EXPECT_TRUE(channel->idle());
    }
}

TEST_F(Audio, OnlyTheSpeakerSwitchesAndTheMusicRestartsFromItsBeginning) {
    // A press elsewhere on the toggle: the badge around the speaker.
    auto* badge = h.find("snd_mc");
    auto* speaker = h.find("snd_mc.snd1_mc");
    bool pressedBadge = false;
    // Looks for a point where the badge itself is the topmost piece, on a grid of 2 pixels. The
    // flag ends the outer loop, as break leaves the inner one only.
    for (double y = 0; y < h.stage().height() && !pressedBadge; y += 2) {
        for (double x = 0; x < h.stage().width(); x += 2) {
            if (h.stage().pieceAt(x, y) == badge) {
                h.stage().queue().post([&, x, y] { h.stage().pointerDown(x, y, 0); });
                h.frames(1);
                pressedBadge = true;
                break;
            }
        }
    }
    ASSERT_TRUE(pressedBadge) << "the toggle has art of its own around " << speaker->name();
    // Frame 1 of the toggle stands for sound on and frame 2 for sound off.
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 1);
    EXPECT_TRUE(musicPlaying());

    toggle();
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 2);
    EXPECT_FALSE(musicPlaying());
    toggle();
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 1);
    EXPECT_EQ(h.audio.playsOf("bg"), 2);
    EXPECT_EQ(h.audio.lastPlayOf("bg")->startMs, 0);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(Audio, AfterTheMusicsLoopsAreSpentTheToggleStillShowsOn) {
    // finish plays the part of the last loop running out. The toggle keeps its own state, so it
    // still shows on with no music playing and needs two presses to bring the music back.
    ASSERT_TRUE(h.audio.finish(h.root().bgChannel));
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 1);
    toggle();  // off: stops a finished handle, nothing audible changes
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 2);
    EXPECT_EQ(h.audio.playsOf("bg"), 1);
    toggle();
    EXPECT_EQ(h.audio.playsOf("bg"), 2);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(Audio, ATreatmentLoopRepeatsWhileSoundIsOnAndEndsAtTheFirstCompletionFindingItOff) {
    game::GameRoot& root = h.root();
    root.sunetSamponFun();
    // A copy is kept because the root's member is overwritten when the completion starts the next
    // play.
    rt::SoundChannel first = root.sunetSamponChan;
    ASSERT_TRUE(h.audio.isPlaying(first));
    ASSERT_TRUE(h.audio.finish(first));
    rt::SoundChannel second = root.sunetSamponChan;
    EXPECT_NE(second, first);
    EXPECT_TRUE(h.audio.isPlaying(second));
    // A second handler would start two plays at the next completion.
    EXPECT_EQ(h.audio.handlerCount(second), 1u);

    // Off and on again within one play: the loop goes on without a break.
    toggle();
    toggle();
    // The sound state matters only at the moment of completion, so a gap before it goes unnoticed.
    ASSERT_TRUE(h.audio.finish(second));
    rt::SoundChannel third = root.sunetSamponChan;
    EXPECT_TRUE(h.audio.isPlaying(third));

    // Off: the play under way runs to its end, then the loop stays silent.
    toggle();
    EXPECT_TRUE(h.audio.isPlaying(third));
    ASSERT_TRUE(h.audio.finish(third));
    // Three plays are the start and the two completions that found sound on. The root keeps the
    // third, finished handle.
    EXPECT_EQ(h.audio.playsOf("prosopS"), 3);
    EXPECT_EQ(root.sunetSamponChan, third);
    toggle();  // on again: only the music starts
    EXPECT_EQ(h.audio.playsOf("prosopS"), 3);
}

TEST_F(Audio, AStepStartedWithSoundOffStaysSilentAndStopsAreHarmless) {
    game::GameRoot& root = h.root();
    toggle();
    // With sound off both calls start nothing, and switching it on later does not make up for
    // them: the request is dropped, not postponed.
    root.sunetDusFun();
    root.sunetFeonFun();
    EXPECT_EQ(h.audio.playsOf("shower"), 0);
    EXPECT_TRUE(root.sunetDusChan.idle());
    toggle();
    EXPECT_EQ(h.audio.playsOf("shower"), 0);
    // Stopping idle, finished and stopped handles changes nothing.
    for (auto* channel : {&root.sunetDusChan, &root.sunetSamponChan, &root.sunetFeonChan}) {
        h.audio.stop(*channel);
    }
    // Sound is on again here, so this call does start a play; the stops above have not blocked the
    // channel.
    root.sunetFeonFun();
    rt::SoundChannel dryer = root.sunetFeonChan;
    h.audio.stop(dryer);
    h.audio.stop(dryer);
    EXPECT_FALSE(h.audio.isPlaying(dryer));
    EXPECT_TRUE(musicPlaying());
}

TEST_F(Audio, CameraSoundFollowsTheToggleAndTheSpaHookIsSilent) {
    h.root().sunetFotoFN();
    EXPECT_EQ(h.audio.playsOf("photoS"), 1);
    toggle();
    // Sound is off now, so the count stays at the 1 from the first call.
    h.root().sunetFotoFN();
    h.root().sunetButoaneFN();
    EXPECT_EQ(h.audio.playsOf("photoS"), 1);
    EXPECT_EQ(h.audio.playsOf("btnS"), 0);
}

}  // namespace
