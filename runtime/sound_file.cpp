/*
 * Looks for an asset's file by trying the known extensions in order and returns the first match as
 * a string.
 */
#include "runtime/sound_file.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "runtime/audio.h"

namespace rt {

std::string findSoundFile(const std::string& folder, const std::string& assetName) {
    const std::filesystem::path base = std::filesystem::path(folder) / assetName;
    std::string tried;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = base;
        // The extension is appended, not substituted, so a name like "a.b" becomes "a.b.ogg".
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file.string();
        tried += (tried.empty() ? "" : " or ") + file.string();
    }
    throw SoundError("sound asset \"" + assetName + "\" not found: no file " + tried);
}

}  // namespace rt
