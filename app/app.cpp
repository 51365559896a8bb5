/*
 * Runs the program from its settings to its exit code. Start-up loads the library on a worker
 * thread while the window is made, then builds the stage, the backends and the game's root in that
 * order, since the later ones are built from the earlier. Each pass of the loop reads SDL events,
 * calls the backends' updates, runs the stage frames that are due and draws. The stage is drawn
 * into a texture of its own size, which is then scaled into the window. Setting quit_ ends the
 * loop, and the destructor undoes start-up from whatever point it reached.
 */
#include "app/app.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/art_files.h"
#include "app/pointer_input.h"
#include "app/services.h"
#include "game/game_root.h"
#include "runtime/library.h"
#include "runtime/sdl/sdl_rasterizer.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/sdl/sdl_stage_capture.h"

namespace app {

namespace {

// An empty value counts as unset, so callers need only test for null. The pointer belongs to the
// environment, so callers copy or parse it at once.
const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A failure is reported and otherwise ignored: screenshots are a developer aid.
void savePng(const rt::Bitmap& shot, const std::string& path, const char* what) {
    // The surface borrows the bitmap's pixels, so shot must outlive it. The cast is there because
    // SDL takes a non-const pointer even for reading.
    rt::SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(shot.pixels.data()), shot.width, shot.height, 32, shot.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "brivanel: %s could not be saved to %s: %s\n", what, path.c_str(),
                     SDL_GetError());
        return;
    }
    std::fprintf(stderr, "brivanel: %s saved to %s\n", what, path.c_str());
}

double nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

AppOptions AppOptions::fromEnvironment() {
    AppOptions o;
    if (const char* dir = env("BRIVANEL_ASSETS")) o.assetDir = dir;
    // Any non-empty value except exactly "0" turns the software renderer on.
    if (const char* sw = env("BRIVANEL_SOFTWARE_RENDERER"))
        o.softwareRenderer = std::strcmp(sw, "0") != 0;
    // Setting the variable is enough to select deterministic mode. Text without a leading number
    // parses as 0, which means no frame limit.
    if (const char* frames = env("BRIVANEL_FRAMES")) {
        o.deterministic = true;
        o.frames = std::atoll(frames);
    }
    if (const char* size = env("BRIVANEL_WINDOW_SIZE")) {
        int w = 0, h = 0;
        // Both numbers must parse and be positive: "800x600" sets both, while "800" or "0x600"
        // leaves both defaults.
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            o.windowWidth = w;
            o.windowHeight = h;
        }
    }
    if (const char* shot = env("BRIVANEL_SCREENSHOT")) o.screenshotPath = shot;
    if (const char* shot = env("BRIVANEL_WINDOW_SCREENSHOT")) o.windowScreenshotPath = shot;
    if (const char* n = env("BRIVANEL_SCREENSHOT_FRAME")) o.screenshotFrame = std::atoll(n);
    return o;
}

App::App(AppOptions options) : options_(std::move(options)) {
    // Covers options filled in by code rather than by fromEnvironment(). A folder already given
    // wins over the variable.
    if (options_.assetDir.empty()) {
        const char* dir = env("BRIVANEL_ASSETS");
        options_.assetDir = dir ? dir : BRIVANEL_ASSET_DIR;
    }
}

App::~App() {
    // Then what the tree's symbols and art lived in, then SDL itself.
    // The game's tree goes first, then the backends (some keep timers and
    // posts on the stage's clocks and queue), then the stage itself.
    pointer_.reset();
    // Null when start-up failed before the stage was made.
    if (stage_) {
        stage_->setRoot(nullptr);
        // The work step holds a plain pointer to the encoder, which services_ owns, so it is
        // cleared before services_ is reset.
        stage_->setWorkStep({});
    }
    services_.reset();
    stage_.reset();
    library_.reset();
    rasterizer_.reset();
    stageRenderer_.reset();
    target_.reset();
    renderer_.reset();
    window_.reset();
    // Noted before the reset, because SDL_Quit must come after the window, the renderer and the
    // subsystems are gone, and only if this object brought SDL up.
    const bool hadVideo = video_ != nullptr;
    video_.reset();
    if (hadVideo) SDL_Quit();
}

