// Built-in assets by path ("Sprite/Item/sword", "Prefab/UI/MessagePanel"), looked up without
// regard to case and without the file's extension. A missing sprite, clip or material is none
// (the caller's own fallback applies; an image without a sprite draws a labelled placeholder);
// a missing template is an error. A sprite with no picture of its own that the icon map
// ("Art/icons.json", see Icons.h) names is drawn from the icon set, where the renderer draws SVG.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Backend.h"
#include "platform/engine/Icons.h"

namespace Varnok::Engine {

class Template;

struct Sprite {
    std::string path;  // the asset path it was asked by
    std::string name;  // the last part of the path
    int width = 0;
    int height = 0;
    std::shared_ptr<Texture> texture;
    std::filesystem::path file;  // the picture it was loaded from
    Rect region;                 // its part of the picture (pixels from the top-left); empty: all
    std::shared_ptr<const IconArt> icon;  // with no picture: the icon it is drawn from
    bool Drawable() const { return texture || icon; }
};

// Draws a sprite (its part of its picture) into a window rectangle; an icon is drawn square in its
// middle, in its tint times `tint`. False when nothing could be drawn (the caller's tile applies).
bool DrawSprite(IRenderer& r, const Sprite& s, const Rect& where, Color tint, bool grey, bool flipX = false);

struct AudioClip {
    std::string path;
    std::string name;
    std::filesystem::path file;
};

struct Material {
    std::string name;
    bool grey = false;
};

class Assets {
public:
    explicit Assets(IBackend& backend);
    ~Assets();

    // The file of an asset path, trying the given extensions when the path has none of its own.
    std::optional<std::filesystem::path> Resolve(std::string_view assetPath, const std::vector<std::string>& extensions) const;
    std::optional<std::string> ReadText(std::string_view assetPath) const;

    const Sprite* GetSprite(std::string_view assetPath);
    // Every sprite of a sheet in sheet order; a plain picture is a sheet of one. A sheet is a
    // picture with "<path>.sheet.json" beside it: {"sprites": [{"name": "Knight_0", "rect": [x, y,
    // w, h]}, ...]} (pixels from the top-left corner) or {"grid": [columns, rows]} (row by row).
    std::vector<const Sprite*> GetSprites(std::string_view assetPath);
    const AudioClip* GetAudioClip(std::string_view assetPath);
    // "Material/UIGrey" is built in: it draws an image in grey.
    const Material* GetMaterial(std::string_view assetPath);
    // Throws TemplateError when the template is missing or does not load.
    std::shared_ptr<const Template> LoadTemplate(std::string_view assetPath);
    bool HasTemplate(std::string_view assetPath) const;
    // The interface theme "Prefab/Theme" (its "values": palette, font sizes, button looks), which
    // templates name as "$key"; none when the key is unknown.
    const nlohmann::json* ThemeValue(std::string_view key);
    // Asset paths below a folder ("Prefab/UI") with the given extension (".json"), without it, as
    // the files spell them, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Looks at the assets folder again (after files were added).
    void Rescan();
    void SetRoot(const std::filesystem::path& root);
    const std::filesystem::path& root() const { return root_; }

private:
    static std::string Key(std::string_view path);
    std::unique_ptr<Sprite> IconSprite(std::string_view assetPath, const std::string& key);
    IBackend& backend_;
    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path> files_;  // lower-case relative path -> file
    std::map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::map<std::string, std::vector<std::unique_ptr<Sprite>>> sheets_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<std::string, std::unique_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<const Template>> templates_;
    std::unique_ptr<nlohmann::json> theme_;
    // Read at the first sprite that has no picture (only where the renderer draws SVG).
    std::optional<std::map<std::string, IconChoice>> iconMap_;
    std::shared_ptr<const IconSet> iconSet_;
};

}  // namespace Varnok::Engine
