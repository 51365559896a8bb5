#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "runtime/event_queue.h"
#include "runtime/png_encoder.h"

namespace rt {

// Row filter applied to every row; Adaptive is libpng's per-row heuristic.
enum class PngRowFilter { None, Sub, Up, Average, Paeth, Adaptive };

// Byte-level choices of the files written; none changes the image. On the
// stage's flat vector art, unfiltered rows at level 6 take about half the CPU
// of libpng's default encode for a file no larger (bench/png_encode.cpp
// compares the filters and levels); filtering pays only on photographic art.
struct PngEncodeSettings {
    PngRowFilter filter = PngRowFilter::None;
    int compressionLevel = 6;  // zlib 0..9
};

// PngEncoder over libpng: 8-bit RGBA, no interlace, only IHDR, IDAT and IEND.
// work() encodes the running job row by row within 1/fps s of wall time
// (at least one row per call; it stops before a row that, costing as much as
// the costliest row of that call, would end past the budget). The completion is posted
// to `events`, so it is raised when that queue is next drained (the next
// frame's event phase), never during start() or work(); the next waiting job
// begins on the first work() after that delivery. Should libpng fail part
// way (out of memory), work() drops that job, which never completes, and
// throws std::runtime_error.
// NOTE: game thread only. The queue must outlive the encoder; jobs and posted
// completions may outlive it.
class LibpngEncoder : public PngEncoder {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;
    // Budget of a job whose target fps was never set.
    static constexpr int kDefaultFps = 30;

    explicit LibpngEncoder(EventQueue& events);
    LibpngEncoder(EventQueue& events, PngEncodeSettings settings, Now now);
    ~LibpngEncoder() override;
    LibpngEncoder(const LibpngEncoder&) = delete;
    LibpngEncoder& operator=(const LibpngEncoder&) = delete;

    // Throws std::invalid_argument for an empty bitmap or one whose pixels are
    // not width * height * 4 bytes, std::runtime_error when libpng refuses it.
    std::shared_ptr<PngEncodeJob> start(Bitmap bitmap) override;
    void work() override;

    // Jobs started whose completion has not been delivered yet.
    std::size_t pendingJobs() const;

private:
    class Job;
    struct Queue;

    EventQueue& events_;
    PngEncodeSettings settings_;
    Now now_;
    std::shared_ptr<Queue> queue_;
};

}  // namespace rt
