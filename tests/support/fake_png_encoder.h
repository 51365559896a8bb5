#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/event_queue.h"
#include "runtime/png_encoder.h"

namespace support {

// One encoding of the fake encoder, open to the test.
class FakePngEncodeJob : public rt::PngEncodeJob {
public:
    explicit FakePngEncodeJob(rt::Bitmap bitmap);

    void setTargetFps(int fps) override;
    void onComplete(std::function<void()> fn) override;
    const std::vector<std::uint8_t>& output() const override { return bytes; }

    rt::Bitmap bitmap;                          // as started
    int targetFps = 0;                          // 0 until set
    int workCalls = 0;                          // work() calls spent on this job
    bool encoded = false;                       // its completion is posted (or raised)
    bool delivered = false;                     // its completion was raised
    std::vector<std::uint8_t> bytes;            // the "file": fakeBytes(bitmap)
    std::optional<std::string> targetFpsError;  // setTargetFps throws this

    void deliver();

private:
    std::vector<std::function<void()>> listeners_;
};

// A PngEncoder with the real one's order and timing rules: start() returns at
// once; jobs run one at a time, first in first out; the running job is done
// after `workCallsPerJob` work() calls, and its completion is posted to the
// attached queue (raised when the test drains it, a later frame); the next job
// runs only after that delivery. Without a queue the completion is raised
// inside the work() that finishes the job.
class FakePngEncoder : public rt::PngEncoder {
public:
    FakePngEncoder() = default;
    explicit FakePngEncoder(rt::EventQueue& events) : events_(&events) {}
    void attachQueue(rt::EventQueue& events) { events_ = &events; }

    std::shared_ptr<rt::PngEncodeJob> start(rt::Bitmap bitmap) override;
    void work() override;

    // ---- test controls ----
    // The next start() throws std::runtime_error with this message.
    void failNextStart(std::string message) { startError_ = std::move(message); }
    // Jobs started from now on throw this message from setTargetFps().
    void failTargetFps(std::string message) { fpsError_ = std::move(message); }
    // 0: jobs finish only through finishRunning().
    int workCallsPerJob = 1;
    // Finishes the running job now (posts its completion). False when none runs.
    bool finishRunning();

    // Every job started, in order.
    const std::vector<std::shared_ptr<FakePngEncodeJob>>& jobs() const { return jobs_; }
    int workCalls() const { return workCalls_; }
    int startCalls() const { return startCalls_; }

    // The bytes a job of this bitmap outputs: the PNG signature and "fake WxH".
    static std::vector<std::uint8_t> fakeBytes(const rt::Bitmap& bitmap);

private:
    FakePngEncodeJob* running();
    void finish(const std::shared_ptr<FakePngEncodeJob>& job);

    rt::EventQueue* events_ = nullptr;
    std::vector<std::shared_ptr<FakePngEncodeJob>> jobs_;
    std::optional<std::string> startError_;
    std::optional<std::string> fpsError_;
    int workCalls_ = 0;
    int startCalls_ = 0;
};

}  // namespace support
