/*
 * Writes each trace line to standard error and flushes it.
 */
#include "runtime/stderr_debug_log.h"

#include <cstdio>

namespace rt {

void StderrDebugLog::trace(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace rt
