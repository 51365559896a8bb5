/*
 * Feeds hand-made SDL events through the pointer input into a real stage and compares the input
 * kinds that reach one square piece. The send helpers build an event and pass it on with the
 * letterbox of an 800x600 window. The stage delivers what was queued when frame() runs, and the
 * square's handlers then append to a shared log. So a test sends first, runs a frame and reads the
 * log last.
 */
#include "app/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/symbol.h"

namespace {

constexpr int kW = 1152, kH = 648;

// A 100x100 square of ink at (200, 200) on the stage.
class Square : public rt::DisplayObject {
public:
    Square() {
        art_.pixels = std::make_shared<const rt::Bitmap>(100, 100, 0xFF0000FFu);
        x = 200;
        y = 200;
    }
    void forEachArt(const std::function<void(const rt::ArtItem&)>& fn) const override { fn(art_); }

private:
    rt::ArtItem art_;
};

class PointerInputTest : public ::testing::Test {
protected:
    // input_ is built from stage_, so stage_ has to stay declared before it. The root owns the
    // square and the stage owns the root, which keeps the plain pointer square_ valid during the
    // test.
    PointerInputTest() : stage_(kW, kH), input_(stage_) {
        auto root = std::make_unique<rt::Clip>(1);
        square_ = static_cast<Square*>(root->addChild(std::make_unique<Square>()));
        stage_.setRoot(std::move(root));
        for (rt::InputKind kind : {rt::InputKind::Tap, rt::InputKind::RollOver,
                                   rt::InputKind::RollOut, rt::InputKind::Press}) {
            square_->addHandler(
                kind, {"log", [this](rt::InputEvent& e) { log_.push_back(kindName(e.kind)); }});
        }
    }

    static std::string kindName(rt::InputKind kind) {
        switch (kind) {
            case rt::InputKind::Tap:
                return "tap";
            case rt::InputKind::Press:
                return "press";
            case rt::InputKind::RollOver:
                return "over";
            case rt::InputKind::RollOut:
                return "out";
            default:
                return "other";
        }
    }

    // Window 800x600: the stage shows at scale 800/1152, 75 px below the top.
    void send(Uint32 type, double stageX, double stageY, bool touch = false) {
        double wx = 0, wy = 0;
        box_.toWindow(stageX, stageY, wx, wy);
        // The cast drops the fraction, so points come back slightly off: 250 becomes 173.6, then
        // 173, which maps back to 249.1. One window pixel is 1.44 stage pixels, hence the
        // tolerance of 2 in the checks.
        sendWindow(type, static_cast<int>(wx), static_cast<int>(wy), touch);
    }
    void sendWindow(Uint32 type, int wx, int wy, bool touch = false) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = wx;
            e.motion.y = wy;
            // SDL gives this id to mouse events it makes from touches; nothing else in the event
            // tells a finger from a mouse here.
            e.motion.which = touch ? SDL_TOUCH_MOUSEID : 0;
        } else {
            e.button.x = wx;
            e.button.y = wy;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = touch ? SDL_TOUCH_MOUSEID : 0;
        }
        // Time moves on by 20 ms per event, so a press and its release never share a time stamp.
        EXPECT_TRUE(input_.handle(e, box_, timeMs_ += 20));
    }

    const app::Letterbox box_ = app::Letterbox::fit(800, 600, kW, kH);
    rt::Stage stage_;
    app::PointerInput input_;
    Square* square_ = nullptr;
    std::vector<std::string> log_;
    double timeMs_ = 0;
};

TEST_F(PointerInputTest, MouseClickOnTheArtIsATapDeliveredInTheNextFrame) {
    send(SDL_MOUSEMOTION, 250, 250);
    send(SDL_MOUSEBUTTONDOWN, 250, 250);
    send(SDL_MOUSEBUTTONUP, 250, 250);
    EXPECT_TRUE(log_.empty()) << "nothing reaches the stage before its frame";
    stage_.frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"over", "press", "tap"}));
    EXPECT_NEAR(stage_.pointerX(), 250, 2) << "window points mapped to stage pixels";
    EXPECT_NEAR(stage_.pointerY(), 250, 2);
}

TEST_F(PointerInputTest, ALiftedFingerLeavesThePiece) {
    send(SDL_MOUSEMOTION, 250, 250, true);
    send(SDL_MOUSEBUTTONDOWN, 250, 250, true);
    send(SDL_MOUSEBUTTONUP, 250, 250, true);
    stage_.frame();
    // A lifted finger no longer hovers anywhere, so an out follows the tap; the mouse in the test
    // above gets none.
    EXPECT_EQ(log_, (std::vector<std::string>{"over", "press", "tap", "out"}));
}

TEST_F(PointerInputTest, TheBarsAreOffTheStage) {
    send(SDL_MOUSEMOTION, 250, 250);
    sendWindow(SDL_MOUSEMOTION, 400, 20);  // the top bar
    sendWindow(SDL_MOUSEBUTTONDOWN, 400, 20);
    sendWindow(SDL_MOUSEBUTTONUP, 400, 20);
    stage_.frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"over", "out"}));

    // A press on the piece still ends where the pointer is let go, bars or not.
    log_.clear();
    // No motion comes first: the press alone brings the pointer back onto the square and so logs
    // an over before the press. The release in the bar completes no tap.
    send(SDL_MOUSEBUTTONDOWN, 250, 250);
    sendWindow(SDL_MOUSEMOTION, 400, 20);
    sendWindow(SDL_MOUSEBUTTONUP, 400, 20);
    stage_.frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"over", "press", "out"}));
}

TEST_F(PointerInputTest, LeavingTheWindowLeavesThePiece) {
    send(SDL_MOUSEMOTION, 250, 250);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_TRUE(input_.handle(leave, box_, 0));
    stage_.frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"over", "out"}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input_.handle(key, box_, 0)) << "not pointer input";
}

}  // namespace
