#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/bitmap.h"
#include "runtime/symbol.h"

namespace rt {

class Clip;

// A bad library file: the message names the file, the symbol and the fault.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns authored art into pixels. The SDL backend uses SDL_image (SVG) and
// SDL_ttf (text); throws AssetError naming the file when it cannot.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    virtual Bitmap rasterizeSvg(const std::string& path) = 0;
    virtual Bitmap rasterizeText(const std::string& text, int size, std::uint32_t rgba) = 0;
};

// The symbols of the game, loaded and validated from the JSON library format
// described in assets/README.md, plus the C++ classes bound to symbols.
class Library {
public:
    using ClassFactory = std::function<std::unique_ptr<Clip>(const Symbol&, Library&)>;

    // Parses and validates the file, rasterising every art item. Throws
    // AssetError on any fault: unknown symbol, missing art file, a script on a
    // frame past the symbol's last, bad JSON, ...
    static std::unique_ptr<Library> load(const std::string& path, Rasterizer& rasterizer);
    // Same from JSON text; art paths resolve against baseDir.
    static std::unique_ptr<Library> parse(const std::string& json, const std::string& baseDir,
                                          const std::string& fileForMessages,
                                          Rasterizer& rasterizer);

    const Symbol* find(const std::string& name) const;
    const Symbol& get(const std::string& name) const;  // throws AssetError
    const std::string& file() const { return file_; }
    const std::string& rootSymbol() const { return root_; }
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }

    // Code that a symbol's "class" names. Must be registered before the first
    // instance of such a symbol is made; an unregistered class is an error.
    void registerClass(const std::string& className, ClassFactory factory);
    // A new instance on frame 1, its frame-1 scripts pending.
    std::unique_ptr<Clip> instantiate(const std::string& symbol);

    // Checks that the game's expectations hold; throw AssetError naming the
    // symbol and what is missing.
    // Child `path` ("spaBtns.samponBut", dots between levels) placed on `frame`
    // of `symbol` (0: on any frame).
    void requireChild(const std::string& symbol, int frame, const std::string& path) const;
    // The symbol of that child has at least `frames` frames.
    void requireFrames(const std::string& symbol, int frame, const std::string& path,
                       int frames) const;
    // Where the child at path is placed (its placement), or nullptr.
    const Placement* placementOf(const std::string& symbol, int frame,
                                 const std::string& path) const;

private:
    std::string file_;
    std::string root_;
    int stageWidth_ = 1152;
    int stageHeight_ = 648;
    std::map<std::string, Symbol> symbols_;
    std::map<std::string, ClassFactory> classes_;
};

}  // namespace rt
