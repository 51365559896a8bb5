// The real renderer (SDL's software renderer on the dummy video driver)
// drawing small trees into a stage capture, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sdl/sdl_context.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/sdl/sdl_stage_capture.h"
#include "runtime/symbol.h"

namespace {

// Stage size in pixels. Art reaching past it is cut off in the capture.
constexpr int kW = 1152, kH = 648;

// A piece that draws the art it is given.
class ArtPiece : public rt::DisplayObject {
public:
    // Only the position and pixels are set; other fields of the item keep their defaults. The
    // pixels are shared, not copied, so one bitmap can serve several pieces.
    void addArt(double x, double y, std::shared_ptr<const rt::Bitmap> pixels) {
        rt::ArtItem item;
        item.x = x;
        item.y = y;
        item.pixels = std::move(pixels);
        art_.push_back(std::move(item));
    }
    void forEachArt(const std::function<void(const rt::ArtItem&)>& fn) const override {
        for (const auto& item : art_) fn(item);
    }

private:
    std::vector<rt::ArtItem> art_;
};

// The parent takes ownership and the returned pointer is just for setting the piece up, so it must
// not be used after the piece is destroyed. The cast is valid because the object was made as an
// ArtPiece two lines above.
ArtPiece* addPiece(rt::DisplayObject& parent, double x, double y) {
    auto piece = std::make_unique<ArtPiece>();
    piece->x = x;
    piece->y = y;
    return static_cast<ArtPiece*>(parent.addChild(std::move(piece)));
}

std::shared_ptr<const rt::Bitmap> solid(int w, int h, std::uint32_t rgba) {
    return std::make_shared<const rt::Bitmap>(w, h, rgba);
}

struct Rgba {
    int r, g, b, a;
};

Rgba at(const rt::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void expectPixel(const rt::Bitmap& bitmap, int x, int y, Rgba want, const char* what) {
    const Rgba got = at(bitmap, x, y);
    const int tolerance = 2;  // blending rounds differently per path
    // Colour may be off by 2, but alpha must match exactly, as the stage is opaque wherever it is
    // checked.
    EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                std::abs(got.b - want.b) <= tolerance && got.a == want.a)
        << what << " at (" << x << ", " << y << "): got " << got.r << "," << got.g << "," << got.b
        << "," << got.a << " want " << want.r << "," << want.g << "," << want.b << "," << want.a;
}

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

class SdlRenderTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver that the environment already names. This runs before the first
    // fixture is constructed, and so before SDL picks its video driver.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    // Members are initialised in the order they are declared: SDL's video first, then the window,
    // the renderer on it and the stage renderer on that. Destruction runs the other way, so
    // nothing outlives what it was made from.
    SdlRenderTest()
        : video_(SDL_INIT_VIDEO),
          window_(SDL_CreateWindow("render test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)),
          renderer_(rt::createSdlRenderer(window_.get(), true)),
          stageRenderer_(renderer_.get()) {}

    // The capture has the full stage size although the window is hidden and just 64 by 64.
    rt::Bitmap capture() { return rt::captureSdlTree(stageRenderer_, &root_, kW, kH); }

    rt::SdlSubsystems video_;
    rt::SdlWindowPtr window_;
    rt::SdlRendererPtr renderer_;
    rt::SdlStageRenderer stageRenderer_;
    ArtPiece root_;
};

TEST_F(SdlRenderTest, TreeDrawnOverOpaqueWhite) {
    addPiece(root_, 10, 10)->addArt(0, 0, solid(10, 10, 0xFF0000FFu));

    ArtPiece* half = addPiece(root_, 30, 10);
    half->alpha = 0.5;
    half->addArt(0, 0, solid(10, 10, 0x0000FFFFu));

    addPiece(root_, 50, 10)->addArt(0, 0, solid(10, 10, 0x00FF0080u));  // ink at half alpha

    ArtPiece* hidden = addPiece(root_, 70, 10);
    hidden->visible = false;
    hidden->addArt(0, 0, solid(10, 10, 0x000000FFu));
    // Opaque black at x 90 to 99 on the stage. It would show clearly if hiding the parent did not
    // also hide the child.
    addPiece(*hidden, 20, 0)->addArt(0, 0, solid(10, 10, 0x000000FFu));

    // Position, scale and alpha compose down the tree.
    ArtPiece* parent = addPiece(root_, 100, 100);
    parent->scaleX = 2;
    parent->scaleY = 3;
    parent->alpha = 0.5;
    ArtPiece* child = addPiece(*parent, 10, 10);
    child->alpha = 0.5;
    // Across, the art starts at 100 + 2 * (10 + 1) = 122 and is 4 * 2 = 8 wide, so it ends at 129.
    // Down, it starts at 100 + 3 * 11 = 133 and is 12 high, ending at 144. The alphas multiply to
    // 0.25, which leaves 255 * 0.75 = 191 of the white in green and blue.
    child->addArt(1, 1, solid(4, 4, 0xFF0000FFu));

    // A negative scale mirrors about the piece's origin.
    rt::Bitmap halves(10, 10, 0xFF0000FFu);
    for (int y = 0; y < 10; ++y) {
        for (int x = 5; x < 10; ++x) {
            std::uint8_t* p = halves.row(y) + x * 4;
            p[0] = 0;  // right half blue
            p[2] = 255;
        }
    }
    ArtPiece* mirrored = addPiece(root_, 300, 300);
    // Column x of the art lands at 299 - x. Blue columns 5 to 9 end up at 294 to 290 and red
    // columns 0 to 4 at 299 to 295, so the piece lies wholly left of its origin.
    mirrored->scaleX = -1;
    mirrored->addArt(0, 0, std::make_shared<const rt::Bitmap>(std::move(halves)));

    // Art running past the stage's right and bottom edges is cut off there.
    addPiece(root_, 1100, 640)->addArt(0, 0, solid(100, 20, 0x00FF00FFu));

    const rt::Bitmap shot = capture();
    ASSERT_EQ(shot.width, kW);
    ASSERT_EQ(shot.height, kH);
    ASSERT_EQ(shot.pixels.size(), std::size_t{kW} * kH * 4);

    expectPixel(shot, 0, 0, kWhite, "no art");
    expectPixel(shot, 600, 400, kWhite, "no art");
    expectPixel(shot, 10, 10, kRed, "opaque art, first pixel");
    expectPixel(shot, 19, 19, kRed, "opaque art, last pixel");
    expectPixel(shot, 20, 20, kWhite, "just past the art");
    expectPixel(shot, 35, 15, {127, 127, 255, 255}, "piece at half alpha over white");
    // Here the transparency is in the pixels and not in the piece: alpha 0x80 lets 127 of the
    // white through in red and blue.
    expectPixel(shot, 55, 15, {127, 255, 127, 255}, "half-alpha ink over white");
    expectPixel(shot, 75, 15, kWhite, "hidden piece");
    expectPixel(shot, 95, 15, kWhite, "child of a hidden piece");
    // Art at (1,1) in the child at (10,10) in the parent at (100,100) scaled (2,3).
    expectPixel(shot, 122, 133, {255, 191, 191, 255}, "nested alpha 0.25, first pixel");
    expectPixel(shot, 129, 144, {255, 191, 191, 255}, "nested alpha 0.25, last pixel");
    expectPixel(shot, 130, 140, kWhite, "past the scaled art");
    expectPixel(shot, 121, 140, kWhite, "before the scaled art");
    expectPixel(shot, 292, 305, {0, 0, 255, 255}, "mirrored: blue now on the left");
    expectPixel(shot, 298, 305, kRed, "mirrored: red now on the right");
    expectPixel(shot, 300, 305, kWhite, "mirrored art ends at the origin");
    // The art is placed at (1100, 640) and is 100 by 20, so it would run to (1200, 660). The
    // stage's last pixel lies inside it and must still be painted.
    expectPixel(shot, kW - 1, kH - 1, {0, 255, 0, 255}, "art reaching the corner");
}

TEST_F(SdlRenderTest, CaptureRestoresTheTargetAndForgetsUnusedTextures) {
    // Any target other than the default will do. Capturing switches to a target of its own, and
    // this shows that the caller's is put back.
    rt::SdlTexturePtr windowTarget = rt::createSdlTarget(renderer_.get(), 32, 32);
    SDL_SetRenderTarget(renderer_.get(), windowTarget.get());

    ArtPiece* piece = addPiece(root_, 0, 0);
    piece->addArt(0, 0, solid(8, 8, 0xFF0000FFu));
    capture();
    EXPECT_EQ(SDL_GetRenderTarget(renderer_.get()), windowTarget.get());
    // One bitmap was drawn, so one texture is held for it.
    EXPECT_EQ(stageRenderer_.cachedTextures(), 1u);

    root_.removeChild(piece);
    // The loop runs one draw more than the limit, so the unused texture passes it whether the
    // count is exclusive or inclusive.
    for (std::uint64_t i = 0; i <= rt::SdlStageRenderer::kEvictAfterDraws; ++i) {
        stageRenderer_.draw(root_);
    }
    EXPECT_EQ(stageRenderer_.cachedTextures(), 0u);
    // Detaches the texture before windowTarget destroys it at the end of the test.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

}  // namespace
