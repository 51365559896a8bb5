#pragma once
#include "support/temp_folder.h"
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace rt::testing {

// Hands out small bitmaps instead of drawing SVG: a file named in `svgs`
// gets that bitmap, any other a 10 x 10 opaque square. Text is transparent
// (text items are hit over their whole box anyway).
class FakeRasterizer : public Rasterizer {
public:
    std::map<std::string, Bitmap> svgs;  // by file name, "ring.svg"
    std::vector<std::string> drawn;

    Bitmap rasterizeSvg(const std::string& path) override {
        drawn.push_back(path);
        auto it = svgs.find(std::filesystem::path(path).filename().string());
        return it != svgs.end() ? it->second : Bitmap(10, 10, 0xFF0000FFu);
    }
    Bitmap rasterizeText(const std::string& text, int size, std::uint32_t) override {
        return Bitmap(static_cast<int>(text.size()) * size / 2, size, 0);
    }
};

// A temporary folder with empty art files, removed at the end of the test.
class ArtDir {
public:
    explicit ArtDir(const std::vector<std::string>& files = {}) : folder_("brivanel-art") {
        std::filesystem::create_directories(folder_.path() / "art");
        for (const auto& f : files) std::ofstream(folder_.path() / f) << "<svg/>";
    }
    std::string path() const { return folder_.path().string(); }

private:
    support::TempFolder folder_;
};

inline std::unique_ptr<Library> parseLibrary(const std::string& json, FakeRasterizer& raster,
                                             const std::string& dir = ".") {
    return Library::parse(json, dir, "assets/library.json", raster);
}

// Logs every frame a clip enters (scripts 1..frames()) into `log` as "name:frame".
inline void logFrames(Clip& clip, std::vector<std::string>& log, const std::string& name) {
    for (int f = 1; f <= clip.frames(); ++f) {
        clip.addFrameScript(f, [&log, name, f] { log.push_back(name + ":" + std::to_string(f)); });
    }
}

}  // namespace rt::testing
