// The real program loop on SDL's dummy video driver, driven by SDL mouse
// events pushed at window coordinates, through a letterboxed window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/app.h"
#include "runtime/stage.h"
#include "runtime/symbol.h"

namespace {

struct WindowPoint {
    int x, y;
};

bool isInside(const rt::DisplayObject* hit, const rt::DisplayObject* piece) {
    for (; hit; hit = hit->parent()) {
        if (hit == piece) return true;
    }
    return false;
}

// Stage-pixel boxes of the art of a piece and everything in it.
void artBoxes(const rt::DisplayObject& piece, std::vector<SDL_FRect>& out) {
    piece.forEachArt([&](const rt::ArtItem& art) {
        if (!art.pixels) return;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        piece.localToStage(art.x, art.y, x0, y0);
        piece.localToStage(art.x + art.pixels->width, art.y + art.pixels->height, x1, y1);
        out.push_back({static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                       static_cast<float>(std::abs(x1 - x0)),
                       static_cast<float>(std::abs(y1 - y0))});
    });
    for (const auto& child : piece.children()) artBoxes(*child, out);
}

// A window point whose stage pixel hits the named child of the root (or
// something inside it), nearest the middle of its art.
std::optional<WindowPoint> windowPointOn(app::App& app, const std::string& name) {
    rt::Stage& stage = app.stage();
    const rt::DisplayObject* piece = stage.root()->child(name);
    if (!piece) return std::nullopt;
    std::vector<SDL_FRect> boxes;
    artBoxes(*piece, boxes);
    const app::Letterbox box = app.windowLetterbox();
    std::optional<WindowPoint> best;
    double bestDistance = 1e18;
    for (const SDL_FRect& b : boxes) {
        const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
        for (double sy = b.y; sy < b.y + b.h; sy += 3) {
            for (double sx = b.x; sx < b.x + b.w; sx += 3) {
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

void pushMouse(app::App& app, Uint32 type, WindowPoint p) {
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

TEST(EndToEndTest, TitleToFinalScreenAndBackByTaps) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Each step: the screen to wait for, then the piece to tap there.
    struct Step {
        int screen;
        const char* tap;
    };
    const std::vector<Step> steps = {{1, "btnPlay"}, {2, "doneI"}, {6, "replayBut"}, {2, nullptr}};
    std::size_t next = 0;
    std::optional<WindowPoint> releaseAt;  // a press waiting for its release
    std::vector<int> seen;
    std::string failure;

    app::AppOptions options;
    options.windowWidth = 800;  // letterboxed: bars above and below the stage
    options.windowHeight = 600;
    options.deterministic = true;
    options.frames = 600;  // a safety stop; the script quits long before
    options.beforeFrame = [&](app::App& app) {
        if (app.framesRun() == 0) return;  // the first frame has not run yet
        if (releaseAt) {
            pushMouse(app, SDL_MOUSEBUTTONUP, *releaseAt);
            releaseAt.reset();
            return;
        }
        const int screen = app.stage().root()->currentFrame();
        if (seen.empty() || seen.back() != screen) seen.push_back(screen);
        if (next == steps.size() || screen != steps[next].screen) return;
        const Step step = steps[next++];
        if (!step.tap) {
            app.requestQuit();
            return;
        }
        const std::optional<WindowPoint> p = windowPointOn(app, step.tap);
        if (!p) {
            failure = std::string("nowhere to tap ") + step.tap;
            app.requestQuit();
            return;
        }
        pushMouse(app, SDL_MOUSEMOTION, *p);
        pushMouse(app, SDL_MOUSEBUTTONDOWN, *p);
        releaseAt = p;
    };

    app::App app(std::move(options));
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(next, steps.size()) << "the run ended before the last screen";
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 6, 2}));
    EXPECT_LT(app.framesRun(), 20) << "each tap takes effect within a frame or two";
}

}  // namespace
