// The desktop's native side, writing a real recently-used.xbel in a temporary folder.
#include "refreshgallery/desktop_gallery_extension.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "refreshgallery/refresh_gallery.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so a file can be compared exactly with what was written
// to it.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// GLib escapes the path and returns a string the caller must free. It returns null for a path it
// cannot convert, such as a relative one, and that becomes an empty string here.
std::string uriOf(const fs::path& path) {
    char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// Lets unique_ptr release the list through GLib's own function, also when a fatal assertion leaves
// the test early.
struct BookmarkFileFree {
    void operator()(GBookmarkFile* b) const { g_bookmark_file_free(b); }
};
using Bookmarks = std::unique_ptr<GBookmarkFile, BookmarkFileFree>;

Bookmarks load(const fs::path& xbel) {
    Bookmarks list(g_bookmark_file_new());
    GError* error = nullptr;
    // On failure GLib fills in the error, which has to be freed here. The test is marked as failed
    // but goes on with an empty list, so callers need no null check.
    if (!g_bookmark_file_load_from_file(list.get(), xbel.c_str(), &error)) {
        ADD_FAILURE() << "cannot load " << xbel << ": " << error->message;
        g_error_free(error);
    }
    return list;
}

class DesktopGalleryTest : public testing::Test {
protected:
    void SetUp() override {
        // This folder is only named, not created. The tests that put a list there first create it
        // themselves, while the plain refresh test relies on the extension to make it.
        dataDir_ = root_ / "share";
        photo_ = root_ / "Pictures" / "Image 1.png";  // a blank, to see it escaped in the URI
        fs::create_directories(photo_.parent_path());
        // The temporary stream closes at the end of the statement, so the photo is complete on
        // disk before any test refreshes it.
        std::ofstream(photo_) << "png";
        refreshgallery::registerDesktopGalleryExtension(host_, dataDir_.string());
    }
    std::unique_ptr<rt::ExtensionContext> open() {
        auto context = host_.createContext(refreshgallery::RefreshGallery::kExtensionId, "");
        EXPECT_TRUE(context);
        return context;
    }
    fs::path xbel() const { return dataDir_ / "recently-used.xbel"; }

    // Must stay the first member: root_ refers to the path inside it, and members are initialised
    // in the order of declaration.
    support::TempFolder folder_{"brivanel-gallery"};
    const fs::path& root_ = folder_.path();
    fs::path dataDir_, photo_;
    rt::RegistryExtensionHost host_;
};

TEST_F(DesktopGalleryTest, isOpenedOnlyUnderItsIdentifierWithAnEmptyContextType) {
    // The identifier is spelled out here instead of taken from kExtensionId, so a change of the
    // constant would be noticed.
    EXPECT_TRUE(host_.createContext("com.zorvik.ane.refreshgallery", ""));
    EXPECT_FALSE(host_.createContext("com.zorvik.ane.refreshgallery", "other"));
    EXPECT_FALSE(host_.createContext("com.zorvik.ane.other", ""));
}

TEST_F(DesktopGalleryTest, refreshAddsThePhotoToTheRecentlyUsedList) {
    auto context = open();
    context->call("init", {});
    context->call("refresh", {photo_.string()});

    Bookmarks list = load(xbel());
    const std::string uri = uriOf(photo_);
    ASSERT_TRUE(g_bookmark_file_has_item(list.get(), uri.c_str())) << readAll(xbel());
    EXPECT_NE(std::string::npos, uri.find("Image%201.png"));
    char* mime = g_bookmark_file_get_mime_type(list.get(), uri.c_str(), nullptr);
    EXPECT_STREQ("image/png", mime);
    g_free(mime);
    EXPECT_TRUE(g_bookmark_file_has_application(list.get(), uri.c_str(), "Brivanel", nullptr));
    // The returned time belongs to the bookmark file and must not be released, unlike the current
    // time made below.
    GDateTime* visited = g_bookmark_file_get_visited_date_time(list.get(), uri.c_str(), nullptr);
    ASSERT_NE(nullptr, visited);
    GDateTime* now = g_date_time_new_now_utc();
    // The difference is the first argument minus the second, in microseconds, so the visit must
    // lie less than 60'000'000 of them in the past.
    EXPECT_LT(g_date_time_difference(now, visited), G_TIME_SPAN_MINUTE);
    g_date_time_unref(now);
}

TEST_F(DesktopGalleryTest, refreshKeepsTheEntriesAlreadyListed) {
    fs::create_directories(dataDir_);
    {
        // An entry from another application is written first, with its own type and application,
        // to see that a refresh merges into the list and does not replace it.
        Bookmarks earlier(g_bookmark_file_new());
        g_bookmark_file_set_mime_type(earlier.get(), "file:///home/ana/letter.txt", "text/plain");
        g_bookmark_file_add_application(earlier.get(), "file:///home/ana/letter.txt", "Editor",
                                        "editor %u");
        ASSERT_TRUE(g_bookmark_file_to_file(earlier.get(), xbel().c_str(), nullptr));
    }
    auto context = open();
    context->call("init", {});
    context->call("refresh", {photo_.string()});
    context->call("refresh", {photo_.string()});  // again: still one entry

    Bookmarks list = load(xbel());
    EXPECT_TRUE(g_bookmark_file_has_item(list.get(), "file:///home/ana/letter.txt"));
    EXPECT_TRUE(g_bookmark_file_has_application(list.get(), "file:///home/ana/letter.txt", "Editor",
                                                nullptr));
    EXPECT_TRUE(g_bookmark_file_has_item(list.get(), uriOf(photo_).c_str()));
    // The letter and the photo make two, although the photo was refreshed twice.
    EXPECT_EQ(2, g_bookmark_file_get_size(list.get()));
}

TEST_F(DesktopGalleryTest, aDamagedListIsReportedAndLeftAsItIs) {
    fs::create_directories(dataDir_);
    // The text breaks off inside an attribute, so it cannot be parsed as a bookmark list.
    std::ofstream(xbel()) << "<xbel version=\"1.0\"><bookmark href=";
    auto context = open();
    context->call("init", {});
    try {
        context->call("refresh", {photo_.string()});
        ADD_FAILURE() << "refreshed";
    } catch (const std::runtime_error& e) {
        // The message must name the damaged file, which a mere check for the exception type would
        // not show.
        EXPECT_NE(std::string::npos, std::string(e.what()).find(xbel().string())) << e.what();
    }
    EXPECT_EQ("<xbel version=\"1.0\"><bookmark href=", readAll(xbel()));
}

TEST_F(DesktopGalleryTest, badCallsThrowWithAClearMessage) {
    auto context = open();
    // Each row names a part of the expected message. The missing photo is given by an absolute
    // path, so that it passes the check for relative paths and reaches the one for existence.
    const struct {
        const char* function;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"refresh", {"Pictures/Image_1.png"}, "absolute"},
        {"refresh", {(root_ / "missing.png").string()}, "no such file"},
        {"refresh", {}, "one file path"},
        {"init", {"x"}, "no argument"},
        {"scan", {}, "no native function \"scan\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        try {
            context->call(c.function, c.args);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.says)) << e.what();
        }
    }
    // None of the rejected calls may have left a list behind, not even an empty one.
    EXPECT_FALSE(fs::exists(xbel()));

    context->dispose();
    // A disposed context refuses even "init", which it accepts with the same arguments while open.
    EXPECT_THROW(context->call("init", {}), std::runtime_error);
}

TEST_F(DesktopGalleryTest, theBridgeReachesItThroughTheInstalledHost) {
    // The bridge outlives a single test, so it is reset on both sides: before, to make it open its
    // context from this host, and after, so that it keeps nothing from a host that ends with the
    // fixture.
    refreshgallery::RefreshGallery::resetForTests();
    rt::ExtensionHost::install(&host_);
    refreshgallery::RefreshGallery::instance().refresh(photo_.string());
    rt::ExtensionHost::install(nullptr);
    refreshgallery::RefreshGallery::resetForTests();
    // The loaded list and the URI are temporaries that last until the end of the full expression,
    // long enough for the lookup.
    EXPECT_TRUE(g_bookmark_file_has_item(load(xbel()).get(), uriOf(photo_).c_str()));
}

}  // namespace
