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
    void enterFrame(int frame);
    void updateTimelineChildren(int frame);
    void runScript(int frame);
    void requestGoto(int frame, bool play);

    const Symbol* symbol_ = nullptr;
    Library* library_ = nullptr;
    int frames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = false;
    bool inScript_ = false;
    struct QueuedGoto { std::optional<int> frame; bool play; };
    std::optional<QueuedGoto> queued_;
    std::map<int, std::vector<std::function<void()>>> codeScripts_;
    std::map<std::string, std::function<void()>> operations_;
    // Which timeline span each timeline child belongs to: (layer, first keyframe).
    struct SpanChild { int layer; int spanStart; DisplayObject* object; };
    std::vector<SpanChild> timelineChildren_;
    // Whole-run children set aside while their span is not on the timeline.
    std::map<std::string, std::unique_ptr<DisplayObject>> keptAside_;
};

}  // namespace rt
