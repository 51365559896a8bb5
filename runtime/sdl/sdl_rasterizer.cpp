/*
 * Decodes SVG files and renders text into RGBA bitmaps, both passing through toBitmap(). SVGs can
 * be decoded ahead on several threads: prefetchSvgs() stores each bitmap or exception under its
 * normalised path, and rasterizeSvg() takes the stored result or decodes the file itself. Only the
 * decoding runs on the workers; the prefetched results and the font cache are touched by the
 * calling thread without a lock, so calls on one object must not overlap.
 */
#include "runtime/sdl/sdl_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "runtime/sdl/sdl_context.h"

namespace rt {

namespace {

// Copies any surface into a bitmap whose bytes are R, G, B, A.
Bitmap toBitmap(SDL_Surface* surface, const std::string& what) {
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw AssetError(sdlFailure(what + " could not be converted to RGBA"));
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the
    // bitmap's rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.row(y), src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

// Purely textual, with no file access: "art/./a.svg" and "art/x/../a.svg" both become "art/a.svg",
// so either spelling finds the same prefetched result.
std::string normalised(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

Bitmap loadSvg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) throw AssetError("art file " + path + " cannot be read: " + SDL_GetError());
    // Checked first as SDL_image's own type detection does: its decoder
    // leaks what it parsed from a file with no <svg> element.
    if (!IMG_isSVG(file)) {
        SDL_RWclose(file);
        throw AssetError("art file " + path + " is not an SVG: no <svg> element");
    }
    // The decoder does not close the stream, so it is closed here whether or not decoding worked.
    SdlSurfacePtr surface(IMG_LoadSVG_RW(file));
    SDL_RWclose(file);
    if (!surface) {
        throw AssetError("art file " + path + " is not a readable SVG: " + IMG_GetError());
    }
    return toBitmap(surface.get(), "art file " + path);
}

}  // namespace

SdlRasterizer::SdlRasterizer(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0)
        throw AssetError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

SdlRasterizer::~SdlRasterizer() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

Bitmap SdlRasterizer::rasterizeSvg(const std::string& path) {
    auto found = prefetched_.find(normalised(path));
    if (found == prefetched_.end()) return loadSvg(path);
    // The result is moved out and erased before any rethrow, so asking again for a path that
    // failed reads the file afresh.
    Prefetched done = std::move(found->second);
    prefetched_.erase(found);
    if (done.error) std::rethrow_exception(done.error);
    return std::move(done.bitmap);
}

void SdlRasterizer::prefetchSvgs(const std::vector<std::string>& paths) {
    std::vector<std::string> todo;
    for (const std::string& p : paths) {
        if (!prefetched_.count(normalised(p))) todo.push_back(p);
    }
    // Sorting puts equal paths side by side, which std::unique needs to drop the duplicates.
    std::sort(todo.begin(), todo.end());
    todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
    // Largest files first, so that no big one is left to run alone at the end.
    std::vector<std::pair<std::uintmax_t, std::string>> bySize;
    for (std::string& p : todo) {
        std::error_code ignored;
        // std::move is only a cast here: file_size() has read p before emplace_back moves the
        // string out. A file whose size cannot be read yields the largest uintmax_t, so it sorts
        // first, and its error is then recorded by loadSvg().
        bySize.emplace_back(std::filesystem::file_size(p, ignored), std::move(p));
    }
    std::sort(bySize.begin(), bySize.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < todo.size(); ++i) todo[i] = std::move(bySize[i].second);
    std::vector<Prefetched> results(todo.size());
    std::atomic<std::size_t> next{0};
    // SDL_image's SVG decoder and SDL's surfaces keep no shared state per call.
    auto worker = [&] {
        // The atomic increment gives each index to one thread, so every results[i] has a single
        // writer and needs no lock.
        for (std::size_t i; (i = next++) < todo.size();) {
            try {
                results[i].bitmap = loadSvg(todo[i]);
            } catch (...) {
                // An exception leaving a thread's function would end the process, so it is stored
                // for rasterizeSvg() to rethrow on the caller's thread.
                results[i].error = std::current_exception();
            }
        }
    };
    // The calling thread works too: 3 files on 8 cores give threads = 3, two in the pool plus the
    // caller. hardware_concurrency() may return 0, hence the minimum of 1. With no files the pool
    // stays empty and worker() returns at once.
    const std::size_t threads =
        std::min<std::size_t>(todo.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) {
        pool.emplace_back([&] {
            worker();
            SDL_TLSCleanup();  // SDL frees a thread's error text only on its own threads
        });
    }
    worker();
    // The join has to come before the loop below, which reads what the workers wrote.
    pool.clear();  // joins
    for (std::size_t i = 0; i < todo.size(); ++i) {
        prefetched_[normalised(todo[i])] = std::move(results[i]);
    }
}

TTF_Font* SdlRasterizer::font(int size) {
    auto found = fonts_.find(size);
    if (found != fonts_.end()) return found->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (!f) {
        throw AssetError("font " + fontPath_ +
                         " cannot be opened (install fonts-dejavu-core): " + TTF_GetError());
    }
    // Stored only after a successful open, so a failed size is tried again on the next call.
    fonts_.emplace(size, f);
    return f;
}

Bitmap SdlRasterizer::rasterizeText(const std::string& text, int size, std::uint32_t rgba) {
    if (size <= 0) throw AssetError("text \"" + text + "\" has no positive size");
    // The casts keep the low 8 bits of each shift: 0xFF8000C0 gives red 255, green 128, blue 0,
    // alpha 192.
    SDL_Color colour{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                     static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
    // An empty line still has the font's height, so layout stays stable.
    SdlSurfacePtr surface(
        TTF_RenderUTF8_Blended(font(size), text.empty() ? " " : text.c_str(), colour));
    if (!surface) {
        throw AssetError("text \"" + text + "\" could not be drawn with font " + fontPath_ + ": " +
                         TTF_GetError());
    }
    return toBitmap(surface.get(), "text \"" + text + "\"");
}

}  // namespace rt
