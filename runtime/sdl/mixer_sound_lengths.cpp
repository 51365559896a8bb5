/*
 * Measures sound files by decoding them on a private dummy-driver mixer, or reports a fixed length
 * when that mixer cannot open.
 */
#include "runtime/sdl/mixer_sound_lengths.h"

#include "runtime/audio.h"
#include "runtime/sound_file.h"

namespace rt {

MixerSoundLengths::MixerSoundLengths(std::string folder) : folder_(std::move(folder)) {
    try {
        device_ = std::make_unique<MixerDevice>("dummy");
    } catch (const SoundError&) {
        device_.reset();  // lengths fall back to kFallbackMs
    }
}

double MixerSoundLengths::lengthMs(const std::string& assetName) {
    const std::string path = findSoundFile(folder_, assetName);
    if (!device_) return kFallbackMs;
    // The chunk is temporary and freed after measuring, so each call decodes the file again.
    return device_->lengthMs(*loadMixChunk(path));
}

}  // namespace rt
