#pragma once
#include <string>
#include <vector>

namespace app {

// The SVG files a library file names (every "svg" string anywhere in it),
// resolved against the file's folder, to be rasterised ahead of the load.
// Returns nothing for a file that cannot be read or parsed: the loader
// itself reports that, with its proper message.
std::vector<std::string> svgFilesOfLibrary(const std::string& libraryFile);

}  // namespace app
