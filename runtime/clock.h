#pragma once
#include <cstdint>

namespace rt {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch.
    virtual std::uint64_t epochMs() = 0;
};

}  // namespace rt
