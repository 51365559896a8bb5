/*
 * Feeds JSON libraries to the loader and checks both what it refuses and what it builds. Malformed
 * input must end in an AssetError whose text leads to the fault; well-formed input must give
 * symbols, art, scripts and placements that can be looked up, instantiated and checked by dotted
 * child path. A fake rasterizer stands in for drawing, while the art files exist in a temporary
 * folder because the loader checks for them. The last test runs the same loader on the real asset
 * folder.
 */
#include "runtime/library.h"

#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "tests/runtime/library_fixture.h"

namespace rt {
namespace {

using rt::testing::ArtDir;
using rt::testing::FakeRasterizer;
using rt::testing::parseLibrary;

// A library text and a part of the message it must produce; the fragment may start anywhere in the
// message.
struct BadCase {
    const char* json;
    const char* fragment;
};

// Each malformed library names the file, the symbol and the fault.
TEST(LibraryValidation, RejectsMalformedLibrariesWithAClearMessage) {
    // A case should hold one fault only, since the loader stops with a single exception and
    // another fault could be reported in its place. The last case, for example, defines both A and
    // B in full so that only the cycle is left to report.
    const BadCase cases[] = {
        {R"({ "symbols": { "A": { } )", "assets/library.json: bad JSON"},
        {R"([1, 2])", "assets/library.json: must be a JSON object"},
        {R"({ "symbolz": {} })", "assets/library.json: unknown key \"symbolz\""},
        {R"({ "stage": {} })", "missing \"symbols\" object"},
        {R"({ "stage": { "root": "Nope" }, "symbols": {} })",
         "root symbol \"Nope\" is not defined"},
        {R"({ "stage": { "widht": 3 }, "symbols": {} })", "\"stage\": unknown key \"widht\""},
        {R"({ "symbols": { "A": { "frmaes": 2 } } })", "symbol \"A\": unknown key \"frmaes\""},
        {R"({ "symbols": { "A": { "frames": 0 } } })",
         "symbol \"A\": \"frames\" must be a whole number of at least 1"},
        {R"({ "symbols": { "A": { "frames": 2.5 } } })", "symbol \"A\": \"frames\" must be"},
        {R"({ "symbols": { "A": { "autoplay": "yes" } } })",
         "symbol \"A\": \"autoplay\" must be true or false"},
        {R"({ "symbols": { "Char1": { "art": [ { "svg": "art/x.svg" } ] } } })",
         "assets/library.json: symbol \"Char1\": art file \"art/x.svg\" is missing"},
        {R"({ "symbols": { "A": { "art": [ { "svg": "art/ok.svg", "colour": "#fff" } ] } } })",
         "symbol \"A\": art item 1: unknown key \"colour\""},
        {R"({ "symbols": { "A": { "art": [ { "x": 3 } ] } } })",
         "symbol \"A\": art item 1: needs exactly one of \"svg\" and \"text\""},
        {R"({ "symbols": { "A": { "art": [ { "text": "Hi", "size": 20, "color": "red" } ] } } })",
         "symbol \"A\": art item 1: \"color\" must look like \"#rrggbb\""},
        {R"({ "symbols": { "A": { "art": [ { "text": "Hi", "color": "#ffffff" } ] } } })",
         "symbol \"A\": art item 1: missing \"size\""},
        {R"({ "symbols": { "A": { "frames": 2, "art": [ { "svg": "art/ok.svg", "frames": [2, 3] } ] } } })",
         "symbol \"A\": art item 1: \"frames\" [2, 3] is not within 1..2"},
        {R"({ "symbols": { "A": { "frames": 2, "scripts": { "3": ["stop"] } } } })",
         "symbol \"A\": script on frame 3: past the symbol's last frame (2)"},
        {R"({ "symbols": { "A": { "scripts": { "one": ["stop"] } } } })",
         "symbol \"A\": script key \"one\" is not a frame number"},
        {R"({ "symbols": { "A": { "scripts": { "1": ["stpo"] } } } })",
         "symbol \"A\": script on frame 1: unknown script action \"stpo\""},
        {R"({ "symbols": { "A": { "scripts": { "1": ["call"] } } } })",
         "unknown script action \"call\""},
        {R"({ "symbols": { "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 2 } ] } ] } } })",
         "symbol \"A\": layer \"l\": keyframe on frame 2: past the symbol's last frame (1)"},
        {R"({ "symbols": { "A": { "frames": 3, "layers": [ { "name": "l", "keyframes": [
            { "frame": 2 }, { "frame": 1 } ] } ] } } })",
         "symbol \"A\": layer \"l\": keyframe on frame 1: keyframes must be in increasing frame "
         "order"},
        {R"({ "symbols": { "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "kid", "symbol": "Nope" } ] } ] } ] } } })",
         "symbol \"A\": frame 1: child \"kid\": refers to unknown symbol \"Nope\""},
        {R"({ "symbols": { "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "symbol": "A" } ] } ] } ] } } })",
         "symbol \"A\": layer \"l\": keyframe on frame 1: child: missing \"name\""},
        {R"({ "symbols": { "B": { "frames": 2 }, "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "b", "symbol": "B", "visibel": false } ] } ] } ] } } })",
         "symbol \"A\": layer \"l\": keyframe on frame 1: child: unknown key \"visibel\""},
        {R"({ "symbols": { "B": { "frames": 2 }, "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "b", "symbol": "B", "frame": 3 } ] } ] } ] } } })",
         "symbol \"A\": frame 1: child \"b\": starts on frame 3 but \"B\" has 2 frames"},
        {R"({ "symbols": { "B": {}, "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "b", "symbol": "B" }, { "name": "b", "symbol": "B" } ] } ] } ] } } })",
         "symbol \"A\": layer \"l\": keyframe on frame 1: two children named \"b\""},
        {R"({ "symbols": { "A": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "b", "symbol": "B" } ] } ] } ] },
            "B": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1,
            "children": [ { "name": "a", "symbol": "A" } ] } ] } ] } } })",
         "contains itself (A > B > A)"},
    };
    // Only art/ok.svg exists. The case naming art/x.svg therefore fails as missing, while those
    // naming art/ok.svg get past that check to the fault they are about.
    ArtDir dir({"art/ok.svg"});
    for (const auto& c : cases) {
        FakeRasterizer raster;
        try {
            parseLibrary(c.json, raster, dir.path());
            // Does not end the test, so the remaining cases still run after one is wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(c.fragment), std::string::npos)
                << "message: " << msg << "\nexpected: " << c.fragment;
            // Searching backwards from position 0 can match only at the start, so this means
            // "begins with": each message must lead with the library's name.
            EXPECT_EQ(msg.rfind("assets/library.json: ", 0), 0u) << msg;
        }
    }
}

