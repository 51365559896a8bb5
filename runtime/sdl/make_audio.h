#pragma once
#include <memory>
#include <string>

#include "runtime/audio.h"
#include "runtime/event_queue.h"
#include "runtime/timer.h"

namespace rt {

class DebugLog;

// The program's sound service: SdlAudio when a sound device opens, else
// SilentAudio (nothing heard, plays still end on time on the frame clock).
// SDL_AUDIODRIVER=dummy counts as no device and gets SilentAudio.
// Completions are posted to `queue`; `clock` is the frame clock. The choice,
// and why, goes to `log` when given.
std::unique_ptr<Audio> makeAudio(const std::string& folder, EventQueue& queue, TimerClock& clock,
                                 DebugLog* log);

}  // namespace rt
