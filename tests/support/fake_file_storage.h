#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/file_storage.h"

namespace support {

// In-memory file storage. Paths are joined with "/" under `documents`; a
// failing write throws StorageError naming the path and keeps what was there.
class FakeFileStorage : public rt::FileStorage {
public:
    std::string documentsDirectory() override { return documents; }
    std::string resolveInDocuments(const std::string& relative) override;
    void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;

    // ---- test controls ----
    std::string documents = "/home/player/Documents";
    // While set, writeFile() throws StorageError with this reason.
    std::optional<std::string> writeError;

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> writes;  // every path written, in order
};

}  // namespace support