TEST(LibraryValidation, RasterizerFailureAndUnreadableFileAreAssetErrors) {
    // Overrides only the SVG drawing. parseLibrary takes a FakeRasterizer reference, and the
    // virtual call still lands here.
    struct Failing : FakeRasterizer {
        Bitmap rasterizeSvg(const std::string& path) override {
            throw AssetError(path + ": not an SVG image");
        }
    } raster;
    // The file has to exist, or the loader would report it as missing before asking the
    // rasterizer.
    ArtDir dir({"art/bad.svg"});
    try {
        parseLibrary(R"({ "symbols": { "A": { "art": [ { "svg": "art/bad.svg" } ] } } })", raster,
                     dir.path());
        ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.svg: not an SVG image"), std::string::npos)
            << e.what();
    }
    FakeRasterizer ok;
    try {
        // Uses load, not parse, because only load opens the library file itself.
        Library::load(dir.path() + "/no-such-library.json", ok);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-library.json: cannot read"),
                  std::string::npos);
    }
}

// Root shows btnPlay on frame 1 and replaces it on frame 3 with spaBtns, a Tools clip holding
// busonMc and samponBut, and rateBtn, whose symbol names a class. Several tests rest on that split
// between frames 1 and 3, and on Strip having exactly 48 frames.
const char* kGood = R"({
  "stage": { "width": 800, "height": 600, "root": "Root" },
  "symbols": {
    "Btn": { "frames": 2, "art": [ { "svg": "art/btn.svg", "x": -5, "frames": [1, 1] },
                                   { "svg": "art/btn.svg", "frames": [2, 2] },
                                   { "text": "Play", "size": 20, "color": "#ff8000", "y": 30 } ] },
    "Rate": { "class": "RateButton" },
    "Strip": { "frames": 48, "autoplay": true, "scripts": { "1": ["stop"], "48": ["stop", "call busonComplete"] } },
    "Tools": { "layers": [ { "name": "l", "keyframes": [ { "frame": 1, "children": [
        { "name": "busonMc", "symbol": "Strip" }, { "name": "samponBut", "symbol": "Btn" } ] } ] } ] },
    "Root": { "frames": 3, "layers": [ { "name": "l", "keyframes": [
        { "frame": 1, "children": [ { "name": "btnPlay", "symbol": "Btn", "x": 576 } ] },
        { "frame": 3, "children": [ { "name": "spaBtns", "symbol": "Tools" },
                                    { "name": "rateBtn", "symbol": "Rate" } ] } ] } ] }
  }
})";

