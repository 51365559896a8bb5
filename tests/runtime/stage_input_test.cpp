/*
 * Drives a stage with pointer calls and checks which pieces hear of them, in what order and with
 * which target. A scene parsed from JSON is put on a real Stage, with a fake rasterizer supplying
 * bitmaps of known shape. Handlers on the pieces write lines to a log, and tests compare it with
 * the lines they expect. Further tests change the tree, the handlers or the drag while input is
 * under way, to check that nothing is destroyed or skipped too early.
 */
#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "tests/runtime/library_fixture.h"

namespace rt {
namespace {

using rt::testing::ArtDir;
using rt::testing::FakeRasterizer;
using rt::testing::parseLibrary;
using Log = std::vector<std::string>;

// Stage layout (stage px): panel at (100,100) holds boxes a [100,120) and
// b [150,170); a cursor box over a that takes no input; a ring at (400,100)
// with a transparent hole [410,420); a text label at (600,100); a hidden box
// at (700,100). Root frame 2 shows none of them.
const char* kScene = R"({
  "symbols": {
    "Box": { "art": [ { "svg": "art/box.svg" } ] },
    "Ring": { "art": [ { "svg": "art/ring.svg" } ] },
    "Label": { "art": [ { "text": "Hi", "size": 20, "color": "#112233" } ] },
    "Panel": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1, "children": [
        { "name": "a", "symbol": "Box" }, { "name": "b", "symbol": "Box", "x": 50 } ] } ] } ] },
    "Root": { "frames": 2, "layers": [ { "name": "l", "keyframes": [
      { "frame": 1, "children": [
        { "name": "panel", "symbol": "Panel", "x": 100, "y": 100 },
        { "name": "ring", "symbol": "Ring", "x": 400, "y": 100 },
        { "name": "label", "symbol": "Label", "x": 600, "y": 100 },
        { "name": "hidden", "symbol": "Box", "x": 700, "y": 100, "visible": false },
        { "name": "cursor", "symbol": "Box", "x": 100, "y": 100, "input": false } ] },
      { "frame": 2, "children": [] } ] } ] }
  }
})";

Bitmap box() {
    return Bitmap(20, 20, 0x00FF00FFu);
}
Bitmap ring() {
    Bitmap bm(30, 30, 0x0000FFFFu);
    for (int y = 10; y < 20; ++y) {
        // Clears just the alpha byte in columns and rows 10 to 19, leaving the blue in place. A
        // hit test that looked at colour instead of alpha would still find ink there.
        for (int x = 10; x < 20; ++x) bm.row(y)[x * 4 + 3] = 0;
    }
    return bm;
}

const char* kindName(InputKind k) {
    switch (k) {
        case InputKind::Tap:
            return "tap";
        case InputKind::Press:
            return "press";
        case InputKind::RollOver:
            return "over";
        case InputKind::RollOut:
            return "out";
        case InputKind::Swipe:
            return "swipe";
    }
    // The switch has no default, so a compiler can warn when a new kind is not named; this return
    // covers a value outside the enum.
    return "?";
}

// Holds the parsed scene, the stage that shows it and the log that handlers write to. The stage is
// declared after the library and the rasterizer, so its tree is torn down while both still exist.
class StageInput : public ::testing::Test {
protected:
    ArtDir dir{{"art/box.svg", "art/ring.svg"}};
    FakeRasterizer raster;
    std::unique_ptr<Library> lib;
    Stage stage{1152, 648};
    // Not owning: the stage owns the clip.
    Clip* root = nullptr;
    Log log;

    void SetUp() override {
        // The bitmaps must be in place before the rasterizer is handed to the library.
        raster.svgs["box.svg"] = box();
        raster.svgs["ring.svg"] = ring();
        lib = parseLibrary(kScene, raster, dir.path());
        auto r = lib->instantiate("Root");
        r->setName("root");
        // The raw pointer is taken first, because r is empty once it has been moved into the
        // stage.
        root = r.get();
        stage.setRoot(std::move(r));
    }
    // Looked up by name on each call, so it gives what the tree holds now. On frame 2 there is no
    // panel: this returns null, and a() and b() must not be called.
    DisplayObject* panel() { return root->child("panel"); }
    DisplayObject* a() { return panel()->child("a"); }
    DisplayObject* b() { return panel()->child("b"); }

