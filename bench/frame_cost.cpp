// Cost of one displayed frame of the level selection with the software
// renderer: the stage's frame (events, timers, scripts, tweens) plus drawing
// the stage into its 1152x648 target, flushed. Goal: p99 under 3.3 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/app.h"
#include "game/game_root.h"

namespace {

using Clock = std::chrono::steady_clock;

void reportPercentiles(benchmark::State& state, std::vector<double>& samplesMs) {
    if (samplesMs.empty()) return;
    std::sort(samplesMs.begin(), samplesMs.end());
    auto at = [&](double q) {
        return samplesMs[std::min(samplesMs.size() - 1,
                                  static_cast<std::size_t>(q * samplesMs.size()))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = samplesMs.back();
}

// The program on the dummy video driver and the software renderer, root on
// the level selection, its textures already made.
std::unique_ptr<app::App> levelSelection() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::AppOptions options;
    options.deterministic = true;
    options.softwareRenderer = true;
    auto program = std::make_unique<app::App>(options);
    if (program->start() != 0) return nullptr;
    program->stage().root()->gotoAndStop(game::GameRoot::kLevels);
    for (int i = 0; i < 30; ++i) {
        program->runFrame();
        program->render();
        program->present();
    }
    return program;
}

template <typename Body>
void timedFrames(benchmark::State& state, Body body) {
    std::unique_ptr<app::App> program = levelSelection();
    if (!program) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        body(*program);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    reportPercentiles(state, samples);
}

void BM_LevelSelectionFrameIntoTarget(benchmark::State& state) {
    timedFrames(state, [](app::App& p) {
        p.runFrame();
        p.drawStage();
        SDL_RenderFlush(p.renderer());
    });
}

// The same plus the letterboxed copy into the window, the overlays and the
// present: the whole displayed frame.
void BM_LevelSelectionFrameToWindow(benchmark::State& state) {
    timedFrames(state, [](app::App& p) {
        p.runFrame();
        p.render();
        p.present();
    });
}

}  // namespace

BENCHMARK(BM_LevelSelectionFrameIntoTarget)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LevelSelectionFrameToWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

BENCHMARK_MAIN();
