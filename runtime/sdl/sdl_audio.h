#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/event_queue.h"
#include "runtime/sdl/mixer_device.h"
#include "runtime/sound_plays.h"
#include "runtime/weak_ref.h"

namespace rt {

// The sound service over SDL_mixer. Each play runs on a mixer channel (its
// handle's slot); channels are added when all are busy. Sounds are files
// <folder>/<name>.ogg or .wav, decoded once at load().
// Threads: SDL_mixer reports a finished channel on its audio thread (and
// inside Mix_HaltChannel), before the channel is free; that callback calls no
// mixer function, it only posts (slot, generation) to the queue, and the game
// thread delivers the completion when it drains it.
// Throws SoundError when the mixer cannot open (no device). NOTE: one at a
// time per process, like SDL_mixer itself.
class SdlAudio : public Audio {
public:
    SdlAudio(std::string folder, EventQueue& queue);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    Sound load(const std::string& assetName) override;
    SoundChannel play(Sound sound, double startMs, int loops) override;
    void stop(SoundChannel channel) override;
    void addCompleteHandler(SoundChannel channel, const std::string& name,
                            std::function<void(SoundChannel)> handler) override;
    void removeCompleteHandler(SoundChannel channel, const std::string& name) override;
    void setSoundTransform(double volume, double pan) override;

    const std::string& driver() const { return device_.driver(); }
    double lengthMs(Sound sound) const;
    int mixerChannels() const;

private:
    static void SDLCALL onChannelFinished(int channel);
    void channelFinished(int channel);    // audio thread
    void finished(SoundChannel channel);  // game thread, from the queue
    int freeMixerChannel();
    Mix_Chunk* chunkFrom(Sound sound, double startMs, std::uint64_t generation);

    MixerDevice device_;
    std::string folder_;
    EventQueue& queue_;
    std::vector<MixChunkPtr> chunks_;  // by Sound id
    std::unordered_map<std::string, int> byName_;
    SoundPlays plays_;
    // Views into a chunk for plays that start past its beginning, by generation.
    std::unordered_map<std::uint64_t, MixChunkPtr> offsetChunks_;

    // Shared with the audio thread: which generation each mixer channel plays.
    mutable std::mutex slotsMutex_;
    std::vector<std::uint64_t> slotGenerations_;

    Lifetime lifetime_;  // queued completions check it: they may outlive us
};

}  // namespace rt
