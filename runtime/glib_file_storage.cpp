/*
 * Finds the documents folder, builds paths inside it and writes whole files there or elsewhere
 * through GLib. The folder is worked out anew on each call, and writeFile() uses its path as
 * given, without resolving it. GLib's strings and errors are held by smart pointers, so they are
 * freed on the throwing paths too.
 */
#include "runtime/glib_file_storage.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace rt {

namespace {

struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFreeDeleter>;

struct GErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};

// Compares whole parts between slashes: "a/../b" is refused, while "a..b" passes.
bool hasParentStep(const std::string& relative) {
    std::size_t begin = 0;
    for (;;) {
        // On the last part find() gives npos, which min() turns into the string's end.
        const std::size_t end = std::min(relative.find('/', begin), relative.size());
        if (relative.compare(begin, end - begin, "..") == 0) return true;
        if (end == relative.size()) return false;
        begin = end + 1;
    }
}

}  // namespace

std::string documentsDirectoryFor(const char* xdgDocuments, const std::string& home) {
    // The XDG string is duplicated so that either branch yields memory g_free() may release.
    const GCharPtr chosen(xdgDocuments ? g_strdup(xdgDocuments)
                                       : g_build_filename(home.c_str(), "Documents", nullptr));
    // A relative folder is resolved against the current working directory.
    const GCharPtr absolute(g_canonicalize_filename(chosen.get(), nullptr));
    return absolute.get();
}

GlibFileStorage::GlibFileStorage(std::string documentsDir) : documents_(std::move(documentsDir)) {}

std::string GlibFileStorage::documentsDirectory() {
    // The home argument can be empty here because it is read only when the first one is null.
    if (documents_) return documentsDirectoryFor(documents_->c_str(), {});
    return documentsDirectoryFor(g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS),
                                 g_get_home_dir());
}

std::string GlibFileStorage::resolveInDocuments(const std::string& relative) {
    if (relative.empty() || g_path_is_absolute(relative.c_str()) || hasParentStep(relative)) {
        throw StorageError("Not a path inside the documents folder: \"" + relative + "\"");
    }
    const std::string documents = documentsDirectory();
    const GCharPtr joined(g_build_filename(documents.c_str(), relative.c_str(), nullptr));
    return joined.get();
}

void GlibFileStorage::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const GCharPtr folder(g_path_get_dirname(path.c_str()));
    if (g_mkdir_with_parents(folder.get(), 0755) != 0) {
        // Saved at once, as building the message may overwrite errno.
        const int error = errno;
        throw StorageError("Cannot write " + path + ": cannot create the folder " + folder.get() +
                           ": " + g_strerror(error));
    }
    GError* raw = nullptr;
    // CONSISTENT writes a temporary beside the target and renames it over;
    // DURABLE syncs it first. GLib removes the temporary when a step fails.
    const bool written =
        g_file_set_contents_full(path.c_str(), reinterpret_cast<const gchar*>(bytes.data()),
                                 static_cast<gssize>(bytes.size()),
                                 static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                                    G_FILE_SET_CONTENTS_DURABLE),
                                 0666, &raw);
    // GLib sets the error only on failure, so ownership is taken inside this branch.
    if (!written) {
        const std::unique_ptr<GError, GErrorDeleter> error(raw);
        throw StorageError("Cannot write " + path + ": " +
                           (error ? error->message : "unknown error"));
    }
}

}  // namespace rt
