/*
 * Tests how a clip's timeline places, moves and removes its children as the playhead jumps between
 * frames. The kScreens library is parsed into symbols, the fixture puts one on a stage as root,
 * and the tests drive it with gotoAndStop() and stage.frame(). Object identity is checked through
 * weak references: a child lives as long as its name stays placed without a gap, and a gap
 * destroys it unless it is marked "keep". Values set by code survive until the authored value
 * itself changes.
 */
#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/runtime/library_fixture.h"

namespace rt {
namespace {

using rt::testing::FakeRasterizer;
using rt::testing::parseLibrary;

// Root frames: 1 title, 2 levels, 3 elsewhere, 4 levels again (new span).
const char* kScreens = R"({
  "symbols": {
    "Button": { "frames": 2 },
    "Spinner": { "frames": 6, "autoplay": true },
    "Screens": { "frames": 6, "layers": [
      { "name": "screen", "keyframes": [
        { "frame": 1, "children": [ { "name": "btn", "symbol": "Button", "x": 10, "y": 20 } ] },
        { "frame": 2, "children": [ { "name": "btn", "symbol": "Button", "x": 10, "y": 20 } ] },
        { "frame": 3, "children": [ { "name": "btn", "symbol": "Button", "x": 99, "y": 20 } ] },
        { "frame": 4, "children": [] },
        { "frame": 5, "children": [ { "name": "btn", "symbol": "Button", "x": 10, "y": 20 } ] }
      ] },
      { "name": "whole run", "keyframes": [
        { "frame": 1, "children": [] },
        { "frame": 2, "children": [ { "name": "lvl", "symbol": "Button", "x": 300, "keep": true,
                                      "visible": false, "input": false, "scaleX": 2, "alpha": 0.5 } ] },
        { "frame": 3, "children": [] },
        { "frame": 5, "children": [ { "name": "lvl", "symbol": "Button", "x": 300, "keep": true } ] },
        { "frame": 6, "children": [ { "name": "spin", "symbol": "Spinner", "frame": 3 } ] }
      ] }
    ] },
    "Slide": { "frames": 5, "layers": [ { "name": "l", "keyframes": [
      { "frame": 1, "tween": true, "children": [ { "name": "p", "symbol": "Button", "x": 0, "y": 7, "alpha": 0 } ] },
      { "frame": 5, "children": [ { "name": "p", "symbol": "Button", "x": 100, "y": 7, "alpha": 1 } ] }
    ] } ] }
  }
})";

// Member order matters: the library is parsed with the rasterizer, and the stage takes a clip made
// by the library. Destruction runs in reverse, so the stage and its root go before the library and
// the rasterizer.
class TimelineChildren : public ::testing::Test {
protected:
    FakeRasterizer raster;
    std::unique_ptr<Library> lib = parseLibrary(kScreens, raster);
    Stage stage{1152, 648};
    Clip* root = nullptr;

    void SetUp() override {
        auto r = lib->instantiate("Screens");
        // The raw pointer is taken before the move, since r is empty once the stage owns the clip.
        root = r.get();
        stage.setRoot(std::move(r));
    }
    // Null means either that no child has this name now or that the child is not a Clip. Look the
    // child up again after a frame change, because the object behind a name may be another one.
    Clip* kid(const std::string& name) { return dynamic_cast<Clip*>(root->child(name)); }
};

