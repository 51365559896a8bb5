#pragma once
#include <SDL.h>

#include "app/letterbox.h"
#include "runtime/stage.h"

namespace app {

// Turns SDL mouse events (SDL makes them from touches too) into the stage's
// pointer calls, posted on the stage's queue so that they are delivered in
// the event phase of the next frame. A press over the bars is ignored; while
// the button is held moves go on being delivered wherever the pointer is.
// A finger that lifts also leaves every piece.
class PointerInput {
public:
    explicit PointerInput(rt::Stage& stage) : stage_(stage) {}

    // box maps window points to stage pixels; timeMs stamps presses and
    // releases. Returns false when the event is not pointer input.
    bool handle(const SDL_Event& event, const Letterbox& box, double timeMs);

private:
    rt::Stage& stage_;
    bool inside_ = false;      // the last delivered position was on the stage
    bool buttonDown_ = false;  // a press was delivered and not yet released
};

}  // namespace app
