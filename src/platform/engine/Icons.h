// Icons drawn where no picture ships. The icon map (the asset "Art/icons.json") gives a sprite path
// an icon of the icon set and a tint; the set is one JSON document of SVG bodies on a common view
// box (the Game Icons set as its npm package ships it, found by Common::IconSetFile()). An icon is
// drawn white, tinted when drawn, at the pixel size it is drawn at; a sprite path with no icon, or
// no set at all, keeps the labelled tile.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Backend.h"

namespace Varnok::Engine {

struct IconChoice {
    std::string path;       // the sprite path as the map spells it
    std::string icon;       // the icon's name in the set ("broadsword")
    Color tint{1, 1, 1, 1};  // what the white icon is drawn in
};

// The icon map's text: {"<sprite path>": {"icon": "<name>", "tint": "#RRGGBB"}, ...}, keyed by the
// sprite path in lower case (as assets are looked up). A member that is no such entry is left out,
// with a line saying why in `problems`.
std::map<std::string, IconChoice> ParseIconMap(const std::string& text, std::vector<std::string>* problems = nullptr);

class IconSet {
public:
    // The set in a file, read once per process; none (logged once) when the file is missing or
    // holds no icons.
    static std::shared_ptr<const IconSet> Load(const std::filesystem::path& file);
    // {"icons": {"<name>": {"body": "<svg elements>"}}, "aliases": {"<name>": {"parent": ...}},
    // "width": 512, "height": 512}; none when the text holds no icons.
    static std::shared_ptr<const IconSet> Parse(const std::string& text);

    bool Has(std::string_view name) const { return Body(name) != nullptr; }
    // The icon as a whole SVG document filled white; empty when the set has no such icon.
    std::string Svg(std::string_view name) const;
    std::size_t size() const { return bodies_.size(); }

private:
    const std::string* Body(std::string_view name) const;
    std::unordered_map<std::string, std::string> bodies_;
    std::unordered_map<std::string, std::string> aliases_;  // name -> its parent's name
    int width_ = 512;
    int height_ = 512;
};

// The icon one sprite is drawn from, with its pictures by size.
class IconArt {
public:
    IconArt(std::string name, std::string svg, Color tint) : name_(std::move(name)), svg_(std::move(svg)), tint_(tint) {}
    const std::string& name() const { return name_; }
    Color tint() const { return tint_; }
    // The picture about `pixels` wide and high, drawn on first use; sizes are rounded up to steps
    // so that an icon that grows in a tween does not draw a new picture every frame. None when
    // the renderer cannot draw it.
    const Texture* At(IRenderer& renderer, float pixels) const;

private:
    std::string name_;
    std::string svg_;
    Color tint_;
    mutable std::map<int, std::shared_ptr<Texture>> bySize_;
};

// The size in scene pixels an icon sprite reports as its own (for native sizes and fitters).
constexpr int kIconNativeSize = 128;

}  // namespace Varnok::Engine
