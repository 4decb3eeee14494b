/*
 * Supplies substitute pictures from an icon set. ParseIconMap reads which icon and tint stand for
 * which path, IconSet finds an icon's drawing by name and wraps it as a white SVG, and IconArt
 * rasterizes that SVG on demand and keeps one texture per size step. Bad input gives a reported
 * problem, a null set or an empty string instead of an exception.
 */
#include "platform/engine/Icons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Event.h"

namespace Varnok::Engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char above 127 can have, hence
    // the cast.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void Replace(std::string& s, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` cannot loop.
    // `from` must not be empty.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A picture size for `pixels`: whole steps, finer where icons are small.
int SizeStep(float pixels) {
    int p = std::clamp(static_cast<int>(std::ceil(pixels)), 8, 1024);
    int step = p <= 64 ? 8 : p <= 256 ? 16 : 64;
    // Rounds up to the next step: 20 gives 24, 65 gives 80 and 300 gives 320. Nearby sizes thus
    // share one texture.
    return (p + step - 1) / step * step;
}

}  // namespace

std::map<std::string, IconChoice> ParseIconMap(const std::string& text, std::vector<std::string>* problems) {
    std::map<std::string, IconChoice> out;
    auto problem = [&](const std::string& what) {
        if (problems) problems->push_back(what);
    };
    // With exceptions off, broken JSON comes back as a discarded value, which fails the object
    // test below.
    Value doc = Value::parse(text, nullptr, false);
    if (!doc.is_object()) {
        problem("the icon map is no JSON object");
        return out;
    }
    for (const auto& [key, entry] : doc.items()) {
        if (!key.empty() && key[0] == '_') continue;  // "_comment" and the like
        if (!entry.is_object() || !entry.contains("icon") || !entry["icon"].is_string() || entry["icon"].get<std::string>().empty()) {
            problem(key + ": no \"icon\" name");
            continue;
        }
        IconChoice choice;
        choice.path = key;
        choice.icon = entry["icon"].get<std::string>();
        // An entry without a tint keeps the default one; an unreadable tint drops the whole entry.
        if (entry.contains("tint") && !(entry["tint"].is_string() && ParseColor(entry["tint"].get<std::string>(), choice.tint))) {
            problem(key + ": the tint is no colour");
            continue;
        }
        // Stored in lower case, so lookups must use a lower-case path; choice.path keeps the
        // original spelling.
        out[Lower(key)] = std::move(choice);
    }
    return out;
}

std::shared_ptr<const IconSet> IconSet::Parse(const std::string& text) {
    Value doc = Value::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("icons") || !doc["icons"].is_object()) return nullptr;
    auto set = std::make_shared<IconSet>();
    set->width_ = doc.value("width", 512);
    set->height_ = doc.value("height", 512);
    for (const auto& [name, icon] : doc["icons"].items())
        if (icon.is_object() && icon.contains("body") && icon["body"].is_string()) set->bodies_[name] = icon["body"].get<std::string>();
    if (doc.contains("aliases") && doc["aliases"].is_object())
        for (const auto& [name, alias] : doc["aliases"].items())
            if (alias.is_object() && alias.contains("parent") && alias["parent"].is_string()) set->aliases_[name] = alias["parent"].get<std::string>();
    if (set->bodies_.empty()) return nullptr;
    return set;
}

std::shared_ptr<const IconSet> IconSet::Load(const std::filesystem::path& file) {
    // The set is a few megabytes of text: every engine of the process shares the one read.
    static std::mutex lock;
    static std::map<std::filesystem::path, std::shared_ptr<const IconSet>> loaded;
    std::lock_guard<std::mutex> guard(lock);
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    std::shared_ptr<const IconSet> set;
    if (auto text = Common::ReadFileText(file)) set = Parse(*text);
    if (!set)
        Common::LogWrite(Common::LogLevel::Info, "no icon set at " + file.string() +
                                                     " (scripts/install-deps fetches it); pictures that do not ship are drawn as labelled tiles");
    // A failed load is stored as null too, so the file is not tried again and the message appears
    // once per path.
    loaded[file] = set;
    return set;
}

const std::string* IconSet::Body(std::string_view name) const {
    std::string key(name);
    // An alias leads to its parent; a chain is followed a few steps only, so a loop ends.
    for (int hops = 0; hops < 4; ++hops) {
        // Four lookups allow at most three aliases in a row before the body must be found.
        if (auto it = bodies_.find(key); it != bodies_.end()) return &it->second;
        auto a = aliases_.find(key);
        if (a == aliases_.end()) return nullptr;
        key = a->second;
    }
    return nullptr;
}

std::string IconSet::Svg(std::string_view name) const {
    const std::string* body = Body(name);
    if (!body) return {};
    // The image loader knows no currentColor: the icon is drawn white and tinted when drawn.
    std::string b = *body;
    Replace(b, "currentColor", "#ffffff");
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" fill=\"#ffffff\">" + b + "</svg>";
}

const Texture* IconArt::At(IRenderer& renderer, float pixels) const {
    const int size = SizeStep(pixels);
    auto it = bySize_.find(size);
    // The key is the size alone, so every call should pass the same renderer. An empty result is
    // kept as well and not tried again.
    if (it == bySize_.end()) it = bySize_.emplace(size, renderer.RasterizeSvg(svg_, size, size)).first;
    return it->second.get();
}

}  // namespace Varnok::Engine
