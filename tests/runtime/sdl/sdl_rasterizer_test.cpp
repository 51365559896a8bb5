/*
 * Draws small SVG files and a short text with the real rasterizer and checks the resulting pixels.
 * Inputs are written to a temporary folder, drawn to a bitmap and read back as separate red,
 * green, blue and alpha values. Failures are checked through the exception, whose message must
 * contain the path of the file at fault. Prefetching is compared with direct drawing, for the
 * pixels as well as for the error.
 */
#include "runtime/sdl/sdl_rasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Rgba {
    int r, g, b, a;
};

// Pixels are four bytes in the order red, green, blue, alpha, so x is multiplied by 4. There is no
// bounds check: x and y must lie inside the bitmap.
Rgba at(const rt::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = bitmap.row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SdlRasterizerTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the path is handed out.
        std::ofstream(path) << content;
        return path.string();
    }

    support::TempFolder folder_{"brivanel-raster"};
    // Taken from folder_, so it has to be declared after it.
    const fs::path& dir_ = folder_.path();
    rt::SdlRasterizer rasterizer_;
};

TEST_F(SdlRasterizerTest, SvgDrawsAtItsOwnSizeUnpremultipliedWithTransparentBackground) {
    const std::string path =
        write("tiny.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="0" y="0" width="8" height="10" fill="#ff0000"/>
  <rect x="12" y="0" width="8" height="10" fill="#0080ff" fill-opacity="0.5"/>
</svg>)");
    const rt::Bitmap b = rasterizer_.rasterizeSvg(path);
    ASSERT_EQ(b.width, 20);
    ASSERT_EQ(b.height, 10);
    // 800 bytes: the rows follow each other without padding.
    ASSERT_EQ(b.pixels.size(), 20u * 10u * 4u);

    const Rgba red = at(b, 4, 5);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(red.a, 255);

    EXPECT_EQ(at(b, 10, 5).a, 0) << "the gap between the rectangles";

    // Half-transparent ink keeps its full colour: nothing premultiplied.
    const Rgba half = at(b, 16, 5);
    EXPECT_NEAR(half.a, 128, 2);
    EXPECT_NEAR(half.r, 0, 2);
    // The fill is 0080ff at half opacity. Premultiplied, green would read about 64 and blue about
    // 128 instead of 128 and 255.
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_NEAR(half.b, 255, 2);
}

TEST_F(SdlRasterizerTest, TextIsInkOfItsColourOnTransparency) {
    // The colour is packed with red in the highest byte and alpha in the lowest, so 0x2040C0FF is
    // red 0x20, green 0x40, blue 0xC0, opaque.
    const rt::Bitmap b = rasterizer_.rasterizeText("Hi!", 32, 0x2040C0FFu);
    ASSERT_GT(b.width, 20);
    ASSERT_GE(b.height, 32);
    int solid = 0, clear = 0;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const Rgba p = at(b, x, y);
            // Smoothed edge pixels have an alpha in between and count as neither solid nor clear.
            if (p.a == 255) {
                ++solid;
                EXPECT_EQ(p.r, 0x20);
                EXPECT_EQ(p.g, 0x40);
                EXPECT_EQ(p.b, 0xC0);
            } else if (p.a == 0) {
                ++clear;
            }
        }
    }
    EXPECT_GT(solid, 20);
    EXPECT_GT(clear, solid) << "text leaves most of its box transparent";
}

TEST_F(SdlRasterizerTest, BadInputNamesTheFile) {
    const std::string missing = (dir_ / "nowhere.svg").string();
    const std::string garbage = write("garbage.svg", "this is not an image");
    // One path does not exist and the other exists but does not parse; both must end in the same
    // kind of error.
    for (const std::string& path : {missing, garbage}) {
        try {
            rasterizer_.rasterizeSvg(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const rt::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST_F(SdlRasterizerTest, PrefetchedFilesGiveWhatDrawingThemDirectlyGives) {
    const std::string good =
        write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5">
  <circle cx="3" cy="2" r="2" fill="#336699"/></svg>)");
    const std::string missing = (dir_ / "missing.svg").string();
    // Drawn by a different rasterizer object, so the reference cannot come from what was
    // prefetched.
    const rt::Bitmap direct = rasterizer_.rasterizeSvg(good);

    rt::SdlRasterizer prefetching;
    // The loader spells paths its own way: any spelling of the file matches.
    prefetching.prefetchSvgs({(dir_ / "." / "good.svg").string(), missing, good});
    const rt::Bitmap fetched = prefetching.rasterizeSvg(good);
    EXPECT_EQ(fetched.width, direct.width);
    EXPECT_EQ(fetched.height, direct.height);
    EXPECT_EQ(fetched.pixels, direct.pixels);
    try {
        // Prefetching the missing file raised nothing; the error comes here, when the picture is
        // asked for.
        prefetching.rasterizeSvg(missing);
        ADD_FAILURE() << "no error for " << missing;
    } catch (const rt::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

TEST_F(SdlRasterizerTest, MissingFontNamesTheFont) {
    const std::string font = (dir_ / "NoSuchFont.ttf").string();
    // Outside the try block on purpose: constructing with a missing font must succeed, and the
    // error belongs to the first text drawn.
    rt::SdlRasterizer noFont(font);
    try {
        noFont.rasterizeText("play", 20, 0x000000FFu);
        ADD_FAILURE() << "no error for a missing font";
    } catch (const rt::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(font), std::string::npos) << e.what();
    }
}

}  // namespace
