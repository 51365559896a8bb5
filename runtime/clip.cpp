/*
 * Plays a symbol's timeline: a clip holds a current frame, the child pieces that frame calls for
 * and the scripts tied to it. Entering a frame updates the children at once but only marks the
 * scripts as pending; runPendingScripts() runs them later, a parent's before its children's. Play,
 * stop and goto calls made inside a script are merged into one queued request, applied once the
 * frame's scripts are done. A script may destroy its own clip, so a weak reference is checked
 * after scripts run and before members are touched again.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/library.h"
#include "runtime/stage.h"

namespace rt {
namespace {

// Position and looks are left out, so a piece that moves between keyframes still counts as the
// same one.
bool samePiece(const Placement& a, const Placement& b) {
    return a.name == b.name && a.symbol == b.symbol;
}

const Placement* findSame(const Keyframe& keyframe, const Placement& p) {
    for (const Placement& q : keyframe.children) {
        if (samePiece(p, q)) return &q;
    }
    return nullptr;
}

// The keyframe of a layer that shows on a frame: the last one starting at or
// before it, or -1.
int activeKeyframe(const Layer& layer, int frame) {
    // The last match in stored order wins, so keyframes must be stored by rising frame: with
    // starts at 1, 5 and 9, frame 7 gives index 1.
    int found = -1;
    for (std::size_t i = 0; i < layer.keyframes.size(); ++i) {
        if (layer.keyframes[i].frame <= frame) found = static_cast<int>(i);
    }
    return found;
}

void applyAll(DisplayObject& piece, const Placement& p) {
    piece.x = p.x;
    piece.y = p.y;
    piece.scaleX = p.scaleX;
    piece.scaleY = p.scaleY;
    piece.alpha = p.alpha;
    piece.visible = p.visible;
    piece.takesInput = p.takesInput;
}

// Sets only what the timeline changed between two authored states.
void applyChanges(DisplayObject& piece, const Placement& before, const Placement& now) {
    // Authored values are compared with each other, not with the piece: if code moved it from 10
    // to 50 and both states say 10, it stays at 50.
    if (before.x != now.x) piece.x = now.x;
    if (before.y != now.y) piece.y = now.y;
    if (before.scaleX != now.scaleX) piece.scaleX = now.scaleX;
    if (before.scaleY != now.scaleY) piece.scaleY = now.scaleY;
    if (before.alpha != now.alpha) piece.alpha = now.alpha;
    if (before.visible != now.visible) piece.visible = now.visible;
    if (before.takesInput != now.takesInput) piece.takesInput = now.takesInput;
}

double lerp(double a, double b, double t) {
    // From t = 1 on this is b itself, with no rounding error or overshoot.
    return t >= 1 ? b : a + (b - a) * t;
}

// One piece the frame calls for; object stays null until a present child is matched or a new one
// is added.
struct Wanted {
    int layer;
    int spanStart;
    const Placement* placement;
    Placement authored;  // the placement's values on this frame (tweened)
    DisplayObject* object = nullptr;
};

}  // namespace

// At least one frame, so that clampFrame() has a valid range.
Clip::Clip(int frames) : frames_(std::max(1, frames)) {}

Clip::Clip(const Symbol& symbol, Library& library)
    : symbol_(&symbol),
      library_(&library),
      frames_(std::max(1, symbol.frames)),
      playing_(symbol.autoplay),
      scriptPending_(true) {
    // Frame 1's children exist once construction ends, while its scripts wait for
    // runPendingScripts(), so addFrameScript() calls in a subclass constructor are still in time.
    updateTimelineChildren(1);
}

Clip::~Clip() {
    // Children before the kept-aside pieces and the scripts they may reference.
    children_.clear();
    keptAside_.clear();
}

int Clip::clampFrame(int frame) const {
    return std::clamp(frame, 1, frames_);
}

void Clip::play() {
    request(std::nullopt, true);
}
void Clip::stop() {
    request(std::nullopt, false);
}
void Clip::gotoAndStop(int frame) {
    request(frame, false);
}
void Clip::gotoAndPlay(int frame) {
    request(frame, true);
}

// Inside a script, requests merge: the last frame named and the last play state win, so
// gotoAndStop(3) followed by play() ends on frame 3, playing. Outside a script a goto takes effect
// at once and its scripts run before the call returns.
void Clip::request(std::optional<int> frame, bool play) {
    playing_ = play;
    if (inScript_) {
        if (!queued_) queued_ = QueuedGoto{std::nullopt, play};
        if (frame) queued_->frame = clampFrame(*frame);
        queued_->play = play;
        return;
    }
    if (!frame) return;
    Stage::DispatchScope scope(stage());
    auto self = weak();
    enterFrame(clampFrame(*frame));
    if (self) runPendingScripts();
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    codeScripts_[frame].push_back(std::move(script));
}

void Clip::setOperation(const std::string& name, std::function<void()> op) {
    operations_[name] = std::move(op);
}

bool Clip::callOperation(const std::string& name) {
    auto it = operations_.find(name);
    if (it == operations_.end() || !it->second) return false;
    auto op = it->second;  // the operation may replace itself
    op();
    return true;
}

void Clip::forEachArt(const std::function<void(const ArtItem&)>& fn) const {
    if (!symbol_) return;
    for (const ArtItem& item : symbol_->art) {
        if (item.firstFrame <= currentFrame_ && currentFrame_ <= item.lastFrame) fn(item);
    }
}

// Wraps from the last frame to frame 1. Scripts are only marked pending here, not run.
void Clip::advance() {
    if (!playing_ || frames_ <= 1) return;
    enterFrame(currentFrame_ >= frames_ ? 1 : currentFrame_ + 1);
}

void Clip::enterFrame(int frame) {
    frame = clampFrame(frame);
    // Going to the frame already shown rebuilds nothing and does not run its scripts again.
    if (frame == currentFrame_) return;
    currentFrame_ = frame;
    scriptPending_ = true;
    updateTimelineChildren(frame);
}

void Clip::runPendingScripts() {
    auto self = weak();
    runOwnPendingScripts();
    if (!self) return;
    // Scripts may add, remove or destroy children, which would upset a loop over children_, so the
    // loop walks a snapshot of weak references.
    std::vector<WeakRef<DisplayObject>> kids;
    kids.reserve(children_.size());
    for (const auto& c : children_) kids.push_back(c->weak());
    for (auto& kid : kids) {
        DisplayObject* piece = kid.get();
        // An earlier script may have destroyed this child or moved it to another parent.
        if (!piece || piece->parent() != this) continue;
        if (auto* clip = dynamic_cast<Clip*>(piece)) clip->runPendingScripts();
        if (!self) return;
    }
}

void Clip::runOwnPendingScripts() {
    auto self = weak();
    // A queued goto makes the new frame's scripts pending, so a chain is followed in this loop: if
    // frame 1 asks for 3 and 3 asks for 5, the scripts of 1, 3 and 5 run in turn.
    while (scriptPending_) {
        scriptPending_ = false;
        inScript_ = true;
        runScript(currentFrame_);
        // The clip is gone, so not even inScript_ may be reset.
        if (!self) return;
        inScript_ = false;
        if (!queued_) continue;
        QueuedGoto q = *queued_;
        queued_.reset();
        playing_ = q.play;
        if (q.frame) enterFrame(*q.frame);
    }
}

// The symbol's own scripts run before those added by code, so a stop() from code overrides an
// authored Play on the same frame.
void Clip::runScript(int frame) {
    auto self = weak();
    if (symbol_) {
        auto it = symbol_->scripts.find(frame);
        if (it != symbol_->scripts.end()) {
            for (const ScriptAction& action : it->second) {
                switch (action.kind) {
                    case ScriptAction::Kind::Stop:
                        stop();
                        break;
                    case ScriptAction::Kind::Play:
                        play();
                        break;
                    case ScriptAction::Kind::Call:
                        // Operations live on the root clip; a name it does not know is skipped
                        // silently.
                        if (auto* rootClip = dynamic_cast<Clip*>(root())) {
                            rootClip->callOperation(action.operation);
                        }
                        break;
                }
                if (!self) return;
            }
        }
    }
    auto it = codeScripts_.find(frame);
    if (it == codeScripts_.end()) return;
    const auto scripts = it->second;  // a script may add scripts
    for (const auto& script : scripts) {
        if (script) script();
        if (!self) return;
    }
}

// Brings the children in line with the frame. A piece whose span continues keeps its object, and
// with it whatever code changed on it; only pieces that begin or end are added or removed.
void Clip::updateTimelineChildren(int frame) {
    if (!symbol_) {
        built_ = true;
        return;
    }
    const auto& layers = symbol_->layers;
    // Fast path: same keyframes as last time and none of them tweens.
    std::vector<int> active(layers.size());
    bool tweening = false;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        active[l] = activeKeyframe(layers[l], frame);
        if (active[l] >= 0 && layers[l].keyframes[active[l]].tween) tweening = true;
    }
    if (built_ && !tweening && active == activeKeyframes_) return;
    built_ = true;
    activeKeyframes_ = active;

    std::vector<Wanted> wanted;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const int k = active[l];
        if (k < 0) continue;
        const auto& kfs = layers[l].keyframes;
        const Keyframe& kf = kfs[k];
        for (const Placement& p : kf.children) {
            // Walks back to where the piece's unbroken run of keyframes began. With keyframes at
            // 1, 5 and 9 that all hold it, frame 10 gives 1; if 5 lacks it, the result is 9, and a
            // jump from frame 1 to 10 gets a new span.
            int j = k;
            while (j > 0 && findSame(kfs[j - 1], p)) --j;
            Wanted w{static_cast<int>(l), kfs[j].frame, &p, p};
            // A tween needs the same piece on the next keyframe; without it the piece holds its
            // values.
            if (kf.tween && k + 1 < static_cast<int>(kfs.size())) {
                if (const Placement* q = findSame(kfs[k + 1], p)) {
                    // With keyframes at 1 and 5, frame 2 gives t = 0.25, so x going from 0 to 100
                    // is 25. Visibility and input are not blended and stay as on the starting
                    // keyframe.
                    const double t = double(frame - kf.frame) / double(kfs[k + 1].frame - kf.frame);
                    w.authored.x = lerp(p.x, q->x, t);
                    w.authored.y = lerp(p.y, q->y, t);
                    w.authored.scaleX = lerp(p.scaleX, q->scaleX, t);
                    w.authored.scaleY = lerp(p.scaleY, q->scaleY, t);
                    w.authored.alpha = lerp(p.alpha, q->alpha, t);
                }
            }
            wanted.push_back(std::move(w));
        }
    }

    auto isChild = [this](DisplayObject* object) {
        return std::any_of(children_.begin(), children_.end(),
                           [object](const auto& c) { return c.get() == object; });
    };
    auto matches = [](const SpanChild& sc, const Wanted& w) {
        return sc.layer == w.layer && sc.spanStart == w.spanStart && sc.name == w.placement->name &&
               sc.symbol == w.placement->symbol;
    };

    // 1. Children whose span ends leave the tree (kept ones are set aside).
    std::vector<SpanChild> staying;
    Stage* stg = stage();
    for (SpanChild& sc : timelineChildren_) {
        // The weak reference is tested first because object is a raw pointer that may outlive its
        // piece.
        if (!sc.ref || !isChild(sc.object)) continue;  // code took it away
        // Wanted entries already paired are passed over, so two identical placements on a layer
        // match two different children.
        auto w = std::find_if(wanted.begin(), wanted.end(),
                              [&](const Wanted& x) { return !x.object && matches(sc, x); });
        if (w != wanted.end()) {
            w->object = sc.object;
            applyChanges(*sc.object, sc.shown, w->authored);
            sc.shown = w->authored;
            staying.push_back(std::move(sc));
            continue;
        }
        std::unique_ptr<DisplayObject> gone = removeChild(sc.object);
        if (sc.keep) {
            keptAside_[sc.name] = std::move(gone);
        } else if (stg) {
            // Ownership passes to the stage instead of ending here: the piece can be the one whose
            // own code asked for this frame change.
            stg->retire(std::move(gone));
        }
        // Without a stage `gone` dies here.
    }
    timelineChildren_ = std::move(staying);

    // 2. Children whose span begins: kept ones come back, others are made.
    for (Wanted& w : wanted) {
        if (w.object) continue;
        const Placement& p = *w.placement;
        std::unique_ptr<DisplayObject> piece;
        if (p.keep) {
            auto it = keptAside_.find(p.name);
            if (it != keptAside_.end()) {
                auto* kept = dynamic_cast<Clip*>(it->second.get());
                // Pieces are set aside by name alone, so the symbol must be checked before one is
                // reused.
                if (kept && kept->symbol() && kept->symbol()->name == p.symbol) {
                    // A kept piece returns as it was: applyAll() is not run on it, so its position
                    // and looks are those it left with.
                    piece = std::move(it->second);
                    keptAside_.erase(it);
                }
            }
        }
        if (!piece) {
            std::unique_ptr<Clip> clip = library_->instantiate(p.symbol);
            // enterFrame() rather than a goto: the children are built for that frame while its
            // scripts stay pending.
            if (p.frame != 1) clip->enterFrame(p.frame);
            piece = std::move(clip);
            piece->setName(p.name);
            applyAll(*piece, w.authored);
        }
        w.object = addChild(std::move(piece));
        timelineChildren_.push_back(SpanChild{w.layer, w.spanStart, w.object, w.object->weak(),
                                              p.name, p.symbol, p.keep, w.authored});
    }

    // 3. Stacking: timeline children in authored order, then those code added.
    std::vector<std::unique_ptr<DisplayObject>> ordered;
    ordered.reserve(children_.size());
    for (const Wanted& w : wanted) {
        auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const auto& c) { return c.get() == w.object; });
        if (it != children_.end()) ordered.push_back(std::move(*it));
    }
    for (auto& c : children_) {
        // Entries moved out above are null now, so what remains was added by code and ends up on
        // top.
        if (c) ordered.push_back(std::move(c));
    }
    children_ = std::move(ordered);
}

}  // namespace rt
