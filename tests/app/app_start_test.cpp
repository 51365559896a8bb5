/*
 * Runs the program on two broken asset folders, one whose library names an absent SVG and one with
 * no library, and checks each run's exit code and stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A bad asset never crashes the program: it names what is wrong and exits 1.
TEST(AppStartTest, BadAssetsGiveTheirMessageAndExitCodeOne) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    support::TempFolder folder("brivanel-bad-assets");
    const fs::path& dir = folder.path();
    fs::create_directories(dir / "missing_art");
    fs::create_directories(dir / "no_library");
    // The temporary stream closes at the end of this statement, so the JSON is on disk before the
    // program reads it.
    std::ofstream(dir / "missing_art" / "library.json") << R"({
      "stage": { "width": 1152, "height": 648, "root": "Root" },
      "symbols": { "Root": { "art": [ { "svg": "art/gone.svg" } ] } }
    })";

    struct Case {
        fs::path assets;
        std::string named;  // what the message must name
    };
    for (const Case& c :
         {Case{dir / "missing_art", "gone.svg"},
          Case{dir / "no_library", (dir / "no_library" / "library.json").string()}}) {
        app::AppOptions options;
        options.assetDir = c.assets.string();
        options.deterministic = true;
        options.frames = 1;
        // Starts before the App is built, so messages from its constructor count too; googletest
        // allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        const int code = app::App(options).run();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << c.assets;
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
    }
}

}  // namespace
