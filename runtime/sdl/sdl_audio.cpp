#include "runtime/sdl/sdl_audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "runtime/sound_file.h"

namespace rt {
namespace {

constexpr int kInitialChannels = 16;

// Mix_ChannelFinished takes no user data; the one open SdlAudio is found here.
std::atomic<SdlAudio*> finishedTarget{nullptr};

}  // namespace

SdlAudio::SdlAudio(std::string folder, EventQueue& queue)
    : folder_(std::move(folder)), queue_(queue) {
    const int channels = Mix_AllocateChannels(kInitialChannels);
    slotGenerations_.assign(static_cast<std::size_t>(channels), 0);
    finishedTarget = this;
    Mix_ChannelFinished(&SdlAudio::onChannelFinished);
}

SdlAudio::~SdlAudio() {
    // Unhooked first (Mix_ChannelFinished waits for a callback in flight), so
    // the halts below post nothing.
    Mix_ChannelFinished(nullptr);
    finishedTarget = nullptr;
    Mix_HaltChannel(-1);
    offsetChunks_.clear();
    chunks_.clear();
}

Sound SdlAudio::load(const std::string& assetName) {
    if (auto it = byName_.find(assetName); it != byName_.end()) return Sound{it->second};
    MixChunkPtr chunk = loadMixChunk(findSoundFile(folder_, assetName));
    const int id = static_cast<int>(chunks_.size());
    chunks_.push_back(std::move(chunk));
    byName_.emplace(assetName, id);
    return Sound{id};
}

double SdlAudio::lengthMs(Sound sound) const {
    if (sound.id < 0 || sound.id >= static_cast<int>(chunks_.size())) return 0;
    return device_.lengthMs(*chunks_[sound.id]);
}

int SdlAudio::mixerChannels() const {
    return Mix_AllocateChannels(-1);
}

int SdlAudio::freeMixerChannel() {
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel) {
        // A channel whose finished callback is running still counts as playing.
        if (!Mix_Playing(channel)) return channel;
    }
    {
        std::lock_guard lock(slotsMutex_);
        slotGenerations_.resize(static_cast<std::size_t>(count) * 2, 0);
    }
    Mix_AllocateChannels(count * 2);
    return count;
}

Mix_Chunk* SdlAudio::chunkFrom(Sound sound, double startMs, std::uint64_t generation) {
    Mix_Chunk* whole = chunks_[sound.id].get();
    const Uint32 offset = device_.byteOffset(startMs);
    if (offset == 0) return whole;
    if (offset >= whole->alen) return nullptr;
    // A view into the decoded samples: it loops from the offset, as the play should.
    MixChunkPtr view(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    if (!view) return nullptr;
    view->volume = whole->volume;
    Mix_Chunk* raw = view.get();
    offsetChunks_[generation] = std::move(view);
    return raw;
}

SoundChannel SdlAudio::play(Sound sound, double startMs, int loops) {
    if (sound.id < 0 || sound.id >= static_cast<int>(chunks_.size())) return {};
    const int slot = freeMixerChannel();
    const SoundChannel channel = plays_.begin(slot);
    Mix_Chunk* chunk = chunkFrom(sound, startMs, channel.generation);
    if (chunk) {
        // Recorded before the play starts, so even a play that ends at once
        // reports the right generation.
        {
            std::lock_guard lock(slotsMutex_);
            slotGenerations_[static_cast<std::size_t>(slot)] = channel.generation;
        }
        if (Mix_PlayChannel(slot, chunk, std::max(1, loops) - 1) >= 0) return channel;
    }
    // Nothing to play (started past the end, or the mixer refused): it ends at
    // once, reported like any other end.
    queue_.post([alive = lifetime_.token(), this, channel] {
        if (!alive.expired()) finished(channel);
    });
    return channel;
}

void SdlAudio::stop(SoundChannel channel) {
    // Forgotten first: the finished callback that the halt raises finds no play.
    if (!plays_.forget(channel)) return;
    bool current = false;
    {
        std::lock_guard lock(slotsMutex_);
        const auto slot = static_cast<std::size_t>(channel.slot);
        current = slot < slotGenerations_.size() && slotGenerations_[slot] == channel.generation;
    }
    // A newer play on the same channel is not ours to halt.
    if (current) Mix_HaltChannel(channel.slot);
    offsetChunks_.erase(channel.generation);
}

void SdlAudio::addCompleteHandler(SoundChannel channel, const std::string& name,
                                  std::function<void(SoundChannel)> handler) {
    plays_.addHandler(channel, name, std::move(handler));
}

void SdlAudio::removeCompleteHandler(SoundChannel channel, const std::string& name) {
    plays_.removeHandler(channel, name);
}

void SdlAudio::setSoundTransform(double volume, double pan) {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    Mix_MasterVolume(level);  // every channel, also those added later
    Mix_VolumeMusic(level);
    const double p = std::clamp(pan, -1.0, 1.0);
    const auto left = static_cast<Uint8>(p > 0 ? std::lround(255 * (1 - p)) : 255);
    const auto right = static_cast<Uint8>(p < 0 ? std::lround(255 * (1 + p)) : 255);
    Mix_SetPanning(MIX_CHANNEL_POST, left, right);  // on the final mix: music included
}

void SDLCALL SdlAudio::onChannelFinished(int channel) {
    if (SdlAudio* audio = finishedTarget.load()) audio->channelFinished(channel);
}

void SdlAudio::channelFinished(int channel) {
    // NOTE: audio thread, inside the mixer: no Mix_* call may be made here.
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(slotsMutex_);
        const auto slot = static_cast<std::size_t>(channel);
        if (channel < 0 || slot >= slotGenerations_.size()) return;
        generation = slotGenerations_[slot];
    }
    if (generation == 0) return;
    const SoundChannel ended{channel, generation};
    queue_.post([alive = lifetime_.token(), this, ended] {
        if (!alive.expired()) finished(ended);
    });
}

void SdlAudio::finished(SoundChannel channel) {
    offsetChunks_.erase(channel.generation);
    plays_.complete(channel);
}

}  // namespace rt
