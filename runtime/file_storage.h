#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The user's files. Paths returned are native absolute paths.
class FileStorage {
public:
    virtual ~FileStorage() = default;
    virtual std::string documentsDirectory() = 0;
    // A relative path resolved against the documents directory.
    virtual std::string resolveInDocuments(const std::string& relative) = 0;
    // Writes the whole file, creating missing folders and replacing an earlier
    // file of that name only once the new one is complete; throws StorageError
    // naming the path. On failure an earlier file stays as it was.
    virtual void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace rt