int App::run() {
    // A failed start has already printed its message, so only the code is passed on.
    if (int code = start(); code != 0) return code;
    try {
        while (step()) {
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brivanel: stopped: %s\n", e.what());
        return 1;
    }
    return 0;
}

int App::start() {
    try {
        startOrThrow();
        // Set only after everything is built, so step() returns false at once after a failed
        // start.
        started_ = true;
        return 0;
    } catch (const rt::AssetError& e) {
        std::fprintf(stderr, "brivanel: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brivanel: could not start: %s\n", e.what());
    }
    return 1;
}

void App::startOrThrow() {
    const std::string libraryFile = options_.assetDir + "/library.json";
    rasterizer_ = std::make_unique<rt::SdlRasterizer>();
    // Carries the worker's exception to this thread, since one that escaped a thread function
    // would end the process. Declared outside the block so that it outlives the worker.
    std::exception_ptr loadError;
    {
        // Start-up is mostly rasterising art: the library loads on worker
        // threads while SDL opens the window, which stays hidden until the
        // root is on the stage, so a bad asset stops the program before any
        // window shows.
        std::jthread load([this, &libraryFile, &loadError] {
            try {
                rasterizer_->prefetchSvgs(svgFilesOfLibrary(libraryFile));
                library_ = rt::Library::load(libraryFile, *rasterizer_);
            } catch (...) {
                loadError = std::current_exception();
            }
            SDL_TLSCleanup();  // SDL frees a thread's error text only on its own threads
        });
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        video_ = std::make_unique<rt::SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // No high-DPI backbuffer: window points and output pixels stay one
        // space, which the pointer mapping and the overlays' hit tests rely on.
        window_.reset(SDL_CreateWindow("Brivanel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.windowWidth, options_.windowHeight,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
        // A throw here still joins the worker during unwinding, before the locals it refers to
        // disappear. This error is then the one reported, even if the load failed too.
        if (!window_) throw rt::SdlError(rt::sdlFailure("the window could not be opened"));
        renderer_ = rt::createSdlRenderer(window_.get(), options_.softwareRenderer);
    }
    // The worker was joined at the end of the block above, so loadError and library_ can be read
    // here without a lock.
    if (loadError) std::rethrow_exception(loadError);
    const int stageW = library_->stageWidth(), stageH = library_->stageHeight();
    target_ = rt::createSdlTarget(renderer_.get(), stageW, stageH);
    SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
    // With blending off, the copy into the window replaces what is there, whatever alpha the
    // target holds.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    stageRenderer_ = std::make_unique<rt::SdlStageRenderer>(renderer_.get());

    stage_ = std::make_unique<rt::Stage>(stageW, stageH);
    ServiceContext context{window_.get(), renderer_.get(), stageRenderer_.get(), stage_.get(),
                           options_.assetDir};
    services_ = buildServices(context);
    // Classes are registered before the root is instantiated, so they are known when the tree is
    // built.
    game::registerGameClasses(*library_, services_->forGame(*stage_));
    game::checkGameAssets(*library_);
    stage_->setRoot(library_->instantiate(library_->rootSymbol()));
    pointer_ = std::make_unique<PointerInput>(*stage_);
    SDL_ShowWindow(window_.get());
}

bool App::step() {
    if (!started_) return false;
    // Runs before the poll, so events pushed by the hook are read in this same iteration.
    if (options_.beforeFrame) options_.beforeFrame(*this);
    SDL_Event event;
    if (options_.deterministic) {
        while (!quit_ && SDL_PollEvent(&event)) handleEvent(event);
        if (quit_) return false;
        // The time is that of the frames already run: 0 on the first pass, then one kFrameMs more
        // on each.
        for (auto& update : services_->updates) update(framesRun_ * rt::Stage::kFrameMs);
        runFrame();
        if (quit_) return false;
        render();
        present();
        // With frames at 3, the third pass raises framesRun_ to 3 and returns false, after its
        // picture has been presented.
        return options_.frames <= 0 || framesRun_ < options_.frames;
    }
    // Sleep in the event wait until the next frame falls due.
    const double due = pacer_.nextDueMs();
    // A negative due time means no wait. The cast drops the fraction, 15.8 ms becoming 15, so the
    // wait may end just before the frame is due and the pass may then run none.
    const int waitMs = due < 0 ? 0 : static_cast<int>(std::max(0.0, due - nowMs()));
    // The wait returns with the first event. The rest of the queue is drained without waiting, so
    // a burst is handled before the next frame.
    if (SDL_WaitEventTimeout(&event, waitMs)) {
        handleEvent(event);
        while (!quit_ && SDL_PollEvent(&event)) handleEvent(event);
    }
    if (quit_) return false;
    const double now = nowMs();
    for (auto& update : services_->updates) update(now);
    const int frames = pacer_.framesDue(now);
    // After a delay several frames may run here, but they share one drawing below.
    for (int i = 0; i < frames && !quit_; ++i) runFrame();
    if (quit_) return false;
    // dirty_ covers a resized or uncovered window when no frame is due.
    if (frames > 0 || dirty_) {
        render();
        present();
    }
    return !quit_;
}

void App::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quit_ = true;
        return;
    }
    // Apart from a close, window events go on to the takers and the pointer, which needs to see
    // the mouse leave the window.
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                quit_ = true;
                return;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
                dirty_ = true;
                break;
            default:
                break;
        }
    }
    bool taken = false;
    for (auto& take : services_->eventTakers) {
        // The assignment is intended. The first taker to return true hides the event from the
        // takers after it.
        if ((taken = take(event))) break;
    }
    // Asked before taken is looked at, so an exit request counts whether or not the event was
    // taken.
    if (services_->quitRequested()) {
        quit_ = true;
        return;
    }
    if (taken) return;
    // The letterbox is worked out anew for each event, so a resize earlier in the same batch
    // already applies.
    pointer_->handle(event, windowLetterbox(), pointerTime(event.common.timestamp));
}

