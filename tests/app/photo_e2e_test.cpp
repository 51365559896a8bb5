// The save button of the final screen through the real program loop: a tap
// gives a PNG file under the XDG documents folder within a few frames, the
// photo shows the stage without its three buttons, and the desktop's list of
// recent files names it.
//
// NOTE: GLib reads the XDG data folder once per process and never again, and
// any earlier App in this process has read it. So the test runs its scenario
// in a child process of this binary whose environment points every XDG folder
// and HOME into a temporary folder; this process's environment is untouched.
#include <glib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/services.h"
#include "game/game_root.h"
#include "runtime/bitmap.h"
#include "runtime/stage.h"
#include "runtime/stage_capture.h"
#include "tests/app/e2e_input.h"

namespace {

namespace fs = std::filesystem;

// Set in the child's environment: the temporary folder of the run.
constexpr const char* kChildRootVariable = "BRIVANEL_PHOTO_E2E_ROOT";
// The program aims at 3 frames; the encoder's budget is wall time, so a slow
// or loaded machine may take more.
constexpr int kFrameBound = 30;

struct GFree {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

struct Folders {
    fs::path root;
    fs::path config() const { return root / "config"; }
    fs::path data() const { return root / "data"; }
    fs::path home() const { return root / "home"; }
    fs::path documents() const { return root / "Documents"; }
    fs::path photos() const { return documents() / "Pictures" / "Brivanel"; }
};

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) found.push_back(entry.path());
    return found;
}

using e2e::artBoxes;
using e2e::pushButton;
using e2e::pushMouse;
using e2e::WindowPoint;
using e2e::windowPointOn;

// The stage as the capture service draws it, with the named pieces hidden.
rt::Bitmap captureWithout(app::App& app, const std::vector<std::string>& names) {
    std::vector<std::pair<rt::DisplayObject*, bool>> hidden;
    for (const std::string& name : names) {
        rt::DisplayObject* piece = app.stage().root()->child(name);
        if (!piece) continue;
        hidden.emplace_back(piece, piece->visible);
        piece->visible = false;
    }
    rt::Bitmap bitmap = app.services().capture->capture();
    for (auto& [piece, wasVisible] : hidden) piece->visible = wasVisible;
    return bitmap;
}

struct DecodedPng {
    std::uint8_t bitDepth = 0, colourType = 0;
    rt::Bitmap pixels;
};

// IHDR read from the bytes; pixels by libpng's simplified reader, which
// shares nothing with the game's encoder.
std::optional<DecodedPng> decodePng(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    static constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes.begin()) ||
        std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
        error = "no PNG signature and IHDR at the start of " + file.string();
        return std::nullopt;
    }
    DecodedPng out;
    out.bitDepth = bytes[24];
    out.colourType = bytes[25];

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("libpng: ") + image.message;
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    out.pixels.width = static_cast<int>(image.width);
    out.pixels.height = static_cast<int>(image.height);
    out.pixels.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.pixels.data(), 0, nullptr)) {
        error = std::string("libpng: ") + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// "Image_" + n in decimal, no leading zeros + ".png".
bool isPhotoName(const std::string& name) {
    const std::string head = "Image_", tail = ".png";
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) ||
        !name.ends_with(tail)) {
        return false;
    }
    const std::string n = name.substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (n == "0" || n[0] != '0');
}

int differingPixels(const rt::Bitmap& a, const rt::Bitmap& b, const SDL_Rect& area) {
    int count = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, a.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, a.width); ++x) {
            count += !std::equal(a.row(y) + x * 4, a.row(y) + x * 4 + 4, b.row(y) + x * 4);
        }
    }
    return count;
}

