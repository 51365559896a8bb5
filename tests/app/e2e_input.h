// Pointer input for the end-to-end tests: window points over pieces of the
// stage, found through the window's letterbox, and SDL mouse events pushed
// at them as a user's would arrive.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/letterbox.h"
#include "runtime/display_object.h"
#include "runtime/stage.h"
#include "runtime/symbol.h"

namespace e2e {

struct WindowPoint {
    int x, y;
};

// Whether `hit` is `piece` or something inside it.
inline bool isInside(const rt::DisplayObject* hit, const rt::DisplayObject* piece) {
    for (; hit; hit = hit->parent()) {
        if (hit == piece) return true;
    }
    return false;
}

// Stage-pixel boxes of the art of a piece and everything in it, hidden or
// not, widened to whole pixels so that each covers every pixel its art touches.
inline void artBoxes(const rt::DisplayObject& piece, std::vector<SDL_Rect>& out) {
    piece.forEachArt([&](const rt::ArtItem& art) {
        if (!art.pixels) return;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        piece.localToStage(art.x, art.y, x0, y0);
        piece.localToStage(art.x + art.pixels->width, art.y + art.pixels->height, x1, y1);
        const int left = static_cast<int>(std::floor(std::min(x0, x1)));
        const int top = static_cast<int>(std::floor(std::min(y0, y1)));
        out.push_back({left, top, static_cast<int>(std::ceil(std::max(x0, x1))) - left,
                       static_cast<int>(std::ceil(std::max(y0, y1))) - top});
    });
    for (const auto& child : piece.children()) artBoxes(*child, out);
}

// A window point that lands, through the letterbox, on a shown stage pixel
// hitting `piece` (or something inside it), nearest the middle of one of its
// art boxes. None when no such point exists: the piece is null, hidden,
// covered, off the stage or under the bars.
inline std::optional<WindowPoint> windowPointOn(app::App& app, const rt::DisplayObject* piece) {
    if (!piece) return std::nullopt;
    const rt::Stage& stage = app.stage();
    std::vector<SDL_Rect> boxes;
    artBoxes(*piece, boxes);
    const app::Letterbox box = app.windowLetterbox();
    std::optional<WindowPoint> best;
    double bestDistance = 1e18;
    for (const SDL_Rect& b : boxes) {
        const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        for (int sy = b.y; sy < b.y + b.h; sy += 2) {
            for (int sx = b.x; sx < b.x + b.w; sx += 2) {
                int wx = 0, wy = 0;
                app.stageToWindow(sx, sy, wx, wy);
                double hx = 0, hy = 0;  // where that window point lands again
                box.toStage(wx, wy, hx, hy);
                if (!box.showsStagePoint(hx, hy, stage.width(), stage.height())) continue;
                if (!isInside(stage.pieceAt(hx, hy), piece)) continue;
                const double d = std::hypot(sx - cx, sy - cy);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = WindowPoint{wx, wy};
                }
            }
        }
    }
    return best;
}

// The same for the named child of the stage's root.
inline std::optional<WindowPoint> windowPointOn(app::App& app, const std::string& name) {
    return windowPointOn(app, app.stage().root()->child(name));
}

// Pushes one mouse event onto SDL's queue: a motion, or the left button down
// or up, at `p` in the app's window.
inline void pushMouse(app::App& app, Uint32 type, WindowPoint p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(app.window());
        e.motion.x = p.x;
        e.motion.y = p.y;
    } else {
        e.button.windowID = SDL_GetWindowID(app.window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A motion to `p`, then the left button down or up there (`type`), as a
// mouse moves before it presses or releases.
inline void pushButton(app::App& app, Uint32 type, WindowPoint p) {
    pushMouse(app, SDL_MOUSEMOTION, p);
    pushMouse(app, type, p);
}

// A tap spread over two frames: the press now, its release at the start of
// the next frame, as a finger rests for a moment.
class HeldTap {
public:
    void press(app::App& app, WindowPoint p) {
        pushButton(app, SDL_MOUSEBUTTONDOWN, p);
        held_ = p;
    }
    // Pushes the held press's release; false when no press is held.
    bool release(app::App& app) {
        if (!held_) return false;
        pushMouse(app, SDL_MOUSEBUTTONUP, *held_);
        held_.reset();
        return true;
    }

private:
    std::optional<WindowPoint> held_;
};

// A script of steps, each called once per frame until it reports itself done
// (true); then the next one. A held tap is released before any step runs.
struct StepScript {
    std::vector<std::function<bool(app::App&)>> steps;
    std::size_t next = 0;  // steps done so far

    // Drives `options.beforeFrame`; the script must outlive the run.
    void drive(app::AppOptions& options, HeldTap& held) {
        options.beforeFrame = [this, &held](app::App& app) {
            if (app.framesRun() == 0) return;  // the first frame has not run yet
            if (held.release(app)) return;
            if (next < steps.size() && steps[next](app)) ++next;
        };
    }
};

}  // namespace e2e
