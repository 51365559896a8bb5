#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/symbol.h"

namespace rt {

class Library;

// A display object with a timeline: numbered frames from 1, a playhead, frame
// scripts, and the child instances its symbol's layers place on each frame.
//
// Rules (each has a test):
// - A playing clip advances exactly one frame per displayed frame and enters
//   every frame in turn; past the last frame it goes on from frame 1.
// - A frame script runs once per entry into its frame, also on a one-frame
//   clip; going to the frame already shown runs nothing again.
// - Frame numbers out of range clamp to 1..frames().
// - A goto, play or stop a clip asks for from inside its own frame script is
//   done when the script ends, the last request winning; on any other clip it
//   is done at once (the entered frame's children built, then its scripts run).
// - Timeline children that persist across keyframes stay the same objects with
//   what code set on them; a child whose span ends and begins again is new.
//   The timeline still sets the properties that it animates (those whose
//   authored values differ between the frames shown).
// - A child placed with `keep` is set aside when its span ends, and the same
//   object comes back, unchanged, where it is placed again. The stage does
//   not advance it while it is set aside.
// - Removed children are handed to the stage (Stage::retire) and destroyed
//   when no dispatch runs; destroyed at once when the tree has no stage.
// - A playing one-frame clip stays on its frame and runs nothing again.
// - play()/stop() set isPlaying() at once, also from the clip's own script;
//   only the frame change of a goto is deferred until the script ends.
class Clip : public DisplayObject {
public:
    // A clip made from code with the given number of frames and no timeline.
    explicit Clip(int frames = 1);
    // An instance of a library symbol, on frame 1, children of frame 1 built.
    // Scripts of frame 1 are pending: the stage or the next goto runs them.
    Clip(const Symbol& symbol, Library& library);
    ~Clip() override;

    int currentFrame() const { return currentFrame_; }
    int frames() const { return frames_; }
    bool isPlaying() const { return playing_; }
    const Symbol* symbol() const { return symbol_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    // Script written in code for a frame; runs after the library's actions.
    void addFrameScript(int frame, std::function<void()> script);

    // Named operations that frame scripts anywhere in the tree call on the
    // tree's root. Returns false when the name is unknown.
    void setOperation(const std::string& name, std::function<void()> op);
    bool callOperation(const std::string& name);

    void forEachArt(const std::function<void(const ArtItem&)>& fn) const override;

    // Frame clock, called by the stage on every clip of the tree (phase 1):
    // advance the playhead of a playing clip and rebuild its children.
    void advance();
    // Phase 2: run the scripts of frames entered since the last call, this
    // clip first, then its children in order.
    void runPendingScripts();

private:
    // Moves the playhead (clamped) and rebuilds the children; marks the
    // frame's scripts pending when the frame changes.
    void enterFrame(int frame);
    void updateTimelineChildren(int frame);
    void runScript(int frame);
    // A goto (frame set) or a play/stop; queued while this clip's script runs.
    void request(std::optional<int> frame, bool play);
    void runOwnPendingScripts();
    int clampFrame(int frame) const;

    const Symbol* symbol_ = nullptr;
    Library* library_ = nullptr;
    int frames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = false;
    bool inScript_ = false;
    struct QueuedGoto {
        std::optional<int> frame;
        bool play;
    };
    std::optional<QueuedGoto> queued_;
    std::map<int, std::vector<std::function<void()>>> codeScripts_;
    std::map<std::string, std::function<void()>> operations_;
    // Which timeline span each timeline child belongs to: (layer, first
    // keyframe), with the authored values last applied to it, so that code
    // changes survive and the timeline drives only what it animates.
    struct SpanChild {
        int layer;
        int spanStart;
        DisplayObject* object;
        WeakRef<DisplayObject> ref;
        std::string name, symbol;
        bool keep = false;
        Placement shown;
    };
    std::vector<SpanChild> timelineChildren_;
    // Active keyframe index per layer (-1: none) at the last rebuild.
    std::vector<int> activeKeyframes_;
    bool built_ = false;
    // Whole-run children set aside while their span is not on the timeline.
    std::map<std::string, std::unique_ptr<DisplayObject>> keptAside_;
};

}  // namespace rt
