/*
 * Draws the ad client's banner and interstitial through SDL's software renderer into a surface in
 * memory, then reads the pixels back. The canvas starts in a single stage colour, so a pixel of
 * another colour was painted by the client. Each test builds its own client on the fixture's
 * queue, puts it in the wanted state, calls draw() and counts pixels inside and outside the
 * rectangles that the client's own layout functions report. The client is a local of the test, so
 * it is destroyed before the fixture's renderer.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/event_queue.h"
#include "runtime/sdl/sdl_ad_client.h"

namespace {

constexpr int kW = 1152, kH = 648;
// The channels add up to 240, above the limit of 200 in countDark(), so bare stage never counts as
// text.
constexpr Uint8 kBgR = 10, kBgG = 200, kBgB = 30;  // what the stage left in the window

// A window-sized software canvas filled with the stage colour.
class Canvas {
public:
    Canvas() {
        // The 32-bit format gives one Uint32 per pixel, which at() relies on when it indexes a
        // row.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // On failure the renderer stays null. SetUp() checks for that and stops the test before
        // its body runs.
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, kBgR, kBgG, kBgB, 255);
        SDL_RenderClear(renderer_);
    }
    ~Canvas() {
        // The renderer goes first because it draws into the surface.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }

    SDL_Color at(int x, int y) const {
        // SDL may hold draw commands back in a batch, so they are flushed before the surface
        // memory is read.
        SDL_RenderFlush(renderer_);
        // The pitch is in bytes, so the row is found with byte arithmetic before the cast to
        // 32-bit pixels. Coordinates are not checked and must lie inside the canvas.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool isBackground(int x, int y) const {
        const SDL_Color c = at(x, y);
        return c.r == kBgR && c.g == kBgG && c.b == kBgB;
    }
    // Pixels in `r` that are not the stage colour / that are dark (text ink).
    int countNonBackground(const SDL_Rect& r) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += !isBackground(x, y);
        return n;
    }
    int countDark(const SDL_Rect& r) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const SDL_Color c = at(x, y);
                // Adds one when the three channels together stay under 200: black gives 0 and
                // counts, white gives 765 and does not.
                n += c.r + c.g + c.b < 200;
            }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

class SdlAdClientDraw : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(canvas.renderer(), nullptr) << SDL_GetError(); }

    void showInterstitial(rt::SdlAdClient& ads) {
        // The first update sets the client's time to 0, so the load is timed from there and must
        // be ready by 1500 under the default settings.
        ads.update(0);
        ads.loadInterstitial("ca-app-pub-1/22", false);
        ads.update(1500);
        ads.showPendingInterstitial();
        ASSERT_TRUE(ads.interstitialShowing());
    }

    Canvas canvas;
    rt::EventQueue queue;
};

TEST_F(SdlAdClientDraw, NothingIsDrawnBeforeTheBannerIsShown) {
    rt::SdlAdClient ads(queue);
    ads.init("ca-app-pub-1/11");
    ads.draw(canvas.renderer(), kW, kH);
    EXPECT_EQ(canvas.countNonBackground({0, 0, kW, kH}), 0);
}

TEST_F(SdlAdClientDraw, BannerCoversTheTopCentreWithTextAndLeavesTheStageBelow) {
    rt::SdlAdClient ads(queue);
    ads.init("ca-app-pub-1/11");
    ads.setChildDirected(true);
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    ads.draw(canvas.renderer(), kW, kH);

    // At this size the banner is 728 by 50 at x = 212. The four counts split the window into the
    // banner, all 36400 pixels of it painted, and the untouched areas below, left and right of it.
    const SDL_Rect banner =
        rt::SdlAdClient::bannerRect(kW, kH, rt::HAlign::Center, rt::VAlign::Top);
    EXPECT_FALSE(canvas.isBackground(kW / 2, banner.h / 2));
    EXPECT_EQ(canvas.countNonBackground(banner), banner.w * banner.h);
    EXPECT_GT(canvas.countDark(banner), 200);  // the label's ink
    EXPECT_EQ(canvas.countNonBackground({0, banner.h, kW, kH - banner.h}), 0);
    EXPECT_EQ(canvas.countNonBackground({0, 0, banner.x, banner.h}), 0);
    EXPECT_EQ(
        canvas.countNonBackground({banner.x + banner.w, 0, kW - banner.x - banner.w, banner.h}), 0);
}

TEST_F(SdlAdClientDraw, InterstitialCoversTheWindowAndShowsItsCloseControl) {
    rt::SdlAdClient ads(queue);
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    showInterstitial(ads);
    ads.draw(canvas.renderer(), kW, kH);
    EXPECT_EQ(canvas.countNonBackground({0, 0, kW, kH}), kW * kH);

    const SDL_Rect x = rt::SdlAdClient::closeRect(kW, kH);
    // A point near the bottom left corner, away from the card and the close control, stands for
    // the backdrop.
    const SDL_Color backdrop = canvas.at(2, kH - 3);
    const SDL_Color control = canvas.at(x.x + x.w / 2 - x.w / 5, x.y + x.h / 2);  // off the cross
    EXPECT_NE(backdrop.r + backdrop.g + backdrop.b, control.r + control.g + control.b);
    EXPECT_GT(canvas.countDark({kW / 4, kH / 4, kW / 2, kH / 2}), 500);  // the card's text

    // Closed, only the banner is drawn again over a fresh stage.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = x.x + x.w / 2;
    e.button.y = x.y + x.h / 2;
    ads.handleEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    ads.handleEvent(e);
    // The surface keeps the interstitial's pixels after it closes, so the stage is painted again
    // before the banner is drawn alone.
    SDL_SetRenderDrawColor(canvas.renderer(), kBgR, kBgG, kBgB, 255);
    SDL_RenderClear(canvas.renderer());
    ads.draw(canvas.renderer(), kW, kH);
    EXPECT_FALSE(canvas.isBackground(kW / 2, 10));
    EXPECT_TRUE(canvas.isBackground(kW / 2, kH / 2));
}

TEST_F(SdlAdClientDraw, LeavesTheRendererStateAsItFoundIt) {
    rt::SdlAdClient ads(queue);
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    const SDL_Rect viewport{100, 50, 400, 300};
    SDL_RenderSetViewport(canvas.renderer(), &viewport);
    SDL_SetRenderDrawColor(canvas.renderer(), 1, 2, 3, 4);
    SDL_SetRenderDrawBlendMode(canvas.renderer(), SDL_BLENDMODE_NONE);
    // The viewport, colour and blend mode set above are ones the client has to override and then
    // put back.
    ads.draw(canvas.renderer(), kW, kH);

    SDL_Rect v;
    SDL_RenderGetViewport(canvas.renderer(), &v);
    EXPECT_TRUE(SDL_RectEquals(&v, &viewport));
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(canvas.renderer(), &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{1, 2, 3, 4}));
    SDL_BlendMode mode;
    SDL_GetRenderDrawBlendMode(canvas.renderer(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    // The point (576, 10) lies outside the viewport, which spans x 100 to 499 and y 50 to 349.
    // Paint there shows that the viewport was lifted while drawing.
    EXPECT_FALSE(canvas.isBackground(kW / 2, 10));  // drawn in window pixels, not the viewport
}

TEST_F(SdlAdClientDraw, AMissingFontDrawsWithoutTextAndSaysSoOnce) {
    rt::SdlAdClient ads(queue, {.fontPath = "/nonexistent/NoSuchFont.ttf"});
    ads.init("ca-app-pub-1/11");
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    testing::internal::CaptureStderr();
    ads.draw(canvas.renderer(), kW, kH);
    // The second draw checks that the missing font is reported once and not on every frame.
    ads.draw(canvas.renderer(), kW, kH);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << err;
    const auto first = err.find("without text");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("without text", first + 1), std::string::npos) << err;
    const SDL_Rect banner =
        rt::SdlAdClient::bannerRect(kW, kH, rt::HAlign::Center, rt::VAlign::Top);
    EXPECT_EQ(canvas.countNonBackground(banner), banner.w * banner.h);
    // With no text there is not one dark pixel, so the banner's own box is not dark. The dark
    // pixels counted in the labelled banner are therefore ink.
    EXPECT_EQ(canvas.countDark(banner), 0);
}

}  // namespace
