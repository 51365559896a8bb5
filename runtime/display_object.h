#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/weak_ref.h"

namespace rt {

class Stage;
struct ArtItem;

// A node of the display tree: name, transform, visibility and pointer handlers.
// A parent owns its children; a child keeps a plain back-pointer. The
// destructor detaches (destroys) the children first.
class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Transform relative to the parent. Kept as doubles and compared exactly by
    // the game (13, -811, ...), so nothing here rounds.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    // False: neither this piece nor anything inside it is hit by the pointer,
    // so input passes to what lies beneath (a cursor that follows the pointer).
    bool takesInput = true;

    DisplayObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    DisplayObject* addChild(std::unique_ptr<DisplayObject> child);
    // Takes the child out of the tree and hands it over; nullptr if not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    // Direct child by instance name; nullptr when absent.
    DisplayObject* child(const std::string& name) const;
    // Outermost ancestor (this when it has no parent).
    DisplayObject* root();
    // The stage this tree is shown on, or nullptr (set on the root only).
    Stage* stage();
    void setStage(Stage* stage) { stage_ = stage; }
    // Visible here and in every ancestor.
    bool shownOnStage() const;

    // Pointer handlers. Attaching a name that is already attached for the kind
    // changes nothing; detaching a name that is not attached is harmless.
    void addHandler(InputKind kind, const Handler& handler);
    void removeHandler(InputKind kind, const std::string& name);
    bool hasHandler(InputKind kind, const std::string& name) const;
    bool hasHandlers(InputKind kind) const;
    // Calls this piece's handlers for event.kind (a snapshot, so handlers may
    // detach themselves). Sets event.currentTarget to this.
    void callHandlers(InputEvent& event);

    // Local coordinates of a point given in the parent's coordinates.
    void parentToLocal(double px, double py, double& lx, double& ly) const;
    void localToStage(double lx, double ly, double& sx, double& sy) const;
    void stageToLocal(double sx, double sy, double& lx, double& ly) const;

    // Innermost visible, input-taking piece whose art covers the point (given in
    // this piece's parent's coordinates), searching children top-most first.
    // Art counts where it has ink (alpha > 0); solid-hit items over their box.
    DisplayObject* hitTest(double px, double py);
    // Whether this piece's own art covers a point in its local coordinates.
    bool artCovers(double lx, double ly) const;

    // Own art drawn beneath the children, for what is shown now.
    virtual void forEachArt(const std::function<void(const ArtItem&)>& fn) const;

    WeakRef<DisplayObject> weak() { return {this, lifetime_.token()}; }
    // Expires when this piece is destroyed; for weak registrations elsewhere.
    std::weak_ptr<void> lifetimeToken() const { return lifetime_.token(); }

protected:
    void adoptChild(DisplayObject* child) { child->parent_ = this; }
    std::vector<std::unique_ptr<DisplayObject>> children_;

private:
    std::string name_;
    DisplayObject* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::pair<InputKind, Handler>> handlers_;
    Lifetime lifetime_;
};

}  // namespace rt
