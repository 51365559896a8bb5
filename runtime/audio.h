#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace rt {

// A loaded sound asset; can be played any number of times.
struct Sound {
    int id = -1;
    bool loaded() const { return id >= 0; }
};

// The handle of one play. A default-constructed handle is idle: it plays
// nothing and stopping it does nothing. Handles carry a generation, so a
// stale handle never reaches a newer play on the same mixer channel.
struct SoundChannel {
    int slot = -1;
    std::uint64_t generation = 0;
    bool idle() const { return slot < 0; }
    bool operator==(const SoundChannel&) const = default;
};

class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sound service. Everything is called on the game thread, and completions
// are delivered there (in the event phase of a frame), never from inside play().
class Audio {
public:
    virtual ~Audio() = default;
    // Loads the asset of that name once; throws SoundError naming the file.
    virtual Sound load(const std::string& assetName) = 0;
    // Starts a play at startMs into the sound. loops: how many times the sound
    // is played in all (0 and 1 both mean once).
    virtual SoundChannel play(Sound sound, double startMs, int loops) = 0;
    // Ends that play at once, raising no completion. Idle, finished, stopped
    // or stale handles: nothing happens.
    virtual void stop(SoundChannel channel) = 0;
    // Called once when that play runs to its end (never for a stopped play).
    // Handlers are named; attaching a name twice to a handle changes nothing.
    virtual void addCompleteHandler(SoundChannel channel, const std::string& name,
                                    std::function<void(SoundChannel)> handler) = 0;
    virtual void removeCompleteHandler(SoundChannel channel, const std::string& name) = 0;
    // The global sound transform over every sound, music included.
    virtual void setSoundTransform(double volume, double pan) = 0;
};

}  // namespace rt
