/*
 * Writes WAV files of known length and loudness and sets environment variables for a limited time,
 * so a test can choose an SDL audio driver and know what sound to expect from it.
 */
#pragma once
// Small sound files and disk-driver output for the audio tests.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace audiotest {

// A 16-bit mono 44100 Hz WAV: each piece is (ms, square wave amplitude).
inline void writeWav(const std::filesystem::path& path,
                     const std::vector<std::pair<double, int>>& pieces) {
    constexpr std::uint32_t rate = 44100;
    std::vector<std::int16_t> samples;
    for (const auto& [ms, amplitude] : pieces) {
        const auto n = static_cast<std::size_t>(ms * rate / 1000);
        for (std::size_t i = 0; i < n; ++i) {
            // The sign flips every 50 samples, giving 441 Hz. Both halves have the same absolute
            // value, so a peak reads as the amplitude itself.
            samples.push_back(static_cast<std::int16_t>((i / 50) % 2 ? amplitude : -amplitude));
        }
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

using TempFolder = support::TempFolder;

// Sets an environment variable for the life of this object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied at once, because setenv may invalidate the pointer from getenv. An unset variable
        // leaves old_ empty and is unset again later.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace audiotest
