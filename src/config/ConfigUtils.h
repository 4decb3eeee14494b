// Small helpers of the table tools.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigTableConfig.h"

namespace Varnok::Config {

class ConfigUtils {
public:
    // The value of a key in a text of key|value pieces joined by commas; the empty text when no
    // piece has the key. A piece without "|" before the match fails (logged, then thrown).
    static std::string GetConfigParam(const std::string& targetKey, const std::string& paramStr);

    static int32_t ConvertToInt(const std::any& value);
    static std::vector<int32_t> Convert2IntArray(const std::any& value);
    static std::string ConvertToStr(const std::any& value);

    // The table editor's code for a table description (ConfigTableCode.cpp): the editing code,
    // the declarations and the initialisations, in that order. Lines end in "\r\n". The
    // configName arguments are kept for the editor's callers and are not read.
    static std::vector<std::string> GenerateEditorEditWindowCode(const ConfigTableConfig& config);
    static std::string GenerateConfigTableItemCode(const ConfigTableItem& item, const std::string& configName);
    static std::string GenerateConfigTableItemDefineCode(const ConfigTableItem& item, const std::string& configName);
    static std::string GenerateConfigTableItemInitCode(const ConfigTableItem& item, const std::string& configName);
    static std::string TypeToStr(Base::EConfigTableItemType type, const std::string& name,
                                 const std::string& editorDisplayName, const std::string& paramStr, bool isList);
    static std::string AddStr(Base::EConfigTableItemType type, const std::string& name, const std::string& paramStr);
};

}  // namespace Varnok::Config
