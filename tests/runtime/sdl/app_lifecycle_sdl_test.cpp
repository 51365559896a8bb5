// SDL events as the application object reports them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_app_lifecycle.h"

namespace {

// SDL reports every window change under the one type SDL_WINDOWEVENT and tells them apart by a
// second field, so both must be set. That field is a Uint8, hence the cast from the enum.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}
SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

// One application object with an activate, a deactivate and a key listener, which append to the
// same list, so a test compares order as well as content.
class SdlAppLifecycleTest : public testing::Test {
protected:
    // The listeners are tied to owner, not to the fixture: once owner is reset they fall silent.
    // The constructor body runs after the members are initialised, so owner already exists here
    // although it is declared after app.
    SdlAppLifecycleTest() {
        app.addActivateListener(owner, [this] { calls.push_back("activate"); });
        app.addDeactivateListener(owner, [this] { calls.push_back("deactivate"); });
        app.addKeyDownListener(owner, [this](rt::KeyCode key) {
            calls.push_back(key == rt::KeyCode::Back ? "back" : "other");
        });
    }
    // Clears the list first, so the result covers this batch alone. The state inside app is not
    // reset: a second feed starts active or inactive as the first one left it.
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        calls.clear();
        for (const SDL_Event& e : events) app.handleEvent(e);
        return calls;
    }

    rt::SdlAppLifecycle app;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(SdlAppLifecycleTest, WindowAndAppEventsReportEachChangeOfStateOnce) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        Calls expected;
    };
    // The order of the rows matters, since one app goes through them all. The first focus makes it
    // active, the minimise row then finds something to deactivate, and its second event adds
    // nothing because the state has already changed. A row moved or removed changes what the next
    // one should report.
    const Case cases[] = {
        {"first focus at launch", {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, {"activate"}},
        {"minimise: focus lost, then minimised",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         {"deactivate"}},
        {"restore: restored, then focus",
         {windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"activate"}},
        {"other window events",
         {windowEvent(SDL_WINDOWEVENT_MOVED), windowEvent(SDL_WINDOWEVENT_SHOWN)},
         {}},
        {"phone to background",
         {appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND)},
         {"deactivate"}},
        {"phone to foreground",
         {appEvent(SDL_APP_WILLENTERFOREGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
         {"activate"}},
        {"focus lost on the desktop", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {"deactivate"}},
        {"back from there by focus", {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, {"activate"}},
        {"keys",
         {keyDown(SDLK_a), keyDown(SDLK_ESCAPE), keyDown(SDLK_AC_BACK)},
         {"other", "other", "back"}},
    };
    for (const Case& c : cases) EXPECT_EQ(feed(c.events), c.expected) << c.what;
    // The last change of state in the table is the focus gained before the keys, and keys leave
    // the state alone.
    EXPECT_TRUE(app.active());
}

TEST_F(SdlAppLifecycleTest, ListenersAreWeak) {
    // A second owner that stays alive, to show that expiry goes by owner and does not silence the
    // whole application.
    auto later = std::make_shared<int>(0);
    int laterCalls = 0;
    app.addKeyDownListener(later, [&](rt::KeyCode) { ++laterCalls; });
    // Drops the last strong reference. Had the application kept one of its own, the feed below
    // would return "activate" and "back".
    owner.reset();
    EXPECT_EQ(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), keyDown(SDLK_AC_BACK)}), Calls{});
    EXPECT_EQ(laterCalls, 1);
}

TEST_F(SdlAppLifecycleTest, NothingRunsAfterExit) {
    // Counted by two listeners, one added before the exiting one and one after it. A total of 1
    // means the first ran and the second was skipped within the same event.
    int after = 0;
    app.addKeyDownListener(owner, [&](rt::KeyCode) { ++after; });
    app.addKeyDownListener(owner, [this](rt::KeyCode key) {
        if (key == rt::KeyCode::Back) app.exit();
    });
    app.addKeyDownListener(owner, [&](rt::KeyCode) { ++after; });
    EXPECT_FALSE(app.quitRequested());
    app.handleEvent(keyDown(SDLK_AC_BACK));
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(after, 1) << "the listener after the exit must not run";
    // The list is empty even though owner is still alive, so the silence comes from the exit and
    // not from expired listeners.
    EXPECT_EQ(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), keyDown(SDLK_a)}), Calls{});
}

TEST(SdlAppLifecycle, KeepAwakeDisablesTheScreenSaver) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL turns the screen saver off by default, so without this line the check below would hold
    // even if keepAwake did nothing.
    SDL_EnableScreenSaver();
    rt::SdlAppLifecycle app;
    app.keepAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// 32-bit and 64-bit ARM share one name. On an architecture with no branch of its own, the test
// asks just that it is not reported as ARM.
TEST(SdlAppLifecycle, ReportsTheArchitectureOfThisBuild) {
    rt::SdlAppLifecycle app;
#if defined(__aarch64__) || defined(__arm__)
    EXPECT_EQ(app.cpuArchitecture(), "ARM");
#elif defined(__x86_64__)
    EXPECT_EQ(app.cpuArchitecture(), "x86_64");
#else
    EXPECT_NE(app.cpuArchitecture(), "ARM");
#endif
}

}  // namespace
