// The photo's encoding, as the final screen runs it: LibpngEncoder sliced
// over frames at a target of 48 fps on a 30 fps stage, against libpng's
// default one-shot encode of the same bitmap.
//
//   bench_png_encode [capture.png]
//
// Bitmaps: the given capture; the real final screen captured by the program
// (software renderer, dummy video), its save, replay and rate buttons hidden
// as the photo hides them, or else the screen's background art drawn over
// white with a heroine of flat shapes; and procedural flat art. Prints the
// figures and the goals for each: CPU
// <= 0.6x and size <= 1.1x the default's, no slice over 1/48 s, the file on
// disk within 3 displayed frames of the tap.
#include <SDL.h>
#include <SDL_image.h>
#include <glib.h>
#include <png.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/services.h"
#include "game/game_root.h"
#include "runtime/event_queue.h"
#include "runtime/glib_file_storage.h"
#include "runtime/libpng_encoder.h"
#include "runtime/stage_capture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using SteadyClock = std::chrono::steady_clock;

constexpr int kStageW = 1152, kStageH = 648;
constexpr int kStageFps = 30, kEncoderFps = 48;
constexpr int kRuns = 9;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void blend(std::uint8_t* p, std::uint32_t rgb, double coverage) {
    const double a = std::clamp(coverage, 0.0, 1.0);
    const std::uint8_t c[3] = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(std::lround(p[k] * (1 - a) + c[k] * a));
}

// Flat anti-aliased ellipses, the way vector art rasterizes.
void ellipse(rt::Bitmap& b, double cx, double cy, double rx, double ry, std::uint32_t rgb) {
    for (int y = std::max(0, int(cy - ry - 1)); y < std::min(b.height, int(cy + ry + 2)); ++y) {
        for (int x = std::max(0, int(cx - rx - 1)); x < std::min(b.width, int(cx + rx + 2)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
            if (d < 0.5) blend(b.row(y) + x * 4, rgb, 0.5 - d);
        }
    }
}

void rect(rt::Bitmap& b, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x)
            blend(b.row(y) + x * 4, rgb, 1);
    }
}

// A heroine of flat shapes standing in the middle, as on the final screen.
void heroine(rt::Bitmap& b) {
    ellipse(b, 576, 470, 120, 180, 0xE0557A);  // dress
    rect(b, 520, 240, 632, 330, 0xF2C6A0);     // neck and shoulders
    ellipse(b, 576, 190, 80, 95, 0x6B3A2A);    // hair
    ellipse(b, 576, 200, 62, 75, 0xF6D2B4);    // face
    ellipse(b, 552, 190, 9, 12, 0x3A6FB0);     // eyes
    ellipse(b, 600, 190, 9, 12, 0x3A6FB0);
    ellipse(b, 576, 240, 18, 7, 0xC0304A);   // lips
    ellipse(b, 576, 120, 40, 14, 0xF4D03F);  // tiara
}

rt::Bitmap proceduralStage() {
    rt::Bitmap b(kStageW, kStageH);
    for (int y = 0; y < 430; ++y) {
        const auto t = y / 430.0;
        for (int x = 0; x < kStageW; ++x) {
            std::uint8_t* p = b.row(y) + x * 4;
            p[0] = std::uint8_t(255 - 40 * t), p[1] = std::uint8_t(214 - 30 * t), p[2] = 236;
        }
    }
    rect(b, 0, 430, kStageW, kStageH, 0xB98A6A);                                  // floor
    for (int k = 0; k < 6; ++k) ellipse(b, 100 + k * 190, 80, 40, 40, 0xFFF2A8);  // lamps
    rect(b, 80, 200, 300, 420, 0x8E6CC8);                                         // wardrobe
    rect(b, 860, 180, 1070, 420, 0x6CC8B4);                                       // mirror
    ellipse(b, 965, 300, 80, 100, 0xE8F8FF);
    for (int k = 0; k < 12; ++k) rect(b, 120 + k * 80, 560, 150 + k * 80, 600, 0xD9B38C);  // rug
    heroine(b);
    return b;
}

