/*
 * Turns a JSON library into checked symbols with rasterised art, then serves them as clips and
 * answers questions about where children are placed. Parsing runs in a fixed order: each symbol is
 * read alone, then references between symbols are checked, then containment cycles, and art is
 * drawn last, so a bad reference is reported before drawing begins. The small readers at the top
 * share one convention: an absent key gives a fallback or an error, and a value of the wrong kind
 * throws through Reporter. The lookups further down walk the same tables, with dotted child paths
 * resolved one symbol at a time.
 */
#include "runtime/library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "runtime/clip.h"

namespace rt {
namespace {

using nlohmann::json;

// Builds messages "<file>: <where>: <fault>" and throws them.
class Reporter {
public:
    explicit Reporter(std::string file) : file_(std::move(file)) {}
    // An empty `where` is left out with its colon, which suits faults of the whole file. Being
    // [[noreturn]], it lets callers use the checked value on the next line without a return or
    // else branch.
    [[noreturn]] void fail(const std::string& where, const std::string& fault) const {
        throw AssetError(file_ + ": " + (where.empty() ? "" : where + ": ") + fault);
    }

private:
    std::string file_;
};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}
std::string symbolWhere(const std::string& name) {
    return "symbol " + inQuotes(name);
}

// Also the guard that makes the readers below usable: they call find() on the value, so it must be
// known to be an object first. An unlisted key is an error rather than ignored, so a misspelt
// optional key can't silently fall back to its default. A new key in the format must be added to
// the matching list here too.
void checkKeys(const Reporter& r, const std::string& where, const json& object,
               std::initializer_list<const char*> allowed) {
    if (!object.is_object()) r.fail(where, "must be a JSON object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const char* k) { return it.key() == k; })) {
            r.fail(where, "unknown key " + inQuotes(it.key()));
        }
    }
}

// Whole numbers are accepted as well as fractions, so 1 and 1.0 both read as a scale of 1.
double number(const Reporter& r, const std::string& where, const json& object, const char* key,
              double fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) r.fail(where, inQuotes(key) + " must be a number");
    return it->get<double>();
}

// The fallback is returned without being compared to `least`, so a caller can pass one outside the
// range to detect an absent key, as the text size does with 0. A value written as 2.0 is refused
// because JSON floats are not integers here. The upper bound of 1 << 30 (1073741824) fails with
// the same message and keeps the result within int.
int wholeNumber(const Reporter& r, const std::string& where, const json& object, const char* key,
                int fallback, int least) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer() || it->get<long long>() < least ||
        it->get<long long>() > (1 << 30)) {
        r.fail(where,
               inQuotes(key) + " must be a whole number of at least " + std::to_string(least));
    }
    return it->get<int>();
}

bool flag(const Reporter& r, const std::string& where, const json& object, const char* key,
          bool fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) r.fail(where, inQuotes(key) + " must be true or false");
    return it->get<bool>();
}

// Since an empty string is refused even when the key is optional, an empty result can only mean
// the key was absent. Callers rely on this for "class", "root" and layer names.
std::string text(const Reporter& r, const std::string& where, const json& object, const char* key,
                 bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) r.fail(where, "missing " + inQuotes(key));
        return {};
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        r.fail(where, inQuotes(key) + " must be a non-empty string");
    }
    return it->get<std::string>();
}

// Returns a reference into `object`, so the result lives only as long as the parsed document. The
// static empty array gives an absent key something lasting to refer to, and callers can loop
// without a special case.
const json& list(const Reporter& r, const std::string& where, const json& object, const char* key) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) r.fail(where, inQuotes(key) + " must be a list");
    return *it;
}

