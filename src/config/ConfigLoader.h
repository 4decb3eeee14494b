// Reading rows from their documents. Include this only in a table's own source file, which then
// names its row type once with VARNOK_CONFIG_TABLE(RowType) and adds it to the list of shipped
// tables in ConfigRegistry.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "config/GameConfigManager.h"
#include "platform/base/Json.h"
#include "platform/base/JsonCheck.h"

namespace Varnok::Config {

// The document of a table: {"data":[rows]}.
template <class T>
struct ConfigData {
    std::vector<std::shared_ptr<T>> data;

    static constexpr const char* ReflectTypeName() { return "ConfigData"; }
    template <class Self, class V>
    static void VisitFields(Self& self, V&& v) {
        v("data", self.data);
    }
};

// The rows of a document text, by ID in document order. Throws on a broken text or a repeated ID.
template <class T>
ConfigTable<T> ParseConfigTable(std::string_view text) {
    ConfigTable<T> table;
    Json::WithDocument(text, [&table](const auto& doc) {
        auto rows = doc;
        if (doc.kind() != Json::Kind::Object || !doc.Find("data", rows) || rows.kind() != Json::Kind::Array)
            throw ConfigLoadError(std::string(T::ReflectTypeName()) + ": not a document with a \"data\" list");
        std::size_t i = 0;
        rows.Elements([&](const auto& rowNode) {
            auto row = std::make_unique<T>();
            Json::ReadAs(rowNode, *row, std::string(T::ReflectTypeName()) + ".data[" + std::to_string(i++) + "]");
            row->RestoreEvent();
            table.Add(std::move(row));
        });
    });
    return table;
}

// The table of T: its override file when it has a good one, else its built-in document.
template <class T>
ConfigTable<T> LoadConfigs() {
    ConfigTable<T> table;
    GameConfigManager::LoadTableText(T::ReflectTypeName(),
                                     [&table](std::string_view text) { table = ParseConfigTable<T>(text); });
    return table;
}

// The rows of a document text in order, repeated ids kept.
template <class T>
std::vector<std::shared_ptr<T>> LoadConfigList(std::string_view jsonText) {
    ConfigData<T> doc;
    Json::FromJson(jsonText, doc);
    for (auto& row : doc.data)
        if (row) row->RestoreEvent();
    return doc.data;
}

// A compact document of the rows.
template <class T>
std::string ConfigListToJson(const std::vector<std::shared_ptr<T>>& rows) {
    for (const auto& row : rows)
        if (row) row->BeforeStoreEvent();
    ConfigData<T> doc{rows};
    return Json::ToJson(doc);
}

// The members of a document that its row type does not read.
template <class T>
std::vector<std::string> UnknownDocumentMembers(const std::string& text) {
    return Json::UnknownMembers<ConfigData<T>>(Json::ParseText(text));
}

template <class T>
void ConfigManager<T>::Init() {
    id2Table = LoadConfigs<T>();
    loaded = true;
}

template <class T>
void ConfigManager<T>::HandleOnConfigDataChange(std::string_view typeName) {
    if (typeName == T::ReflectTypeName()) ReplaceTable(LoadConfigs<T>());
}

}  // namespace Varnok::Config

// Instantiates the manager of a row type and defines its entry of the shipped tables (the list
// itself is in ConfigRegistry.cpp: a new table goes there too).
#define VARNOK_CONFIG_TABLE(T)                                                                      \
    template class Varnok::Config::ConfigManager<T>;                                                \
    template <>                                                                                     \
    Varnok::Config::TableInfo Varnok::Config::ShippedTable<T>() {                                   \
        return {T::ReflectTypeName(), [] { return Varnok::Config::ConfigManager<T>::Instance().Count(); }, \
                [] { Varnok::Config::ConfigManager<T>::DestroyInstanceForTests(); },                \
                [](const std::string& text) { return Varnok::Config::UnknownDocumentMembers<T>(text); }, \
                [](std::string_view text) { return Varnok::Config::ParseConfigTable<T>(text).size(); }}; \
    }
