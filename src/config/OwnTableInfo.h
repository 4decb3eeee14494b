// The shipped-table entry of a document that a manager of its own loads (professions, monsters,
// NPCs, equipment, items, tasks). Include only in the manager's source file, after ConfigLoader.h.
#pragma once

#include <string>

#include "config/ConfigLoader.h"
#include "config/ConfigRegistry.h"

namespace Varnok::Config {

template <class Row, class Manager, class Map>
TableInfo OwnTableInfo(Map Manager::*map) {
    TableInfo info;
    info.name = Row::ReflectTypeName();
    info.load = [map] { return (Manager::Instance().*map).size(); };
    info.reset = [] { Manager::DestroyInstanceForTests(); };
    info.unknownMembers = [](const std::string& text) { return UnknownDocumentMembers<Row>(text); };
    info.readText = [](std::string_view text) { return ParseConfigTable<Row>(text).size(); };
    return info;
}

}  // namespace Varnok::Config