    // Logs "kind name target>current" for every input on the piece.
    void record(DisplayObject* piece, std::initializer_list<InputKind> kinds) {
        for (InputKind k : kinds) {
            piece->addHandler(
                k, {"rec", [this, k](InputEvent& e) {
                        std::string s = std::string(kindName(k)) + " " + e.currentTarget->name();
                        // Rolls are sent to a piece for itself, so logging the current target is
                        // enough. The other kinds pass up through containers, and the target shows
                        // where they began.
                        if (k == InputKind::Tap || k == InputKind::Press || k == InputKind::Swipe) {
                            s += " t=" + e.target->name();
                        }
                        if (k == InputKind::Swipe) {
                            s += " " + std::to_string(e.offsetX) + "," + std::to_string(e.offsetY);
                        }
                        log.push_back(s);
                    }});
        }
    }
    void recordRolls() {
        // An initializer list needs a single element type, hence the cast of root from Clip.
        for (DisplayObject* p : {a(), b(), panel(), static_cast<DisplayObject*>(root)}) {
            record(p, {InputKind::RollOver, InputKind::RollOut});
        }
    }
    void tap(double x, double y) { tapFrom(x, y, x, y); }
    // The press is at time 0, so ms is how long the pointer was down. The move before the release
    // lets the stage see the pointer travel, as with a real one.
    void tapFrom(double x0, double y0, double x1, double y1, double ms = 100) {
        stage.pointerDown(x0, y0, 0);
        stage.pointerMove(x1, y1);
        stage.pointerUp(x1, y1, ms);
    }
};

TEST_F(StageInput, HitTestFollowsInkAndSkipsHiddenAndInertPieces) {
    // The ring is at (400,100), so this is its own (2,2), which is ink. The next point is its
    // (15,15), in the middle of the hole.
    EXPECT_EQ(stage.pieceAt(402, 102), root->child("ring"));
    EXPECT_EQ(stage.pieceAt(415, 115), nullptr) << "the ring's hole is transparent";
    EXPECT_EQ(stage.pieceAt(619, 119), root->child("label")) << "text: its whole box";
    EXPECT_EQ(stage.pieceAt(705, 105), nullptr) << "hidden";
    EXPECT_EQ(stage.pieceAt(105, 105), a()) << "the cursor on top takes no input";
    EXPECT_EQ(stage.pieceAt(130, 105), nullptr) << "between the boxes: the panel has no art";
    // Switching off input on a container shuts out its contents too. The cursor is different: it
    // lies beside the panel, so a hit passes through it to what is below.
    panel()->takesInput = false;
    EXPECT_EQ(stage.pieceAt(105, 105), nullptr) << "nothing inside an inert piece";
    panel()->takesInput = true;
    panel()->visible = false;
    EXPECT_EQ(stage.pieceAt(105, 105), nullptr) << "nothing inside a hidden piece";
    panel()->visible = true;
    panel()->scaleX = 2;  // b now covers [200,240)
    // With the panel at 100 and scaled by 2, b starts at 100 + 2 * 50 = 200 and is 40 wide.
    // Unscaled it would end at 170 and this point would miss.
    EXPECT_EQ(stage.pieceAt(235, 105), b());
}

TEST_F(StageInput, TapPassesUpFromTheTargetWithEachCurrentTarget) {
    for (DisplayObject* p : {a(), panel(), static_cast<DisplayObject*>(root)}) {
        record(p, {InputKind::Tap, InputKind::Press});
    }
    tap(105, 105);
    // The press has gone all the way up before the release sends the tap. The target stays a
    // throughout while the current target changes.
    EXPECT_EQ(log, (Log{"press a t=a", "press panel t=a", "press root t=a", "tap a t=a",
                        "tap panel t=a", "tap root t=a"}));
}