// Packs the colour as 0xRRGGBBAA with full alpha: "#ff8000" parses to 0xff8000, shifts to
// 0xff800000 and ends as 0xff8000ff. The length and digit checks come first so that std::stoul
// cannot throw or stop early on a stray character.
std::uint32_t colour(const Reporter& r, const std::string& where, const std::string& value) {
    const bool ok = value.size() == 7 && value[0] == '#' &&
                    std::all_of(value.begin() + 1, value.end(), [](char c) {
                        // The cast is needed because isxdigit is undefined for negative values,
                        // which a plain char can hold for non-ASCII bytes.
                        return std::isxdigit(static_cast<unsigned char>(c));
                    });
    if (!ok) r.fail(where, "\"color\" must look like \"#rrggbb\", not " + inQuotes(value));
    return (static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16)) << 8) | 0xFFu;
}

// Parses everything but cross-references; art is rasterised later.
struct RawArt {
    // Exactly one of the two is non-empty after parsing; parse() picks the rasteriser by testing
    // `svg`. The size and colour are filled only for text.
    std::string svg, text;
    int size = 0;
    std::uint32_t rgba = 0;
};

// Only the form of the placement is checked here. Whether `symbol` exists and has as many frames
// as `frame` asks for must wait until every symbol has been read.
Placement parsePlacement(const Reporter& r, const std::string& where, const json& j) {
    checkKeys(r, where, j,
              {"name", "symbol", "x", "y", "scaleX", "scaleY", "alpha", "visible", "input", "frame",
               "keep"});
    Placement p;
    p.name = text(r, where, j, "name", true);
    p.symbol = text(r, where, j, "symbol", true);
    p.x = number(r, where, j, "x", 0);
    p.y = number(r, where, j, "y", 0);
    p.scaleX = number(r, where, j, "scaleX", 1);
    p.scaleY = number(r, where, j, "scaleY", 1);
    p.alpha = number(r, where, j, "alpha", 1);
    p.visible = flag(r, where, j, "visible", true);
    p.takesInput = flag(r, where, j, "input", true);
    p.frame = wholeNumber(r, where, j, "frame", 1, 1);
    p.keep = flag(r, where, j, "keep", false);
    return p;
}

ScriptAction parseAction(const Reporter& r, const std::string& where, const json& j) {
    if (!j.is_string()) r.fail(where, "a script action must be a string");
    const std::string s = j.get<std::string>();
    ScriptAction a;
    if (s == "stop") {
        a.kind = ScriptAction::Kind::Stop;
    } else if (s == "play") {
        // The rfind with position 0 is a prefix test. "call save" gives the operation "save";
        // "call " fails the length test, and "call a b" fails because a space follows position 5.
        a.kind = ScriptAction::Kind::Play;
    } else if (s.rfind("call ", 0) == 0 && s.size() > 5 && s.find(' ', 5) == std::string::npos) {
        a.kind = ScriptAction::Kind::Call;
        a.operation = s.substr(5);
    } else {
        r.fail(where, "unknown script action " + inQuotes(s) +
                          " (expected \"stop\", \"play\" or \"call NAME\")");
    }
    return a;
}

