/*
 * Opens and closes SDL_mixer for the process and converts between milliseconds and bytes of
 * decoded sound. The constructor claims the process-wide flag, starts SDL audio, opens the mixer
 * and records its real output format, on which both conversions rest.
 */
#include "runtime/sdl/mixer_device.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "runtime/audio.h"

namespace rt {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;  // ~23 ms: short enough for a click to feel instant

// SDL_mixer has one device per process.
std::atomic<bool> mixerOpen{false};

std::string currentDriver() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "none";
}

}  // namespace

MixerDevice::MixerDevice(const char* driver) {
    // exchange tests and claims in one step, so two threads cannot both pass. The throw leaves the
    // flag set, as it belongs to the device already open.
    if (mixerOpen.exchange(true)) throw SoundError("SDL_mixer is already open in this process");
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The override is needed only while the subsystem starts; left in place, it would also steer a
    // later MixerDevice.
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        mixerOpen = false;
        throw SoundError(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    driver_ = currentDriver();
    Mix_Init(MIX_INIT_OGG);  // without it an .ogg fails at load, with a message naming it
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        // Copied before the clean-up calls, which may replace SDL's error text. The destructor
        // does not run after a throwing constructor, so everything is undone here.
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerOpen = false;
        throw SoundError("cannot open the sound device (SDL audio driver " + driver_ +
                         "): " + reason);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The opened format can differ from the requested one, hence the query. At 44100 Hz, 16-bit
    // stereo a frame is 4 bytes and a millisecond 176.4 bytes.
    frameBytes_ = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    bytesPerMs_ = frequency * frameBytes_ / 1000.0;
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

double MixerDevice::lengthMs(const Mix_Chunk& chunk) const {
    return bytesPerMs_ > 0 ? chunk.alen / bytesPerMs_ : 0;
}

Uint32 MixerDevice::byteOffset(double startMs) const {
    if (startMs <= 0 || frameBytes_ <= 0) return 0;
    // Rounded down to a whole frame, or playback would begin mid-sample or with the channels
    // swapped: 10.01 ms gives 441 frames, byte 1764.
    const double frames = std::floor(startMs * bytesPerMs_ / frameBytes_);
    return static_cast<Uint32>(std::min(frames * frameBytes_, 4294967295.0));
}

MixChunkPtr loadMixChunk(const std::string& path) {
    MixChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) throw SoundError("cannot read sound file " + path + ": " + Mix_GetError());
    return chunk;
}

}  // namespace rt
