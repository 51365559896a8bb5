#pragma once
#include <cstdint>
#include <vector>

namespace rt {

// 8-bit RGBA pixels, rows top to bottom, no padding, colours not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A

    Bitmap() = default;
    Bitmap(int w, int h, std::uint32_t rgba = 0xFFFFFFFFu);

    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width * 4;
    }
    std::uint8_t alphaAt(int x, int y) const { return row(y)[x * 4 + 3]; }
};

}  // namespace rt
