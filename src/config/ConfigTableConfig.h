// Descriptions of tables for the developers' table editor: which fields of a row type it edits and
// how. The game itself never reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

namespace Varnok::Base {

enum class EConfigTableItemType : int32_t {
    String = 0,
    Int = 1,
    ConfigID = 2,
    SubConfig = 3,
    Bool = 4,
    Custom = 5,
};

}  // namespace Varnok::Base

namespace Varnok::Config {

// One editable field of a row type.
struct ConfigTableItem {
    Base::EConfigTableItemType type = Base::EConfigTableItemType::String;
    std::string name;               // the field's name in the row type
    std::string editorDisplayName;  // the label shown
    std::string paramStr;           // key|value pieces joined by commas; ConfigType names a ConfigID's table
    bool isList = false;

    VARNOK_REFLECT(ConfigTableItem, Varnok::Reflect::NoBase, type, name, editorDisplayName, paramStr, isList)
};

struct ConfigTableConfig : BaseConfig {
    std::string tableName;
    std::string menuItemName;
    std::vector<ConfigTableItem> items;

    VARNOK_REFLECT(ConfigTableConfig, BaseConfig, tableName, menuItemName, items)
};

}  // namespace Varnok::Config
