/*
 * Turns loose asset paths into files and cached engine objects. A scan of the root folder fills
 * one index of normalised paths; lookups go through Key and Resolve to that index, so files added
 * later are not found until the next scan. Sprites, clips and materials are built on first request
 * and kept in maps, misses included, and callers get raw pointers owned by those maps. Sprites try
 * a picture file first and an icon second, and DrawSprite makes the same choice when drawing.
 */
#include "platform/engine/Assets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"

namespace Varnok::Engine {

namespace fs = std::filesystem;

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
const std::vector<std::string> kImageExt{".png", ".jpg", ".bmp"};
const std::vector<std::string> kAudioExt{".ogg", ".wav", ".mp3"};
const std::vector<std::string> kTemplateExt{".json"};
}  // namespace

Assets::Assets(IBackend& backend) : backend_(backend) { SetRoot(Common::AssetsPath()); }
// Defined here because deleting the theme through its unique_ptr needs the complete JSON type,
// which the header only forward-declares.
Assets::~Assets() = default;

const nlohmann::json* Assets::ThemeValue(std::string_view key) {
    if (!theme_) {
        // Set to an empty object before reading, so a missing or malformed theme is tried once and
        // then answers none for each key until Rescan. Only a file that exists without a usable
        // "values" object is logged. The returned pointer points into this object and ends with
        // it.
        theme_ = std::make_unique<Value>(Value::object());
        if (auto text = ReadText("Prefab/Theme")) {
            Value doc = Value::parse(*text, nullptr, false);
            if (doc.is_object() && doc.contains("values") && doc["values"].is_object()) *theme_ = doc["values"];
            else Common::LogWrite(Common::LogLevel::Error, "Prefab/Theme: no \"values\" object");
        }
    }
    auto it = theme_->find(std::string(key));
    return it == theme_->end() ? nullptr : &*it;
}

std::string Assets::Key(std::string_view path) {
    std::string k = Lower(path);
    // Backslashes are turned before leading slashes are stripped, so "\Sprite\Sword" and
    // "/sprite/sword" both become "sprite/sword".
    std::replace(k.begin(), k.end(), '\\', '/');
    while (!k.empty() && k.front() == '/') k.erase(k.begin());
    return k;
}

void Assets::SetRoot(const fs::path& root) {
    root_ = root;
    Rescan();
}

