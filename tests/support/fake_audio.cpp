/*
 * Plays no sound but keeps books on every request, so tests can ask what was played, stopped or
 * finished. load() turns an asset name into an id, play() turns the id into a channel, and live_
 * tracks which channels are still running. plays_ keeps ended plays as well, so queries about
 * running sounds check it against live_.
 */
#include "support/fake_audio.h"

#include <algorithm>

namespace support {

const std::vector<std::string>& FakeAudio::assetNames() {
    static const std::vector<std::string> names = {"bg",     "photoS",  "btnS",   "moneyS",
                                                   "apareS", "prosopS", "shower", "dryer"};
    return names;
}

rt::Sound FakeAudio::load(const std::string& assetName) {
    const auto& names = assetNames();
    // An unknown name fails loudly, so a misspelt asset breaks the test.
    if (std::find(names.begin(), names.end(), assetName) == names.end()) {
        throw rt::SoundError("sound asset \"" + assetName + "\" not found: no file sounds/" +
                             assetName + ".ogg or sounds/" + assetName + ".wav");
    }
    auto it = std::find(loaded_.begin(), loaded_.end(), assetName);
    // The id is the index in loaded_. Names are only appended, so earlier ids stay valid: loading
    // "bg", "btnS" and "bg" again gives 0, 1 and 0.
    if (it == loaded_.end()) it = loaded_.insert(loaded_.end(), assetName);
    return rt::Sound{static_cast<int>(it - loaded_.begin())};
}

rt::SoundChannel FakeAudio::play(rt::Sound sound, double startMs, int loops) {
    // An id that was never loaded gives a default channel, and no play is recorded.
    if (sound.id < 0 || sound.id >= static_cast<int>(loaded_.size())) return {};
    // Takes the lowest slot that is not busy.
    int slot = 0;
    while (live_.slotBusy(slot)) ++slot;
    rt::SoundChannel channel = live_.begin(slot);
    plays_.push_back(Play{loaded_[sound.id], startMs, loops, channel});
    return channel;
}

void FakeAudio::stop(rt::SoundChannel channel) {
    stopCalls_.push_back(channel);
    // Each request is in stopCalls_, but only those that hit a live channel are in stoppedPlays_.
    if (live_.forget(channel)) stoppedPlays_.push_back(channel);
}

void FakeAudio::addCompleteHandler(rt::SoundChannel channel, const std::string& name,
                                   std::function<void(rt::SoundChannel)> handler) {
    live_.addHandler(channel, name, std::move(handler));
}

void FakeAudio::removeCompleteHandler(rt::SoundChannel channel, const std::string& name) {
    live_.removeHandler(channel, name);
}

void FakeAudio::setSoundTransform(double volume, double pan) {
    volume_ = volume;
    pan_ = pan;
    transforms_.emplace_back(volume, pan);
}

int FakeAudio::playsOf(const std::string& asset) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                          [&](const Play& p) { return p.asset == asset; }));
}

const FakeAudio::Play* FakeAudio::lastPlayOf(const std::string& asset) const {
    // Searches from the newest play backwards. The result points into plays_ and is not a copy.
    auto it = std::find_if(plays_.rbegin(), plays_.rend(),
                           [&](const Play& p) { return p.asset == asset; });
    return it == plays_.rend() ? nullptr : &*it;
}

std::vector<rt::SoundChannel> FakeAudio::playing(const std::string& asset) const {
    std::vector<rt::SoundChannel> result;
    for (const Play& p : plays_) {
        if (p.asset == asset && live_.live(p.channel)) result.push_back(p.channel);
    }
    return result;
}

bool FakeAudio::finish(rt::SoundChannel channel) {
    if (!live_.live(channel)) return false;
    live_.complete(channel);
    return true;
}

int FakeAudio::finishAll(const std::string& asset) {
    int finished = 0;
    // playing() returns its own list, so plays added during the loop do not disturb it. A channel
    // that has ended in the meantime is not counted.
    for (rt::SoundChannel channel : playing(asset)) finished += finish(channel) ? 1 : 0;
    return finished;
}

}  // namespace support
