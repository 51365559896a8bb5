// Files written by LibpngEncoder, read back by libpng's reader and by a
// chunk walker of our own.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/event_queue.h"
#include "runtime/libpng_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs one bitmap through a private queue and encoder until its completion is heard, then returns
// the file bytes. The bitmap is taken by value, so a caller can keep its own copy to compare with.
// Attaching the listener after start() is early enough, because completions are delivered by
// drain() and none has run yet.
Bytes encode(rt::Bitmap bitmap, rt::PngEncodeSettings settings = {}) {
    rt::EventQueue queue;
    rt::LibpngEncoder encoder(queue, settings, &std::chrono::steady_clock::now);
    auto job = encoder.start(std::move(bitmap));
    bool done = false;
    job->onComplete([&] { done = true; });
    // The cap on frames turns a job that never completes into a failed expectation instead of a
    // hang. If the last allowed work() finishes the job, its completion is still queued, and the
    // drain after the loop delivers it.
    for (int frame = 0; frame < 100000 && !done; ++frame) {
        queue.drain();
        encoder.work();
    }
    queue.drain();
    EXPECT_TRUE(done);
    return job->output();
}

rt::Bitmap decode(const Bytes& file) {
    // The simplified libpng API needs a zeroed struct with its version set before the first call,
    // or it refuses to read.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    rt::Bitmap out;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << "unreadable PNG: " << image.message;
        return out;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which derives the byte count from it. RGBA
    // gives four bytes per pixel with straight alpha, and the row stride of 0 passed below means
    // rows packed without gaps.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        ADD_FAILURE() << "undecodable PNG: " << image.message;
    }
    return out;
}

// Noise with every alpha, including colour under alpha 0 and 1, which a
// premultiplying encoder would lose.
rt::Bitmap noise(int w, int h, unsigned seed) {
    rt::Bitmap b(w, h);
    // The same size and seed give the same pixels on each call, so a test can call noise() again
    // for the expected bitmap instead of keeping it.
    std::mt19937 rng(seed);
    for (auto& byte : b.pixels) byte = static_cast<std::uint8_t>(rng());
    // The two fixed pixels take 8 bytes, and a 1x1 bitmap has only 4.
    if (w * h >= 2) {
        const std::uint8_t clear[] = {200, 100, 50, 0}, faint[] = {255, 255, 255, 1};
        std::memcpy(b.row(0), clear, 4);
        std::memcpy(b.row(0) + 4, faint, 4);
    }
    return b;
}

// Stage-like: flat white, flat shapes, a gradient and a half-transparent band.
rt::Bitmap stageLike() {
    rt::Bitmap b(1152, 648);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            // The regions don't overlap: the gradient ends at row 199, the disc covers rows 251 to
            // 549 and the alpha band starts at row 601. Red climbs one step every four rows, from
            // 120 to 169, and alpha repeats its 0 to 255 ramp every 256 columns.
            std::uint8_t* p = b.row(y) + x * 4;
            if (y < 200) {
                p[0] = static_cast<std::uint8_t>(120 + y / 4);
                p[1] = 180;
                p[2] = 255;
            }
            if ((x - 576) * (x - 576) + (y - 400) * (y - 400) < 150 * 150) {
                p[0] = 230, p[1] = 80, p[2] = 140;
            }
            if (y > 600) p[3] = static_cast<std::uint8_t>(x % 256);
        }
    }
    return b;
}

void expectSamePixels(const rt::Bitmap& expected, const rt::Bitmap& actual) {
    // The sizes are asserted first because the loops index both bitmaps by the expected size. A
    // failed assertion leaves only this function, and the calling test goes on.
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    for (int y = 0; y < expected.height; ++y) {
        // Whole rows are compared first, and only a differing row is searched for its first wrong
        // pixel. The unary plus in the message prints each channel as a number, not as a
        // character.
        if (std::memcmp(expected.row(y), actual.row(y), expected.width * 4u) == 0) continue;
        for (int x = 0; x < expected.width; ++x) {
            const std::uint8_t* e = expected.row(y) + x * 4;
            const std::uint8_t* a = actual.row(y) + x * 4;
            ASSERT_EQ(0, std::memcmp(e, a, 4))
                << "pixel (" << x << ", " << y << "): wrote " << +e[0] << "," << +e[1] << ","
                << +e[2] << "," << +e[3] << " read " << +a[0] << "," << +a[1] << "," << +a[2] << ","
                << +a[3];
        }
    }
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Each byte is widened before its shift, since a plain byte would become a signed int and could
// reach the sign bit. Bytes 00 00 04 80 give 4 * 256 + 128 = 1152. The caller must have four
// readable bytes at p.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Walks the signature and chunk framing, checking each CRC.
std::vector<Chunk> chunks(const Bytes& file) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<Chunk> out;
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) {
        ADD_FAILURE() << "no PNG signature";
        return out;
    }
    std::size_t at = 8;
    while (at < file.size()) {
        // Length, type and CRC take four bytes each, so 12 is the smallest chunk. This check also
        // keeps the subtraction in the next one from wrapping below zero.
        if (file.size() - at < 12) {
            ADD_FAILURE() << "truncated chunk at byte " << at;
            return out;
        }
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12) {
            ADD_FAILURE() << "chunk at byte " << at << " runs past the end";
            return out;
        }
        const std::uint8_t* typeAndData = &file[at + 4];
        // The CRC covers the type and the data but not the length field, hence 4 + length bytes
        // from the type onwards.
        const std::uint32_t crc = bigEndian(typeAndData + 4 + length);
        EXPECT_EQ(crc, crc32(0, typeAndData, 4 + length)) << "CRC of chunk at byte " << at;
        out.push_back({std::string(typeAndData, typeAndData + 4),
                       Bytes(typeAndData + 4, typeAndData + 4 + length)});
        // IHDR starts at 8 with 13 data bytes, so the next chunk starts at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return out;
}

