/*
 * Fills a new bitmap with one colour, taking rgba from its high byte down: 0xFF000080 is stored as
 * FF 00 00 80, half-transparent red.
 */
#include "runtime/bitmap.h"

namespace rt {

Bitmap::Bitmap(int w, int h, std::uint32_t rgba)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
    const std::uint8_t px[4] = {
        static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
        static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = px[i % 4];
}

}  // namespace rt