// Declaration order matters: the art file must be on disk and the rasterizer built before lib's
// initialiser parses kGood with both.
class LibraryGood : public ::testing::Test {
protected:
    ArtDir dir{{"art/btn.svg"}};
    FakeRasterizer raster;
    std::unique_ptr<Library> lib = parseLibrary(kGood, raster, dir.path());
};

TEST_F(LibraryGood, ParsesSymbolsArtAndScripts) {
    EXPECT_EQ(lib->rootSymbol(), "Root");
    EXPECT_EQ(lib->stageWidth(), 800);
    EXPECT_EQ(lib->stageHeight(), 600);
    // drawn counts SVG requests only; the text item goes through rasterizeText and is not
    // recorded.
    EXPECT_EQ(raster.drawn.size(), 1u) << "an SVG used twice is drawn once";
    const Symbol& btn = lib->get("Btn");
    ASSERT_EQ(btn.art.size(), 3u);
    EXPECT_EQ(btn.art[0].x, -5);
    EXPECT_EQ(btn.art[0].lastFrame, 1);
    EXPECT_EQ(btn.art[1].firstFrame, 2);
    // Text pixels may be transparent, so a text item is hit by its box and not by its pixels.
    EXPECT_TRUE(btn.art[2].solidHit);
    EXPECT_EQ(btn.art[2].source, "text:Play");
    // Both items come from btn.svg and share one drawing, though their offsets and frame ranges
    // differ.
    EXPECT_EQ(btn.art[0].pixels, btn.art[1].pixels);
    const Symbol& strip = lib->get("Strip");
    EXPECT_TRUE(strip.autoplay);
    ASSERT_EQ(strip.scripts.at(48).size(), 2u);
    // Actions keep the order of the JSON list: index 0 is "stop", index 1 the call with its
    // operation name split off.
    EXPECT_EQ(strip.scripts.at(48)[1].kind, ScriptAction::Kind::Call);
    EXPECT_EQ(strip.scripts.at(48)[1].operation, "busonComplete");
    // find answers an unknown name with null, get with an exception, so only find suits a symbol
    // that may be absent.
    EXPECT_EQ(lib->find("Nope"), nullptr);
    EXPECT_THROW(lib->get("Nope"), AssetError);
}

