/*
 * Drives clips through their frames and checks which frame scripts run, in what order and how
 * often. A test instantiates a symbol from the small library in kTimeline or builds a Clip
 * directly, attaches logging scripts, then steps time with stage.frame(), or with advance() and
 * runPendingScripts(). Entering a frame builds its children, then runs its scripts, so most tests
 * compare the shared log with the exact sequence expected. Loggers must be attached before the
 * step whose scripts they are to record.
 */
#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/runtime/library_fixture.h"

namespace rt {
namespace {

using rt::testing::FakeRasterizer;
using rt::testing::logFrames;
using rt::testing::parseLibrary;
using Log = std::vector<std::string>;

// Rest5 has neither autoplay nor scripts, so it moves only when told to. Holder changes its
// children by keyframe: none on frame 1, kid on 2, other on 3.
const char* kTimeline = R"({
  "symbols": {
    "Loop3": { "frames": 3, "autoplay": true },
    "Rest5": { "frames": 5 },
    "One": { "frames": 1, "autoplay": true },
    "Ender": { "frames": 4, "scripts": { "1": ["stop"], "4": ["stop", "call ended"] } },
    "Caller": { "frames": 2, "scripts": { "1": ["call nobodyKnowsThis", "play"] } },
    "Holder": { "frames": 3, "layers": [ { "name": "a", "keyframes": [
        { "frame": 1, "children": [] },
        { "frame": 2, "children": [ { "name": "kid", "symbol": "Loop3" } ] },
        { "frame": 3, "children": [ { "name": "other", "symbol": "Rest5", "frame": 4 } ] }
    ] } ] }
  }
})";

// Members are initialised in declaration order, so raster has to stay above lib, whose initialiser
// uses it.
class ClipTimeline : public ::testing::Test {
protected:
    FakeRasterizer raster;
    std::unique_ptr<Library> lib = parseLibrary(kTimeline, raster);
    Stage stage{1152, 648};
    Log log;

    // The loggers go on before setRoot, which already runs the frame 1 scripts; attached later
    // they would miss "root:1". The raw pointer is taken before the move, and the returned
    // reference is good while the stage keeps this root.
    Clip& show(const std::string& symbol) {
        auto clip = lib->instantiate(symbol);
        logFrames(*clip, log, "root");
        Clip* raw = clip.get();
        stage.setRoot(std::move(clip));
        return *raw;
    }
};

TEST_F(ClipTimeline, PlayingClipEntersEveryFrameOncePerStageFrameAndLoops) {
    Clip& c = show("Loop3");
    EXPECT_EQ(log, (Log{"root:1"}));  // setRoot runs the frame-1 scripts
    // Four steps on a three-frame clip go 1 to 2, 3, 1, 2.
    for (int i = 0; i < 4; ++i) stage.frame();
    EXPECT_EQ(log, (Log{"root:1", "root:2", "root:3", "root:1", "root:2"}));
    EXPECT_EQ(c.currentFrame(), 2);
}

TEST_F(ClipTimeline, OneFrameClipRunsItsScriptOnceEvenWhilePlaying) {
    Clip& c = show("One");
    // With a single frame the playhead has nowhere else to go, so looping does not count as
    // entering frame 1 again.
    for (int i = 0; i < 3; ++i) stage.frame();
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(log, (Log{"root:1"}));
}

TEST_F(ClipTimeline, StoppedClipRestsAndGotoToShownFrameRerunsNothing) {
    Clip& c = show("Rest5");
    stage.frame();
    EXPECT_EQ(c.currentFrame(), 1);
    c.gotoAndStop(3);
    c.gotoAndStop(3);
    // Already on frame 3, so no script runs, but the clip is now playing: the next stage frame
    // enters 4.
    c.gotoAndPlay(3);
    EXPECT_EQ(log, (Log{"root:1", "root:3"}));
    stage.frame();
    EXPECT_EQ(log, (Log{"root:1", "root:3", "root:4"}));
}

TEST_F(ClipTimeline, FrameNumbersOutOfRangeClamp) {
    Clip& c = show("Rest5");
    // Pairs of requested and shown frame for a five-frame clip: below 1 gives 1, above 5 gives 5.
    const std::pair<int, int> cases[] = {{0, 1}, {-7, 1}, {3, 3}, {5, 5}, {6, 5}, {1000, 5}};
    for (auto [asked, shown] : cases) {
        c.gotoAndStop(asked);
        EXPECT_EQ(c.currentFrame(), shown) << "asked " << asked;
    }
}

TEST_F(ClipTimeline, OwnGotoFromScriptIsQueuedUntilTheScriptEndsLastWins) {
    Clip& c = show("Rest5");
    // Frame 2 now has two scripts, the logger from show() and this one, and they run in the order
    // they were added.
    c.addFrameScript(2, [&] {
        c.gotoAndStop(4);
        log.push_back("still on " + std::to_string(c.currentFrame()));
        c.gotoAndPlay(3);  // the last request wins
        log.push_back("end of 2");
    });
    // Called from outside a script, so it acts at once and runs frame 2's scripts before it
    // returns. The request for 4 is dropped without entering that frame, hence no "root:4".
    c.gotoAndStop(2);
    EXPECT_EQ(log, (Log{"root:1", "root:2", "still on 2", "end of 2", "root:3"}));
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_TRUE(c.isPlaying());
}

