#pragma once
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "runtime/library.h"

typedef struct _TTF_Font TTF_Font;

namespace rt {

// Rasterizer over SDL_image (SVG at its own size) and SDL_ttf (DejaVu Sans
// Bold). Needs no video device, so tests and tools can load the real library
// headless. Bitmaps come out unpremultiplied R, G, B, A.
class SdlRasterizer : public Rasterizer {
public:
    static constexpr const char* kDefaultFont =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit SdlRasterizer(std::string fontPath = kDefaultFont);
    ~SdlRasterizer() override;
    SdlRasterizer(const SdlRasterizer&) = delete;
    SdlRasterizer& operator=(const SdlRasterizer&) = delete;

    // Throws AssetError naming the file when it cannot be read or decoded.
    Bitmap rasterizeSvg(const std::string& path) override;
    // Rasterises these SVG files now on worker threads (start-up is mostly
    // SVG rasterising), so that the next rasterizeSvg() of each returns its
    // result at once, or throws the error it met. Others are drawn on demand.
    // NOTE: a thread not made by SDL that calls this must end with
    // SDL_TLSCleanup(), or SDL's error text for it leaks.
    void prefetchSvgs(const std::vector<std::string>& paths);
    // rgba is 0xRRGGBBAA. Throws AssetError naming the font when it is missing.
    Bitmap rasterizeText(const std::string& text, int size, std::uint32_t rgba) override;

private:
    TTF_Font* font(int size);

    struct Prefetched {
        Bitmap bitmap;
        std::exception_ptr error;
    };

    std::string fontPath_;
    std::map<std::string, Prefetched> prefetched_;  // by normalised path, taken once
    std::map<int, TTF_Font*> fonts_;                // by pixel size, closed by the destructor
};

}  // namespace rt
