/*
 * Turns calls named by strings into edits of the freedesktop recently-used list through GLib's
 * bookmark file API. call() checks the context and the arguments; "init" then stores the list's
 * path, and "refresh" loads the list, changes it in memory and saves it, in that order. A failure
 * before the save therefore leaves the list on disk untouched. Failures reach the caller as
 * exceptions thrown by fail().
 */
#include "refreshgallery/desktop_gallery_extension.h"

#include <glib.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

#include "refreshgallery/refresh_gallery.h"

namespace refreshgallery {

namespace {

// unique_ptr runs its deleter only on a non-null pointer, so these deleters need no null check.
struct GFree {
    void operator()(void* p) const { g_free(p); }
};
struct BookmarkFileFree {
    void operator()(GBookmarkFile* b) const { g_bookmark_file_free(b); }
};
struct DateTimeUnref {
    void operator()(GDateTime* d) const { g_date_time_unref(d); }
};
struct ErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using CharPtr = std::unique_ptr<char, GFree>;
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

constexpr const char* kAppName = "Brivanel";
// In a bookmark's command line %u stands for the item's URI.
constexpr const char* kAppExec = "brivanel %u";

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error("Refresh Gallery: " + message);
}

}  // namespace

DesktopGalleryContext::DesktopGalleryContext(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string DesktopGalleryContext::recentListPath() const {
    const CharPtr path(g_build_filename(dataDir_.c_str(), "recently-used.xbel", nullptr));
    return path.get();
}

std::string DesktopGalleryContext::call(const std::string& function,
                                        const std::vector<std::string>& args) {
    // Tested before the name, so after dispose() even an unknown function reports the disposed
    // context.
    if (disposed_) fail("the extension context is disposed; \"" + function + "\" was not run");
    if (function == "init") {
        if (!args.empty()) fail("\"init\" takes no argument");
        // Only the path is worked out here; the file and its folder are first touched by
        // refresh().
        listPath_ = recentListPath();
        return {};
    }
    if (function == "refresh") {
        if (args.size() != 1) fail("\"refresh\" takes one file path");
        refresh(args.front());
        return {};
    }
    fail("no native function \"" + function + "\"");
}

void DesktopGalleryContext::addStatusListener(std::function<void(const rt::StatusEvent&)> fn) {
    statusListeners_.push_back(std::move(fn));
}

void DesktopGalleryContext::dispose() {
    disposed_ = true;
    statusListeners_.clear();
}

void DesktopGalleryContext::refresh(const std::string& filePath) {
    if (!g_path_is_absolute(filePath.c_str())) {
        fail("\"refresh\" needs an absolute file path, not \"" + filePath + "\"");
    }
    if (!g_file_test(filePath.c_str(), G_FILE_TEST_IS_REGULAR)) fail("no such file: " + filePath);
    // "init" is not a precondition: without it the path is derived here, with the same result.
    const std::string listPath = listPath_.empty() ? recentListPath() : listPath_;
    const std::string what = "cannot add " + filePath + " to the recently-used list " + listPath;

    // Starts empty and stays so when there is no list yet, so the first refresh creates one.
    std::unique_ptr<GBookmarkFile, BookmarkFileFree> list(g_bookmark_file_new());
    GError* raw = nullptr;
    gchar* rawContents = nullptr;
    gsize length = 0;
    // A zero-length file skips the parser and counts as an empty list.
    if (g_file_get_contents(listPath.c_str(), &rawContents, &length, &raw)) {
        const CharPtr contents(rawContents);
        // An unreadable list may still hold the user's history: leave it be.
        if (length > 0 &&
            !g_bookmark_file_load_from_data(list.get(), contents.get(), length, &raw)) {
            const ErrorPtr error(raw);
            fail(what + ": the list is damaged (" + error->message + ") and is left as it is");
        }
    } else {
        const ErrorPtr error(raw);
        // A missing file is the one read error accepted; others, such as denied permission, must
        // stop here, or the save would replace a list that was never read.
        if (!g_error_matches(error.get(), G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
            fail(what + ": " + error->message);
        }
    }

    const CharPtr uri(g_filename_to_uri(filePath.c_str(), nullptr, &raw));
    if (!uri) {
        const ErrorPtr error(raw);
        fail(what + ": " + error->message);
    }
    // Setting the type creates the entry when the URI is new; for a listed file it updates the
    // existing entry, so refreshing twice adds no duplicate.
    g_bookmark_file_set_mime_type(list.get(), uri.get(), "image/png");
    g_bookmark_file_add_application(list.get(), uri.get(), kAppName, kAppExec);
    const std::unique_ptr<GDateTime, DateTimeUnref> now(g_date_time_new_now_utc());
    g_bookmark_file_set_modified_date_time(list.get(), uri.get(), now.get());
    g_bookmark_file_set_visited_date_time(list.get(), uri.get(), now.get());

    // The save needs the folder to exist. One that is already there counts as success; a new one
    // is open to its owner only.
    if (g_mkdir_with_parents(dataDir_.c_str(), 0700) != 0) {
        // Copied at once, because building the message may change errno.
        const int error = errno;
        fail(what + ": cannot create " + dataDir_ + ": " + g_strerror(error));
    }
    // Saved through g_file_set_contents: a temporary renamed over the list.
    if (!g_bookmark_file_to_file(list.get(), listPath.c_str(), &raw)) {
        const ErrorPtr error(raw);
        fail(what + ": " + error->message);
    }
}

void registerDesktopGalleryExtension(rt::RegistryExtensionHost& host) {
    registerDesktopGalleryExtension(host, g_get_user_data_dir());
}

void registerDesktopGalleryExtension(rt::RegistryExtensionHost& host, const std::string& dataDir) {
    host.add(RefreshGallery::kExtensionId,
             [dataDir](const std::string& contextType) -> std::unique_ptr<rt::ExtensionContext> {
                 // Only the empty context type is served; the folder is captured by value, so the
                 // factory does not depend on the caller's string.
                 if (!contextType.empty()) return nullptr;
                 return std::make_unique<DesktopGalleryContext>(dataDir);
             });
}

}  // namespace refreshgallery
