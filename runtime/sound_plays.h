#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/audio.h"

namespace rt {

// The live plays of a sound backend and their named completion handlers,
// keyed by handle. Every backend keeps its handle rules here, so a stale
// handle (an older generation on a reused slot) never reaches a newer play.
// NOTE: game thread only.
class SoundPlays {
public:
    // A new live play on that slot, with a generation never used before.
    SoundChannel begin(int slot);
    bool live(SoundChannel channel) const;
    // Forgets a live play without calling its handlers (a stop). False when
    // the handle was idle, stale, finished or already stopped.
    bool forget(SoundChannel channel);
    // The play ran to its end: forgets it, then calls its handlers in the
    // order they were attached. Nothing for a play that is no longer live.
    void complete(SoundChannel channel);

    void addHandler(SoundChannel channel, const std::string& name,
                    std::function<void(SoundChannel)> handler);
    void removeHandler(SoundChannel channel, const std::string& name);
    std::size_t handlerCount(SoundChannel channel) const;
    bool slotBusy(int slot) const;
    std::size_t size() const { return plays_.size(); }

private:
    using Handlers = std::vector<std::pair<std::string, std::function<void(SoundChannel)>>>;
    struct Play {
        int slot;
        Handlers handlers;
    };
    Play* find(SoundChannel channel);
    const Play* find(SoundChannel channel) const;

    std::unordered_map<std::uint64_t, Play> plays_;  // by generation
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace rt