TEST_F(StageInput, TapTargetIsTheCommonContainerOfPressAndRelease) {
    for (DisplayObject* p : {a(), b(), panel(), static_cast<DisplayObject*>(root)}) {
        record(p, {InputKind::Tap});
    }
    // Press and release have panel and root in common, and panel is the deeper. Neither box hears
    // of it, as neither was both pressed and released.
    tapFrom(105, 105, 155, 105);  // a to b: the panel
    EXPECT_EQ(log, (Log{"tap panel t=panel", "tap root t=panel"}));
    log.clear();
    tapFrom(105, 105, 300, 300);  // a to nothing
    // The root listens for taps, yet none arrives: sharing nothing deeper than the root does not
    // count as a tap.
    tapFrom(105, 105, 402, 102);  // a to ring: only the root is shared
    tap(415, 115);                // in the ring's hole
    tap(705, 105);                // on the hidden box
    EXPECT_EQ(log, Log{});
}

TEST_F(StageInput, SwipeGoesToThePieceUnderItsStartAndIsNotATap) {
    for (DisplayObject* p : {a(), panel()}) record(p, {InputKind::Tap, InputKind::Swipe});
    stage.setGestureMode(true);
    // 80 across and 5 down is logged as 1,0: the offset gives the main direction, not the
    // distance. The next one goes 85 up and 5 across and gives 0,-1, because y grows downwards.
    tapFrom(105, 105, 185, 110, 200);  // right
    tapFrom(105, 105, 110, 20, 200);   // up
    EXPECT_EQ(log, (Log{"swipe a t=a 1,0", "swipe panel t=a 1,0", "swipe a t=a 0,-1",
                        "swipe panel t=a 0,-1"}));
    log.clear();
    // 10 across and 3 down, with the release still on a, so the gesture falls back to a tap.
    tapFrom(105, 105, 115, 108, 200);  // too short: a tap
    EXPECT_EQ(log, (Log{"tap a t=a", "tap panel t=a"}));
    log.clear();
    stage.setGestureMode(false);
    // The release at x 185 is beyond b, which ends at 170. With gestures off it is judged as a tap
    // and has no piece to end on.
    tapFrom(105, 105, 185, 110, 200);  // no gestures: ends on nothing, no tap either
    EXPECT_EQ(log, Log{});
}

TEST_F(StageInput, RollOverAndOutGoToEachPieceEnteredOrLeft) {
    recordRolls();
    stage.pointerMove(105, 105);
    // Entering is reported from the outside in.
    EXPECT_EQ(log, (Log{"over root", "over panel", "over a"}));
    log.clear();
    stage.pointerMove(110, 110);  // moving within a: nothing
    stage.pointerMove(155, 105);
    // Panel and root contain both boxes, so they were neither left nor entered and stay quiet.
    EXPECT_EQ(log, (Log{"out a", "over b"}));
    log.clear();
    stage.pointerMove(130, 105);
    // Leaving is reported from the inside out. Panel is left as well, though the point is between
    // its boxes: a container counts as hovered through the art inside it.
    EXPECT_EQ(log, (Log{"out b", "out panel", "out root"}));
    log.clear();
    stage.pointerMove(105, 105);
    stage.pointerLeave();
    EXPECT_EQ(log, (Log{"over root", "over panel", "over a", "out a", "out panel", "out root"}));
}

TEST_F(StageInput, HoverIsReevaluatedEachFrameForMovedAndHiddenPieces) {
    recordRolls();
    stage.pointerMove(305, 105);
    EXPECT_EQ(log, Log{});
    // Panel is at 100, so a now covers 300 to 320 and the pointer rests at 305.
    a()->x = 200;  // a now lies under the still pointer
    // No pointer call is made after the move, so the roll can come from the frame alone.
    stage.frame();
    EXPECT_EQ(log, (Log{"over root", "over panel", "over a"}));
    log.clear();
    a()->visible = false;
    stage.frame();
    // Hiding a counts as leaving it, and its containers are left with it because nothing else lies
    // under the pointer.
    EXPECT_EQ(log, (Log{"out a", "out panel", "out root"}));
}

