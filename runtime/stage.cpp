/*
 * Runs the display tree's frames and turns pointer positions into presses, taps, swipes and rolls.
 * Work that can run handlers sits inside a DispatchScope, and pieces handed to retire() stay alive
 * until the outermost scope closes. Between calls the pressed piece, the dragged piece and the
 * hover chain are held weakly, since any of them may be destroyed. Pointer downs and ups store the
 * position, refresh the hover state, send their input, then refresh again because handlers may
 * have changed the tree.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

std::vector<DisplayObject*> chainOf(DisplayObject* innermost) {
    std::vector<DisplayObject*> chain;
    for (DisplayObject* node = innermost; node; node = node->parent()) chain.push_back(node);
    return chain;
}

DisplayObject* commonAncestor(DisplayObject* a, DisplayObject* b) {
    if (!a || !b) return nullptr;
    const std::vector<DisplayObject*> up = chainOf(a);
    for (DisplayObject* node = b; node; node = node->parent()) {
        // Walking up from b, the first node also above a is the innermost shared one; it may be a
        // or b itself.
        if (std::find(up.begin(), up.end(), node) != up.end()) return node;
    }
    return nullptr;
}

void collectClips(DisplayObject& node, std::vector<WeakRef<DisplayObject>>& out) {
    if (dynamic_cast<Clip*>(&node)) out.push_back(node.weak());
    for (const auto& child : node.children()) collectClips(*child, out);
}

}  // namespace

Stage::DispatchScope::DispatchScope(Stage* stage) : stage_(stage) {
    if (stage_) ++stage_->dispatchDepth_;
}

Stage::DispatchScope::~DispatchScope() {
    if (stage_ && --stage_->dispatchDepth_ == 0) stage_->flushRetired();
}

Stage::Stage(int width, int height) : width_(width), height_(height) {}

Stage::~Stage() {
    // Pieces (and the timers and tweens they own) go before the clocks.
    retired_.clear();
    // Timer destructors call their clock, and timers_ is declared after root_, so by default it
    // would be destroyed first.
    root_.reset();
}

void Stage::setRoot(std::unique_ptr<Clip> root) {
    DispatchScope scope(this);
    if (root_) retire(std::move(root_));
    // Forgetting the old chain means pieces of the replaced root get no roll-outs.
    hoverChain_.clear();
    root_ = std::move(root);
    if (!root_) return;
    root_->setStage(this);
    root_->runPendingScripts();
    updateHover();
}

void Stage::frame() {
    ++frameCount_;
    {
        // Each phase has its own scope, so pieces retired in one are destroyed before the next
        // starts, unless frame() itself runs inside a dispatch.
        DispatchScope scope(this);
        queue_.drain();
    }
    {
        DispatchScope scope(this);
        timers_.advance(kFrameMs);
    }
    {
        DispatchScope scope(this);
        if (root_) {
            advanceClips();
            root_->runPendingScripts();
        }
        updateHover();
    }
    {
        DispatchScope scope(this);
        tweens_.step(1.0 / kFps);
    }
    {
        DispatchScope scope(this);
        if (workStep_) workStep_();
    }
}

void Stage::advanceClips() {
    // Clips made during this phase start on their frame and do not advance.
    std::vector<WeakRef<DisplayObject>> clips;
    collectClips(*root_, clips);
    for (auto& ref : clips) {
        DisplayObject* piece = ref.get();
        // A retired piece can still be alive here, so the weak reference alone is not enough; its
        // root must also be the current one.
        if (!piece || piece->root() != root_.get()) continue;  // removed or set aside
        static_cast<Clip*>(piece)->advance();
    }
}

bool Stage::onStage(const DisplayObject* piece) const {
    if (!piece || !root_) return false;
    const DisplayObject* node = piece;
    while (node->parent()) node = node->parent();
    return node == root_.get();
}

void Stage::retire(std::unique_ptr<DisplayObject> piece) {
    if (!piece) return;
    if (dispatchDepth_ > 0) {
        retired_.push_back(std::move(piece));
    }
    // Otherwise nothing runs that could touch it: it dies here.
}

void Stage::flushRetired() {
    // Destroying a piece runs no game code, but be safe against re-entry.
    while (!retired_.empty()) {
        std::vector<std::unique_ptr<DisplayObject>> doomed = std::move(retired_);
        retired_.clear();
        // Raising the depth keeps a scope that closes during destruction from flushing again;
        // pieces retired meanwhile join retired_ and the loop takes them next.
        ++dispatchDepth_;
        doomed.clear();
        --dispatchDepth_;
    }
}

DisplayObject* Stage::pieceAt(double x, double y) const {
    return root_ ? root_->hitTest(x, y) : nullptr;
}

void Stage::movePointer(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
    pointerInside_ = true;
    if (DisplayObject* piece = drag_.piece.get()) {
        double px = x, py = y;
        // A piece's x and y are in its parent's coordinates, so the pointer is converted first;
        // without a parent, stage coordinates are used as they are.
        if (DisplayObject* parent = piece->parent()) parent->stageToLocal(x, y, px, py);
        piece->x = px + drag_.offsetX;
        piece->y = py + drag_.offsetY;
    }
}

void Stage::pointerMove(double x, double y) {
    DispatchScope scope(this);
    movePointer(x, y);
    updateHover();
}

void Stage::pointerDown(double x, double y, double timeMs) {
    DispatchScope scope(this);
    movePointer(x, y);
    // Hover is settled before the press, so a piece gets its roll-over first, even when the
    // pointer jumped straight onto it.
    updateHover();
    pointerDown_ = true;
    DisplayObject* target = pieceAt(x, y);
    pressTarget_ = target ? target->weak() : WeakRef<DisplayObject>{};
    swipe_.down(x, y, timeMs);
    if (target) dispatchBubbling(InputKind::Press, target);
    updateHover();
}

void Stage::pointerUp(double x, double y, double timeMs) {
    DispatchScope scope(this);
    movePointer(x, y);
    updateHover();
    // A release with no press before it only updates hover.
    if (!pointerDown_) return;
    pointerDown_ = false;
    DisplayObject* pressed = pressTarget_.get();
    pressTarget_ = {};
    if (gestureMode_) {
        const SwipeRecognizer::Swipe swipe = swipe_.up(x, y, timeMs);
        if (swipe.recognised) {
            // The swipe goes to the piece that was pressed, wherever the release happened,
            // provided it is still on stage and shown.
            if (onStage(pressed) && pressed->shownOnStage()) {
                dispatchBubbling(InputKind::Swipe, pressed, swipe.offsetX, swipe.offsetY);
            }
            updateHover();
            // Returning here keeps one stroke from giving both a swipe and a tap.
            return;
        }
    }
    // Pressing one child of a button and releasing on another taps the button, their innermost
    // shared container.
    DisplayObject* tapped = onStage(pressed) ? commonAncestor(pressed, pieceAt(x, y)) : nullptr;
    if (tapped && tapped != root_.get() && tapped->shownOnStage()) {
        dispatchBubbling(InputKind::Tap, tapped);
    }
    updateHover();
}

void Stage::pointerLeave() {
    DispatchScope scope(this);
    pointerInside_ = false;
    updateHover();
}

void Stage::startDrag(DisplayObject& piece, bool lockCenter) {
    drag_.piece = piece.weak();
    drag_.offsetX = drag_.offsetY = 0;
    if (lockCenter) return;
    double px = pointerX_, py = pointerY_;
    if (DisplayObject* parent = piece.parent()) parent->stageToLocal(pointerX_, pointerY_, px, py);
    // With the pointer at 50 and the piece at 30, the offset is -20; moving the pointer to 70 then
    // puts the piece at 50.
    drag_.offsetX = piece.x - px;
    drag_.offsetY = piece.y - py;
}

void Stage::stopDrag() {
    drag_ = Drag{};
}

void Stage::dispatchOne(InputKind kind, DisplayObject* piece) {
    InputEvent event;
    event.kind = kind;
    event.target = piece;
    event.stageX = pointerX_;
    event.stageY = pointerY_;
    piece->callHandlers(event);
}

void Stage::dispatchBubbling(InputKind kind, DisplayObject* target, int offsetX, int offsetY) {
    DispatchScope scope(this);
    // The path is fixed before any handler runs.
    std::vector<WeakRef<DisplayObject>> path;
    for (DisplayObject* node : chainOf(target)) path.push_back(node->weak());
    InputEvent event;
    event.kind = kind;
    event.target = target;
    event.stageX = pointerX_;
    event.stageY = pointerY_;
    event.offsetX = offsetX;
    event.offsetY = offsetY;
    for (auto& ref : path) {
        DisplayObject* piece = ref.get();
        // Checked at each step, because an earlier handler on the path may have destroyed this
        // piece or changed its handlers.
        if (!piece || !piece->hasHandlers(kind)) continue;
        piece->callHandlers(event);
    }
}

void Stage::updateHover() {
    if (inHover_) {
        hoverAgain_ = true;  // a roll handler changed things: look again after it
        return;
    }
    DispatchScope scope(this);
    inHover_ = true;
    // Roll handlers may move or hide pieces; settle, but never loop forever.
    for (int round = 0; round < 4; ++round) {
        hoverAgain_ = false;
        updateHoverOnce();
        if (!hoverAgain_) break;
    }
    inHover_ = false;
}

void Stage::updateHoverOnce() {
    DisplayObject* innermost = pointerInside_ ? pieceAt(pointerX_, pointerY_) : nullptr;
    const std::vector<DisplayObject*> now = chainOf(innermost);
    std::vector<WeakRef<DisplayObject>> before = std::move(hoverChain_);
    hoverChain_.clear();
    // The new chain is stored before any roll handler runs, so a further round compares against it
    // and does not repeat these events.
    for (DisplayObject* node : now) hoverChain_.push_back(node->weak());

    auto in = [](const std::vector<DisplayObject*>& chain, DisplayObject* piece) {
        return std::find(chain.begin(), chain.end(), piece) != chain.end();
    };
    std::vector<DisplayObject*> was;
    for (auto& ref : before) {
        if (DisplayObject* piece = ref.get()) was.push_back(piece);
    }
    // Both lists are settled before dispatch. Going from root > A > B to root > C sends roll-outs
    // to B, then A, and a roll-over to C; root is in both chains and gets nothing.
    std::vector<WeakRef<DisplayObject>> left, entered;
    for (DisplayObject* piece : was) {
        if (!in(now, piece)) left.push_back(piece->weak());  // innermost first
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!in(was, *it)) entered.push_back((*it)->weak());  // outermost first
    }
    for (auto& ref : left) {
        if (DisplayObject* piece = ref.get()) dispatchOne(InputKind::RollOut, piece);
    }
    for (auto& ref : entered) {
        if (DisplayObject* piece = ref.get()) dispatchOne(InputKind::RollOver, piece);
    }
}

int FramePacer::framesDue(double nowMs) {
    // A negative due time marks the first call, which runs one frame and starts the rhythm from
    // now.
    if (nextMs_ < 0) {
        nextMs_ = nowMs + frameMs_;
        return 1;
    }
    if (nowMs < nextMs_) return 0;
    // With 10 ms frames, next due at 10 and now at 57, floor(4.7) + 1 = 5 frames are due; the next
    // falls at 60, and the cap returns 3.
    const auto due = static_cast<long long>(std::floor((nowMs - nextMs_) / frameMs_)) + 1;
    // Keep the rhythm; frames beyond the cap are dropped, not run later.
    nextMs_ += static_cast<double>(due) * frameMs_;
    return static_cast<int>(std::min<long long>(due, kMaxCatchUp));
}

}  // namespace rt