bool loadPng(const char* path, rt::Bitmap& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    out = rt::Bitmap(int(image.width), int(image.height));
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

// The final screen's background drawn over white, with the heroine on it.
bool finalScreenArt(rt::Bitmap& out) {
    const std::string path = std::string(BRIVANEL_ASSET_DIR) + "/art/final_bg.svg";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out = rt::Bitmap(kStageW, kStageH);
    for (int y = 0; y < std::min(kStageH, rgba->h); ++y) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < std::min(kStageW, rgba->w); ++x) {
            const std::uint8_t* s = src + x * 4;
            blend(out.row(y) + x * 4, (s[0] << 16) | (s[1] << 8) | s[2], s[3] / 255.0);
        }
    }
    SDL_FreeSurface(rgba);
    heroine(out);
    return true;
}

// The final screen as the photo sees it, from the real program.
bool realFinalScreen(rt::Bitmap& out) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::AppOptions options;
    options.deterministic = true;
    options.softwareRenderer = true;
    app::App program(options);
    if (program.start() != 0) return false;
    rt::DisplayObject* root = program.stage().root();
    program.stage().root()->gotoAndStop(game::GameRoot::kFinal);
    for (int i = 0; i < 30; ++i) {
        program.runFrame();
        program.render();
        program.present();
    }
    for (const char* hidden : {"saveBut", "replayBut", "rateBtn"}) {
        if (rt::DisplayObject* piece = root->child(hidden)) piece->visible = false;
    }
    out = program.services().capture->capture();
    return true;
}

// libpng's default one-shot encode into memory (adaptive filters, level 6).
Bytes defaultEncode(const rt::Bitmap& b) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fprintf(stderr, "default encode failed\n");
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, b.width, b.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::vector<png_bytep> rows(b.height);
    for (int y = 0; y < b.height; ++y) rows[y] = const_cast<png_bytep>(b.row(y));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

struct SlicedRun {
    double cpuMs = 0;
    double longestSliceMs = 0;
    int slices = 0;
    int fileFrame = 0;  // displayed frame whose event phase writes the file; the tap's is 1
    double writeMs = 0;
    double writeCpuMs = 0;
    Bytes file;
};

// The stage's frame order: events, ..., the encoder's slice, render; the tap
// is handled in frame 1's event phase and the completion writes the file.
SlicedRun slicedEncode(const rt::Bitmap& bitmap, rt::PngEncodeSettings settings,
                       const std::string& photoPath) {
    SlicedRun run;
    rt::EventQueue queue;
    rt::LibpngEncoder encoder(queue, settings, &SteadyClock::now);
    rt::GlibFileStorage storage;
    int frame = 1;
    rt::Bitmap capture = bitmap;
    const double cpu0 = threadCpuMs();
    auto job = encoder.start(std::move(capture));
    job->setTargetFps(kEncoderFps);
    bool written = false;
    job->onComplete([&] {
        run.file = job->output();
        run.fileFrame = frame;
        if (!photoPath.empty()) {
            const auto w0 = SteadyClock::now();
            const double c0 = threadCpuMs();
            storage.writeFile(photoPath, run.file);
            run.writeCpuMs = threadCpuMs() - c0;
            run.writeMs =
                std::chrono::duration<double, std::milli>(SteadyClock::now() - w0).count();
        }
        written = true;
    });
    for (; !written && frame < 1000; ++frame) {
        if (frame > 1) queue.drain();
        if (written) break;
        const auto s0 = SteadyClock::now();
        encoder.work();
        const double ms =
            std::chrono::duration<double, std::milli>(SteadyClock::now() - s0).count();
        run.longestSliceMs = std::max(run.longestSliceMs, ms);
        ++run.slices;
    }
    run.cpuMs = threadCpuMs() - cpu0 - run.writeCpuMs;
    return run;
}

const char* filterName(rt::PngRowFilter f) {
    switch (f) {
        case rt::PngRowFilter::None:
            return "none";
        case rt::PngRowFilter::Sub:
            return "sub";
        case rt::PngRowFilter::Up:
            return "up";
        case rt::PngRowFilter::Average:
            return "average";
        case rt::PngRowFilter::Paeth:
            return "paeth";
        case rt::PngRowFilter::Adaptive:
            return "adaptive";
    }
    return "?";
}

