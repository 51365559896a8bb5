#pragma once
#include "runtime/debug_log.h"

namespace rt {

// Debug lines on the standard error stream, one per trace, flushed at once.
class StderrDebugLog : public DebugLog {
public:
    void trace(const std::string& line) override;
};

}  // namespace rt