TEST_F(ClipTimeline, StopFromOwnScriptHoldsAtOnceAndOperationSeesItStopped) {
    Clip& root = show("Rest5");
    auto ender = lib->instantiate("Ender");
    Clip* e = ender.get();
    root.addChild(std::move(ender));
    root.runPendingScripts();  // Ender's frame-1 "stop"
    bool stoppedWhenCalled = false;
    int frameWhenCalled = 0;
    // The operation is set on the root but called by Ender's script, so the call finds it on an
    // ancestor of the calling clip.
    root.setOperation("ended", [&] {
        stoppedWhenCalled = !e->isPlaying();
        frameWhenCalled = e->currentFrame();
    });
    e->play();
    // Three steps take Ender from 1 to 4; the other two show that it stays there.
    for (int i = 0; i < 5; ++i) stage.frame();
    EXPECT_TRUE(stoppedWhenCalled);
    EXPECT_EQ(frameWhenCalled, 4);
    EXPECT_EQ(e->currentFrame(), 4);
    EXPECT_FALSE(e->isPlaying());
}

TEST_F(ClipTimeline, GotoOnAnotherClipIsImmediateWithChildrenAndScripts) {
    Clip& root = show("Rest5");
    auto holder = lib->instantiate("Holder");
    Clip* h = holder.get();
    root.addChild(std::move(holder));
    logFrames(*h, log, "holder");
    root.addFrameScript(2, [&] {
        // Only a clip's own goto waits for its script to end. This one targets another clip, so
        // "holder:2" is logged and kid exists before the root's script goes on.
        h->gotoAndStop(2);
        log.push_back(h->child("kid") ? "kid built" : "no kid");
        log.push_back("root script end");
    });
    root.gotoAndStop(2);
    // Holder never showed frame 1 to a script: it went to 2 before its turn.
    EXPECT_EQ(log, (Log{"root:1", "root:2", "holder:2", "kid built", "root script end"}));
}

TEST_F(ClipTimeline, ScriptsFindTheirChildrenAndNewChildrenStartOnTheirFrame) {
    auto holder = lib->instantiate("Holder");
    Clip* h = holder.get();
    std::string seen;
    // The lookup happens when the script runs, so it sees kid only if frame 2's children are built
    // before frame 2's scripts.
    h->addFrameScript(2, [&] { seen = h->child("kid") ? "kid" : "none"; });
    stage.setRoot(std::move(holder));
    h->play();
    stage.frame();  // enters 2, builds kid (autoplay) on its frame 1
    EXPECT_EQ(seen, "kid");
    auto* kid = dynamic_cast<Clip*>(h->child("kid"));
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->currentFrame(), 1);  // made this frame: not advanced yet
    EXPECT_TRUE(kid->isPlaying());
    // Holder is held on frame 2 because its next step would reach frame 3, whose keyframe lists
    // other instead of kid.
    h->stop();
    stage.frame();
    EXPECT_EQ(kid->currentFrame(), 2);
    h->gotoAndStop(3);  // "other" starts on its placed frame 4 and rests there
    auto* other = dynamic_cast<Clip*>(h->child("other"));
    ASSERT_NE(other, nullptr);
    stage.frame();
    EXPECT_EQ(other->currentFrame(), 4);
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(ClipTimeline, ScriptsRunParentFirstThenChildrenInOrder) {
    auto holder = lib->instantiate("Holder");
    Clip* h = holder.get();
    stage.setRoot(std::move(holder));
    for (const char* name : {"x", "y"}) {
        auto c = lib->instantiate("Loop3");
        c->setName(name);
        logFrames(*c, log, name);
        h->addChild(std::move(c));
    }
    // Attached after setRoot, so the root's frame 1 is never logged.
    logFrames(*h, log, "root");
    h->runPendingScripts();  // the children's frame-1 scripts
    // Drops the children's frame 1 entries, leaving only what the next stage frame adds.
    log.clear();
    h->play();
    stage.frame();
    // Frame 2 of Holder also makes "kid"; it has no logging scripts.
    EXPECT_EQ(log, (Log{"root:2", "x:2", "y:2"}));
}

TEST_F(ClipTimeline, LibraryScriptsPlayStopAndIgnoreUnknownOperations) {
    // Caller has no autoplay, so it can be playing only if the action after the unknown call was
    // still carried out.
    Clip& c = show("Caller");
    EXPECT_TRUE(c.isPlaying());  // "call nobodyKnowsThis" was ignored, "play" ran
    EXPECT_FALSE(c.callOperation("nobodyKnowsThis"));
    int calls = 0;
    c.setOperation("known", [&] { ++calls; });
    EXPECT_TRUE(c.callOperation("known"));
    EXPECT_EQ(calls, 1);
}

TEST_F(ClipTimeline, LongRunEntersEveryScriptedFrame) {
    // Like a rub target: played from frame 2, stopped by its own script on
    // the end frame; every frame on the way runs its script exactly once.
    Clip c(120);
    std::vector<int> entered;
    for (int f = 1; f <= 120; ++f) c.addFrameScript(f, [&entered, f] { entered.push_back(f); });
    // A second script on frame 101: the recorder added above runs first, so 101 is recorded before
    // the clip stops.
    c.addFrameScript(101, [&c] { c.stop(); });
    // Leaves frame 1 before its scripts had a turn, so the record starts at 2.
    c.gotoAndStop(2);
    c.play();
    // 99 steps reach frame 101; the remaining 51 would expose a clip that moved on after its stop.
    for (int i = 0; i < 150; ++i) {
        c.advance();
        c.runPendingScripts();
    }
    EXPECT_EQ(c.currentFrame(), 101);
    ASSERT_EQ(entered.size(), 100u);
    // Frame 2 is at index 0 and frame 101 at index 99, which makes the 100 entries asserted above.
    for (int f = 2; f <= 101; ++f) EXPECT_EQ(entered[f - 2], f);
}

}  // namespace
}  // namespace rt
