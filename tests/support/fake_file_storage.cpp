/*
 * Keeps written files in a map instead of on disk.
 */
#include "support/fake_file_storage.h"

namespace support {

std::string FakeFileStorage::resolveInDocuments(const std::string& relative) {
    return documents + "/" + relative;
}

void FakeFileStorage::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Thrown before both updates, so a failed write is missing from `writes` too.
    if (writeError) throw rt::StorageError("Cannot write " + path + ": " + *writeError);
    files[path] = bytes;
    writes.push_back(path);
}

}  // namespace support
