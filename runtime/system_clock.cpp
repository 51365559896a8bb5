/*
 * Reads the system clock as whole milliseconds since its epoch, dropping any fraction.
 */
#include "runtime/system_clock.h"

#include <chrono>

namespace rt {

std::uint64_t SystemClock::epochMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace rt