// The scenario, run in the child process whose XDG folders lie under `folders`.
void saveAPhotoThroughTheLoop(const Folders& folders) {
    ASSERT_STREQ(g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS), folders.documents().c_str());
    ASSERT_STREQ(g_get_user_data_dir(), folders.data().c_str());

    const std::vector<std::string> buttons = {"saveBut", "replayBut", "rateBtn"};
    e2e::HeldTap held;
    std::string failure;
    long long tapFrame = -1;      // the frame that delivered the tap on saveBut
    long long framesToFile = -1;  // frames after the tap's until the file was there
    fs::path photo;
    rt::Bitmap withoutButtons, withButtons;
    std::vector<SDL_Rect> buttonAreas[3];

    const auto stop = [&](app::App& app, std::string why) {
        failure = std::move(why);
        app.requestQuit();
    };
    const auto click = [&](app::App& app, const char* name) {
        const std::optional<WindowPoint> p = windowPointOn(app, name);
        if (!p) return stop(app, std::string("nowhere to click ") + name);
        held.press(app, *p);
    };
    const auto screen = [](app::App& app) { return app.stage().root()->currentFrame(); };
    const auto piece = [](app::App& app, const std::string& name) {
        return app.stage().root()->child(name);
    };

    // Each step waits for its moment (returns false until then), acts and
    // checks; the next one starts on a later frame.
    e2e::StepScript script;
    script.steps = {
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kTitle) return false;
            click(app, "btnPlay");
            return true;
        },
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kLevels) return false;
            click(app, "doneI");
            return true;
        },
        [&](app::App& app) {
            if (screen(app) != game::GameRoot::kFinal) return false;
            for (std::size_t k = 0; k < buttons.size(); ++k) {
                rt::DisplayObject* button = piece(app, buttons[k]);
                if (!button) {
                    stop(app, "no " + buttons[k] + " on the final screen");
                    return true;
                }
                EXPECT_TRUE(button->visible) << buttons[k] << " shows on entry";
                artBoxes(*button, buttonAreas[k]);
            }
            EXPECT_TRUE(filesIn(folders.photos()).empty()) << "no photo before the tap";
            click(app, "saveBut");
            return true;
        },
        [&](app::App& app) {  // the frame just run delivered the release: the tap
            tapFrame = app.framesRun();
            EXPECT_FALSE(piece(app, "saveBut")->visible) << "the save button hides at the tap";
            EXPECT_TRUE(piece(app, "replayBut")->visible) << "shown again within the tap";
            EXPECT_TRUE(piece(app, "rateBtn")->visible) << "shown again within the tap";
            return true;
        },
        [&](app::App& app) {
            const std::vector<fs::path> files = filesIn(folders.photos());
            const long long since = app.framesRun() - tapFrame;
            if (files.empty()) {
                EXPECT_FALSE(piece(app, "saveBut")->visible)
                    << "the save button stays hidden until the file is written";
                if (since >= kFrameBound) stop(app, "no photo file within the frame bound");
                return false;
            }
            framesToFile = since;
            EXPECT_EQ(files.size(), 1u) << "one tap, one file";
            photo = files.front();
            EXPECT_TRUE(piece(app, "saveBut")->visible) << "the save button is back";
            // Right away, so that the stage has moved on as little as possible.
            withoutButtons = captureWithout(app, buttons);
            withButtons = captureWithout(app, {});
            app.requestQuit();
            return true;
        },
    };

    app::AppOptions options;
    options.windowWidth = 960;  // letterboxed: the photo is the stage's size, not the window's
    options.windowHeight = 720;
    options.deterministic = true;
    options.frames = 600;  // a safety stop; the script quits long before
    script.drive(options, held);

    app::App app(std::move(options));
    ASSERT_EQ(app.run(), 0);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(script.next, script.steps.size()) << "the run ended before step " << script.next + 1;
    std::cout << "photo file on disk " << framesToFile << " frame(s) after the tap's frame\n";

    EXPECT_TRUE(isPhotoName(photo.filename().string())) << photo;
    std::string error;
    const std::optional<DecodedPng> decoded = decodePng(photo, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->bitDepth, 8);
    EXPECT_EQ(decoded->colourType, 6) << "truecolour with alpha";
    ASSERT_EQ(decoded->pixels.width, 1152);
    ASSERT_EQ(decoded->pixels.height, 648);
    ASSERT_EQ(withoutButtons.width, 1152);
    ASSERT_EQ(withoutButtons.height, 648);

    const SDL_Rect wholeStage{0, 0, 1152, 648};
    EXPECT_EQ(differingPixels(decoded->pixels, withoutButtons, wholeStage), 0)
        << "the photo is the stage with the three buttons hidden";
    // The equality above means something only if the buttons show in a capture.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        int differing = 0;
        for (const SDL_Rect& area : buttonAreas[k]) {
            differing += differingPixels(decoded->pixels, withButtons, area);
        }
        EXPECT_GT(differing, 0) << buttons[k] << " would show in a capture with it visible";
    }

    // The desktop's recent files name the photo as a PNG image.
    const std::string list = (folders.data() / "recently-used.xbel").string();
    std::unique_ptr<GBookmarkFile, decltype(&g_bookmark_file_free)> bookmarks(
        g_bookmark_file_new(), &g_bookmark_file_free);
    GError* raw = nullptr;
    ASSERT_TRUE(g_bookmark_file_load_from_file(bookmarks.get(), list.c_str(), &raw))
        << list << ": " << (raw ? raw->message : "?");
    const GCharPtr uri(g_filename_to_uri(photo.c_str(), nullptr, nullptr));
    ASSERT_TRUE(uri);
    ASSERT_TRUE(g_bookmark_file_has_item(bookmarks.get(), uri.get())) << uri.get();
    const GCharPtr mime(g_bookmark_file_get_mime_type(bookmarks.get(), uri.get(), nullptr));
    ASSERT_TRUE(mime);
    EXPECT_STREQ(mime.get(), "image/png");
}

