#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/letterbox.h"
#include "runtime/sdl/sdl_context.h"
#include "runtime/stage.h"

namespace rt {
class Library;
class SdlRasterizer;
class SdlStageRenderer;
}  // namespace rt

namespace app {

class App;
class PointerInput;
struct AppServices;

struct AppOptions {
    int windowWidth = 1152;
    int windowHeight = 648;
    // Deterministic: exactly one stage frame per loop iteration, no waiting on
    // the clock, pointer times taken from the stage's frame clock. frames > 0
    // ends the run after that many frames; 0 runs until quit.
    bool deterministic = false;
    long long frames = 0;
    // Called at the start of every loop iteration, before SDL events are
    // read: tests push SDL events here, or look at app.stage().
    std::function<void(App&)> beforeFrame;
    // Folder of library.json; empty means $BRIVANEL_ASSETS, else the build's
    // BRIVANEL_ASSET_DIR.
    std::string assetDir;
    bool softwareRenderer = false;
    // Non-empty: saved as PNG once frame screenshotFrame has been drawn: the
    // stage alone (no window scaling, no overlays), and the whole window.
    std::string screenshotPath;
    std::string windowScreenshotPath;
    long long screenshotFrame = 1;

    // Defaults, then the environment: BRIVANEL_ASSETS, BRIVANEL_SOFTWARE_RENDERER=1,
    // BRIVANEL_FRAMES=n (deterministic, n frames), BRIVANEL_WINDOW_SIZE=WxH,
    // BRIVANEL_SCREENSHOT=path, BRIVANEL_WINDOW_SCREENSHOT=path,
    // BRIVANEL_SCREENSHOT_FRAME=n.
    static AppOptions fromEnvironment();
};

// The desktop program: SDL window and renderer, the asset library, the stage
// with the game's root, the backends, and the loop. Errors at start (SDL, a
// bad asset) are printed to stderr and give exit code 1; nothing throws out.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // start(), then step() until quit or the frame count is reached.
    int run();
    // Everything up to the loop: SDL, window, renderer, library, services,
    // root on the stage. 0 on success, else the exit code (message printed).
    int start();
    // One loop iteration: hook, SDL events, due frames (exactly one when
    // deterministic), drawing, present. False once the run should end.
    bool step();
    // The parts of step(), for benchmarks: one stage frame; the stage drawn
    // into its target; that plus the target letterboxed into the window and
    // the overlays; the present.
    void runFrame();
    void drawStage();
    void render();
    void present();
    void requestQuit() { quit_ = true; }

    // Valid after a successful start().
    rt::Stage& stage() { return *stage_; }
    rt::Library& library() { return *library_; }
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Texture* stageTarget() const { return target_.get(); }
    AppServices& services() { return *services_; }
    // Window points of a stage pixel, through the current letterbox.
    void stageToWindow(double sx, double sy, int& wx, int& wy) const;
    Letterbox windowLetterbox() const;
    const AppOptions& options() const { return options_; }
    long long framesRun() const { return framesRun_; }

private:
    void startOrThrow();
    void handleEvent(const SDL_Event& event);
    bool screenshotDue() const;
    double pointerTime(Uint32 sdlTimestamp) const;

    AppOptions options_;
    std::unique_ptr<rt::SdlSubsystems> video_;
    rt::SdlWindowPtr window_;
    rt::SdlRendererPtr renderer_;
    rt::SdlTexturePtr target_;
    std::unique_ptr<rt::SdlStageRenderer> stageRenderer_;
    std::unique_ptr<rt::SdlRasterizer> rasterizer_;
    std::unique_ptr<rt::Library> library_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<PointerInput> pointer_;
    rt::FramePacer pacer_;
    long long framesRun_ = 0;
    bool started_ = false;
    bool quit_ = false;
    bool dirty_ = true;  // the window needs drawing even if no frame ran
    bool screenshotTaken_ = false;
};

}  // namespace app
