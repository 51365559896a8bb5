/*
 * Stands in for audio playback by timing: a play is a timer that runs as long as the sound would,
 * and no sound is made. play() takes a slot and starts the timer, whose end goes through
 * postCompletion() to the event queue; finished() then drops the timer and completes the play.
 */
#include "runtime/silent_audio.h"

#include <algorithm>

namespace rt {

SilentAudio::SilentAudio(std::unique_ptr<SoundLengths> lengths, EventQueue& queue,
                         TimerClock& clock)
    : lengths_(std::move(lengths)), queue_(queue), clock_(clock) {}

SilentAudio::~SilentAudio() = default;

Sound SilentAudio::load(const std::string& assetName) {
    if (auto it = byName_.find(assetName); it != byName_.end()) return Sound{it->second};
    // Looked up before anything is stored, so a throw here leaves no half-registered sound. Ids
    // are indexes into lengthsMs_.
    const double ms = lengths_->lengthMs(assetName);
    const int id = static_cast<int>(lengthsMs_.size());
    lengthsMs_.push_back(ms);
    byName_.emplace(assetName, id);
    return Sound{id};
}

double SilentAudio::lengthMs(Sound sound) const {
    if (sound.id < 0 || sound.id >= static_cast<int>(lengthsMs_.size())) return 0;
    return lengthsMs_[sound.id];
}

SoundChannel SilentAudio::play(Sound sound, double startMs, int loops) {
    if (sound.id < 0 || sound.id >= static_cast<int>(lengthsMs_.size())) return {};
    int slot = 0;
    while (plays_.slotBusy(slot)) ++slot;
    const SoundChannel channel = plays_.begin(slot);
    // Every loop is counted from startMs: a 2000 ms sound started at 500 with 3 loops lasts 1500 *
    // 3 = 4500 ms. Zero or negative loops count as one.
    const double onePlayMs = std::max(0.0, lengthsMs_[sound.id] - std::max(0.0, startMs));
    const double totalMs = onePlayMs * std::max(1, loops);
    if (totalMs <= 0) {
        postCompletion(channel);  // nothing to play: it ends at once, but not inside play()
        return channel;
    }
    auto timer = std::make_unique<Timer>(clock_, totalMs, 1);
    // The handler posts instead of calling finished() itself, which would destroy this timer while
    // its handler is running.
    timer->setHandler([this, channel] { postCompletion(channel); });
    timer->start();
    timers_.emplace(channel.generation, std::move(timer));
    return channel;
}

void SilentAudio::postCompletion(SoundChannel channel) {
    queue_.post([alive = lifetime_.token(), this, channel] {
        // The token is tested before this is used, because the queued call may run after the
        // object is gone.
        if (!alive.expired()) finished(channel);
    });
}

void SilentAudio::finished(SoundChannel channel) {
    timers_.erase(channel.generation);
    plays_.complete(channel);
}

void SilentAudio::stop(SoundChannel channel) {
    if (!plays_.forget(channel)) return;
    timers_.erase(channel.generation);
}

void SilentAudio::addCompleteHandler(SoundChannel channel, const std::string& name,
                                     std::function<void(SoundChannel)> handler) {
    plays_.addHandler(channel, name, std::move(handler));
}

void SilentAudio::removeCompleteHandler(SoundChannel channel, const std::string& name) {
    plays_.removeHandler(channel, name);
}

void SilentAudio::setSoundTransform(double volume, double pan) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    pan_ = std::clamp(pan, -1.0, 1.0);
}

}  // namespace rt
