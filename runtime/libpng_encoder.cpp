#include "runtime/libpng_encoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <deque>
#include <new>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

// libpng reports errors by longjmp; the message waits here for C++ to throw it.
struct ErrorSink {
    char message[256] = {};
};

void onPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void onPngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory for the encoded file");
    }
}

void onPngFlush(png_structp) {}

int filterMask(PngRowFilter filter) {
    switch (filter) {
        case PngRowFilter::None:
            return PNG_FILTER_NONE;
        case PngRowFilter::Sub:
            return PNG_FILTER_SUB;
        case PngRowFilter::Up:
            return PNG_FILTER_UP;
        case PngRowFilter::Average:
            return PNG_FILTER_AVG;
        case PngRowFilter::Paeth:
            return PNG_FILTER_PAETH;
        case PngRowFilter::Adaptive:
            return PNG_ALL_FILTERS;
    }
    return PNG_FILTER_UP;
}

// The functions below run under libpng's error trap: a libpng error longjmps
// back into them, so they hold only trivially destructible locals.

bool writeHeader(png_structp png, png_infop info, const Bitmap& bitmap,
                 const PngEncodeSettings& settings) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width),
                 static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filterMask(settings.filter));
    png_set_compression_level(png, settings.compressionLevel);
    png_write_info(png, info);
    return true;
}

// Writes rows from `next`, at least one, while another row as costly as the
// costliest of this slice would still end before `deadline`; then IEND after
// the last row. `done` tells whether IEND was written.
bool writeRows(png_structp png, const Bitmap& bitmap, int& next, bool& done,
               std::chrono::steady_clock::time_point t,
               std::chrono::steady_clock::time_point deadline, const LibpngEncoder::Now& now) {
    if (setjmp(png_jmpbuf(png))) return false;
    std::chrono::steady_clock::duration rowCost{};
    do {
        png_write_row(png, bitmap.row(next));
        ++next;
        const auto after = now();
        rowCost = std::max(rowCost, after - t);
        t = after;
    } while (next < bitmap.height && t + rowCost < deadline);
    if (next == bitmap.height) {
        png_write_end(png, nullptr);
        done = true;
    }
    return true;
}

void checkBitmap(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        throw std::invalid_argument("Cannot encode an empty bitmap (" +
                                    std::to_string(bitmap.width) + " x " +
                                    std::to_string(bitmap.height) + ")");
    }
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * 4;
    if (bitmap.pixels.size() % rowBytes != 0 ||
        bitmap.pixels.size() / rowBytes != static_cast<std::size_t>(bitmap.height)) {
        throw std::invalid_argument("Cannot encode a " + std::to_string(bitmap.width) + " x " +
                                    std::to_string(bitmap.height) + " bitmap holding " +
                                    std::to_string(bitmap.pixels.size()) +
                                    " bytes: 8-bit RGBA needs " + std::to_string(bitmap.width) +
                                    " * " + std::to_string(bitmap.height) + " * 4");
    }
}

}  // namespace

class LibpngEncoder::Job final : public PngEncodeJob {
public:
    // Writes the signature and IHDR at once, so a bitmap libpng refuses
    // throws here rather than on a later frame.
    Job(Bitmap bitmap, const PngEncodeSettings& settings) : bitmap_(std::move(bitmap)) {
        checkBitmap(bitmap_);
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error_, onPngError, onPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (!png_ || !info_) {
            destroyPng();
            throw std::runtime_error("Cannot start a PNG encoding: libpng is out of memory");
        }
        png_set_write_fn(png_, &out_, onPngWrite, onPngFlush);
        if (!writeHeader(png_, info_, bitmap_, settings)) {
            fail("Cannot start the PNG encoding of a " + std::to_string(bitmap_.width) + " x " +
                 std::to_string(bitmap_.height) + " bitmap");
        }
    }

    ~Job() override { destroyPng(); }

    void setTargetFps(int fps) override {
        if (fps <= 0) {
            throw std::invalid_argument("A PNG encoding needs a positive target frame rate, not " +
                                        std::to_string(fps));
        }
        fps_ = fps;
    }

    // A listener attached after the completion was delivered is never called.
    void onComplete(std::function<void()> fn) override {
        if (!delivered_) listeners_.push_back(std::move(fn));
    }

    const std::vector<std::uint8_t>& output() const override { return out_; }

    bool encoded() const { return encoded_; }

    // One slice; true once the whole file is written.
    bool encodeSlice(const Now& now) {
        const auto started = now();
        const auto deadline = started + std::chrono::nanoseconds(1'000'000'000LL / fps_);
        if (!writeRows(png_, bitmap_, nextRow_, encoded_, started, deadline, now)) {
            fail("PNG encoding failed at row " + std::to_string(nextRow_));
        }
        if (encoded_) {
            destroyPng();
            bitmap_ = Bitmap{};  // the capture is no longer needed
        }
        return encoded_;
    }

    void deliver() {
        delivered_ = true;
        auto listeners = std::move(listeners_);
        listeners_.clear();
        for (auto& fn : listeners) fn();
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        const std::string message = what + ": " + error_.message;
        destroyPng();
        throw std::runtime_error(message);
    }

    void destroyPng() {
        if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
        png_ = nullptr;
        info_ = nullptr;
    }

    Bitmap bitmap_;
    ErrorSink error_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int nextRow_ = 0;
    bool encoded_ = false;
    bool delivered_ = false;
    int fps_ = kDefaultFps;
    std::vector<std::uint8_t> out_;
    std::vector<std::function<void()>> listeners_;
};

// Shared with posted completions, which may run after the encoder is gone.
struct LibpngEncoder::Queue {
    std::deque<std::shared_ptr<Job>> jobs;  // the running one first

    void remove(const std::shared_ptr<Job>& job) {
        jobs.erase(std::remove(jobs.begin(), jobs.end(), job), jobs.end());
    }
};

LibpngEncoder::LibpngEncoder(EventQueue& events)
    : LibpngEncoder(events, PngEncodeSettings{}, &std::chrono::steady_clock::now) {}

LibpngEncoder::LibpngEncoder(EventQueue& events, PngEncodeSettings settings, Now now)
    : events_(events),
      settings_(settings),
      now_(std::move(now)),
      queue_(std::make_shared<Queue>()) {}

LibpngEncoder::~LibpngEncoder() = default;

std::shared_ptr<PngEncodeJob> LibpngEncoder::start(Bitmap bitmap) {
    auto job = std::make_shared<Job>(std::move(bitmap), settings_);
    queue_->jobs.push_back(job);
    return job;
}

void LibpngEncoder::work() {
    if (queue_->jobs.empty()) return;
    std::shared_ptr<Job> job = queue_->jobs.front();
    if (job->encoded()) return;  // its completion is posted and not delivered yet
    bool done = false;
    try {
        done = job->encodeSlice(now_);
    } catch (...) {
        queue_->remove(job);  // a failed job never completes; the next one may start
        throw;
    }
    if (!done) return;
    events_.post([queue = std::weak_ptr<Queue>(queue_), job] {
        if (auto alive = queue.lock()) alive->remove(job);
        job->deliver();
    });
}

std::size_t LibpngEncoder::pendingJobs() const {
    return queue_->jobs.size();
}

}  // namespace rt
