#pragma once
#include "runtime/clock.h"

namespace rt {

// The wall clock of the machine (std::chrono::system_clock).
class SystemClock : public WallClock {
public:
    std::uint64_t epochMs() override;
};

}  // namespace rt
