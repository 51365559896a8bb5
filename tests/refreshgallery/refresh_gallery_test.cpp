// The bridge over a fake extension host.
#include "refreshgallery/refresh_gallery.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_extension_host.h"

namespace {

using refreshgallery::RefreshGallery;
using Call = support::FakeExtensionHost::Call;
using Opening = support::FakeExtensionHost::Opening;

class RefreshGalleryTest : public testing::Test {
protected:
    // Every test starts without a bridge, so its first instance() call must open the extension
    // through the fake host installed here.
    void SetUp() override {
        RefreshGallery::resetForTests();
        rt::ExtensionHost::install(&host);
    }
    void TearDown() override {
        RefreshGallery::resetForTests();
        rt::ExtensionHost::install(nullptr);
    }

    // Gives the message thrown on access to the bridge. The fallback text makes a missing
    // exception fail the comparison with a readable value.
    std::string errorOfInstance() {
        try {
            RefreshGallery::instance();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "(no error)";
    }

    support::FakeExtensionHost host;
};

TEST_F(RefreshGalleryTest, isOneBridgeOpenedAndInitialisedOnce) {
    RefreshGallery& first = RefreshGallery::instance();
    RefreshGallery& second = RefreshGallery::instance();
    EXPECT_EQ(&first, &second);
    // Two accesses leave one opening and one "init", so the second returned the stored bridge
    // without reaching the host.
    EXPECT_EQ((std::vector<Opening>{{"com.zorvik.ane.refreshgallery", ""}}), host.openings());
    EXPECT_EQ((std::vector<Call>{{"init", {}}}), host.calls());
}

TEST_F(RefreshGalleryTest, refreshCallsTheNativeRefreshOnceWithThePath) {
    RefreshGallery::instance().refresh("/home/player/Documents/Pictures/Brivanel/Image_7.png");
    // The "init" comes first because the access to the bridge opens it before the path can be
    // passed on.
    EXPECT_EQ(
        (std::vector<Call>{{"init", {}},
                           {"refresh", {"/home/player/Documents/Pictures/Brivanel/Image_7.png"}}}),
        host.calls());
}

TEST_F(RefreshGalleryTest, withoutTheExtensionNothingIsStoredAndTheNextAccessTriesAgain) {
    host.setPresent(false);
    EXPECT_EQ("Refresh Gallery native extension is not supported on this platform.",
              errorOfInstance());
    EXPECT_EQ("Refresh Gallery native extension is not supported on this platform.",
              errorOfInstance());
    // Each failed access asked the host anew, so the absence is not remembered. No "init" was sent
    // either, as there was no context to send it to.
    EXPECT_EQ(2u, host.openings().size());
    EXPECT_TRUE(host.calls().empty());

    host.setPresent(true);
    RefreshGallery& bridge = RefreshGallery::instance();
    // Two failed openings and the successful one make three; the access at the end adds no fourth.
    EXPECT_EQ(3u, host.openings().size());
    EXPECT_EQ((std::vector<Call>{{"init", {}}}), host.calls());
    EXPECT_EQ(&bridge, &RefreshGallery::instance());
}

TEST_F(RefreshGalleryTest, withNoHostInstalledTheExtensionIsAbsent) {
    // With a null host the caller sees the same message as with a host that lacks the extension,
    // so it needs to handle only one case.
    rt::ExtensionHost::install(nullptr);
    EXPECT_EQ("Refresh Gallery native extension is not supported on this platform.",
              errorOfInstance());
}

TEST_F(RefreshGalleryTest, aFailingInitLeavesTheBridgeStoredAndIsNeverRetried) {
    // The opening succeeds and only the native "init" fails. The first access therefore throws,
    // but the bridge is already stored, and later accesses return it without a second attempt.
    host.failCall("init", "native init failed");
    EXPECT_EQ("native init failed", errorOfInstance());
    host.clearFailures();

    RefreshGallery& bridge = RefreshGallery::instance();
    EXPECT_EQ(&bridge, &RefreshGallery::instance());
    bridge.refresh("/tmp/a.png");
    EXPECT_EQ(1u, host.openings().size());
    // The one "init" listed is the failed call of the first access, and "refresh" goes through
    // without another.
    EXPECT_EQ((std::vector<Call>{{"init", {}}, {"refresh", {"/tmp/a.png"}}}), host.calls());
}

TEST_F(RefreshGalleryTest, aFailingRefreshReachesTheCaller) {
    host.failCall("refresh", "gallery busy");
    // The bridge does not swallow native errors, so whoever asks for a refresh has to be ready to
    // catch them.
    EXPECT_THROW(RefreshGallery::instance().refresh("/tmp/a.png"), std::runtime_error);
}

TEST_F(RefreshGalleryTest, disposeReleasesTheContextAndKeepsTheBridge) {
    RefreshGallery& bridge = RefreshGallery::instance();
    bridge.dispose();
    EXPECT_EQ(1, host.disposals());
    // The same object is returned after the disposal and no new context is opened, so disposing is
    // not a way to get a fresh bridge.
    EXPECT_EQ(&bridge, &RefreshGallery::instance());
    EXPECT_EQ(1u, host.openings().size());
}

TEST_F(RefreshGalleryTest, statusEventsChangeNothingAndListenersAreNeverCalled) {
    RefreshGallery& bridge = RefreshGallery::instance();
    int called = 0;
    // Both listeners are accepted without an error, yet neither the status event, the refresh nor
    // the disposal runs them.
    bridge.addEventListener("status", [&] { ++called; });
    bridge.addEventListener("complete", [&] { ++called; });
    host.sendStatus("refreshed", "status");
    bridge.refresh("/tmp/a.png");
    bridge.dispose();
    EXPECT_EQ(0, called);
    // These are "init" and "refresh"; the status event and the disposal add no native call.
    EXPECT_EQ(2u, host.calls().size());
}

}  // namespace
