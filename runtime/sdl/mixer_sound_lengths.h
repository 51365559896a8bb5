#pragma once
#include <memory>
#include <string>

#include "runtime/sdl/mixer_device.h"
#include "runtime/sound_lengths.h"

namespace rt {

// Lengths of the sound files in a folder, decoded by SDL_mixer opened on
// SDL's dummy driver, which never reaches a device: the same decoders and
// so the same lengths as a real play. Holds the mixer while it lives.
// If even the dummy driver cannot open, every existing file counts as
// kFallbackMs long.
class MixerSoundLengths : public SoundLengths {
public:
    static constexpr double kFallbackMs = 1000;

    explicit MixerSoundLengths(std::string folder);
    double lengthMs(const std::string& assetName) override;
    bool decodes() const { return device_ != nullptr; }

private:
    std::string folder_;
    std::unique_ptr<MixerDevice> device_;
};

}  // namespace rt