// Needs s.name set beforehand, since it goes into every message. The frame count is read before
// art, layers and scripts because their frame numbers are checked against it. Each art item adds
// one entry to s.art and one to `raw`, so equal indexes describe the same item; parse() depends on
// that when it draws.
void parseSymbol(const Reporter& r, Symbol& s, const json& j, std::vector<RawArt>& raw) {
    const std::string where = symbolWhere(s.name);
    checkKeys(r, where, j, {"frames", "autoplay", "class", "art", "layers", "scripts"});
    s.frames = wholeNumber(r, where, j, "frames", 1, 1);
    s.autoplay = flag(r, where, j, "autoplay", false);
    s.className = text(r, where, j, "class", false);

    const json& art = list(r, where, j, "art");
    for (std::size_t i = 0; i < art.size(); ++i) {
        const std::string at = where + ": art item " + std::to_string(i + 1);
        const json& a = art[i];
        checkKeys(r, at, a, {"svg", "text", "size", "color", "x", "y", "frames"});
        ArtItem item;
        RawArt rawItem;
        const bool isSvg = a.contains("svg"), isText = a.contains("text");
        // The two flags are equal both when neither key is present and when both are, so one test
        // catches either mistake.
        if (isSvg == isText) r.fail(at, "needs exactly one of \"svg\" and \"text\"");
        if (isSvg) {
            rawItem.svg = text(r, at, a, "svg", true);
            if (a.contains("size") || a.contains("color")) {
                r.fail(at, "\"size\" and \"color\" belong to text items");
            }
            item.source = rawItem.svg;
        } else {
            rawItem.text = text(r, at, a, "text", true);
            rawItem.size = wholeNumber(r, at, a, "size", 0, 1);
            // 0 can only be the fallback here, as a written size must be at least 1.
            if (rawItem.size == 0) r.fail(at, "missing \"size\"");
            rawItem.rgba = colour(r, at, text(r, at, a, "color", true));
            item.source = "text:" + rawItem.text;
            item.solidHit = true;
        }
        item.x = number(r, at, a, "x", 0);
        item.y = number(r, at, a, "y", 0);
        if (auto f = a.find("frames"); f != a.end()) {
            // The order matters: the size must be known to be 2 before elements 0 and 1 are read.
            if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number_integer() ||
                !(*f)[1].is_number_integer()) {
                r.fail(at, "\"frames\" must be [first, last]");
            }
            item.firstFrame = (*f)[0].get<int>();
            item.lastFrame = (*f)[1].get<int>();
            // Both ends are inclusive. In a symbol of 5 frames, [2, 5] passes, while [2, 6] runs
            // past the end and [4, 3] is reversed.
            if (item.firstFrame < 1 || item.lastFrame < item.firstFrame ||
                item.lastFrame > s.frames) {
                r.fail(at, "\"frames\" [" + std::to_string(item.firstFrame) + ", " +
                               std::to_string(item.lastFrame) + "] is not within 1.." +
                               std::to_string(s.frames));
            }
        }
        s.art.push_back(item);
        raw.push_back(rawItem);
    }

    const json& layers = list(r, where, j, "layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const json& l = layers[i];
        Layer layer;
        std::string at = where + ": layer " + std::to_string(i + 1);
        checkKeys(r, at, l, {"name", "keyframes"});
        layer.name = text(r, at, l, "name", false);
        // From here on messages use the layer's name where it has one, and its 1-based position
        // otherwise.
        if (!layer.name.empty()) at = where + ": layer " + inQuotes(layer.name);
        const json& kfs = list(r, at, l, "keyframes");
        for (const json& k : kfs) {
            checkKeys(r, at + ": keyframe", k, {"frame", "children", "tween"});
            Keyframe kf;
            kf.frame = wholeNumber(r, at + ": keyframe", k, "frame", 1, 1);
            const std::string kat = at + ": keyframe on frame " + std::to_string(kf.frame);
            if (kf.frame > s.frames) {
                r.fail(kat, "past the symbol's last frame (" + std::to_string(s.frames) + ")");
            }
            // Equal frames are refused as well. As an absent "frame" reads as 1, leaving it out
            // works only for a layer's first keyframe. placedChild() relies on this order to work
            // out where each keyframe ends.
            if (!layer.keyframes.empty() && kf.frame <= layer.keyframes.back().frame) {
                r.fail(kat, "keyframes must be in increasing frame order");
            }
            kf.tween = flag(r, kat, k, "tween", false);
            const json& children = list(r, kat, k, "children");
            // The set is new for each keyframe, so a name must be unique within a keyframe but may
            // return in later keyframes or other layers.
            std::set<std::string> names;
            for (const json& c : children) {
                Placement p = parsePlacement(r, kat + ": child", c);
                if (!names.insert(p.name).second)
                    r.fail(kat, "two children named " + inQuotes(p.name));
                kf.children.push_back(std::move(p));
            }
            layer.keyframes.push_back(std::move(kf));
        }
        s.layers.push_back(std::move(layer));
    }

    if (auto sc = j.find("scripts"); sc != j.end()) {
        if (!sc->is_object()) r.fail(where, "\"scripts\" must map frame numbers to lists");
        for (auto it = sc->begin(); it != sc->end(); ++it) {
            int frame = 0;
            const std::string& key = it.key();
            // At most nine digits are allowed, so the largest key, 999999999, still fits an int
            // and std::stoi cannot throw. A key that isn't all digits leaves `frame` at 0 and is
            // refused by the same test as "0".
            const bool digits =
                !key.empty() && key.size() < 10 &&
                std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits) frame = std::stoi(key);
            if (frame < 1) r.fail(where, "script key " + inQuotes(key) + " is not a frame number");
            const std::string at = where + ": script on frame " + key;
            if (frame > s.frames) {
                r.fail(at, "past the symbol's last frame (" + std::to_string(s.frames) + ")");
            }
            if (!it->is_array()) r.fail(at, "must be a list of actions");
            // Actions are appended, not assigned: the keys "1" and "01" are distinct in JSON but
            // name the same frame, and their lists are joined.
            auto& actions = s.scripts[frame];
            for (const json& a : *it) actions.push_back(parseAction(r, at, a));
        }
    }
}