TEST_F(TimelineChildren, SpanAcrossKeyframesKeepsTheObjectAndWhatCodeSet) {
    Clip* btn = kid("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->x, 10);
    auto ref = btn->weak();
    btn->y = 555;
    // A frame and a handler are set as well, so the test covers more than plain properties: a
    // rebuilt button would have neither.
    btn->gotoAndStop(2);
    btn->addHandler(InputKind::Tap, {"h", [](InputEvent&) {}});
    root->gotoAndStop(2);
    // Keyframe 3 authors x as 99 instead of 10, so x is written. Its y is 20 as before, so the 555
    // from code stays.
    root->gotoAndStop(3);  // the authored x changes here, y does not
    ASSERT_EQ(kid("btn"), ref.get());
    EXPECT_EQ(btn->x, 99);
    EXPECT_EQ(btn->y, 555);
    EXPECT_EQ(btn->currentFrame(), 2);
    EXPECT_TRUE(btn->hasHandler(InputKind::Tap, "h"));
}

TEST_F(TimelineChildren, SpanThatEndsAndBeginsAgainIsANewObjectInItsPlacedState) {
    // Only a weak reference is kept, so the test itself does not hold the button alive.
    auto old = kid("btn")->weak();
    old->y = 555;
    root->gotoAndStop(4);
    EXPECT_EQ(kid("btn"), nullptr);
    EXPECT_FALSE(old) << "removed outside any dispatch: destroyed at once";
    root->gotoAndStop(5);
    ASSERT_NE(kid("btn"), nullptr);
    // The new button has the authored 20, not the 555 that was set on the old one.
    EXPECT_EQ(kid("btn")->y, 20);
    // Jumping straight into another span also makes a new object.
    auto fifth = kid("btn")->weak();
    // Frames 5 and 1 place the same symbol at the same spot, but the empty keyframe 4 lies between
    // their spans. Equal placement does not make it the same object.
    root->gotoAndStop(1);
    EXPECT_FALSE(fifth);
}

TEST_F(TimelineChildren, KeptChildIsSetAsideAndComesBackUnchanged) {
    EXPECT_EQ(kid("lvl"), nullptr);
    root->gotoAndStop(2);
    Clip* lvl = kid("lvl");
    ASSERT_NE(lvl, nullptr);
    // Placed state on first creation.
    EXPECT_EQ(lvl->x, 300);
    EXPECT_EQ(lvl->scaleX, 2);
    EXPECT_EQ(lvl->alpha, 0.5);
    EXPECT_FALSE(lvl->visible);
    EXPECT_FALSE(lvl->takesInput);
    // The plain lvl pointer is used again after the child has left the stage. The weak reference
    // proves first that the object still exists.
    auto ref = lvl->weak();
    lvl->gotoAndStop(2);
    lvl->visible = true;
    lvl->x = 42;
    lvl->addHandler(InputKind::Tap, {"lssFN", [](InputEvent&) {}});
    root->gotoAndStop(3);
    EXPECT_EQ(kid("lvl"), nullptr);
    ASSERT_TRUE(ref) << "set aside, not destroyed";
    EXPECT_EQ(ref->parent(), nullptr);
    // Frames pass while the child is detached, so its survival does not depend on coming back
    // within the same frame.
    for (int i = 0; i < 3; ++i) stage.frame();
    root->gotoAndStop(2);
    ASSERT_EQ(kid("lvl"), ref.get());
    EXPECT_EQ(lvl->currentFrame(), 2);
    EXPECT_TRUE(lvl->visible);
    // Coming back does not apply the placement again: x would be 300 and visible false if it did.
    EXPECT_EQ(lvl->x, 42);
    EXPECT_TRUE(lvl->hasHandler(InputKind::Tap, "lssFN"));
    // Another keyframe placing it again gets the same object too.
    root->gotoAndStop(3);
    // Keyframe 5 authors fewer properties for "lvl" than keyframe 2, yet the match still finds the
    // kept object.
    root->gotoAndStop(5);
    EXPECT_EQ(kid("lvl"), ref.get());
}

TEST_F(TimelineChildren, PlacedChildStartsOnItsFrameAndAutoplaySymbolsPlay) {
    root->gotoAndStop(6);
    Clip* spin = kid("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->currentFrame(), 3);
    EXPECT_TRUE(spin->isPlaying());
    // The root is stopped on frame 6, yet the spinner moves from 3 to 4. Stopping a parent does
    // not stop its children.
    stage.frame();
    EXPECT_EQ(spin->currentFrame(), 4);
    root->gotoAndStop(2);
    EXPECT_FALSE(kid("btn")->isPlaying()) << "Button rests on its frame";
}

TEST_F(TimelineChildren, LayersStackBottomToTop) {
    // On frame 5 each layer places one child, so the list order shows the layer order: the layer
    // listed first in the library is at index 0, the bottom.
    root->gotoAndStop(5);
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->children()[0]->name(), "btn");
    EXPECT_EQ(root->children()[1]->name(), "lvl");
}

TEST_F(TimelineChildren, TweenedKeyframesMoveLinearlyAndLandOnTheNextKeyframe) {
    auto slide = lib->instantiate("Slide");
    Clip* s = slide.get();
    stage.setRoot(std::move(slide));
    DisplayObject* p = s->child("p");
    auto ref = p->weak();
    p->y = 1000;  // not animated by the tween: stays as code set it
    // Four steps lead from keyframe 1 to 5, so x is 100 * (f - 1) / 4, for example 25 on frame 2.
    // These quarters are exact in binary, which is why the test can compare with EXPECT_EQ.
    const double xs[] = {0, 25, 50, 75, 100};
    const double alphas[] = {0, 0.25, 0.5, 0.75, 1};
    for (int f = 1; f <= 5; ++f) {
        s->gotoAndStop(f);
        // Both keyframes place "p" without a gap, so the tween moves one object, and p stays valid
        // through the loop.
        ASSERT_EQ(s->child("p"), ref.get());
        EXPECT_EQ(p->x, xs[f - 1]) << "frame " << f;
        EXPECT_EQ(p->alpha, alphas[f - 1]) << "frame " << f;
        EXPECT_EQ(p->y, 1000);
    }
}

}  // namespace
}  // namespace rt
