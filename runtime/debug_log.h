#pragma once
#include <string>

namespace rt {

// Developer messages, never shown to the player.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void trace(const std::string& line) = 0;
};

}  // namespace rt