// Runs are interleaved and the least CPU of each kept, so that load from
// elsewhere on the machine weighs on every variant alike.
void report(const char* name, const rt::Bitmap& bitmap, const std::string& folder) {
    std::printf("\n== %s (%d x %d)\n", name, bitmap.width, bitmap.height);
    const rt::PngEncodeSettings chosen;
    const rt::PngEncodeSettings variants[] = {
        {rt::PngRowFilter::None, 6}, {rt::PngRowFilter::None, 5},  {rt::PngRowFilter::None, 3},
        {rt::PngRowFilter::Up, 6},   {rt::PngRowFilter::Up, 5},    {rt::PngRowFilter::Up, 3},
        {rt::PngRowFilter::Sub, 6},  {rt::PngRowFilter::Paeth, 6}, {rt::PngRowFilter::Adaptive, 6},
    };
    constexpr std::size_t kVariants = std::size(variants);
    const std::string photo = folder + "/Pictures/Brivanel/Image_1.png";

    double baseCpu = 1e9, cpu = 1e9, longest = 0, write = 1e9;
    std::vector<double> variantCpu(kVariants, 1e9);
    std::vector<std::size_t> variantSize(kVariants);
    Bytes reference;
    SlicedRun run;
    for (int k = 0; k < kRuns; ++k) {
        const double c0 = threadCpuMs();
        reference = defaultEncode(bitmap);
        baseCpu = std::min(baseCpu, threadCpuMs() - c0);
        for (std::size_t v = 0; v < kVariants; ++v) {
            const SlicedRun r = slicedEncode(bitmap, variants[v], {});
            variantCpu[v] = std::min(variantCpu[v], r.cpuMs);
            variantSize[v] = r.file.size();
        }
        // As the game runs it, with the file written.
        run = slicedEncode(bitmap, chosen, photo);
        cpu = std::min(cpu, run.cpuMs);
        longest = std::max(longest, run.longestSliceMs);
        write = std::min(write, run.writeMs);
    }

    std::printf("libpng default one-shot: %.2f ms CPU, %zu bytes\n", baseCpu, reference.size());
    std::printf("%-9s %5s %9s %8s %8s\n", "filter", "level", "CPU ms", "CPU x", "size x");
    for (std::size_t v = 0; v < kVariants; ++v) {
        std::printf("%-9s %5d %9.2f %8.2f %8.3f\n", filterName(variants[v].filter),
                    variants[v].compressionLevel, variantCpu[v], variantCpu[v] / baseCpu,
                    double(variantSize[v]) / reference.size());
    }
    const double cpuRatio = cpu / baseCpu;
    const double sizeRatio = double(run.file.size()) / reference.size();
    const double budget = 1000.0 / kEncoderFps;
    std::printf("chosen (%s, %d) at %d fps: %.2f ms CPU (%.2fx), %zu bytes (%.3fx)\n",
                filterName(chosen.filter), chosen.compressionLevel, kEncoderFps, cpu, cpuRatio,
                run.file.size(), sizeRatio);
    std::printf(
        "slices: %d; longest %.2f ms of %d runs (budget %.2f ms); write with sync %.2f ms\n",
        run.slices, longest, kRuns, budget, write);
    std::printf("file on disk in displayed frame %d at %d fps (the tap's frame is 1)\n",
                run.fileFrame, kStageFps);
    std::printf(
        "goals: CPU <= 0.6x %s; size <= 1.1x %s; no slice over 1/48 s %s; "
        "on disk within 3 frames %s\n",
        cpuRatio <= 0.6 ? "met" : "MISSED", sizeRatio <= 1.1 ? "met" : "MISSED",
        longest <= budget ? "met" : "MISSED", run.fileFrame <= 3 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    char* made = g_dir_make_tmp("brivanel-bench-XXXXXX", nullptr);
    if (!made) {
        std::fprintf(stderr, "Cannot make a temporary folder for the photo\n");
        return 1;
    }
    const std::string folder = made;
    g_free(made);

    rt::Bitmap bitmap;
    if (argc > 1) {
        if (!loadPng(argv[1], bitmap)) {
            std::fprintf(stderr, "Cannot read the capture %s\n", argv[1]);
            return 1;
        }
        report(argv[1], bitmap, folder);
    }
    if (realFinalScreen(bitmap)) {
        report("final screen captured by the program", bitmap, folder);
    } else if (finalScreenArt(bitmap)) {
        report("final screen art (final_bg.svg + flat heroine)", bitmap, folder);
    }
    report("procedural flat art", proceduralStage(), folder);

    std::filesystem::remove_all(folder);
    return 0;
}
