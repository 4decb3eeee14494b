// The table editor's code generator, compared character for character, line ends included.
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/ConfigTableConfig.h"
#include "config/ConfigUtils.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::EConfigTableItemType;

namespace {

// No line end follows the name line, so in the whole-window test the first item's code joins
// directly onto it.
const std::string kHead =
    "CurEditConfig.ID = EditorHelper.DrawInt(\"ID\",CurEditConfig.ID);\r\n"
    "CurEditConfig.Name = EditorHelper.DrawText(\"名称\",CurEditConfig.Name);";

// Builds one field description. isList picks the loop form of the code, and paramStr holds
// comma-separated pieces of the form key|value, of which a ConfigID field uses ConfigType.
ConfigTableItem Item(EConfigTableItemType type, std::string name, std::string label, bool isList = false,
                     std::string paramStr = "") {
    ConfigTableItem item;
    item.type = type;
    item.name = std::move(name);
    item.editorDisplayName = std::move(label);
    item.isList = isList;
    item.paramStr = std::move(paramStr);
    return item;
}

TEST(ConfigTableCodeTest, NoItemsGivesTheIdAndNameLinesOnly) {
    ConfigTableConfig config;
    auto code = ConfigUtils::GenerateEditorEditWindowCode(config);
    // The result has three parts: the drawing code, the declarations of the pop-up lists and the
    // lines that create them. The size is asserted first because the checks below index into it.
    ASSERT_EQ(code.size(), 3u);
    EXPECT_EQ(code[0], kHead);
    EXPECT_EQ(code[1], "");
    EXPECT_EQ(code[2], "");
}

TEST(ConfigTableCodeTest, EveryFieldTypeSingleAndAsAList) {
    struct Case {
        ConfigTableItem item;
        std::string code;
    };
    // The pop-up list takes its name from the ConfigType value and the field: SkillConfig, an
    // underscore, skillId, then PopLst. EndHorizontal stands on the same line as the DrawIntPop
    // call, with no line end between them.
    const std::string skillPop =
        "EditorHelper.BeginHorizontal();\r\n"
        "EditorHelper.DrawLabel(\"技能\");\r\n"
        "CurEditConfig.skillId = EditorHelper.DrawIntPop(CurEditConfig.skillId, SkillConfig_skillIdPopLst);"
        "EditorHelper.EndHorizontal();\r\n";
    // A list repeats the single form in a loop with name[i] in place of name, then adds a button
    // whose new item starts at 0, an empty string or false, depending on the type. For buffs the
    // single form spans several lines, so the loop's tab goes to its first line alone, and its own
    // line end plus the loop's leaves a blank line. The pop-up list is still named after the bare
    // field, without the index.
    const Case cases[] = {
        {Item(EConfigTableItemType::String, "desc", "描述"),
         "CurEditConfig.desc = EditorHelper.DrawText(\"描述\",CurEditConfig.desc);"},
        {Item(EConfigTableItemType::Int, "cost", "费用"),
         "CurEditConfig.cost = EditorHelper.DrawInt(\"费用\",CurEditConfig.cost);"},
        {Item(EConfigTableItemType::Bool, "isRare", "稀有"),
         "CurEditConfig.isRare = EditorHelper.DrawBool(\"稀有\",CurEditConfig.isRare);"},
        {Item(EConfigTableItemType::ConfigID, "skillId", "技能", false, "ConfigType|SkillConfig"), skillPop},
        {Item(EConfigTableItemType::Int, "levels", "等级", true),
         "EditorHelper.DrawLabel(\"等级\");\r\n"
         "for (int i = 0, cnt = CurEditConfig.levels.Count; i < cnt; i++)\r\n"
         "{\r\n"
         "\tvar item = CurEditConfig.levels[i];\r\n"
         "\tEditorHelper.BeginHorizontal();\r\n"
         "\tCurEditConfig.levels[i] = EditorHelper.DrawInt(\"等级\",CurEditConfig.levels[i]);\r\n"
         "\tEditorHelper.EndHorizontal();\r\n"
         "}\r\n"
         "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n"
         "{\r\n"
         "\tint newItem = 0;\r\n"
         "\tCurEditConfig.levels.Add(newItem);\r\n"
         "}"},
        {Item(EConfigTableItemType::String, "tags", "标签", true),
         "EditorHelper.DrawLabel(\"标签\");\r\n"
         "for (int i = 0, cnt = CurEditConfig.tags.Count; i < cnt; i++)\r\n"
         "{\r\n"
         "\tvar item = CurEditConfig.tags[i];\r\n"
         "\tEditorHelper.BeginHorizontal();\r\n"
         "\tCurEditConfig.tags[i] = EditorHelper.DrawText(\"标签\",CurEditConfig.tags[i]);\r\n"
         "\tEditorHelper.EndHorizontal();\r\n"
         "}\r\n"
         "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n"
         "{\r\n"
         "\tstring newItem = \"\";\r\n"
         "\tCurEditConfig.tags.Add(newItem);\r\n"
         "}"},
        {Item(EConfigTableItemType::Bool, "flags", "开关", true),
         "EditorHelper.DrawLabel(\"开关\");\r\n"
         "for (int i = 0, cnt = CurEditConfig.flags.Count; i < cnt; i++)\r\n"
         "{\r\n"
         "\tvar item = CurEditConfig.flags[i];\r\n"
         "\tEditorHelper.BeginHorizontal();\r\n"
         "\tCurEditConfig.flags[i] = EditorHelper.DrawBool(\"开关\",CurEditConfig.flags[i]);\r\n"
         "\tEditorHelper.EndHorizontal();\r\n"
         "}\r\n"
         "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n"
         "{\r\n"
         "\tbool newItem = false;\r\n"
         "\tCurEditConfig.flags.Add(newItem);\r\n"
         "}"},
        {Item(EConfigTableItemType::ConfigID, "buffs", "状态", true, "ConfigType|BuffConfig"),
         "EditorHelper.DrawLabel(\"状态\");\r\n"
         "for (int i = 0, cnt = CurEditConfig.buffs.Count; i < cnt; i++)\r\n"
         "{\r\n"
         "\tvar item = CurEditConfig.buffs[i];\r\n"
         "\tEditorHelper.BeginHorizontal();\r\n"
         "\tEditorHelper.BeginHorizontal();\r\n"
         "EditorHelper.DrawLabel(\"状态\");\r\n"
         "CurEditConfig.buffs[i] = EditorHelper.DrawIntPop(CurEditConfig.buffs[i], BuffConfig_buffsPopLst);"
         "EditorHelper.EndHorizontal();\r\n"
         "\r\n"
         "\tEditorHelper.EndHorizontal();\r\n"
         "}\r\n"
         "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n"
         "{\r\n"
         "\tint newItem = 0;\r\n"
         "\tCurEditConfig.buffs.Add(newItem);\r\n"
         "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.name);
        // The second argument must leave no trace here: the word Ignored is in none of the
        // expected texts.
        EXPECT_EQ(ConfigUtils::GenerateConfigTableItemCode(c.item, "Ignored"), c.code);
    }
}

TEST(ConfigTableCodeTest, WholeDescriptionWithDeclarationsOfItsConfigIdFields) {
    ConfigTableConfig config;
    config.tableName = "Card";
    // The ConfigType piece comes second, so the generator has to look through the pieces instead
    // of taking the first. The table name Card turns up nowhere in the expected code.
    config.items = {Item(EConfigTableItemType::Int, "cost", "费用"),
                    Item(EConfigTableItemType::ConfigID, "skillId", "技能", false, "Other|1,ConfigType|SkillConfig")};
    auto code = ConfigUtils::GenerateEditorEditWindowCode(config);
    // Each item's code is followed by a line end. The ConfigID item already ends with one of its
    // own, so the text closes with two.
    EXPECT_EQ(code[0], kHead +
                           "CurEditConfig.cost = EditorHelper.DrawInt(\"费用\",CurEditConfig.cost);\r\n"
                           "EditorHelper.BeginHorizontal();\r\n"
                           "EditorHelper.DrawLabel(\"技能\");\r\n"
                           "CurEditConfig.skillId = EditorHelper.DrawIntPop(CurEditConfig.skillId, "
                           "SkillConfig_skillIdPopLst);EditorHelper.EndHorizontal();\r\n"
                           "\r\n");
    // The declaration and the creation must use the same list name as the drawing code, or the
    // generated code would refer to an undeclared name.
    EXPECT_EQ(code[1], "\r\nprivate PopConfigInfoList<SkillConfig> SkillConfig_skillIdPopLst;\r\n");
    EXPECT_EQ(code[2], "\r\nSkillConfig_skillIdPopLst = new PopConfigInfoList<SkillConfig>(null);\r\n");
}

TEST(ConfigTableCodeTest, UnsupportedTypesAreLoggedAndLeftOut) {
    Testing::LogCapture log;
    // SubConfig gives a placeholder comment and no loop, even with isList set, while Custom gives
    // an empty string.
    EXPECT_EQ(ConfigUtils::GenerateConfigTableItemCode(Item(EConfigTableItemType::SubConfig, "attrLst", "属性", true),
                                                       ""),
              "//暂不支持SubConfig");
    EXPECT_TRUE(log.Contains("暂不支持attrLstTypeSubConfig"));
    EXPECT_EQ(ConfigUtils::GenerateConfigTableItemCode(Item(EConfigTableItemType::Custom, "extra", "其他"), ""), "");
    EXPECT_TRUE(log.Contains("暂不支持extraTypeCustom"));
    // AddStr still writes the whole button for a type it cannot initialise; the newItem line is
    // left with just a tab and a line end.
    EXPECT_EQ(ConfigUtils::AddStr(EConfigTableItemType::Custom, "extra", ""),
              "if (EditorHelper.Button(\"增加\", EditorHelper.MaxWidth(100)))\r\n{\r\n\t\r\n"
              "\tCurEditConfig.extra.Add(newItem);\r\n}");
    EXPECT_TRUE(log.Contains("暂不支持Custom"));
}

TEST(ConfigTableCodeTest, AParameterPieceWithoutBarEndsTheGeneration) {
    ConfigTableConfig config;
    // Without a bar the piece cannot be split into key and value, and the exception passes through
    // to the caller, who gets no partial code.
    config.items = {Item(EConfigTableItemType::ConfigID, "skillId", "技能", false, "SkillConfig")};
    Testing::LogCapture log;
    EXPECT_THROW(ConfigUtils::GenerateEditorEditWindowCode(config), std::invalid_argument);
}

TEST(ConfigTableCodeTest, ShippedDescriptionsGenerate) {
    Testing::TempDataDir data;
    // Rows are counted because an empty table would otherwise pass without checking anything.
    int count = 0;
    ConfigManager<ConfigTableConfig>::Instance().Foreach([&](const ConfigTableConfig& row) {
        SCOPED_TRACE(row.ID);
        Testing::LogCapture log;
        auto code = ConfigUtils::GenerateEditorEditWindowCode(row);
        // rfind with start 0 can match at position 0 only, which makes this a starts-with check.
        EXPECT_EQ(code[0].rfind(kHead, 0), 0u);
        ++count;
    });
    EXPECT_GT(count, 0);
}

}  // namespace
