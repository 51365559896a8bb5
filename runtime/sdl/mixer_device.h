#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace rt {

// SDL's audio subsystem with SDL_mixer open on it, for as long as this lives.
// Throws SoundError (naming the driver and SDL's reason) when it cannot open.
// NOTE: SDL_mixer is one per process: a second MixerDevice while one is open
// throws.
class MixerDevice {
public:
    // On the driver SDL chooses (SDL_AUDIODRIVER), or on `driver` if given.
    explicit MixerDevice(const char* driver = nullptr);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    const std::string& driver() const { return driver_; }
    // How long a decoded chunk plays at the mixer's output format.
    double lengthMs(const Mix_Chunk& chunk) const;
    // Where in a decoded chunk the output is startMs in: a whole sample frame.
    Uint32 byteOffset(double startMs) const;

private:
    std::string driver_;
    double bytesPerMs_ = 0;
    int frameBytes_ = 0;
};

// Owns a loaded chunk; Mix_FreeChunk also halts any channel playing it.
struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

// Decodes a sound file into a chunk at the mixer's format; throws SoundError
// naming the file.
MixChunkPtr loadMixChunk(const std::string& path);

}  // namespace rt
