// Cold start to the first displayed frame (SDL, window, renderer, library
// with all its art rasterised, services, root, one frame drawn and
// presented) against a bare SDL window and renderer brought up in the same
// run. Goal: the program's start under twice the bare start.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/app.h"
#include "runtime/sdl/sdl_context.h"

namespace {

// Without a display (CI) both starts run on the dummy drivers; under X (for
// example xvfb-run) they open real windows.
void useHeadlessDrivers() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_BareSdlStart(benchmark::State& state) {
    useHeadlessDrivers();
    for (auto _ : state) {
        auto video = std::make_unique<rt::SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        rt::SdlWindowPtr window(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED,
                                                 SDL_WINDOWPOS_CENTERED, 1152, 648,
                                                 SDL_WINDOW_RESIZABLE));
        rt::SdlRendererPtr renderer = rt::createSdlRenderer(window.get(), false);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        state.PauseTiming();
        renderer.reset();
        window.reset();
        video.reset();
        SDL_Quit();
        state.ResumeTiming();
    }
}

void BM_ProgramStartToFirstFrame(benchmark::State& state) {
    useHeadlessDrivers();
    for (auto _ : state) {
        auto program = std::make_unique<app::App>(app::AppOptions{});
        if (program->start() != 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        program->runFrame();
        program->render();
        program->present();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
