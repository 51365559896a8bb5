#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/event_queue.h"
#include "runtime/sound_lengths.h"
#include "runtime/sound_plays.h"
#include "runtime/timer.h"
#include "runtime/weak_ref.h"

namespace rt {

// The sound service where no sound can be heard (no device, or SDL's dummy
// driver). Plays follow the same handle rules as on a mixer and still run
// to their end: a play lasts its sound's length times its number of plays,
// less the start offset each time, on the frame clock; its completion is
// then posted to the queue and delivered in the next event phase. So the
// game behaves as it would with sound.
class SilentAudio : public Audio {
public:
    SilentAudio(std::unique_ptr<SoundLengths> lengths, EventQueue& queue, TimerClock& clock);
    ~SilentAudio() override;

    Sound load(const std::string& assetName) override;
    SoundChannel play(Sound sound, double startMs, int loops) override;
    void stop(SoundChannel channel) override;
    void addCompleteHandler(SoundChannel channel, const std::string& name,
                            std::function<void(SoundChannel)> handler) override;
    void removeCompleteHandler(SoundChannel channel, const std::string& name) override;
    void setSoundTransform(double volume, double pan) override;

    bool playing(SoundChannel channel) const { return plays_.live(channel); }
    double lengthMs(Sound sound) const;
    double volume() const { return volume_; }
    double pan() const { return pan_; }

private:
    void postCompletion(SoundChannel channel);
    void finished(SoundChannel channel);

    std::unique_ptr<SoundLengths> lengths_;
    EventQueue& queue_;
    TimerClock& clock_;
    std::unordered_map<std::string, int> byName_;
    std::vector<double> lengthsMs_;  // by Sound id
    SoundPlays plays_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Timer>> timers_;  // by generation
    double volume_ = 1;
    double pan_ = 0;
    Lifetime lifetime_;  // queued completions check it: they may outlive us
};

}  // namespace rt