TEST_F(StageInput, NothingIsDestroyedWhileAHandlerRuns) {
    DisplayObject* tapped = a();
    // A weak reference, so the test can ask whether the piece still exists without keeping it
    // alive.
    auto ref = tapped->weak();
    bool aliveAfterGoto = false, detached = false, panelCalled = false;
    record(tapped, {InputKind::RollOut});
    tapped->addHandler(InputKind::Tap, {"leave", [&](InputEvent& e) {
                                            // Frame 2 has no children, so this removes the panel,
                                            // and a with it, while a's own handler is still
                                            // running.
                                            root->gotoAndStop(2);  // a's span ends
                                            aliveAfterGoto = static_cast<bool>(ref);
                                            // Still alive but already out of the tree: climbing
                                            // from it no longer leads to the stage's root.
                                            detached = e.target->root() != root;
                                        }});
    // The panel has been removed too by the time its turn comes, and it must still be called.
    panel()->addHandler(InputKind::Tap, {"p", [&](InputEvent&) { panelCalled = true; }});
    tap(105, 105);
    EXPECT_TRUE(aliveAfterGoto);
    EXPECT_TRUE(detached);
    EXPECT_TRUE(panelCalled) << "the path was fixed before the handlers ran";
    EXPECT_EQ(log, (Log{"out a"})) << "the removed hovered piece was left";
    EXPECT_FALSE(ref) << "destroyed once the dispatch ended";
    EXPECT_EQ(root->child("panel"), nullptr);
}

TEST_F(StageInput, HandlersAttachOnceAndRunOnASnapshot) {
    int first = 0, second = 0;
    DisplayObject* piece = a();
    Handler h{"h", [&](InputEvent&) {
                  // Removes itself and the handler after it in mid-dispatch. Removing a name that
                  // was never attached must do nothing.
                  ++first;
                  piece->removeHandler(InputKind::Tap, "h");
                  piece->removeHandler(InputKind::Tap, "h2");
                  piece->removeHandler(InputKind::Tap, "never attached");
              }};
    piece->addHandler(InputKind::Tap, h);
    // Attaching the same handler to the same kind a second time adds nothing; otherwise the count
    // after one tap would be 2.
    piece->addHandler(InputKind::Tap, h);
    piece->addHandler(InputKind::Tap, {"h2", [&](InputEvent&) { ++second; }});
    tap(105, 105);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "detached during the dispatch, still called this once";
    tap(105, 105);
    // Still the two calls from the first tap: both removals took effect once that dispatch was
    // over.
    EXPECT_EQ(first + second, 2);
}

TEST_F(StageInput, DragKeepsTheOffsetInTheParentsCoordinates) {
    // Panel coordinates are now (stage - 100) / 2, which is where the local values noted below
    // come from.
    panel()->scaleX = panel()->scaleY = 2;
    DisplayObject* piece = a();
    stage.pointerDown(110, 110, 0);  // panel-local (5, 5)
    stage.startDrag(*piece);
    stage.pointerMove(210, 150);  // panel-local (55, 25)
    // The piece was at 0 and was grabbed 5 from its origin, so it goes to 55 - 5 = 50, and to 25 -
    // 5 = 20 down. The offset from the grab is kept in panel units, not stage pixels.
    EXPECT_EQ(piece->x, 50);
    EXPECT_EQ(piece->y, 20);
    // With true the grab offset is dropped and the piece's origin goes to the pointer itself, here
    // (55, 25).
    stage.startDrag(*piece, true);
    stage.pointerMove(210, 150);
    EXPECT_EQ(piece->x, 55);
    EXPECT_EQ(piece->y, 25);
    stage.stopDrag();
    stage.pointerMove(400, 400);
    EXPECT_EQ(piece->x, 55);
    stage.startDrag(*piece);
    // The piece is destroyed while it is being dragged, so the stage has to notice that by itself;
    // stopDrag is not called.
    root->gotoAndStop(2);
    EXPECT_EQ(stage.dragged(), nullptr) << "a destroyed piece ends the drag";
    // A further move must get through without touching the destroyed piece.
    stage.pointerMove(10, 10);
}

}  // namespace
}  // namespace rt
