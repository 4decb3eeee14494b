/*
 * Lays out all named sprites as one tall interface page and takes a screenshot of it through the
 * SDL backend. The paths are collected and grouped first, because the window's height follows from
 * them and is needed before the engine exists. The engine's assets then tell how each path
 * resolves, and the page is written as a JSON template that is instantiated under a canvas.
 * SheetHeight and SheetTemplate go through the groups with the same constants and the same
 * rounding; if one changes alone, the page and the picture no longer fit each other.
 */
#include "app/IconSheetCommand.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/SpriteKeys.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Icons.h"
#include "platform/engine/Template.h"
#include "platform/engine/Ui.h"
#include "platform/engine/sdl/SdlBackend.h"

namespace Varnok::App {

namespace {

constexpr int kWidth = 1280;
constexpr int kColumns = 10;
// 1280 / 10 = 128 with no remainder, so ten cells fill a row exactly.
constexpr int kCellWidth = kWidth / kColumns;
// Room for the dark square (4 to 84), the folder line (86 to 100) and the name line (100 to 116),
// with 8 pixels left before the next row. A larger kIconSize moves all of these down and needs a
// taller cell.
constexpr int kCellHeight = 124;
constexpr int kIconSize = 72;
constexpr int kTitleHeight = 56;
constexpr int kHeaderHeight = 34;

struct Group {
    std::string folder;  // "Sprite/Item/"
    std::vector<std::string> paths;
};

// Keeps the closing slash, so cutting the folder's length off the path leaves just the name:
// "Sprite/Item/a" splits into "Sprite/Item/" and "a". A path without a slash has an empty folder.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// What the data names, then what only the icon map names (the interface glyphs), grouped by folder
// in the order the folders first appear (folders compared without regard to case).
std::vector<Group> SheetGroups() {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    auto add = [&](const std::string& p) {
        // The lower-case form serves only to spot duplicates; the path is kept as first spelled,
        // so the spelling in the data wins over the one in the icon map.
        if (seen.insert(Lower(p)).second) paths.push_back(p);
    };
    for (const auto& named : Client::NamedSpritePaths()) add(named.path);
    for (const auto& [key, choice] : Engine::ParseIconMap(Common::ReadAssetText("Art/icons").value_or("{}"))) add(choice.path);
    std::vector<Group> groups;
    std::map<std::string, std::size_t> index;
    for (const auto& p : paths) {
        const std::string folder = FolderOf(p);
        // emplace leaves an existing entry alone, so groups.size() is stored only for a new
        // folder, as the index it is about to get. The folders "Sprite/A/", "Sprite/B/",
        // "sprite/a/" yield 0, 1, 0.
        auto [it, fresh] = index.emplace(Lower(folder), groups.size());
        if (fresh) groups.push_back({folder, {}});
        groups[it->second].paths.push_back(p);
    }
    return groups;
}

int SheetHeight(const std::vector<Group>& groups) {
    int h = kTitleHeight;
    // Adding kColumns - 1 rounds the row count up: 23 paths give (23 + 9) / 10 = 3 rows, so the
    // group takes 34 + 3 * 124 = 406 pixels.
    for (const auto& g : groups) h += kHeaderHeight + static_cast<int>((g.paths.size() + kColumns - 1) / kColumns) * kCellHeight;
    return h + 16;
}

// Anchor and pivot are both the parent's top left corner and y grows upwards, so a distance
// measured down from the top is negated: top 56 becomes y -56.
nlohmann::json Rect(float x, float top, float w, float h) {
    return {{"anchor", {0, 1}}, {"pivot", {0, 1}}, {"pos", {x, -top}}, {"size", {w, h}}};
}

nlohmann::json Label(const std::string& name, const std::string& text, nlohmann::json rect, float size, const char* align, const char* colour) {
    return {{"name", name},
            {"rect", std::move(rect)},
            {"components", {{{"type", "Text"}, {"text", text}, {"fontSize", size}, {"alignment", align}, {"color", colour},
                             {"raycastTarget", false}, {"richText", false}}}}};
}

// One cell: a dark square behind the sprite (so a white icon and a tile both show), the sprite as
// an interface image draws it, and its path in two lines (folder, name).
nlohmann::json Cell(const std::string& path, int n, float x, float top) {
    nlohmann::json cell = {{"name", "Cell" + std::to_string(n)}, {"rect", Rect(x, top, kCellWidth, kCellHeight)}};
    // (128 - 72 - 8) / 2 = 24, so the square spans 24 to 104 and the sprite, 4 pixels further in,
    // 28 to 100.
    const float inset = (kCellWidth - kIconSize - 8) / 2.f;
    cell["children"] = {
        {{"name", "Back"}, {"rect", Rect(inset, 4, kIconSize + 8, kIconSize + 8)}, {"components", {{{"type", "Image"}, {"color", "#1C2838"}}}}},
        {{"name", "Sprite"}, {"rect", Rect(inset + 4, 8, kIconSize, kIconSize)}, {"components", {{{"type", "Image"}, {"sprite", path}}}}},
        Label("Folder", FolderOf(path), Rect(2, kIconSize + 14, kCellWidth - 4, 14), 10, "UpperCenter", "#8CA0B8"),
        Label("Name", path.substr(FolderOf(path).size()), Rect(2, kIconSize + 28, kCellWidth - 4, 16), 12, "UpperCenter", "#E8EEF4"),
    };
    return cell;
}

struct Counts {
    int pictures = 0, icons = 0, tiles = 0;
};

// Sorts each path into exactly one class, so the three counts add up to the number of sprites. A
// texture takes precedence over an icon, and a path with neither, or with no sprite at all, counts
// as a tile.
Counts Count(Engine::Assets& assets, const std::vector<Group>& groups) {
    Counts c;
    for (const auto& g : groups)
        for (const auto& p : g.paths) {
            const Engine::Sprite* s = assets.GetSprite(p);
            if (s && s->texture) ++c.pictures;
            else if (s && s->icon) ++c.icons;
            else ++c.tiles;
        }
    return c;
}

std::string SheetTemplate(const std::vector<Group>& groups, const Counts& counts) {
    nlohmann::json children = nlohmann::json::array();
    const std::string title = "Varnok sprites: " + std::to_string(counts.icons) + " icons, " + std::to_string(counts.pictures) +
                              " pictures, " + std::to_string(counts.tiles) + " labelled tiles";
    children.push_back(Label("Title", title, Rect(16, 12, kWidth - 32, 34), 24, "MiddleLeft", "#FFFFFF"));
    children.push_back(Label("Credit", "Icons: Game Icons (game-icons.net) by Lorc, Delapouite and contributors, CC BY 3.0",
                             Rect(kWidth / 2.f, 20, kWidth / 2.f - 16, 20), 13, "MiddleRight", "#8CA0B8"));
    float top = kTitleHeight;
    int n = 0;
    for (const auto& g : groups) {
        // The header borrows the number of the group's first cell. As n runs on across groups, the
        // names stay distinct: after a first group of 23 come Header23 and Cell23.
        children.push_back(Label("Header" + std::to_string(n), g.folder, Rect(16, top + 6, kWidth - 32, 24), 18, "MiddleLeft", "#FFD27A"));
        top += kHeaderHeight;
        for (std::size_t i = 0; i < g.paths.size(); ++i) {
            // Cells fill from left to right, then down: i = 13 is column 3 of row 1, at x 384 and
            // 124 below the group's first row.
            children.push_back(Cell(g.paths[i], n++, static_cast<float>(i % kColumns) * kCellWidth, top + static_cast<float>(i / kColumns) * kCellHeight));
        }
        top += static_cast<float>((g.paths.size() + kColumns - 1) / kColumns) * kCellHeight;
    }
    nlohmann::json sheet = {{"name", "IconSheet"},
                            {"rect", {{"stretch", true}}},
                            {"components", {{{"type", "Image"}, {"color", "#101820"}, {"raycastTarget", false}}}},
                            {"children", std::move(children)}};
    return sheet.dump();
}

}  // namespace

int RunIconSheetCommand(const std::string& dir, const std::string& videoDriver, FILE* out, FILE* err) {
    // The window is made at the sheet's height, so every sprite is in the one picture.
    const std::vector<Group> groups = SheetGroups();
    Engine::SdlOptions options = Engine::SdlOptions::Offscreen();
    if (!videoDriver.empty()) options.videoDriver = videoDriver;
    options.fontPath = Common::Settings::Get("font");
    options.title = "Varnok icons";
    options.width = kWidth;
    options.height = SheetHeight(groups);
    std::string why;
    auto backend = Engine::SdlBackend::Create(options, &why);
    if (!backend) {
        std::fprintf(err, "varnok: no picture can be drawn here: %s\n", why.c_str());
        return 1;
    }
    // The engine takes over the backend in the next line, so this plain pointer is kept for the
    // screenshot calls and is valid only as long as the engine lives.
    Engine::SdlBackend* sdl = backend.get();
    Engine::Engine engine(std::move(backend));
    const Counts counts = Count(engine.assets(), groups);
    Engine::GameObject* canvasObj = Engine::CreateCanvas(engine);
    auto* canvas = canvasObj->GetComponent<Engine::Canvas>();
    // The canvas takes the window's own size as its reference, so the pixel positions worked out
    // for the sheet need no scaling.
    canvas->referenceResolution = {static_cast<float>(options.width), static_cast<float>(options.height)};
    canvas->matchWidthOrHeight = 0;
    engine.Instantiate(*Engine::Template::Parse("IconSheet", SheetTemplate(groups, counts)), canvasObj->Find("Root"));

    const std::filesystem::path file = std::filesystem::path(dir) / "icons.png";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An old picture is removed first, so that the existence test further down cannot be satisfied
    // by an earlier run. Errors of these two calls are not reported here; a folder that could not
    // be made shows up as a failed screenshot.
    std::filesystem::remove(file, ec);
    engine.Step(1.0 / 60);
    // The request sits between two steps: the first runs a frame with the new page, the second
    // serves the request, and only then is its result read.
    sdl->RequestScreenshot(file);
    engine.Step(1.0 / 60);
    if (!sdl->lastScreenshotOk() || !std::filesystem::exists(file, ec)) {
        std::fprintf(err, "varnok: %s could not be written\n", file.c_str());
        return 1;
    }
    const Engine::Vec2 size = sdl->Renderer().OutputSize();
    std::fprintf(out, "%s: %dx%d, %d sprites: %d icons, %d pictures, %d labelled tiles\n", file.c_str(), static_cast<int>(size.x),
                 static_cast<int>(size.y), counts.icons + counts.pictures + counts.tiles, counts.icons, counts.pictures, counts.tiles);
    // A sheet without icons still counts as written, so this is a hint on `out` and the result
    // stays 0.
    if (counts.icons == 0)
        std::fprintf(out, "no icons: the icon set is not at %s (scripts/install-deps fetches it)\n", Common::IconSetFile().c_str());
    return 0;
}

}  // namespace Varnok::App