// A symbol that contains itself would be built forever.
void checkNoCycle(const Reporter& r, const std::map<std::string, Symbol>& symbols) {
    // Depth-first search. Meeting a symbol in state 1 means it is still being visited higher up,
    // so it contains itself; one in state 2 is merely shared and need not be searched again.
    // Symbols not yet in the map read as 0.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        // at() finds each name because parse() has already refused references to undefined
        // symbols. Children of every keyframe count, even when the frames involved never show
        // together.
        for (const Layer& l : symbols.at(name).layers) {
            for (const Keyframe& k : l.keyframes) {
                for (const Placement& p : k.children) {
                    if (state[p.symbol] == 1) {
                        std::string chain;
                        // The path may begin with symbols outside the loop, so the chain starts at
                        // the repeated one. With the path a, b, c and c placing b, the message
                        // reads "b > c > b".
                        auto from = std::find(path.begin(), path.end(), p.symbol);
                        for (auto it = from; it != path.end(); ++it) chain += *it + " > ";
                        r.fail(symbolWhere(p.symbol), "contains itself (" + chain + p.symbol + ")");
                    }
                    if (state[p.symbol] == 0) visit(p.symbol);
                }
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const auto& [name, s] : symbols) {
        if (state[name] == 0) visit(name);
    }
}

// An empty path gives no parts, and a trailing dot adds none. "a..b" gives an empty middle part,
// which matches no child because placement names can't be empty.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string part; std::getline(ss, part, '.');) parts.push_back(part);
    return parts;
}

