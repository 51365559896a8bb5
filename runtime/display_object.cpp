/*
 * Keeps a tree in which ownership runs down through children_ and lookups run up through parent_.
 * Coordinates follow the same links: localToStage() climbs to the root, while stageToLocal() and
 * hitTest() come down, one parentToLocal() step per level. The order of children_ is also the
 * stacking order, with the last child on top.
 */
#include "runtime/display_object.h"

#include <algorithm>
#include <cmath>

#include "runtime/symbol.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Children first, while their back-pointer is still valid.
    children_.clear();
}

DisplayObject* DisplayObject::addChild(std::unique_ptr<DisplayObject> child) {
    if (!child) return nullptr;
    DisplayObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    return raw;
}

// The child is moved out of its slot before the erase, which would otherwise destroy it.
std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<DisplayObject> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// Among children sharing a name, the earliest added wins.
DisplayObject* DisplayObject::child(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() {
    return root()->stage_;
}

bool DisplayObject::shownOnStage() const {
    for (const DisplayObject* node = this; node; node = node->parent_) {
        if (!node->visible) return false;
    }
    return true;
}

void DisplayObject::addHandler(InputKind kind, const Handler& handler) {
    if (hasHandler(kind, handler.name)) return;
    handlers_.emplace_back(kind, handler);
}

void DisplayObject::removeHandler(InputKind kind, const std::string& name) {
    std::erase_if(handlers_,
                  [&](const auto& h) { return h.first == kind && h.second.name == name; });
}

bool DisplayObject::hasHandler(InputKind kind, const std::string& name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h.first == kind && h.second.name == name; });
}

bool DisplayObject::hasHandlers(InputKind kind) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h.first == kind; });
}

void DisplayObject::callHandlers(InputEvent& event) {
    // The functions are copied, so a handler may attach or detach others during the loop. One
    // detached by an earlier handler still runs this time.
    std::vector<std::function<void(InputEvent&)>> snapshot;
    for (const auto& [kind, handler] : handlers_) {
        if (kind == event.kind && handler.fn) snapshot.push_back(handler.fn);
    }
    for (auto& fn : snapshot) {
        event.currentTarget = this;
        fn(event);
    }
}

void DisplayObject::parentToLocal(double px, double py, double& lx, double& ly) const {
    // With x = 10 and scaleX = 2, parent point 30 becomes (30 - 10) / 2 = 10. A zero scale has no
    // inverse and gives 0.
    lx = scaleX != 0 ? (px - x) / scaleX : 0;
    ly = scaleY != 0 ? (py - y) / scaleY : 0;
}

void DisplayObject::localToStage(double lx, double ly, double& sx, double& sy) const {
    sx = lx;
    sy = ly;
    // Scale applies before offset, innermost node first: local 3 in a child at x = 5 is 8, and
    // under a parent at 100 with scale 2 it is 116.
    for (const DisplayObject* node = this; node; node = node->parent_) {
        sx = node->x + sx * node->scaleX;
        sy = node->y + sy * node->scaleY;
    }
}

void DisplayObject::stageToLocal(double sx, double sy, double& lx, double& ly) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* node = this; node; node = node->parent_) chain.push_back(node);
    lx = sx;
    ly = sy;
    // Outermost node first, since each step needs its parent's coordinates.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->parentToLocal(lx, ly, lx, ly);
}

bool DisplayObject::artCovers(double lx, double ly) const {
    bool hit = false;
    forEachArt([&](const ArtItem& item) {
        if (hit || !item.pixels) return;
        const Bitmap& bm = *item.pixels;
        // Floor, because a cast would turn -0.5 into 0 and count a point left of the art as a hit.
        const double fx = std::floor(lx - item.x), fy = std::floor(ly - item.y);
        if (fx < 0 || fy < 0 || fx >= bm.width || fy >= bm.height) return;
        hit = item.solidHit || bm.alphaAt(static_cast<int>(fx), static_cast<int>(fy)) > 0;
    });
    return hit;
}

DisplayObject* DisplayObject::hitTest(double px, double py) {
    // A zero scale would map every point to local 0, so it is refused before converting.
    if (!visible || !takesInput || scaleX == 0 || scaleY == 0) return nullptr;
    double lx, ly;
    parentToLocal(px, py, lx, ly);
    // Children are tried even where this piece's own art does not reach, and they win over that
    // art.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTest(lx, ly)) return hit;
    }
    return artCovers(lx, ly) ? this : nullptr;
}

void DisplayObject::forEachArt(const std::function<void(const ArtItem&)>&) const {}

}  // namespace rt
