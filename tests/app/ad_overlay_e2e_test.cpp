// The desktop test ads over the real program loop: the banner is on the window
// but never in a photo of the stage, and an interstitial on screen takes the
// pointer from the stage until its close control is clicked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/services.h"
#include "game/game_root.h"
#include "runtime/sdl/sdl_ad_client.h"
#include "runtime/sdl/sdl_context.h"
#include "runtime/sdl/sdl_stage_capture.h"
#include "runtime/stage.h"
#include "tests/app/e2e_input.h"

namespace {

using e2e::pushButton;
using e2e::pushMouse;
using e2e::WindowPoint;
using e2e::windowPointOn;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The test ads' own colours.
constexpr Rgb kBannerFill{255, 247, 214};
constexpr Rgb kBackdrop{15, 23, 42};

Rgb pixel(const rt::Bitmap& b, int x, int y) {
    const std::uint8_t* p = b.row(y) + x * 4;
    return {p[0], p[1], p[2]};
}

// The window as the next present will show it: stage, banner, interstitial.
rt::Bitmap readWindow(app::App& app) {
    app.render();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app.renderer(), &w, &h);
    return rt::readSdlTarget(app.renderer(), w, h);
}

// What the stage itself drew last, before the window scaling and the ads.
rt::Bitmap readStageTarget(app::App& app) {
    rt::SdlTargetScope scope(app.renderer(), app.stageTarget());
    return rt::readSdlTarget(app.renderer(), app.stage().width(), app.stage().height());
}

TEST(AdOverlayEndToEndTest, BannerStaysOutOfPhotosAndInterstitialTakesThePointer) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    rt::SdlAdClient* ads = nullptr;
    e2e::HeldTap held;
    std::string failure;
    int framesWithAdUp = 0;
    const auto click = [&](app::App& app, std::optional<WindowPoint> p, const char* what) {
        if (!p) {
            failure = std::string("nowhere to click ") + what;
            app.requestQuit();
            return;
        }
        held.press(app, *p);
    };
    const auto screen = [](app::App& app) { return app.stage().root()->currentFrame(); };

    // Each step waits for its moment (returns false until then), acts, and
    // checks; the next one starts on a later frame.
    e2e::StepScript script;
    script.steps = {
        [&](app::App& app) {
            ads = dynamic_cast<rt::SdlAdClient*>(app.services().ads.get());
            if (!ads) {
                failure = "the app's ad client is not the SDL one";
                app.requestQuit();
                return true;
            }
            EXPECT_TRUE(ads->bannerShown()) << "the banner shows from start-up";
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(app.renderer(), &w, &h);
            const SDL_Rect banner =
                rt::SdlAdClient::bannerRect(w, h, rt::HAlign::Center, rt::VAlign::Top);
            const rt::Bitmap window = readWindow(app);
            const rt::Bitmap drawn = readStageTarget(app);
            const rt::Bitmap photo = app.services().capture->capture();
            // The window is the stage's size, so window and stage pixels coincide.
            EXPECT_EQ(photo.width, drawn.width);
            EXPECT_EQ(photo.height, drawn.height);
            int bannerPixels = 0, photoBannerPixels = 0, differing = 0;
            for (int y = banner.y + 2; y < banner.y + 7; ++y) {  // above the banner's text
                for (int x = w / 2 - 40; x < w / 2 + 40; ++x) {
                    bannerPixels += pixel(window, x, y) == kBannerFill;
                    photoBannerPixels += pixel(photo, x, y) == kBannerFill;
                    differing += !(pixel(photo, x, y) == pixel(drawn, x, y));
                }
            }
            EXPECT_EQ(bannerPixels, 5 * 80) << "the window shows the banner at its top centre";
            EXPECT_EQ(photoBannerPixels, 0) << "the photo shows no banner";
            EXPECT_EQ(differing, 0) << "the photo shows what the stage drew there";
            return true;
        },
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kTitle) return false;
            click(app, windowPointOn(app, "btnPlay"), "btnPlay");
            return true;
        },
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kLevels || !ads->interstitialReady()) return false;
            EXPECT_FALSE(ads->interstitialShowing());
            auto* root = dynamic_cast<game::GameRoot*>(app.stage().root());
            if (!root) {
                failure = "the stage's root is not the game root";
                app.requestQuit();
                return true;
            }
            root->showInterstitialFN();
            EXPECT_TRUE(ads->interstitialShowing());
            EXPECT_FALSE(ads->interstitialReady()) << "the shown one no longer waits";
            const rt::Bitmap window = readWindow(app);
            EXPECT_EQ(pixel(window, 2, window.height - 3), kBackdrop) << "it covers the window";
            click(app, windowPointOn(app, "doneI"), "doneI");
            return true;
        },
        [&](app::App& app) {
            if (++framesWithAdUp < 5) return false;  // time for a tap to take effect
            EXPECT_EQ(screen(app), game::GameRoot::kLevels) << "the stage got a click under the ad";
            EXPECT_TRUE(ads->interstitialShowing());
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(app.renderer(), &w, &h);
            const SDL_Rect x = rt::SdlAdClient::closeRect(w, h);
            click(app, WindowPoint{x.x + x.w / 2, x.y + x.h / 2}, "the close control");
            return true;
        },
        [&](app::App&) {
            EXPECT_FALSE(ads->interstitialShowing()) << "the close control closes it";
            return true;
        },
        [&](app::App& app) {
            // The dismissed event reaches the game in a frame's event phase.
            if (!ads->interstitialLoading()) return false;
            EXPECT_EQ(screen(app), game::GameRoot::kLevels);
            click(app, windowPointOn(app, "doneI"), "doneI");
            return true;
        },
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kFinal) return false;
            app.requestQuit();
            return true;
        },
    };

    app::AppOptions options;
    options.windowWidth = 1152;
    options.windowHeight = 648;
    options.deterministic = true;
    options.frames = 600;  // a safety stop; the interstitial is ready after 1.5 s of frames
    script.drive(options, held);

    app::App app(std::move(options));
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(script.next, script.steps.size()) << "the run ended before step " << script.next + 1;
    EXPECT_EQ(app.stage().root()->currentFrame(), game::GameRoot::kFinal);
}

}  // namespace
