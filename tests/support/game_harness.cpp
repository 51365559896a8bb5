/*
 * Builds the game on a stage with fake services and drives it frame by frame. The constructor
 * connects stage, services and library before it creates the root piece. The input methods then
 * turn an instance path into a stage point, post an event for that point and run a frame to
 * deliver it, with timeMs_ supplying the pointer times.
 */
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <sstream>

#include "runtime/library.h"
#include "runtime/sdl/sdl_rasterizer.h"

namespace support {

rt::Library& realLibrary() {
    // Loaded on the first call and shared by the harnesses of the program, so each one registers
    // its own services on the same library.
    static std::unique_ptr<rt::Library> library = [] {
        rt::SdlRasterizer rasterizer;
        auto lib = rt::Library::load(std::string(BRIVANEL_ASSET_DIR) + "/library.json", rasterizer);
        return lib;
    }();
    return *library;
}

GameHarness::GameHarness(Options options) : ads(), encoder(std::make_unique<FakePngEncoder>()) {
    rt::Library& library = realLibrary();
    stage_ = std::make_unique<rt::Stage>(library.stageWidth(), library.stageHeight());
    ads.setSupported(options.adsSupported);
    app.setArchitecture(options.architecture);
    // The queue belongs to the stage, so the stage has to be built before this.
    encoder->attachQueue(stage_->queue());
    stage_->setWorkStep([this] { encoder->work(); });
    game::GameServices services;
    services.stage = stage_.get();
    services.audio = &audio;
    services.ads = &ads;
    services.app = &app;
    services.debug = &debug;
    services.files = &files;
    services.encoder = encoder.get();
    services.capture = &capture;
    services.uri = &uri;
    services.clock = &clock;
    // Registration comes before instantiate(), since root() relies on the root piece being a
    // game::GameRoot.
    game::registerGameClasses(library, services);
    game::checkGameAssets(library);
    stage_->setRoot(library.instantiate(library.rootSymbol()));
}

GameHarness::~GameHarness() = default;

game::GameRoot& GameHarness::root() {
    return *dynamic_cast<game::GameRoot*>(stage_->root());
}

void GameHarness::frames(int n) {
    for (int k = 0; k < n; ++k) {
        stage_->frame();
        // Only this pointer time advances with frames; the FakeClock given to the game stays where
        // the test set it.
        timeMs_ += rt::Stage::kFrameMs;
    }
}

// For "char1.par" this looks up char1 in the root, then par in char1. A missing name ends the walk
// with nullptr, and an empty path gives the root itself.
rt::DisplayObject* GameHarness::find(const std::string& path) {
    rt::DisplayObject* piece = stage_->root();
    std::stringstream parts(path);
    std::string name;
    while (piece && std::getline(parts, name, '.')) piece = piece->child(name);
    return piece;
}

rt::Clip* GameHarness::clip(const std::string& path) {
    // Null both when the path is missing and when the piece is not a Clip.
    return dynamic_cast<rt::Clip*>(find(path));
}

namespace {
// Climbs from the hit piece through its parents, so a hit on a descendant counts as a hit on the
// piece.
bool isInside(const rt::DisplayObject* hit, const rt::DisplayObject* piece) {
    for (; hit; hit = hit->parent()) {
        if (hit == piece) return true;
    }
    return false;
}
}  // namespace

std::optional<std::pair<double, double>> GameHarness::pointOn(const std::string& path) {
    rt::DisplayObject* piece = find(path);
    if (!piece) return std::nullopt;
    // Scan a coarse grid of the stage for a point that hits the piece.
    std::optional<std::pair<double, double>> found;
    // Tries 2, 6, 10 and so on along both axes, row by row from y = 2. A piece less than 4 units
    // across can fall between the points, and one covered by another piece does not match there.
    for (double y = 2; y < stage_->height() && !found; y += 4) {
        for (double x = 2; x < stage_->width(); x += 4) {
            if (isInside(stage_->pieceAt(x, y), piece)) {
                found = std::make_pair(x, y);
                break;
            }
        }
    }
    return found;
}

bool GameHarness::pointerAt(const std::string& path,
                            const std::function<void(rt::Stage&, double, double, double)>& input) {
    auto point = pointOn(path);
    if (!point) return false;
    auto [x, y] = *point;
    // Read before the frame runs, so the event carries the time at which that frame begins.
    const double t = timeMs_;
    rt::Stage* stage = stage_.get();
    stage->queue().post([stage, x = x, y = y, t, input] { input(*stage, x, y, t); });
    frames(1);
    return true;
}

bool GameHarness::tap(const std::string& path) {
    return pointerAt(path, [](rt::Stage& stage, double x, double y, double t) {
        stage.pointerMove(x, y);
        stage.pointerDown(x, y, t);
        // Press and release share one event; the 80 ms between them exist only in the times
        // passed.
        stage.pointerUp(x, y, t + 80);
    });
}

bool GameHarness::press(const std::string& path) {
    double atX = 0, atY = 0;
    // Capturing locals by reference works because pointerAt() runs the delivering frame before it
    // returns.
    const bool pressed = pointerAt(path, [&](rt::Stage& stage, double x, double y, double t) {
        stage.pointerMove(x, y);
        stage.pointerDown(x, y, t);
        atX = x;
        atY = y;
    });
    if (!pressed) return false;
    // The finger lifts a frame later where it pressed.
    rt::Stage* stage = stage_.get();
    // Read after the press frame, so the release is one kFrameMs later than the press. It reuses
    // the saved point, with no new search, so it is sent even if the piece has moved or gone.
    const double t = timeMs_;
    stage->queue().post([stage, atX, atY, t] { stage->pointerUp(atX, atY, t); });
    frames(1);
    return true;
}

bool GameHarness::moveTo(const std::string& path) {
    return pointerAt(path,
                     [](rt::Stage& stage, double x, double y, double) { stage.pointerMove(x, y); });
}

void GameHarness::pointerAway() {
    rt::Stage* stage = stage_.get();
    stage->queue().post([stage] { stage->pointerLeave(); });
    frames(1);
}

}  // namespace support