// Destroys the cached sprites, sheets and clips, so raw pointers got from GetSprite, GetSprites or
// GetAudioClip must not be used after this. Templates are shared, so a holder's copy lives on.
void Assets::Rescan() {
    files_.clear();
    sprites_.clear();
    sheets_.clear();
    clips_.clear();
    templates_.clear();
    theme_.reset();
    iconMap_.reset();
    iconSet_.reset();
    std::error_code ec;
    // A missing root is no error: the index stays empty and lookups find nothing.
    if (!fs::is_directory(root_, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // Paths that differ only in case share a key; the one visited later replaces the earlier.
        files_[Key(fs::relative(it->path(), root_, ec).generic_string())] = it->path();
    }
}

// A path that already ends in one of the extensions is first looked up as it stands. Otherwise, or
// when that fails, each extension is appended in turn, so their order is the priority: with both
// a.png and a.jpg present, "a" gives a.png.
std::optional<fs::path> Assets::Resolve(std::string_view assetPath, const std::vector<std::string>& extensions) const {
    std::string key = Key(assetPath);
    for (const auto& ext : extensions) {
        if (key.size() > ext.size() && key.compare(key.size() - ext.size(), ext.size(), ext) == 0) {
            if (auto it = files_.find(key); it != files_.end()) return it->second;
        }
    }
    for (const auto& ext : extensions)
        if (auto it = files_.find(key + ext); it != files_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view assetPath) const {
    // The empty extension matches any non-empty path, so the exact name is tried before ".json",
    // ".txt" and ".lua" are appended.
    auto file = Resolve(assetPath, {".json", ".txt", ".lua", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const Sprite* Assets::GetSprite(std::string_view assetPath) {
    std::string key = Key(assetPath);
    // A null entry is a hit too, which keeps a missing picture from being looked up and loaded
    // again at each request.
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (auto file = Resolve(assetPath, kImageExt)) {
        if (auto tex = backend_.Renderer().LoadTexture(*file)) {
            sprite = std::make_unique<Sprite>();
            sprite->path = std::string(assetPath);
            auto slash = sprite->path.find_last_of('/');
            sprite->name = slash == std::string::npos ? sprite->path : sprite->path.substr(slash + 1);
            sprite->width = tex->width;
            sprite->height = tex->height;
            sprite->texture = std::move(tex);
            sprite->file = *file;
        }
    }
    // Reached when no file was found and also when the file could not be loaded as a texture.
    if (!sprite) sprite = IconSprite(assetPath, key);
    auto* raw = sprite.get();
    sprites_[key] = std::move(sprite);  // a missing picture is remembered as none
    return raw;
}

std::unique_ptr<Sprite> Assets::IconSprite(std::string_view assetPath, const std::string& key) {
    if (!backend_.Renderer().DrawsSvg()) return nullptr;
    // The map is parsed once; a missing file counts as "{}", which leaves pictures without icons.
    if (!iconMap_) {
        std::vector<std::string> problems;
        iconMap_ = ParseIconMap(ReadText("Art/icons").value_or("{}"), &problems);
        for (const auto& p : problems) Common::LogWrite(Common::LogLevel::Warning, "Art/icons.json: " + p);
    }
    auto choice = iconMap_->find(key);
    if (choice == iconMap_->end()) return nullptr;
    if (!iconSet_) iconSet_ = IconSet::Load(Common::IconSetFile());
    std::string svg = iconSet_ ? iconSet_->Svg(choice->second.icon) : std::string();
    if (svg.empty()) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->path = std::string(assetPath);
    auto slash = sprite->path.find_last_of('/');
    sprite->name = slash == std::string::npos ? sprite->path : sprite->path.substr(slash + 1);
    sprite->width = sprite->height = kIconNativeSize;
    sprite->icon = std::make_shared<IconArt>(choice->second.icon, std::move(svg), choice->second.tint);
    return sprite;
}

// The texture wins over the icon. An icon is rasterised for the shorter side and centred: in a 100
// by 60 rectangle at (0, 0) it is 60 square, starting at x = 20.
bool DrawSprite(IRenderer& r, const Sprite& s, const Rect& where, Color tint, bool grey, bool flipX) {
    if (s.texture) {
        r.DrawTextureRegion(*s.texture, s.region, where, tint, grey, flipX);
        return true;
    }
    if (!s.icon || where.w <= 0 || where.h <= 0) return false;
    const float side = std::min(where.w, where.h);
    const Texture* picture = s.icon->At(r, side);
    if (!picture) return false;
    Color ink = s.icon->tint();
    // The icon's own tint is reduced to its luminance before the caller's tint is multiplied in;
    // alpha is kept.
    if (grey) ink = {ink.Luminance(), ink.Luminance(), ink.Luminance(), ink.a};
    const Rect square{where.x + (where.w - side) / 2, where.y + (where.h - side) / 2, side, side};
    r.DrawTextureRegion(*picture, {}, square, ink * tint, grey, flipX);
    return true;
}

std::vector<const Sprite*> Assets::GetSprites(std::string_view assetPath) {
    std::vector<const Sprite*> out;
    const Sprite* whole = GetSprite(assetPath);
    if (!whole) return out;
    std::string key = Key(assetPath);
    auto it = sheets_.find(key);
    // Only the cut parts are cached. An empty list records that there is no usable sheet, and the
    // whole picture is returned in its place.
    if (it == sheets_.end()) {
        std::vector<std::unique_ptr<Sprite>> parts;
        if (auto text = ReadText(std::string(assetPath) + ".sheet.json")) {
            auto cut = [&](const std::string& name, Rect r) {
                // Copying the whole sprite lets the parts share its texture; only name, region and
                // size differ.
                auto s = std::make_unique<Sprite>(*whole);
                s->name = name;
                s->region = r;
                // The size is cut to whole pixels while the region keeps its fraction: 100 pixels
                // in 3 columns gives a region 33.33 wide and a width of 33.
                s->width = static_cast<int>(r.w);
                s->height = static_cast<int>(r.h);
                parts.push_back(std::move(s));
            };
            Value doc = Value::parse(*text, nullptr, false);
            if (doc.is_object() && doc.contains("grid") && doc["grid"].is_array() && doc["grid"].size() == 2) {
                // At least one column and row, so the divisions below never meet zero. A 64 by 32
                // picture with grid [4, 2] has 16 by 16 cells, and the cell at x = 1, y = 1 is
                // number 5, cut at (16, 16).
                int cols = std::max(1, doc["grid"][0].get<int>()), rows = std::max(1, doc["grid"][1].get<int>());
                float w = static_cast<float>(whole->width) / static_cast<float>(cols), h = static_cast<float>(whole->height) / static_cast<float>(rows);
                for (int y = 0; y < rows; ++y)
                    for (int x = 0; x < cols; ++x)
                        cut(whole->name + "_" + std::to_string(y * cols + x), {x * w, y * h, w, h});
            } else if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_array()) {
                for (const auto& s : doc["sprites"]) {
                    const auto& r = s.value("rect", Value::array());
                    // An entry without a four-number rect is skipped and uses up no number, since
                    // default names count the parts made so far.
                    if (!r.is_array() || r.size() != 4) continue;
                    cut(s.value("name", whole->name + "_" + std::to_string(parts.size())),
                        {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
                }
            } else {
                Common::LogWrite(Common::LogLevel::Warning, "sprite sheet " + std::string(assetPath) + ".sheet.json cannot be read; the picture counts as one sprite");
            }
        }
        it = sheets_.emplace(key, std::move(parts)).first;
    }
    if (it->second.empty()) out.push_back(whole);
    for (auto& s : it->second) out.push_back(s.get());
    return out;
}

// Only records where the file is; nothing is opened or decoded here. The name follows the file's
// spelling on disk, not the caller's.
const AudioClip* Assets::GetAudioClip(std::string_view assetPath) {
    std::string key = Key(assetPath);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    if (auto file = Resolve(assetPath, kAudioExt)) {
        clip = std::make_unique<AudioClip>();
        clip->path = std::string(assetPath);
        clip->name = file->stem().string();
        clip->file = *file;
    }
    auto* raw = clip.get();
    clips_[key] = std::move(clip);
    return raw;
}

const Material* Assets::GetMaterial(std::string_view assetPath) {
    std::string key = Key(assetPath);
    if (auto it = materials_.find(key); it != materials_.end()) return it->second.get();
    std::unique_ptr<Material> m;
    // The built-in key needs no file. For others the file only has to exist: its content is not
    // read, and grey is decided by the path containing "grey" or "gray".
    if (key == "material/uigrey" || Resolve(assetPath, {".mat", ".json"})) {
        m = std::make_unique<Material>();
        m->name = std::string(assetPath.substr(assetPath.find_last_of('/') == std::string_view::npos ? 0 : assetPath.find_last_of('/') + 1));
        m->grey = key.find("grey") != std::string::npos || key.find("gray") != std::string::npos;
    }
    auto* raw = m.get();
    materials_[key] = std::move(m);
    return raw;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::string prefix = Key(folder);
    // The closing slash keeps "Prefab/UI" from also matching "Prefab/UIOld/Panel.json". An empty
    // folder lists from the root.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::string ext = Lower(extension);
    std::vector<std::string> out;
    for (const auto& [key, file] : files_) {
        if (key.rfind(prefix, 0) != 0 || key.size() < ext.size() || key.compare(key.size() - ext.size(), ext.size(), ext) != 0) continue;
        std::error_code ec;
        // Keys are lower-case, so the path is taken again from the file to get its real spelling.
        std::string rel = std::filesystem::relative(file, root_, ec).generic_string();
        out.push_back(rel.substr(0, rel.size() - ext.size()));
    }
    // The index is ordered by lower-case key, which can differ from the order of the real
    // spellings.
    std::sort(out.begin(), out.end());
    return out;
}

// True says only that the file is indexed; LoadTemplate may still throw when parsing it.
bool Assets::HasTemplate(std::string_view assetPath) const { return Resolve(assetPath, kTemplateExt).has_value(); }

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view assetPath) {
    std::string key = Key(assetPath);
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    auto file = Resolve(assetPath, kTemplateExt);
    if (!file) throw TemplateError("template '" + std::string(assetPath) + "' does not exist");
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::shared_ptr<const Template> t = Template::Parse(std::string(assetPath), ss.str());
    // Stored only after a successful parse, so a failed template is tried afresh at the next call,
    // unlike a missing sprite.
    templates_[key] = t;
    return t;
}

}  // namespace Varnok::Engine
