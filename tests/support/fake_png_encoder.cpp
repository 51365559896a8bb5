/*
 * Imitates an encoder that works in steps. start() lines up a job, work() spends steps on the
 * first undelivered one, and finishing marks it encoded before its listeners are called, through
 * the event queue if one is attached.
 */
#include "support/fake_png_encoder.h"

#include <stdexcept>

namespace support {

// bitmap is declared before bytes, so it is already filled when fakeBytes() reads it.
FakePngEncodeJob::FakePngEncodeJob(rt::Bitmap b)
    : bitmap(std::move(b)), bytes(FakePngEncoder::fakeBytes(bitmap)) {}

void FakePngEncodeJob::setTargetFps(int fps) {
    if (targetFpsError) throw std::runtime_error(*targetFpsError);
    targetFps = fps;
}

void FakePngEncodeJob::onComplete(std::function<void()> fn) {
    // A listener added after delivery is dropped, not called.
    if (!delivered) listeners_.push_back(std::move(fn));
}

void FakePngEncodeJob::deliver() {
    delivered = true;
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& fn : listeners) fn();
}

std::vector<std::uint8_t> FakePngEncoder::fakeBytes(const rt::Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::string text =
        "fake " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::shared_ptr<rt::PngEncodeJob> FakePngEncoder::start(rt::Bitmap bitmap) {
    ++startCalls_;
    if (startError_) {
        const std::string message = *startError_;
        // Cleared before the throw, so one failure is spent per request; the failed start counts
        // in startCalls_ but adds no job.
        startError_.reset();
        throw std::runtime_error(message);
    }
    auto job = std::make_shared<FakePngEncodeJob>(std::move(bitmap));
    job->targetFpsError = fpsError_;
    jobs_.push_back(job);
    return job;
}

FakePngEncodeJob* FakePngEncoder::running() {
    for (auto& job : jobs_) {
        if (!job->delivered) return job.get();
    }
    return nullptr;
}

void FakePngEncoder::work() {
    ++workCalls_;
    FakePngEncodeJob* job = running();
    // A job that is encoded but undelivered still holds its place, so calls meanwhile raise only
    // the encoder's total.
    if (!job || job->encoded) return;
    ++job->workCalls;
    // With workCallsPerJob at 2, the first call leaves the job at 1 and the second finishes it.
    if (workCallsPerJob > 0 && job->workCalls >= workCallsPerJob) finishRunning();
}

bool FakePngEncoder::finishRunning() {
    FakePngEncodeJob* job = running();
    if (!job || job->encoded) return false;
    for (auto& shared : jobs_) {
        if (shared.get() == job) finish(shared);
    }
    return true;
}

void FakePngEncoder::finish(const std::shared_ptr<FakePngEncodeJob>& job) {
    job->encoded = true;
    if (events_) {
        // The captured shared pointer keeps the job alive until the event runs.
        events_->post([job] { job->deliver(); });
    } else {
        job->deliver();
    }
}

}  // namespace support
