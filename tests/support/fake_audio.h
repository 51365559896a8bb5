#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "runtime/audio.h"
#include "runtime/sound_plays.h"

namespace support {

// A sound service for tests: nothing is heard, every call is recorded, and
// the test decides when a play runs to its end (finish()). Handle rules are
// the real backends' (rt::SoundPlays): a slot is the lowest one not playing,
// so a stale handle shares its slot with a newer play, as on a mixer.
// load() knows the game's eight sound assets and throws rt::SoundError
// naming the file for any other name.
class FakeAudio : public rt::Audio {
public:
    struct Play {
        std::string asset;
        double startMs = 0;
        int loops = 0;
        rt::SoundChannel channel;
    };

    // bg, photoS, btnS, moneyS, apareS, prosopS, shower, dryer.
    static const std::vector<std::string>& assetNames();

    rt::Sound load(const std::string& assetName) override;
    rt::SoundChannel play(rt::Sound sound, double startMs, int loops) override;
    void stop(rt::SoundChannel channel) override;
    void addCompleteHandler(rt::SoundChannel channel, const std::string& name,
                            std::function<void(rt::SoundChannel)> handler) override;
    void removeCompleteHandler(rt::SoundChannel channel, const std::string& name) override;
    void setSoundTransform(double volume, double pan) override;

    // ---- what the game did ----
    const std::vector<std::string>& loaded() const { return loaded_; }  // in load order, once each
    const std::vector<Play>& plays() const { return plays_; }           // every play, in order
    int playsOf(const std::string& asset) const;
    const Play* lastPlayOf(const std::string& asset) const;  // nullptr if never played
    // Every stop() call, effective or not, and the plays a stop actually ended.
    const std::vector<rt::SoundChannel>& stopCalls() const { return stopCalls_; }
    const std::vector<rt::SoundChannel>& stoppedPlays() const { return stoppedPlays_; }

    bool isPlaying(rt::SoundChannel channel) const { return live_.live(channel); }
    // Live plays of that asset, oldest first.
    std::vector<rt::SoundChannel> playing(const std::string& asset) const;
    std::size_t handlerCount(rt::SoundChannel channel) const { return live_.handlerCount(channel); }

    // ---- the test plays the device ----
    // The play runs to its end now: its completion handlers are called before
    // this returns. False (and nothing happens) when it was not playing.
    bool finish(rt::SoundChannel channel);
    // Finishes the live plays of that asset that exist now, oldest first;
    // returns how many.
    int finishAll(const std::string& asset);

    // ---- the global sound transform: volume 1, pan 0 until set ----
    double volume() const { return volume_; }
    double pan() const { return pan_; }
    const std::vector<std::pair<double, double>>& transforms() const { return transforms_; }

private:
    std::vector<std::string> loaded_;
    std::vector<Play> plays_;
    std::vector<rt::SoundChannel> stopCalls_;
    std::vector<rt::SoundChannel> stoppedPlays_;
    rt::SoundPlays live_;
    double volume_ = 1;
    double pan_ = 0;
    std::vector<std::pair<double, double>> transforms_;
};

}  // namespace support
