#pragma once
// Small fakes of the platform services that need no more than a few lines.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/bitmap.h"
#include "runtime/clock.h"
#include "runtime/debug_log.h"
#include "runtime/stage_capture.h"

namespace support {

class FakeDebugLog : public rt::DebugLog {
public:
    void trace(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

class FakeClock : public rt::WallClock {
public:
    std::uint64_t epochMs() override { return now; }
    std::uint64_t now = 1'700'000'000'000ull;
};

// Captures a plain white bitmap, or fails when told to.
class FakeStageCapture : public rt::StageCapture {
public:
    rt::Bitmap capture() override {
        ++captures;
        if (onCapture) onCapture();
        if (fail) throw std::runtime_error("capture failed");
        return rt::Bitmap(1152, 648);
    }
    int captures = 0;
    bool fail = false;
    std::function<void()> onCapture;  // sees the stage as it is captured
};

}  // namespace support