// Runs this test again in a child process with `folders` as its XDG folders.
void runInChild(const Folders& folders) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()),
                               nullptr};

    char** env = g_get_environ();
    const auto set = [&](const char* name, const fs::path& value) {
        env = g_environ_setenv(env, name, value.c_str(), TRUE);
    };
    set(kChildRootVariable, folders.root);
    set("HOME", folders.home());
    set("XDG_CONFIG_HOME", folders.config());
    set("XDG_DATA_HOME", folders.data());
    env = g_environ_setenv(env, "SDL_VIDEODRIVER", "dummy", FALSE);
    env = g_environ_setenv(env, "SDL_AUDIODRIVER", "dummy", FALSE);
    // The child runs exactly this test and writes no report of its own.
    for (const char* name :
         {"GTEST_OUTPUT", "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_FILTER"}) {
        env = g_environ_unsetenv(env, name);
    }

    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    GError* error = nullptr;
    const bool spawned = g_spawn_sync(nullptr, argv.data(), env, G_SPAWN_DEFAULT, nullptr, nullptr,
                                      &out, &err, &status, &error);
    g_strfreev(env);
    const GCharPtr outText(out), errText(err);
    ASSERT_TRUE(spawned) << "cannot run " << self << ": " << (error ? error->message : "?");
    std::istringstream lines(std::string(out ? out : "") + (err ? err : ""));
    for (std::string line; std::getline(lines, line);) std::cout << "  child | " << line << "\n";
    EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << "the child run failed";
    // Guards against a child that ran nothing.
    EXPECT_EQ(filesIn(folders.photos()).size(), 1u) << "the child left one photo";
}

TEST(PhotoEndToEndTest, SaveButtonWritesPhotoWithoutButtonsAndListsIt) {
    if (const char* root = std::getenv(kChildRootVariable)) {
        saveAPhotoThroughTheLoop(Folders{root});
        return;
    }
    const GCharPtr made(g_dir_make_tmp("brivanel-photo-XXXXXX", nullptr));
    ASSERT_TRUE(made) << "cannot make a temporary folder";
    const Folders folders{made.get()};
    fs::create_directories(folders.config());
    fs::create_directories(folders.home());
    std::ofstream(folders.config() / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << folders.documents().string() << "\"\n";

    runInChild(folders);

    std::error_code ignored;
    fs::remove_all(folders.root, ignored);
}

}  // namespace
