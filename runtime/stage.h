#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/event_queue.h"
#include "runtime/gesture.h"
#include "runtime/timer.h"
#include "runtime/tween.h"

namespace rt {

// The stage: the root clip, the frame clock and pointer input.
//
// One frame (frame()), in this order:
//   1. deliver queued events (input, keys, lifecycle, ads, sound completions);
//   2. fire timers that are due;
//   3. advance every playing clip one frame, build entered frames' children,
//      run their frame scripts; then re-evaluate roll-over/roll-out;
//   4. step tweens;
//   5. the work step (the PNG encoder's slice);
//   then pieces retired during the frame are destroyed. Rendering is the
//   caller's, after frame().
// Pointer input in stage pixels. A tap is a press and release whose pieces
// share a container below the root, unless the stroke was a swipe.
class Stage {
public:
    static constexpr int kFps = 30;
    static constexpr double kFrameMs = 1000.0 / kFps;

    Stage(int width, int height);
    ~Stage();

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets the root; its frame-1 children exist and its frame-1 scripts run now.
    void setRoot(std::unique_ptr<Clip> root);
    Clip* root() const { return root_.get(); }

    void frame();
    long long frameCount() const { return frameCount_; }

    EventQueue& queue() { return queue_; }
    Tweens& tweens() { return tweens_; }
    TimerClock& timers() { return timers_; }
    void setWorkStep(std::function<void()> step) { workStep_ = std::move(step); }

    // Pointer input (also what the front end posts to queue()).
    void pointerMove(double x, double y);
    void pointerDown(double x, double y, double timeMs);
    void pointerUp(double x, double y, double timeMs);
    // The pointer left the window, or a finger lifted: leaves every piece.
    void pointerLeave();
    double pointerX() const { return pointerX_; }
    // Gesture mode: strokes are recognised as swipes, while single touches
    // still arrive as taps, presses and roll-overs. Off until set.
    void setGestureMode(bool on) { gestureMode_ = on; }
    bool gestureMode() const { return gestureMode_; }
    double pointerY() const { return pointerY_; }

    // The piece follows the pointer, keeping its offset from it (or centred on
    // it). Held weakly: a destroyed piece ends the drag.
    void startDrag(DisplayObject& piece, bool lockCenter = false);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.piece.get(); }

    // Hands a removed piece over for destruction once no dispatch is running,
    // so that nothing is destroyed while a handler that may touch it runs.
    void retire(std::unique_ptr<DisplayObject> piece);

    // Marks a dispatch (a handler, script or goto running) for its lifetime;
    // retired pieces are destroyed when the outermost one ends. A null stage
    // is allowed and does nothing.
    class DispatchScope {
    public:
        explicit DispatchScope(Stage* stage);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Stage* stage_;
    };

    // Innermost input-taking piece under a stage point, or nullptr.
    DisplayObject* pieceAt(double x, double y) const;
    // Re-evaluates what the pointer is over, sending roll-outs (innermost
    // first) and roll-overs (outermost first) up to the common ancestor.
    void updateHover();

private:
    void dispatchBubbling(InputKind kind, DisplayObject* target, int offsetX = 0, int offsetY = 0);
    void dispatchOne(InputKind kind, DisplayObject* piece);
    void flushRetired();
    void movePointer(double x, double y);
    void advanceClips();
    void updateHoverOnce();
    bool onStage(const DisplayObject* piece) const;

    int width_, height_;
    std::unique_ptr<Clip> root_;
    EventQueue queue_;
    Tweens tweens_;
    TimerClock timers_;
    std::function<void()> workStep_;
    long long frameCount_ = 0;

    double pointerX_ = -1, pointerY_ = -1;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool gestureMode_ = false;
    WeakRef<DisplayObject> pressTarget_;
    SwipeRecognizer swipe_;
    std::vector<WeakRef<DisplayObject>> hoverChain_;  // innermost first
    bool inHover_ = false, hoverAgain_ = false;
    struct Drag {
        WeakRef<DisplayObject> piece;
        double offsetX = 0, offsetY = 0;
    } drag_;

    int dispatchDepth_ = 0;
    std::vector<std::unique_ptr<DisplayObject>> retired_;
};

// Paces whole frames against real time: at most kMaxCatchUp frames per tick,
// the rest of a backlog dropped, never a playhead jumped.
class FramePacer {
public:
    static constexpr int kMaxCatchUp = 3;
    explicit FramePacer(double frameMs = Stage::kFrameMs) : frameMs_(frameMs) {}
    // Number of frames to run now, given the real time in ms.
    int framesDue(double nowMs);
    // Real time at which the next frame falls due.
    double nextDueMs() const { return nextMs_; }

private:
    double frameMs_;
    double nextMs_ = -1;
};

}  // namespace rt
