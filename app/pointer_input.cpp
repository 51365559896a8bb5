/*
 * Maps mouse events to stage pixels and posts them as closures that run later, so they capture
 * coordinates by value. Two flags decide which moves, releases and leaves are passed on.
 */
#include "app/pointer_input.h"

namespace app {

bool PointerInput::handle(const SDL_Event& event, const Letterbox& box, double timeMs) {
    // A local reference lets the closures capture the stage itself instead of this object.
    rt::Stage& stage = stage_;
    const int w = stage.width(), h = stage.height();
    double sx = 0, sy = 0;
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            box.toStage(event.motion.x, event.motion.y, sx, sy);
            if (buttonDown_ || box.showsStagePoint(sx, sy, w, h)) {
                inside_ = true;
                // Moves during a drag may carry coordinates outside the stage.
                stage.queue().post([&stage, sx, sy] { stage.pointerMove(sx, sy); });
            } else if (inside_) {
                inside_ = false;
                stage.queue().post([&stage] { stage.pointerLeave(); });
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            box.toStage(event.button.x, event.button.y, sx, sy);
            // buttonDown_ stays false here, so the matching release is dropped too.
            if (!box.showsStagePoint(sx, sy, w, h)) return true;
            inside_ = buttonDown_ = true;
            stage.queue().post([&stage, sx, sy, timeMs] { stage.pointerDown(sx, sy, timeMs); });
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT || !buttonDown_) return true;
            buttonDown_ = false;
            box.toStage(event.button.x, event.button.y, sx, sy);
            const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
            if (touch) inside_ = false;
            stage.queue().post([&stage, sx, sy, timeMs, touch] {
                stage.pointerUp(sx, sy, timeMs);
                // Posted together with the release so that the leave follows it directly.
                if (touch) stage.pointerLeave();
            });
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return false;
            // buttonDown_ is kept, so a drag that leaves the window still delivers its release.
            inside_ = false;
            stage.queue().post([&stage] { stage.pointerLeave(); });
            return true;
        default:
            return false;
    }
}

}  // namespace app
