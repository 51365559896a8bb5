/*
 * Chooses between audible and silent sound when the program starts. makeAudio first tries for a
 * real SDL_mixer output and falls back to silent() when the dummy driver is asked for, when
 * opening throws SoundError, or when the opened driver proves to be dummy.
 */
#include "runtime/sdl/make_audio.h"

#include <SDL.h>

#include "runtime/debug_log.h"
#include "runtime/sdl/mixer_sound_lengths.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/silent_audio.h"

namespace rt {
namespace {

std::unique_ptr<Audio> silent(const std::string& folder, EventQueue& queue, TimerClock& clock,
                              DebugLog* log, const std::string& why) {
    auto lengths = std::make_unique<MixerSoundLengths>(folder);
    // Must be logged before the return below, which moves `lengths` away.
    if (log) {
        log->trace("sound: silent (" + why + ")" +
                   (lengths->decodes() ? "" : "; sound lengths unknown, 1 s each"));
    }
    return std::make_unique<SilentAudio>(std::move(lengths), queue, clock);
}

}  // namespace

std::unique_ptr<Audio> makeAudio(const std::string& folder, EventQueue& queue, TimerClock& clock,
                                 DebugLog* log) {
    const std::string dummy = "SDL audio driver dummy";
    // SDL_GetHint also reads the environment variable of the same name, so both ways of asking for
    // dummy are caught before any device opens.
    const char* requested = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (requested && SDL_strcasecmp(requested, "dummy") == 0) {
        return silent(folder, queue, clock, log, dummy);
    }
    std::unique_ptr<SdlAudio> audio;
    try {
        audio = std::make_unique<SdlAudio>(folder, queue);
    } catch (const SoundError& error) {
        return silent(folder, queue, clock, log, error.what());
    }
    if (SDL_strcasecmp(audio->driver().c_str(), "dummy") == 0) {
        audio.reset();  // the mixer is one per process: closed before the silent one opens
        return silent(folder, queue, clock, log, dummy);
    }
    if (log) log->trace("sound: SDL_mixer on audio driver " + audio->driver());
    return audio;
}

}  // namespace rt
