/*
 * Walks the whole JSON tree of a library file and lists the SVG paths it names, in the order
 * visited and with repeats kept.
 */
#include "app/art_files.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {

namespace {

void collect(const nlohmann::json& node, const std::filesystem::path& dir,
             std::vector<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // An "svg" key whose value is not a string is searched like any other node.
            if (it.key() == "svg" && it->is_string()) {
                out.push_back((dir / it->get<std::string>()).string());
            } else {
                collect(*it, dir, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) collect(item, dir, out);
    }
}

}  // namespace

std::vector<std::string> svgFilesOfLibrary(const std::string& libraryFile) {
    std::ifstream in(libraryFile, std::ios::binary);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    std::vector<std::string> files;
    // An unopened file reads as empty input, which also ends up discarded here.
    if (doc.is_discarded()) return files;
    std::filesystem::path dir = std::filesystem::path(libraryFile).parent_path();
    // A bare file name has no parent folder.
    if (dir.empty()) dir = ".";
    collect(doc, dir, files);
    return files;
}

}  // namespace app
