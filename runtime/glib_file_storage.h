#pragma once
#include <optional>
#include <string>

#include "runtime/file_storage.h"

namespace rt {

// FileStorage over GLib. The documents folder is the XDG documents folder,
// or $HOME/Documents where the user has none. writeFile() writes a temporary
// file beside the target, syncs it and renames it over the target, so a
// failed write leaves an earlier file whole and no temporary behind.
class GlibFileStorage : public FileStorage {
public:
    GlibFileStorage() = default;
    // Documents live in `documentsDir` instead (tests, or a portable install).
    explicit GlibFileStorage(std::string documentsDir);

    std::string documentsDirectory() override;
    // Throws StorageError for an absolute path or one with a ".." part.
    std::string resolveInDocuments(const std::string& relative) override;
    void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;

private:
    std::optional<std::string> documents_;
};

// The documents folder given GLib's XDG answer (nullptr when the user has
// none) and the home folder.
std::string documentsDirectoryFor(const char* xdgDocuments, const std::string& home);

}  // namespace rt
