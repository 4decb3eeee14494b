// The table editor's code generator: from a table description it writes the source of an editing
// window for the table's rows, to be pasted into the development editor. The game never runs it;
// `varnok --headless --gen-config-code ID` prints it for a row of ConfigTableConfig.
#include <string>
#include <vector>

#include "config/ConfigUtils.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"

namespace Varnok::Config {

namespace {

using Base::EConfigTableItemType;
using Common::StrFormat;

// The longer templates below spell out "\r\n" themselves, so a change here must be made there too.
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kBeginGroup = "EditorHelper.BeginHorizontal();";
constexpr const char* kEndGroup = "EditorHelper.EndHorizontal();";

// Names a type for messages. A value outside the enum leaves the switch and comes back as its
// number, so 9 gives "9".
std::string TypeName(EConfigTableItemType type) {
    switch (type) {
        case EConfigTableItemType::String: return "String";
        case EConfigTableItemType::Int: return "Int";
        case EConfigTableItemType::ConfigID: return "ConfigID";
        case EConfigTableItemType::SubConfig: return "SubConfig";
        case EConfigTableItemType::Bool: return "Bool";
        case EConfigTableItemType::Custom: return "Custom";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The row type a ConfigID field refers to.
std::string ConfigTypeOf(const std::string& paramStr) { return ConfigUtils::GetConfigParam("ConfigType", paramStr); }

}  // namespace

// Declares the pop-up list a ConfigID field picks from; other types need none and give the empty
// text. With paramStr "ConfigType|SkillConfig" and name "skill" the variable is
// SkillConfig_skillPopLst.
std::string ConfigUtils::GenerateConfigTableItemDefineCode(const ConfigTableItem& item, const std::string&) {
    if (item.type != EConfigTableItemType::ConfigID) return {};
    return StrFormat("private PopConfigInfoList<{0}> {0}_{1}PopLst;", ConfigTypeOf(item.paramStr), item.name);
}

// The variable name must match the one in the declaration and in TypeToStr, or the pasted code
// will not compile. An empty paramStr on a ConfigID item makes GetConfigParam throw, which ends
// the whole generation.
std::string ConfigUtils::GenerateConfigTableItemInitCode(const ConfigTableItem& item, const std::string&) {
    if (item.type != EConfigTableItemType::ConfigID) return {};
    return StrFormat("{0}_{1}PopLst = new PopConfigInfoList<{0}>(null);", ConfigTypeOf(item.paramStr), item.name);
}

// Writes the statement that draws one value and stores the result back. The empty text means the
// type is not supported, and GenerateConfigTableItemCode relies on that for lists.
std::string ConfigUtils::TypeToStr(EConfigTableItemType type, const std::string& name,
                                   const std::string& editorDisplayName, const std::string& paramStr, bool isList) {
    // A list element is reached through the i of the loop that GenerateConfigTableItemCode writes
    // around this code: "cards" becomes "cards[i]".
    const std::string target = isList ? name + "[i]" : name;
    switch (type) {
        case EConfigTableItemType::String:
            return StrFormat("CurEditConfig.{0} = EditorHelper.DrawText(\"{1}\",CurEditConfig.{0});", target,
                             editorDisplayName);
        case EConfigTableItemType::Int:
            return StrFormat("CurEditConfig.{0} = EditorHelper.DrawInt(\"{1}\",CurEditConfig.{0});", target,
                             editorDisplayName);
        case EConfigTableItemType::Bool:
            return StrFormat("CurEditConfig.{0} = EditorHelper.DrawBool(\"{1}\",CurEditConfig.{0});", target,
                             editorDisplayName);
        // The pop-up list is named after name, not target, since "[i]" cannot be part of an
        // identifier; one list therefore serves every element. Unlike the other cases, this text
        // already ends in a line break.
        case EConfigTableItemType::ConfigID:
            return std::string(kBeginGroup) + kLineEnd + "EditorHelper.DrawLabel(\"" + editorDisplayName + "\");" +
                   kLineEnd +
                   StrFormat("CurEditConfig.{2} = EditorHelper.DrawIntPop(CurEditConfig.{2}, {0}_{1}PopLst);",
                             ConfigTypeOf(paramStr), name, target) +
                   kEndGroup + kLineEnd;
        // SubConfig and Custom end up here.
        default:
            Base::DebugInfo::Error("暂不支持" + name + "Type" + TypeName(type));
            return {};
    }
}

// Writes the button that appends a default value to a list. It is reached only after TypeToStr
// gave a body, so a type newly supported there needs a declaration here as well.
std::string ConfigUtils::AddStr(EConfigTableItemType type, const std::string& name, const std::string&) {
    std::string declaration;
    switch (type) {
        // A ConfigID is edited as a plain int, so both start from 0.
        case EConfigTableItemType::Int:
        case EConfigTableItemType::ConfigID: declaration = "int newItem = 0;"; break;
        case EConfigTableItemType::String: declaration = "string newItem = \"\";"; break;
        case EConfigTableItemType::Bool: declaration = "bool newItem = false;"; break;
        default: Base::DebugInfo::Error("暂不支持" + TypeName(type)); break;
    }
    // Literal braces are doubled to tell them apart from the numbered placeholders.
    return StrFormat(
        "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n"
        "{{\r\n"
        "\t{0}\r\n"
        "\tCurEditConfig.{1}.Add(newItem);\r\n"
        "}}",
        declaration, name);
}

// A single value becomes one piece of drawing code. A list becomes a label, a loop over its
// elements and, after the loop, the add button, so the list does not grow while it is being
// walked.
std::string ConfigUtils::GenerateConfigTableItemCode(const ConfigTableItem& item, const std::string&) {
    if (!item.isList) return TypeToStr(item.type, item.name, item.editorDisplayName, item.paramStr, false);
    const std::string body = TypeToStr(item.type, item.name, item.editorDisplayName, item.paramStr, true);
    // TypeToStr has already logged the error; the generated source gets a comment in place of the
    // label, loop and button.
    if (body.empty()) return "//暂不支持" + TypeName(item.type);
    // The tab goes before the body's first line only, so the later lines of a ConfigID body start
    // at the margin.
    return StrFormat("EditorHelper.DrawLabel(\"{0}\");", item.editorDisplayName) + kLineEnd +
           StrFormat(
               "for (int i = 0, cnt = CurEditConfig.{0}.Count; i < cnt; i++)\r\n"
               "{{\r\n"
               "\tvar item = CurEditConfig.{0}[i];\r\n"
               "\t{1}\r\n"
               "\t{2}\r\n"
               "\t{3}\r\n"
               "}}\r\n",
               item.name, kBeginGroup, body, kEndGroup) +
           AddStr(item.type, item.name, item.paramStr);
}

// Starts with ID and Name, which are written for every table whatever its items say, then adds the
// items in their listed order.
std::vector<std::string> ConfigUtils::GenerateEditorEditWindowCode(const ConfigTableConfig& config) {
    std::string code = std::string("CurEditConfig.ID = EditorHelper.DrawInt(\"ID\",CurEditConfig.ID);") + kLineEnd +
                       "CurEditConfig.Name = EditorHelper.DrawText(\"名称\",CurEditConfig.Name);";
    std::string defines;
    std::string inits;
    for (const ConfigTableItem& item : config.items) {
        // Each item adds a line end to all three texts, so an item without a pop-up list leaves a
        // blank line in defines and inits.
        code += GenerateConfigTableItemCode(item, config.tableName) + kLineEnd;
        defines += GenerateConfigTableItemDefineCode(item, config.tableName) + kLineEnd;
        inits += GenerateConfigTableItemInitCode(item, config.tableName) + kLineEnd;
    }
    return {code, defines, inits};
}

}  // namespace Varnok::Config