class PngRoundTrip : public testing::TestWithParam<rt::PngEncodeSettings> {};

TEST_P(PngRoundTrip, decodesToTheSamePixelsUnpremultiplied) {
    for (const rt::Bitmap& bitmap :
         {noise(1, 1, 1), noise(7, 5, 2), noise(64, 33, 3), stageLike()}) {
        SCOPED_TRACE(std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height));
        expectSamePixels(bitmap, decode(encode(bitmap, GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, PngRoundTrip,
                         testing::Values(rt::PngEncodeSettings{},
                                         rt::PngEncodeSettings{rt::PngRowFilter::None, 0},
                                         rt::PngEncodeSettings{rt::PngRowFilter::Sub, 1},
                                         rt::PngEncodeSettings{rt::PngRowFilter::Average, 9},
                                         rt::PngEncodeSettings{rt::PngRowFilter::Paeth, 6},
                                         rt::PngEncodeSettings{rt::PngRowFilter::Adaptive, 6}));

TEST(PngFileFormat, isIhdrThenIdatsThenIendAndNothingElse) {
    const Bytes file = encode(stageLike());
    const std::vector<Chunk> list = chunks(file);
    // Three chunks guarantee that front() and back() exist and that the loop over the middle
    // checks at least one IDAT.
    ASSERT_GE(list.size(), 3u);

    EXPECT_EQ("IHDR", list.front().type);
    const Bytes& ihdr = list.front().data;
    ASSERT_EQ(13u, ihdr.size());
    EXPECT_EQ(1152u, bigEndian(&ihdr[0]));
    EXPECT_EQ(648u, bigEndian(&ihdr[4]));
    EXPECT_EQ(8, ihdr[8]);   // bit depth
    EXPECT_EQ(6, ihdr[9]);   // truecolour with alpha
    EXPECT_EQ(0, ihdr[10]);  // compression
    EXPECT_EQ(0, ihdr[11]);  // filter method
    EXPECT_EQ(0, ihdr[12]);  // no interlace

    for (std::size_t k = 1; k + 1 < list.size(); ++k)
        EXPECT_EQ("IDAT", list[k].type) << "chunk " << k;
    EXPECT_EQ("IEND", list.back().type);
    EXPECT_TRUE(list.back().data.empty());
}

TEST(PngFileFormat, startRefusesBitmapsThatAreNotRgba) {
    struct Case {
        const char* name;
        rt::Bitmap bitmap;
    };
    rt::Bitmap shortPixels(4, 4);
    shortPixels.pixels.pop_back();
    rt::Bitmap longPixels(4, 4);
    longPixels.pixels.push_back(0);
    rt::Bitmap noRows(4, 4);
    noRows.height = 0;
    // The product of -4 and -4 is 16, which agrees with the 64 bytes held, so a check of the pixel
    // count alone would accept this bitmap.
    rt::Bitmap negative(4, 4);
    negative.width = -4;
    negative.height = -4;
    rt::Bitmap tooWide(2'000'000, 1);  // past libpng's width limit
    const Case cases[] = {{"empty", rt::Bitmap{}},     {"short pixels", shortPixels},
                          {"long pixels", longPixels}, {"no rows", noRows},
                          {"negative", negative},      {"too wide", tooWide}};
    rt::EventQueue queue;
    rt::LibpngEncoder encoder(queue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            encoder.start(c.bitmap);
            ADD_FAILURE() << "started";
        } catch (const std::exception& e) {
            // The message has to mention the bitmap, so an unrelated exception does not pass as a
            // refusal.
            EXPECT_NE(std::string::npos, std::string(e.what()).find("bitmap")) << e.what();
        }
    }
    EXPECT_EQ(0u, encoder.pendingJobs());

    // A refused start leaves the encoder usable.
    auto job = encoder.start(noise(3, 3, 4));
    // One work() call must finish all three rows here, as no loop follows.
    encoder.work();
    queue.drain();
    expectSamePixels(noise(3, 3, 4), decode(job->output()));
}

}  // namespace