double App::pointerTime(Uint32 sdlTimestamp) const {
    // Deterministic runs must not depend on how fast the host is.
    return options_.deterministic ? framesRun_ * rt::Stage::kFrameMs
                                  : static_cast<double>(sdlTimestamp);
}

void App::runFrame() {
    if (quit_) return;
    stage_->frame();
    ++framesRun_;
    // The game may ask to exit from inside a frame (an event it was handed).
    if (services_->quitRequested()) quit_ = true;
}

void App::drawStage() {
    SDL_Renderer* r = renderer_.get();
    rt::SdlTargetScope scope(r, target_.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    // Without a root the target stays plain white.
    if (const rt::Clip* root = stage_->root()) stageRenderer_->draw(*root);
}

void App::render() {
    drawStage();
    SDL_Renderer* r = renderer_.get();
    // Decided once, so both pictures show the same frame.
    const bool shot = screenshotDue();
    if (shot && !options_.screenshotPath.empty()) {
        rt::SdlTargetScope scope(r, target_.get());
        savePng(rt::readSdlTarget(r, stage_->width(), stage_->height()), options_.screenshotPath,
                "stage");
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const Letterbox box = Letterbox::fit(outW, outH, stage_->width(), stage_->height());
    // A window without area has scale 0, and the copy is skipped.
    if (box.scale > 0) {
        const SDL_FRect dst{static_cast<float>(box.x), static_cast<float>(box.y),
                            static_cast<float>(box.width), static_cast<float>(box.height)};
        SDL_RenderCopyF(r, target_.get(), nullptr, &dst);
    }
    for (auto& overlay : services_->overlays) overlay(r, outW, outH);
    // Must be read before present(), because the back buffer's contents are undefined afterwards.
    if (shot && !options_.windowScreenshotPath.empty()) {
        savePng(rt::readSdlTarget(r, outW, outH), options_.windowScreenshotPath, "window");
    }
    // Set even when saving failed, so there is one attempt per run.
    screenshotTaken_ = screenshotTaken_ || shot;
    dirty_ = false;
}

void App::present() {
    SDL_RenderPresent(renderer_.get());
}

bool App::screenshotDue() const {
    // Uses >= because several frames can run before one drawing: with screenshotFrame 10,
    // framesRun_ may go from 9 to 11.
    return !screenshotTaken_ && framesRun_ >= options_.screenshotFrame &&
           !(options_.screenshotPath.empty() && options_.windowScreenshotPath.empty());
}

Letterbox App::windowLetterbox() const {
    int w = 0, h = 0;
    // Measured in window points, as mouse events are, whereas render() fits to output pixels.
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Letterbox::fit(w, h, stage_->width(), stage_->height());
}

void App::stageToWindow(double sx, double sy, int& wx, int& wy) const {
    double x = 0, y = 0;
    windowLetterbox().toWindow(sx, sy, x, y);
    // Rounds to the nearest point: at scale 0.5 with no bars, stage x 101 gives 50.5 and so 51.
    wx = static_cast<int>(std::lround(x));
    wy = static_cast<int>(std::lround(y));
}

}  // namespace app
