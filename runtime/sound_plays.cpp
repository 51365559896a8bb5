/*
 * Keeps live plays in a map keyed by generation, and each operation first resolves its handle
 * through find(). A play leaves the map either silently through forget() or through complete(),
 * after which its handle finds nothing.
 */
#include "runtime/sound_plays.h"

#include <algorithm>

namespace rt {

SoundChannel SoundPlays::begin(int slot) {
    SoundChannel channel{slot, nextGeneration_++};
    plays_.emplace(channel.generation, Play{slot, {}});
    return channel;
}

SoundPlays::Play* SoundPlays::find(SoundChannel channel) {
    if (channel.idle()) return nullptr;
    auto it = plays_.find(channel.generation);
    // The slot must match too: a known generation paired with another slot counts as not live.
    return it != plays_.end() && it->second.slot == channel.slot ? &it->second : nullptr;
}

const SoundPlays::Play* SoundPlays::find(SoundChannel channel) const {
    return const_cast<SoundPlays*>(this)->find(channel);
}

bool SoundPlays::live(SoundChannel channel) const {
    return find(channel) != nullptr;
}

bool SoundPlays::forget(SoundChannel channel) {
    if (!find(channel)) return false;
    plays_.erase(channel.generation);
    return true;
}

void SoundPlays::complete(SoundChannel channel) {
    Play* play = find(channel);
    if (!play) return;
    // Handlers may start, stop or attach to other plays: work on our own copy.
    Handlers handlers = std::move(play->handlers);
    // Erased before the handlers run, so they see the play as finished: live() is false, and
    // removing a handler now no longer stops it from being called.
    plays_.erase(channel.generation);
    for (auto& [name, fn] : handlers) {
        if (fn) fn(channel);
    }
}

void SoundPlays::addHandler(SoundChannel channel, const std::string& name,
                            std::function<void(SoundChannel)> handler) {
    Play* play = find(channel);
    if (!play) return;
    auto same = [&](const auto& h) { return h.first == name; };
    // The first handler under a name wins; a second one with that name is dropped, not swapped in.
    if (std::any_of(play->handlers.begin(), play->handlers.end(), same)) return;
    play->handlers.emplace_back(name, std::move(handler));
}

void SoundPlays::removeHandler(SoundChannel channel, const std::string& name) {
    Play* play = find(channel);
    if (!play) return;
    std::erase_if(play->handlers, [&](const auto& h) { return h.first == name; });
}

std::size_t SoundPlays::handlerCount(SoundChannel channel) const {
    const Play* play = find(channel);
    return play ? play->handlers.size() : 0;
}

bool SoundPlays::slotBusy(int slot) const {
    return std::any_of(plays_.begin(), plays_.end(),
                       [slot](const auto& entry) { return entry.second.slot == slot; });
}

}  // namespace rt