TEST_F(LibraryGood, ClassesBindThroughRegistrationAndUnregisteredOnesFail) {
    // This works without the class because frame 1 holds only btnPlay. The missing registration
    // shows up when frame 3 has to build rateBtn, not when the library is parsed.
    auto root = lib->instantiate("Root");
    EXPECT_THROW(root->gotoAndStop(3), AssetError) << "rateBtn's class is not registered";

    // Inherits Clip's constructors, including the one from a symbol and its library that the
    // factory below calls.
    struct RateButton : Clip {
        using Clip::Clip;
    };
    int made = 0;
    // The name must equal the "class" value in the JSON, not the symbol's name, which is "Rate".
    lib->registerClass("RateButton", [&](const Symbol& s, Library& l) {
        ++made;
        return std::make_unique<RateButton>(s, l);
    });
    // Starts from a new Root, since the first one was interrupted by the exception while changing
    // to frame 3.
    auto again = lib->instantiate("Root");
    again->gotoAndStop(3);
    // The cast succeeds only if the factory's object was placed; a plain Clip would give null.
    EXPECT_NE(dynamic_cast<RateButton*>(again->child("rateBtn")), nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(LibraryGood, RequireChecksWhatTheGameAddresses) {
    EXPECT_NO_THROW(lib->requireChild("Root", 1, "btnPlay"));
    // Frame 0 means any frame: spaBtns is placed on frame 3 only and is still found. Each dot
    // steps into the symbol of the child before it, here from Root through Tools to Btn.
    EXPECT_NO_THROW(lib->requireChild("Root", 0, "spaBtns.samponBut"));
    // The count is a minimum for the last symbol on the path: 48 passes for Strip, 49 is refused
    // below.
    EXPECT_NO_THROW(lib->requireFrames("Root", 3, "spaBtns.busonMc", 48));
    const Placement* p = lib->placementOf("Root", 1, "btnPlay");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 576);
    // The keyframe on frame 3 replaces the layer's children, so btnPlay is gone there. placementOf
    // reports that with null, for a missing nested child too, where requireChild throws.
    EXPECT_EQ(lib->placementOf("Root", 3, "btnPlay"), nullptr);
    EXPECT_EQ(lib->placementOf("Root", 3, "spaBtns.nothing"), nullptr);

    // The messages name the symbol where the search stopped, not always the one it began with:
    // dusBut is missed in Tools although the path starts at Root.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { lib->requireChild("Root", 3, "btnPlay"); },
         "assets/library.json: symbol \"Root\": no child \"btnPlay\" on frame 3"},
        {[&] { lib->requireChild("Root", 3, "spaBtns.dusBut"); },
         "symbol \"Tools\": no child \"dusBut\" inside \"spaBtns\""},
        {[&] { lib->requireFrames("Root", 3, "spaBtns.busonMc", 49); },
         "symbol \"Strip\": has 48 frames, \"Root.spaBtns.busonMc\" needs at least 49"},
        {[&] { lib->requireChild("Nope", 1, "x"); }, "no symbol \"Nope\""},
    };
    for (const auto& [check, fragment] : cases) {
        try {
            check();
            ADD_FAILURE() << "passed: " << fragment;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
                << e.what() << "\nexpected: " << fragment;
        }
    }
}

// The shipped library passes the loader's checks.
TEST(ShippedLibrary, LoadsAndNamesItsRoot) {
    // The SVG files are not drawn here, so this covers the library's structure and the presence of
    // its art files, not whether the images can be rendered.
    FakeRasterizer raster;
    std::unique_ptr<Library> lib;
    try {
        lib = Library::load(std::string(BRIVANEL_ASSET_DIR) + "/library.json", raster);
    } catch (const AssetError& e) {
        // FAIL returns from the test, which is needed because lib is still null here and the check
        // below would dereference it.
        FAIL() << e.what();
    }
    // The pointer is tested because find returns null for a name that is not defined.
    ASSERT_NE(lib->find(lib->rootSymbol()), nullptr);
}

}  // namespace
}  // namespace rt
