// GlibFileStorage on a real temporary folder.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "runtime/glib_file_storage.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Copies each character to one byte, with no terminating zero.
Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Gives nullopt for a missing path, a folder or a file that cannot be opened, and "" for an empty
// file, so callers can tell "nothing there" from "nothing in it".
std::optional<std::string> readFile(const fs::path& path) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists direct entries only, without descending. A set is used because directory iteration has no
// fixed order.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class FileStorageTest : public testing::Test {
protected:
    // Only names the folder and does not create it; tests that need it on disk create it or let
    // writeFile do so.
    void SetUp() override { docs_ = root_ / "Documents"; }
    // Runs before folder_ is destroyed. Entries cannot be deleted from a folder without write
    // permission, so the owner's rights are given back to everything a test may have locked.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }

    support::TempFolder folder_{"brivanel-storage"};
    // A reference into folder_, so it must be declared after it.
    const fs::path& root_ = folder_.path();
    fs::path docs_;
};

TEST_F(FileStorageTest, resolvesRelativePathsInsideTheDocumentsFolderOnly) {
    rt::GlibFileStorage storage(docs_.string());
    EXPECT_EQ(docs_.string(), storage.documentsDirectory());
    EXPECT_EQ((docs_ / "Pictures/Brivanel/Image_0.png").string(),
              storage.resolveInDocuments("Pictures/Brivanel/Image_0.png"));
    // Two dots inside a name are not a parent step; only a whole ".." component is refused.
    EXPECT_EQ((docs_ / "a..b/c.png").string(), storage.resolveInDocuments("a..b/c.png"));
    // "a/.." never leaves the documents folder, yet it is refused as well, as is the empty path.
    for (const char* bad : {"", "/etc/passwd", "..", "../x.png", "Pictures/../../x.png", "a/.."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(storage.resolveInDocuments(bad), rt::StorageError);
    }
}

TEST_F(FileStorageTest, documentsFolderFollowsXdgAndFallsBackToHomeDocuments) {
    // The first argument is the configured folder; when it is null the result is Documents under
    // the home folder.
    EXPECT_EQ("/home/ana/Documents", rt::documentsDirectoryFor(nullptr, "/home/ana"));
    EXPECT_EQ("/data/Papers", rt::documentsDirectoryFor("/data/Papers", "/home/ana"));

    // The user's XDG documents folder, as GLib reads it from user-dirs.dirs.
    const fs::path config = root_ / "config";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << (root_ / "Papers").string() << "\"\n";
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // GLib caches the special folders, so the new user-dirs.dirs is not seen until the cache is
    // reloaded.
    g_reload_user_special_dirs_cache();
    EXPECT_EQ((root_ / "Papers").string(), rt::GlibFileStorage().documentsDirectory());
    // A variable that was unset has to be unset again, not set to an empty string. The check above
    // is an EXPECT, so a mismatch still reaches this restore.
    if (previous) {
        setenv("XDG_CONFIG_HOME", previous->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    // Without this second reload, later tests in the same process would still get the Papers
    // folder.
    g_reload_user_special_dirs_cache();
}

TEST_F(FileStorageTest, writeCreatesMissingFoldersAndReplacesAnEarlierFileWhole) {
    rt::GlibFileStorage storage(docs_.string());
    const std::string path = storage.resolveInDocuments("Pictures/Brivanel/Image_42.png");

    storage.writeFile(path, bytesOf("a long first photo"));
    EXPECT_EQ("a long first photo", readFile(path));

    // 5 bytes over 18: had the old content been overwritten in place without truncation, its tail
    // would show up here.
    storage.writeFile(path, bytesOf("short"));
    EXPECT_EQ("short", readFile(path));
    // Also shows that no temporary file stays behind after a successful write.
    EXPECT_EQ(std::set<std::string>{"Image_42.png"}, namesIn(docs_ / "Pictures/Brivanel"));

    // Empty data still gives a file: readFile returns "" and not nullopt.
    storage.writeFile(path, {});
    EXPECT_EQ("", readFile(path));
}

// Each failure: a StorageError naming the path and the OS's reason, the
// earlier file as it was, and no temporary file left beside it.
TEST_F(FileStorageTest, aFailedWriteNamesThePathAndLosesNothing) {
    // One way for a write to fail. arrange prepares the folder, reason is a fragment expected in
    // the error message, and undo reverts any process-wide setting that arrange changed.
    struct Case {
        const char* name;
        std::function<std::string(const fs::path& folder)> arrange;  // returns the path to write
        const char* reason;
        std::function<void()> undo;
    };
    const Bytes earlier = bytesOf("the earlier photo");
    // 1 MiB, well over the 64 KiB limit set below, so that write fails part way and not at the
    // start.
    const Bytes big(1 << 20, 7);
    const Case cases[] = {
        {"a folder on the path is a file",
         [&](const fs::path& folder) {
             std::ofstream(folder / "Pictures") << "not a folder";
             return (folder / "Pictures/Brivanel/Image_1.png").string();
         },
         "Not a directory", [] {}},
        {"the target is a folder",
         [&](const fs::path& folder) {
             // The nested folder keeps the target from being empty, so a rename cannot replace it.
             fs::create_directories(folder / "Image_1.png/inside");
             return (folder / "Image_1.png").string();
         },
         "directory", [] {}},
        {"the disk fills up part way",
         [&](const fs::path& folder) {
             std::ofstream(folder / "Image_1.png", std::ios::binary)
                 .write(reinterpret_cast<const char*>(earlier.data()), earlier.size());
             // SIGXFSZ ends the process by default. Ignored, it lets the write fail with EFBIG,
             // "File too large", which is where the reason "large" comes from.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit is low. An unprivileged process cannot raise a lowered hard
             // limit, so undo could not lift it.
             const rlimit limit{64 * 1024, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
             return (folder / "Image_1.png").string();
         },
         "large",
         [] {
             // The limit is lifted before the signal gets its default action back, so no write can
             // hit the limit while the signal is deadly.
             const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, "0", "1" and "2", so nothing left by one affects the
        // next.
        const fs::path folder = root_ / std::to_string(k++);
        fs::create_directories(folder);
        const std::string path = c.arrange(folder);
        // Taken after arrange, so the blocking file or folder is part of the expected state.
        const auto before = namesIn(folder);
        const auto earlierContent = readFile(path);
        rt::GlibFileStorage storage(folder.string());
        try {
            storage.writeFile(path, big);
            ADD_FAILURE() << "written";
        } catch (const rt::StorageError& e) {
            const std::string message = e.what();
            EXPECT_NE(std::string::npos, message.find(path)) << message;
            EXPECT_NE(std::string::npos, message.find(c.reason)) << message;
        }
        // Runs whether or not the write threw, because the file size limit applies to the whole
        // process, including the test's own output.
        c.undo();
        EXPECT_EQ(before, namesIn(folder));
        // In the first two cases path is not a regular file, so both sides are nullopt; in the
        // third they hold the earlier photo.
        EXPECT_EQ(earlierContent, readFile(path));
    }
}

TEST_F(FileStorageTest, aReadOnlyFolderGivesAStorageErrorAndKeepsTheEarlierFile) {
    const fs::path folder = docs_ / "Pictures";
    fs::create_directories(folder);
    const std::string path = (folder / "Image_1.png").string();
    std::ofstream(path) << "earlier";
    // Read and execute let the folder be listed and entered but not changed. The file itself stays
    // writable, so an in-place write would succeed; the expected error means that writing needs a
    // new entry in the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Root passes this check whatever the mode bits say, and the write would then succeed.
    if (access(folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "permissions do not bind this user (root)";

    rt::GlibFileStorage storage(docs_.string());
    try {
        storage.writeFile(path, bytesOf("new"));
        ADD_FAILURE() << "written";
    } catch (const rt::StorageError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(path)) << e.what();
    }
    EXPECT_EQ("earlier", readFile(path));
    EXPECT_EQ(std::set<std::string>{"Image_1.png"}, namesIn(folder));
}

}  // namespace
