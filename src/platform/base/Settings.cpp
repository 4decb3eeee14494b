#include "platform/base/Settings.h"

#include <map>
#include <optional>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace Varnok::Common {

namespace {

enum class Kind { Text, Number, Bool };

struct Value {
    std::string text;
    Kind kind = Kind::Text;
};
using Values = std::map<std::string, Value>;

std::optional<Values>& Cache() {
    static std::optional<Values> cache;
    return cache;
}

// A member's value as a setting: a non-empty text, a number or a boolean. Anything else (null, an
// empty text, a list, an object) is no value. A shipped default may be the empty text: the setting
// exists and is off until a player's file gives it.
std::optional<Value> SettingValue(const Json::Node& node, bool shipped) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const Json::Node::string_t&>();
        if (text.empty() && !shipped) return std::nullopt;
        return Value{text, Kind::Text};
    }
    if (node.is_boolean()) return Value{node.dump(), Kind::Bool};
    if (node.is_number()) return Value{node.dump(), Kind::Number};
    return std::nullopt;
}

// Merges the members of a settings file. A member that is no value, or whose kind differs from the
// shipped default's, keeps the default, with one line naming the setting. Messages name files and
// settings, never values: they may be secrets.
void Merge(Values& into, const std::optional<std::string>& text, const char* what, bool shipped) {
    if (!text) return;
    Json::Node node;
    try {
        node = Json::ParseText(*text);
        if (!node.is_object()) throw std::runtime_error("not an object");
    } catch (const std::exception&) {
        LogWrite(LogLevel::Error, std::string(what) + " cannot be read; its values are ignored");
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        auto value = SettingValue(it.value(), shipped);
        auto known = into.find(it.key());
        if (value && (known == into.end() || known->second.kind == value->kind)) {
            into[it.key()] = std::move(*value);
            continue;
        }
        LogWrite(LogLevel::Warning, std::string(what) + ": the setting \"" + it.key() + "\" " +
                                        (value ? "has a value of the wrong kind" : "has no usable value") +
                                        (known == into.end() ? "; it is ignored" : "; the default is used"));
    }
}

const Values& Read() {
    auto& cache = Cache();
    if (!cache) {
        cache.emplace();
        Merge(*cache, ReadAssetText("settings"), "assets/settings.json", true);
        Merge(*cache, ReadFileText(PersistentDataPath() / "settings.json"), "settings.json", false);
    }
    return *cache;
}
}  // namespace

std::string Settings::Get(const std::string& key) {
    const auto& v = Read();
    auto it = v.find(key);
    return it == v.end() ? std::string() : it->second.text;
}

void Settings::Reload() { Cache().reset(); }

}  // namespace Varnok::Common
