#pragma once
// The game on the real asset library, headless: real runtime, fake services.
// Tests step frames and act on pieces by instance path ("char1.par").
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game_root.h"
#include "runtime/stage.h"
#include "support/fake_ad_client.h"
#include "support/fake_app_lifecycle.h"
#include "support/fake_audio.h"
#include "support/fake_basics.h"
#include "support/fake_file_storage.h"
#include "support/fake_png_encoder.h"
#include "support/fake_uri_opener.h"

namespace support {

class GameHarness {
public:
    struct Options {
        bool adsSupported = true;
        std::string architecture = "x86_64";
    };
    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();

    rt::Stage& stage() { return *stage_; }
    game::GameRoot& root();
    int screen() { return root().currentFrame(); }

    // Runs whole frames.
    void frames(int n = 1);

    // The piece at a dotted instance path from the root, or nullptr.
    rt::DisplayObject* find(const std::string& path);
    rt::Clip* clip(const std::string& path);
    // A stage point where the pointer lands on that piece (or inside it).
    std::optional<std::pair<double, double>> pointOn(const std::string& path);

    // Pointer input, delivered the way the program does: posted to the queue
    // and handled in the next frame's event phase (each runs one frame).
    // They return false when the piece is absent or cannot be hit.
    bool tap(const std::string& path);
    bool press(const std::string& path);
    bool moveTo(const std::string& path);
    void pointerAway();

    FakeAudio audio;
    FakeAdClient ads;
    FakeAppLifecycle app;
    FakeDebugLog debug;
    FakeFileStorage files;
    FakeClock clock;
    FakeStageCapture capture;
    FakeUriOpener uri;
    std::unique_ptr<FakePngEncoder> encoder;

private:
    // Posts input at a point on the piece and runs the frame that delivers it.
    bool pointerAt(const std::string& path,
                   const std::function<void(rt::Stage&, double x, double y, double timeMs)>& input);

    std::unique_ptr<rt::Stage> stage_;
    double timeMs_ = 0;
};

// The real library, loaded once per test program.
rt::Library& realLibrary();

}  // namespace support
