// The real program loop on SDL's dummy video driver, driven by SDL mouse
// events pushed at window coordinates, through a letterboxed window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "app/app.h"
#include "runtime/stage.h"
#include "tests/app/e2e_input.h"

namespace {

using e2e::pushButton;
using e2e::pushMouse;
using e2e::WindowPoint;
using e2e::windowPointOn;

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
    e2e::HeldTap held;
    std::vector<int> seen;
    std::string failure;

    app::AppOptions options;
    options.windowWidth = 800;  // letterboxed: bars above and below the stage
    options.windowHeight = 600;
    options.deterministic = true;
    options.frames = 600;  // a safety stop; the script quits long before
    options.beforeFrame = [&](app::App& app) {
        if (app.framesRun() == 0) return;  // the first frame has not run yet
        if (held.release(app)) return;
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
        held.press(app, *p);
    };

    app::App app(std::move(options));
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(next, steps.size()) << "the run ended before the last screen";
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 6, 2}));
    EXPECT_LT(app.framesRun(), 20) << "each tap takes effect within a frame or two";
}

}  // namespace