// The placement of a direct child `name` shown on `frame` (0: any frame).
const Placement* placedChild(const Symbol& s, int frame, const std::string& name) {
    for (const Layer& l : s.layers) {
        for (std::size_t i = 0; i < l.keyframes.size(); ++i) {
            const Keyframe& k = l.keyframes[i];
            if (frame != 0) {
                // A keyframe lasts until the frame before the next one, and the last until the
                // symbol's end. With keyframes on 1 and 5 in a symbol of 10 frames, the spans are
                // 1..4 and 5..10. A frame before a layer's first keyframe finds nothing in that
                // layer.
                const int end =
                    i + 1 < l.keyframes.size() ? l.keyframes[i + 1].frame - 1 : s.frames;
                if (frame < k.frame || frame > end) continue;
            }
            for (const Placement& p : k.children) {
                if (p.name == name) return &p;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Library> Library::load(const std::string& path, Rasterizer& rasterizer) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot read the library file");
    std::stringstream content;
    content << in.rdbuf();
    if (in.bad()) throw AssetError(path + ": cannot read the library file");
    // Art paths are relative to the library's own folder: "assets/lib.json" gives "assets". A bare
    // file name has no parent path, so "." stands for the current directory.
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return parse(content.str(), dir.empty() ? "." : dir, path, rasterizer);
}

std::unique_ptr<Library> Library::parse(const std::string& jsonText, const std::string& baseDir,
                                        const std::string& fileForMessages,
                                        Rasterizer& rasterizer) {
    const Reporter r(fileForMessages);
    json doc;
    try {
        doc = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        r.fail("", std::string("bad JSON: ") + e.what());
    }
    auto lib = std::make_unique<Library>();
    lib->file_ = fileForMessages;
    // Also refuses a document that is valid JSON but not an object, before find() is used on it.
    checkKeys(r, "", doc, {"stage", "symbols"});
    if (auto st = doc.find("stage"); st != doc.end()) {
        checkKeys(r, "\"stage\"", *st, {"width", "height", "root"});
        // These fallbacks equal the member defaults in the header, which apply when there is no
        // "stage" at all; change both together.
        lib->stageWidth_ = wholeNumber(r, "\"stage\"", *st, "width", 1152, 1);
        lib->stageHeight_ = wholeNumber(r, "\"stage\"", *st, "height", 648, 1);
        lib->root_ = text(r, "\"stage\"", *st, "root", false);
    }
    auto syms = doc.find("symbols");
    if (syms == doc.end() || !syms->is_object()) r.fail("", "missing \"symbols\" object");

    std::map<std::string, std::vector<RawArt>> rawArt;
    for (auto it = syms->begin(); it != syms->end(); ++it) {
        // References into a std::map stay valid as further symbols are added. The raw art is kept
        // under the same name for the drawing pass.
        Symbol& s = lib->symbols_[it.key()];
        s.name = it.key();
        parseSymbol(r, s, *it, rawArt[s.name]);
    }

    // Cross-references.
    if (!lib->root_.empty() && !lib->find(lib->root_)) {
        r.fail("\"stage\"", "root symbol " + inQuotes(lib->root_) + " is not defined");
    }
    // Done after the loop above because a symbol may place one that is defined later in the file.
    for (const auto& [name, s] : lib->symbols_) {
        for (const Layer& l : s.layers) {
            for (const Keyframe& k : l.keyframes) {
                for (const Placement& p : k.children) {
                    const Symbol* target = lib->find(p.symbol);
                    const std::string at = symbolWhere(name) + ": frame " +
                                           std::to_string(k.frame) + ": child " + inQuotes(p.name);
                    if (!target) r.fail(at, "refers to unknown symbol " + inQuotes(p.symbol));
                    // The lower bound was checked when the placement was read; this adds the upper
                    // one, which needs the target. A child starting on frame 4 of a 3-frame symbol
                    // fails here.
                    if (p.frame > target->frames) {
                        r.fail(at, "starts on frame " + std::to_string(p.frame) + " but " +
                                       inQuotes(p.symbol) + " has " +
                                       std::to_string(target->frames) + " frames");
                    }
                }
            }
        }
    }
    // Must follow the reference check, as the search looks up each child without testing that it
    // exists.
    checkNoCycle(r, lib->symbols_);

    // Art, each file rasterised once.
    std::map<std::string, std::shared_ptr<const Bitmap>> svgs;
    for (auto& [name, s] : lib->symbols_) {
        const auto& raw = rawArt[name];
        for (std::size_t i = 0; i < s.art.size(); ++i) {
            const RawArt& a = raw[i];
            const std::string where = symbolWhere(name);
            try {
                if (!a.svg.empty()) {
                    // The key is the path as written in the JSON, so items that spell it alike
                    // share one bitmap through the shared_ptr. A new entry starts null, which is
                    // the sign that the file still has to be drawn. Text items are drawn
                    // separately each time.
                    auto& cached = svgs[a.svg];
                    if (!cached) {
                        const std::filesystem::path full = std::filesystem::path(baseDir) / a.svg;
                        if (!std::filesystem::is_regular_file(full)) {
                            r.fail(where, "art file " + inQuotes(a.svg) + " is missing");
                        }
                        cached = std::make_shared<Bitmap>(rasterizer.rasterizeSvg(full.string()));
                    }
                    s.art[i].pixels = cached;
                } else {
                    s.art[i].pixels =
                        std::make_shared<Bitmap>(rasterizer.rasterizeText(a.text, a.size, a.rgba));
                }
            } catch (const AssetError&) {
                // AssetError derives from std::exception, so this handler has to come first;
                // otherwise the missing-file message thrown above would be wrapped again as
                // "cannot be drawn".
                throw;
            } catch (const std::exception& e) {
                r.fail(where, "art " + inQuotes(s.art[i].source) + " cannot be drawn: " + e.what());
            }
        }
    }
    return lib;
}

const Symbol* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const Symbol& Library::get(const std::string& name) const {
    const Symbol* s = find(name);
    if (!s) throw AssetError(file_ + ": no symbol " + inQuotes(name));
    return *s;
}

// A second registration under the same name replaces the first. Nothing is checked here: an empty
// factory is accepted and only reported when a symbol of that class is instantiated.
void Library::registerClass(const std::string& className, ClassFactory factory) {
    classes_[className] = std::move(factory);
}

// A symbol without a class becomes a plain Clip. Otherwise the class's factory makes the instance,
// and a missing factory, an empty one or a null result throws, so callers never receive nullptr.
std::unique_ptr<Clip> Library::instantiate(const std::string& name) {
    const Symbol& s = get(name);
    if (s.className.empty()) return std::make_unique<Clip>(s, *this);
    auto it = classes_.find(s.className);
    if (it == classes_.end() || !it->second) {
        throw AssetError(file_ + ": " + symbolWhere(name) + ": class " + inQuotes(s.className) +
                         " is not registered");
    }
    std::unique_ptr<Clip> clip = it->second(s, *this);
    if (!clip) {
        throw AssetError(file_ + ": " + symbolWhere(name) + ": class " + inQuotes(s.className) +
                         " made no instance");
    }
    return clip;
}

const Placement* Library::placementOf(const std::string& symbol, int frame,
                                      const std::string& path) const {
    const Symbol* s = find(symbol);
    if (!s) return nullptr;
    const Placement* p = nullptr;
    for (const std::string& part : splitPath(path)) {
        if (!s) return nullptr;
        // `p` is null only for the first part, so `frame` limits the first level alone; deeper
        // children may be on any frame of their own symbol. A child's frame is not tied to its
        // parent's.
        p = placedChild(*s, p ? 0 : frame, part);
        if (!p) return nullptr;
        s = find(p->symbol);
    }
    return p;
}

// Walks the path as placementOf() does but throws at the first missing level. For "menu" with path
// "a.b", where "a" shows symbol "panel" and that has no "b", the message blames symbol "panel": no
// child "b" inside "a" (needed as "menu.a.b").
void Library::requireChild(const std::string& symbol, int frame, const std::string& path) const {
    const Symbol& root = get(symbol);
    const Symbol* s = &root;
    std::string walked;
    bool first = true;
    for (const std::string& part : splitPath(path)) {
        const Placement* p = placedChild(*s, first ? frame : 0, part);
        if (!p) {
            std::string fault = "no child " + inQuotes(part);
            if (!walked.empty()) fault += " inside " + inQuotes(walked);
            if (first && frame != 0) fault += " on frame " + std::to_string(frame);
            throw AssetError(file_ + ": " + symbolWhere(first ? symbol : s->name) + ": " + fault +
                             (first ? "" : " (needed as " + inQuotes(symbol + "." + path) + ")"));
        }
        // Extended only after the part was found, so in a message `walked` holds the levels that
        // do exist.
        walked += (walked.empty() ? "" : ".") + part;
        s = &get(p->symbol);
        first = false;
    }
}

void Library::requireFrames(const std::string& symbol, int frame, const std::string& path,
                            int frames) const {
    // For a path of one or more parts, this call and the next choose the same placements, so `p`
    // is the child just confirmed. The frame count is then read from the symbol it shows, and that
    // symbol, not the outer one, is named in the error.
    requireChild(symbol, frame, path);
    const Placement* p = placementOf(symbol, frame, path);
    const Symbol& target = get(p->symbol);
    if (target.frames < frames) {
        throw AssetError(file_ + ": " + symbolWhere(target.name) + ": has " +
                         std::to_string(target.frames) + " frames, " +
                         inQuotes(symbol + "." + path) + " needs at least " +
                         std::to_string(frames));
    }
}

}  // namespace rt
