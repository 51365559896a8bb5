// The screen flow: title, level selection, unlocks, heroines' places, replay.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_harness.h"

namespace {

using support::GameHarness;

// The same layer names are found directly under char1 and under char2.face, so one list serves
// both heroines.
constexpr const char* kMakeupLayers[] = {"ruj", "cercei",   "blas", "fard", "gene",
                                         "tus", "coronita", "par",  "ochi"};

// Somewhere a level would send the root back to the level selection from.
void backToLevels(GameHarness& h) {
    // The jump is made on the root itself, without any button of the level; one frame then runs
    // before the caller looks at the screen.
    h.root().gotoAndStop(game::GameRoot::kLevels);
    h.frames(1);
}

// Gives doubles for an exact comparison with make_pair; that works because the expected places are
// whole numbers, which a double holds exactly.
std::pair<double, double> position(rt::DisplayObject* piece) {
    return {piece->x, piece->y};
}

TEST(Flow, LaunchShowsTheTitleWithBothHeroinesParked) {
    GameHarness h;
    h.frames(5);
    EXPECT_EQ(h.screen(), 1);
    EXPECT_FALSE(h.root().isPlaying());
    // Parked means off to the right: 1450 and 2350 both exceed the stage's width of 1152.
    EXPECT_EQ(position(h.find("char1")), std::make_pair(1450.0, -1263.0));
    EXPECT_EQ(position(h.find("char2")), std::make_pair(2350.0, -1092.0));
    EXPECT_TRUE(h.root().hasWritePermissions);
    EXPECT_NE(h.find("btnPlay"), nullptr);
}

TEST(Flow, PlayShowsTheLevelSelectionAtTheNextFrameEvenWhenTappedTwice) {
    GameHarness h;
    auto point = h.pointOn("btnPlay");
    ASSERT_TRUE(point);
    auto [x, y] = *point;
    rt::Stage& stage = h.stage();
    // Both taps are queued before a frame runs, so the second is delivered in the same frame,
    // after the first has already asked for the next screen. It must not move the game on any
    // further.
    for (int tap = 0; tap < 2; ++tap) {
        stage.queue().post([&stage, x = x, y = y] {
            stage.pointerMove(x, y);
            stage.pointerDown(x, y, 0);
            stage.pointerUp(x, y, 50);
        });
    }
    h.frames(1);
    EXPECT_EQ(h.screen(), 2);
    h.frames(10);
    EXPECT_EQ(h.screen(), 2);
    EXPECT_FALSE(h.root().isPlaying());
    EXPECT_EQ(h.find("btnPlay"), nullptr);
}

struct LevelsFixture : ::testing::Test {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so each test can rely on
    // starting at the level selection.
    void SetUp() override {
        ASSERT_TRUE(h.tap("btnPlay"));
        ASSERT_EQ(h.screen(), 2);
    }
    GameHarness h;
};

// Frame 1 of a level button means locked and frame 2 unlocked. tap still returns true, because the
// button is there to be hit; the proof is the screen staying at 2.
TEST_F(LevelsFixture, LockedLevelsAreInertAtTheFirstVisit) {
    EXPECT_EQ(h.clip("mLvl")->currentFrame(), 1);
    EXPECT_EQ(h.clip("dLvl")->currentFrame(), 1);
    EXPECT_TRUE(h.tap("mLvl"));
    EXPECT_TRUE(h.tap("dLvl"));
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(position(h.find("char1")), std::make_pair(1450.0, -1263.0));
}

// Entering a level is enough for the next unlock, since backToLevels leaves it with nothing done.
// char1 stands on the stage for screens 3 and 4 and goes back to her parking place when screen 5
// brings in char2.
TEST_F(LevelsFixture, EnteringTheSpaUnlocksMakeupAndMakeupUnlocksDressUp) {
    ASSERT_TRUE(h.tap("sLvl"));
    EXPECT_EQ(h.screen(), 3);
    EXPECT_EQ(position(h.find("char1")), std::make_pair(-23.0, 0.0));
    EXPECT_EQ(position(h.find("char2")), std::make_pair(2350.0, -1092.0));
    EXPECT_EQ(h.find("mLvl"), nullptr) << "level buttons show on the level selection only";

    backToLevels(h);
    EXPECT_EQ(h.clip("mLvl")->currentFrame(), 2);
    EXPECT_EQ(h.clip("dLvl")->currentFrame(), 1);
    ASSERT_TRUE(h.tap("dLvl"));
    EXPECT_EQ(h.screen(), 2) << "dress-up stays locked until makeup was entered";

    ASSERT_TRUE(h.tap("mLvl"));
    EXPECT_EQ(h.screen(), 4);
    EXPECT_EQ(position(h.find("char1")), std::make_pair(-23.0, 0.0));

    backToLevels(h);
    EXPECT_EQ(h.clip("dLvl")->currentFrame(), 2);
    ASSERT_TRUE(h.tap("dLvl"));
    EXPECT_EQ(h.screen(), 5);
    EXPECT_EQ(position(h.find("char1")), std::make_pair(1450.0, -1263.0));
    EXPECT_EQ(position(h.find("char2")), std::make_pair(100.0, 263.0));
}

TEST_F(LevelsFixture, TheFinalScreenIsReachableBeforeAnyLevelWithDefaultLooks) {
    ASSERT_TRUE(h.tap("doneI"));
    EXPECT_EQ(h.screen(), 6);
    EXPECT_EQ(position(h.find("char2")), std::make_pair(123.0, 230.0));
    EXPECT_EQ(position(h.find("char1")), std::make_pair(1450.0, -1263.0));
    for (const char* layer : kMakeupLayers) {
        EXPECT_EQ(h.clip(std::string("char2.face.") + layer)->currentFrame(), 1) << layer;
    }
    for (const char* layer : {"lantic", "bluza", "fusta", "rochie"}) {
        EXPECT_EQ(h.clip(std::string("char2.") + layer)->currentFrame(), 1) << layer;
    }
}

TEST_F(LevelsFixture, TheSpaResetsOnlyChar1sMakeupAndHairComesBackOnTheLevelSelection) {
    // Frame 5 is a mark unlike the default frame 1, so a reset layer and an untouched one can be
    // told apart.
    for (const char* layer : kMakeupLayers) {
        h.clip(std::string("char1.") + layer)->gotoAndStop(5);
        h.clip(std::string("char2.face.") + layer)->gotoAndStop(5);
    }
    ASSERT_TRUE(h.tap("sLvl"));
    for (const char* layer : kMakeupLayers) {
        EXPECT_EQ(h.clip(std::string("char1.") + layer)->currentFrame(), 1) << layer;
        EXPECT_EQ(h.clip(std::string("char2.face.") + layer)->currentFrame(), 5) << layer;
    }
    h.find("char1.par")->visible = false;  // as the spa's cap does
    backToLevels(h);
    EXPECT_TRUE(h.find("char1.par")->visible);
    ASSERT_TRUE(h.tap("doneI"));
    EXPECT_EQ(h.clip("char2.face.ruj")->currentFrame(), 5);
}

TEST_F(LevelsFixture, ReplayKeepsUnlocksLooksAndSound) {
    ASSERT_TRUE(h.tap("sLvl"));
    backToLevels(h);
    ASSERT_TRUE(h.tap("mLvl"));
    // Three different frames, so a look that ended up on the wrong piece would show.
    h.clip("char2.face.gene")->gotoAndStop(7);
    h.clip("char2.rochie")->gotoAndStop(4);
    h.clip("char1.ruj")->gotoAndStop(3);
    backToLevels(h);
    ASSERT_TRUE(h.press("snd_mc.snd1_mc"));
    ASSERT_EQ(h.clip("snd_mc")->currentFrame(), 2);

    ASSERT_TRUE(h.tap("doneI"));
    ASSERT_TRUE(h.tap("replayBut"));
    EXPECT_EQ(h.screen(), 2);
    EXPECT_EQ(h.clip("mLvl")->currentFrame(), 2);
    // Unlocked because makeup was entered above, though dress-up itself has not been opened yet.
    EXPECT_EQ(h.clip("dLvl")->currentFrame(), 2);
    EXPECT_EQ(h.clip("char2.face.gene")->currentFrame(), 7);
    EXPECT_EQ(h.clip("char2.rochie")->currentFrame(), 4);
    EXPECT_EQ(h.clip("char1.ruj")->currentFrame(), 3);
    EXPECT_EQ(h.clip("snd_mc")->currentFrame(), 2);
    ASSERT_TRUE(h.tap("dLvl"));
    EXPECT_EQ(h.screen(), 5);
}

TEST_F(LevelsFixture, RepeatedVisitsNeverDoubleAHandlerNorRunTheStartUpAgain) {
    // Each round comes back to the level selection twice, so with the first visit it is entered
    // seven times by the end; handlers added anew at each entry would have piled up.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(h.tap("sLvl"));
        backToLevels(h);
        ASSERT_TRUE(h.tap("doneI"));
        ASSERT_TRUE(h.tap("replayBut"));
    }
    // A doubled handler would run the unlock again from the makeup screen,
    // where the level buttons are not on the stage.
    ASSERT_TRUE(h.tap("mLvl"));
    EXPECT_EQ(h.screen(), 4);
    backToLevels(h);
    EXPECT_EQ(h.clip("dLvl")->currentFrame(), 2);

    const auto& calls = h.ads.calls();
    // Both counts are exactly the one call of the start-up; running it again would raise them.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showBanner Smart Center Top"), 1);
    EXPECT_EQ(h.audio.playsOf("bg"), 1);
    EXPECT_NE(h.screen(), 1);
}

}  // namespace
