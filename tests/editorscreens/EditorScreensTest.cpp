// The mission editor and the map list over a fresh data folder: mission files read, edited wave by
// wave and written back, maps created, and the editors' file rules (plain names only, files
// written whole, a damaged file shown as nothing, unknown monsters drawn as "?").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/MissionData.h"
#include "client/UIManager.h"
#include "client/screens/devtools/EditorFiles.h"
#include "client/screens/devtools/MapEditorPanel.h"
#include "client/screens/devtools/MapList.h"
#include "client/screens/devtools/MissionEditorPanel.h"
#include "config/MonsterConfig.h"
#include "core/FileUtils.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Settings.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "world/older/MapScene.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace fs = std::filesystem;

// Rarity 0 twice, 1, 2, 3 and 5: with four chooser columns the last is listed in none.
constexpr const char* kMonsters = R"({"data":[
  {"ID":501,"Name":"史莱姆","Rare":0},{"ID":502,"Name":"哥布林","Rare":0},{"ID":503,"Name":"狼人","Rare":1},
  {"ID":504,"Name":"巨魔","Rare":2},{"ID":505,"Name":"飞龙","Rare":3},{"ID":506,"Name":"古神","Rare":5}]})";

// The monster table is a member, so it is in place before the constructor body boots the client.
// The developer setting is also written before Boot, and a test of a player's game has to switch
// it off again itself.
class EditorScreens : public ClientTest {
protected:
    // Over the title screen, as a developer reaches the editors.
    EditorScreens() : monsters({{"MonsterConfig", kMonsters}}) {
        Developer(true);
        Boot();
        ui().ClearCanvas();
        driver.Frames(1);
    }
    // Panels go first, while the monster table still stands, as members are destroyed after this
    // body. The settings are then emptied and reloaded so that the developer switch does not carry
    // over into the next test of the same process.
    ~EditorScreens() override {
        ui().ClearCanvas();
        data.Write("settings.json", "{}");
        Common::Settings::Reload();
    }
    // Replaces the whole settings file, so other keys in it are dropped. The reload makes the
    // running settings follow the file.
    void Developer(bool on) {
        data.Write("settings.json", on ? R"({"dev.testControls": "1"})" : "{}");
        Common::Settings::Reload();
    }
    // File("Mission", "castle") gives Mission/castle.txt under the persistent data folder.
    static fs::path File(const std::string& folder, const std::string& name) {
        return Common::PersistentDataPath() / folder / (name + ".txt");
    }
    static std::string Read(const fs::path& file) { return Common::ReadFileText(file).value_or("<none>"); }

    // The frames let the panel come up before a test looks at it. The result can be null, so
    // callers check it.
    MissionEditorPanel* OpenEditor() {
        ui().OpenPanel(UIPanelType::MissionEditorPanel);
        driver.Frames(3);
        return ui().GetCachedPanel<MissionEditorPanel>(UIPanelType::MissionEditorPanel);
    }
    // The editor open on the mission file of that name, chosen from its list.
    MissionEditorPanel* Edit(const std::string& name) {
        auto* editor = OpenEditor();
        if (!editor) return nullptr;
        // The position in this list is used as the index in the row's path, so both must run in
        // the same order. The rows keep the mission's file name in mapName.
        const auto rows = editor->missionList->list->GetShowItems();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->mapName == name) {
                EXPECT_TRUE(driver.Click(Common::StrFormat("MissionList/View/Content/MissionRow[{0}]", i)));
                driver.Frames(2);
                return editor;
            }
        // This marks the test as failed but does not stop it. The null that follows is for the
        // caller's ASSERT_TRUE to catch.
        ADD_FAILURE() << "no row " << name;
        return nullptr;
    }
    // Includes the new wave at the end, so a mission of three waves gives four items. Tests fetch
    // the items again after adding or deleting a wave rather than reuse old pointers.
    std::vector<MissionWaveItem*> Waves(MissionEditorPanel* editor) { return editor->list->GetShowItems(); }
    // Counts from 0, while the wave's label and its Wave field count from 1: Wave(0) is the item
    // labelled 1.
    std::string Wave(int i) { return Common::StrFormat("Waves/Content/WaveItem[{0}]", i); }
    // The field emptied (a key press would also reach the screen's back key), then the text typed.
    void Type(const std::string& path, const std::string& text) {
        // A failed ASSERT in here returns from this helper only, and the test calling it goes on.
        auto* field = driver.Get(path)->GetComponent<Engine::InputField>();
        ASSERT_TRUE(field);
        field->SetText("");
        driver.Type(path, text);
    }
    // The newest hint, after which every hint is let go (one covers the buttons below it).
    std::string Hinted() {
        // The text is copied before Settle, which lets the hints go.
        std::string hint = LastHint();
        Settle();
        return hint;
    }

    FixtureTables<Config::MonsterConfigManager> monsters;
};

// An older file: units listed by id in idPools/bossIds, three waves.
constexpr const char* kOlderMission =
    R"({"waves":[{"idPools":[501,501,503],"bossIds":[505],"level":2,"productionGold":40},)"
    R"({"idPools":[502],"bossIds":[],"level":3,"productionGold":50},)"
    R"({"unitDatas":[{"id":504,"count":7}],"level":4,"productionGold":60}],"missionName":"古堡","mapName":"m1","missionLevel":3})";

TEST_F(EditorScreens, AMissionFileRoundTripsAndOlderUnitListsAreWrittenAsUnits) {
    // The first two waves use the older id lists and the third the newer units with counts, so one
    // load covers both forms.
    data.Write("Mission/castle.txt", kOlderMission);
    auto* editor = Edit("castle");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(driver.IsVisible("WaveRoot"));
    EXPECT_FALSE(driver.IsVisible("MissionList"));
    auto waves = Waves(editor);
    ASSERT_EQ(waves.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(driver.TextOf(Wave(i) + "/WaveText"), Common::StrFormat("第{0}波次", i + 1));
    // The fourth is the new wave: only it can be added after, the others deleted.
    EXPECT_TRUE(driver.IsVisible(Wave(3) + "/AddBtn"));
    EXPECT_FALSE(driver.IsVisible(Wave(3) + "/DeleteBtn"));
    EXPECT_TRUE(driver.IsVisible(Wave(0) + "/DeleteBtn"));
    // An id from the older list becomes a unit with count 1. The pool 501, 501, 503 gives three
    // entries, the first of them 501 with 1, and the repeated 501 is not merged into a count of 2.
    EXPECT_EQ(driver.TextOf(Wave(0) + "/Units/View/Content/MonsterEntry[0]/Name"), "史莱姆\n1");
    EXPECT_EQ(driver.TextOf("MissionEditorPanel/Box/WaveRoot/Header/MapName"), "m1");
    EXPECT_EQ(editor->missionName->text(), "古堡");
    EXPECT_EQ(editor->missionLevel->text(), "3");  // shown, so that saving keeps it

    ASSERT_TRUE(driver.Click("SaveBtn"));
    driver.Frames(1);
    EXPECT_EQ(Hinted(), "保存成功");
    const std::string saved = Read(File("Mission", "castle"));
    // The older lists are written empty, their ids having moved into unitDatas and bossDatas. Wave
    // 1 therefore holds 501 twice with count 1, while 504 in wave 3 keeps its 7. The new wave on
    // screen is left out, and the text ends in a line break.
    const std::string expected =
        R"({"waves":[{"idPools":[],"bossIds":[],"unitDatas":[{"id":501,"count":1},{"id":501,"count":1},{"id":503,"count":1}],)"
        R"("bossDatas":[{"id":505,"count":1}],"level":2,"productionGold":40},)"
        R"({"idPools":[],"bossIds":[],"unitDatas":[{"id":502,"count":1}],"bossDatas":[],"level":3,"productionGold":50},)"
        R"({"idPools":[],"bossIds":[],"unitDatas":[{"id":504,"count":7}],"bossDatas":[],"level":4,"productionGold":60}],)"
        R"("missionName":"古堡","mapName":"m1","missionLevel":3})"
        "\n";
    EXPECT_EQ(saved, expected);

    // Read again and saved unchanged, the file stays the same to the byte.
    ui().ClearCanvas();
    // The canvas is cleared and the mission picked from the list again, so the second save starts
    // from the file just written and not from what the editor still held.
    driver.Frames(1);
    editor = Edit("castle");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(driver.Click("SaveBtn"));
    EXPECT_EQ(Read(File("Mission", "castle")), expected);
    auto back = Base::MissionData::LoadMissionFile("castle");
    ASSERT_TRUE(back && back->waves);
    // Four waves were on screen, but the new one is not part of the file.
    EXPECT_EQ(back->waves->size(), 3u);
}

TEST_F(EditorScreens, WavesAreAddedDeletedAndRenumberedAndAMissionWithoutWavesIsNotSaved) {
    // A mission with no waves still shows one item, the new wave, which does not count as a wave
    // when saving. The first save is therefore refused and the file stays as it was.
    data.Write("Mission/empty.txt", R"({"waves":[],"missionName":"空","mapName":"","missionLevel":0})");
    const std::string before = Read(File("Mission", "empty"));
    auto* editor = Edit("empty");
    ASSERT_TRUE(editor);
    ASSERT_EQ(Waves(editor).size(), 1u);
    EXPECT_EQ(Waves(editor)[0]->data->productionGold, 0);  // the new wave of a load starts at 0
    ASSERT_TRUE(driver.Click("SaveBtn"));
    EXPECT_EQ(Hinted(), "波数不能为0");
    EXPECT_EQ(Read(File("Mission", "empty")), before);

    // Pressing add turns the last item into an ordinary wave and puts another new one after it.
    // The button is thus on item 0, then 1, 2 and 3, and the single item grows to five.
    for (int i = 0; i < 4; ++i) {
        // The list scrolled to its end, where the new wave is.
        driver.Get("Waves")->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
        driver.Frames(1);
        ASSERT_TRUE(driver.Click(Wave(i) + "/AddBtn"));
        driver.Frames(1);
    }
    // Back to the top, so that the waves edited and deleted next are in view for the clicks.
    driver.Get("Waves")->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(1);
    driver.Frames(1);
    auto waves = Waves(editor);
    ASSERT_EQ(waves.size(), 5u);
    EXPECT_TRUE(waves[4]->data->IsNew);
    // A new wave that follows an added one starts with 100 gold, unlike the one made by a load,
    // which has 0.
    EXPECT_EQ(waves[4]->data->productionGold, 100);
    EXPECT_EQ(waves[4]->data->Wave, 5);
    EXPECT_TRUE(driver.IsVisible(Wave(3) + "/DeleteBtn"));
    // Wave 2 carries a mark to follow it.
    Type(Wave(1) + "/GoldInput", "222");
    Type(Wave(2) + "/LevelInput", "x");  // no number: the level stays
    EXPECT_EQ(waves[1]->data->productionGold, 222);
    EXPECT_EQ(waves[2]->data->level, 0);
    ASSERT_TRUE(driver.Click(Wave(1) + "/DeleteBtn"));
    driver.Frames(1);
    waves = Waves(editor);
    ASSERT_EQ(waves.size(), 4u);
    // Five items less one leaves four, numbered 1 to 4 again without a gap. The new wave is still
    // last, and the mark of 222 is gone, which shows that the wave deleted was the one clicked.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(waves[i]->data->Wave, i + 1);
    EXPECT_TRUE(waves[3]->data->IsNew);
    for (auto* w : waves) EXPECT_NE(w->data->productionGold, 222);

    Type("Header/LevelInput", "7");
    ASSERT_TRUE(driver.Click("SaveBtn"));
    EXPECT_EQ(Hinted(), "保存成功");
    auto saved = Base::MissionData::LoadMissionFile("empty");
    ASSERT_TRUE(saved && saved->waves);
    // Four items are shown and the new one is not saved, which leaves three. The name was not
    // touched and comes back as loaded, while the level typed replaces the 0 of the file.
    EXPECT_EQ(saved->waves->size(), 3u);
    EXPECT_EQ(saved->missionLevel, 7);
    EXPECT_EQ(saved->missionName, "空");
}

TEST_F(EditorScreens, TheChooserListsMonstersByRarityAndAddsChangesAndRemovesUnits) {
    data.Write("Mission/m.txt", R"({"waves":[{"unitDatas":[{"id":502,"count":4},{"id":999,"count":2}],"level":1,"productionGold":0}],"missionName":"m"})");
    auto* editor = Edit("m");
    ASSERT_TRUE(editor);
    // This pointer is used to the end of the test, which relies on unit edits leaving the wave
    // item in place.
    auto* wave = Waves(editor)[0];
    // A monster the table no longer has stays in the wave, drawn as "?".
    EXPECT_EQ(driver.TextOf(Wave(0) + "/Units/View/Content/MonsterEntry[1]/Name"), "?\n2");

    ASSERT_TRUE(driver.Click(Wave(0) + "/Bosses/AddUnitBtn"));
    driver.Frames(1);
    ASSERT_TRUE(driver.IsVisible("SelectPanel"));
    ASSERT_EQ(editor->selectItemList.size(), 4u);
    std::vector<std::vector<int32_t>> columns;
    for (auto& column : editor->selectItemList) {
        columns.emplace_back();
        for (auto* entry : column->GetShowItems()) columns.back().push_back(entry->data.monsterId);
    }
    EXPECT_EQ(columns, (std::vector<std::vector<int32_t>>{{501, 502}, {503}, {504}, {505}}));
    EXPECT_EQ(driver.TextOf("Column2/View/Content/MonsterEntry[0]/Name"), "巨魔\n2");  // the second line is the rarity
    // Nothing picked: no change.
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));
    EXPECT_TRUE(wave->data->bossDatas.empty());
    // A boss with count 0 comes as one.
    ASSERT_TRUE(driver.Click(Wave(0) + "/Bosses/AddUnitBtn"));
    ASSERT_TRUE(driver.Click("Column3/View/Content/MonsterEntry[0]"));
    ASSERT_TRUE(driver.Click("Column1/View/Content/MonsterEntry[0]"));  // the last click is the pick
    // The picks were made in two columns, first 505 and then 503. A sum of 1 over the columns
    // shows that the second click also cleared the mark in the other column.
    int selected = 0;
    for (auto& column : editor->selectItemList)
        for (auto* entry : column->GetShowItems()) selected += entry->data.isSelected;
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));
    ASSERT_EQ(wave->data->bossDatas.size(), 1u);
    EXPECT_EQ(wave->data->bossDatas[0].id, 503);
    EXPECT_EQ(wave->data->bossDatas[0].count, 1);
    // A unit with count 0 is not added; with a count it is.
    ASSERT_TRUE(driver.Click(Wave(0) + "/Units/AddUnitBtn"));
    ASSERT_TRUE(driver.Click("Column0/View/Content/MonsterEntry[0]"));
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));
    // The wave still has the two units it was loaded with, 502 and 999. Bosses differ here: the
    // same confirm with count 0 gave one boss above.
    EXPECT_EQ(wave->data->unitDatas.size(), 2u);
    ASSERT_TRUE(driver.Click(Wave(0) + "/Units/AddUnitBtn"));
    ASSERT_TRUE(driver.Click("Column0/View/Content/MonsterEntry[0]"));
    Type("SelectPanel/CountInput", "3");
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));
    ASSERT_EQ(wave->data->unitDatas.size(), 3u);
    // An added unit goes to the end of the list, here to index 2 behind 502 and 999.
    EXPECT_EQ(wave->data->unitDatas[2].id, 501);
    EXPECT_EQ(wave->data->unitDatas[2].count, 3);
    // Delete while adding does nothing.
    ASSERT_TRUE(driver.Click(Wave(0) + "/Units/AddUnitBtn"));
    ASSERT_TRUE(driver.Click("SelectPanel/RemoveBtn"));
    EXPECT_TRUE(driver.IsVisible("SelectPanel"));
    EXPECT_EQ(wave->data->unitDatas.size(), 3u);
    // Nothing was picked this time, so confirming leaves the three units alone and gets the
    // chooser out of the way of the next click.
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));

    // From an existing unit: its monster marked, its count shown; changed, then removed.
    ASSERT_TRUE(driver.Click(Wave(0) + "/Units/View/Content/MonsterEntry[0]"));
    // The index is the unit's place in the wave, not in a chooser column. Unit 0 is 502 with count
    // 4, and 502 is the second monster of rarity 0, so the mark is on entry 1 of column 0.
    EXPECT_EQ(editor->selectEditIndex, 0);
    EXPECT_EQ(editor->selectCountInput->text(), "4");
    EXPECT_TRUE(driver.IsVisible("Column0/View/Content/MonsterEntry[1]/Selected"));
    EXPECT_FALSE(driver.IsVisible("Column0/View/Content/MonsterEntry[0]/Selected"));
    ASSERT_TRUE(driver.Click("Column2/View/Content/MonsterEntry[0]"));
    Type("SelectPanel/CountInput", "9");
    ASSERT_TRUE(driver.Click("SelectPanel/ConfirmBtn"));
    // A confirm in this mode replaces the unit where it stands: index 0 turns from 502 with 4 into
    // 504 with 9, and the others keep their places.
    EXPECT_EQ(wave->data->unitDatas[0].id, 504);
    EXPECT_EQ(wave->data->unitDatas[0].count, 9);
    EXPECT_EQ(driver.TextOf(Wave(0) + "/Units/View/Content/MonsterEntry[0]/Name"), "巨魔\n9");
    // The units are now 504, 999 and 501. Entry 1 is the monster missing from the table, so this
    // also shows that such a unit can be opened and removed. After that 501 moves up to index 1.
    ASSERT_TRUE(driver.Click(Wave(0) + "/Units/View/Content/MonsterEntry[1]"));
    ASSERT_TRUE(driver.Click("SelectPanel/RemoveBtn"));
    EXPECT_FALSE(driver.IsVisible("SelectPanel"));
    ASSERT_EQ(wave->data->unitDatas.size(), 2u);
    EXPECT_EQ(wave->data->unitDatas[1].id, 501);
}

TEST_F(EditorScreens, TheMapAndEventTypeArePickedFromTheirLists) {
    data.Write("Mission/m.txt", R"({"waves":[],"missionName":"m"})");
    data.Write("Map/plain.txt", "{}");
    data.Write("Map/hills.txt", "{}");
    auto* editor = Edit("m");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(driver.Click("MapBtn"));
    ASSERT_TRUE(driver.IsVisible("MapList"));
    // The files were written with plain first, but the list is sorted by name, so hills is row 0
    // and plain is row 1.
    EXPECT_EQ(driver.TextOf("MapList/View/Content/MapRow[0]/Name"), "hills");
    ASSERT_TRUE(driver.Click("MapList/View/Content/MapRow[1]"));
    EXPECT_FALSE(driver.IsVisible("MapList"));
    EXPECT_EQ(editor->curMissionMapName(), "plain");
    EXPECT_EQ(driver.TextOf("Header/MapName"), "plain");

    ASSERT_TRUE(driver.Click("TypeBtn"));
    std::vector<std::string> offered;
    for (auto* row : editor->eventList->GetShowItems()) offered.push_back(row->mapName);
    // The rows read number, then name, while the header below turns it round: "3|Siege" is shown
    // there as "Siege|3".
    EXPECT_EQ(offered, (std::vector<std::string>{"0|Story", "1|Side", "2|Task", "3|Siege"}));
    ASSERT_TRUE(driver.Click("EventSelect/View/Content/EventRow[3]"));
    EXPECT_FALSE(driver.IsVisible("EventSelect"));
    EXPECT_EQ(editor->curMissionType(), 3);
    EXPECT_EQ(driver.TextOf("Header/TypeText"), "Siege|3");
}

TEST_F(EditorScreens, NewMissionFilesTakePlainNamesOnlyAndNeverReplaceAFile) {
    auto* editor = OpenEditor();
    ASSERT_TRUE(editor && driver.IsVisible("MissionList"));
    struct Case {
        std::string file, name, hint;
    };
    // The cases run in order against one folder, and the last two depend on it: the first
    // "fort_1-b" is created, so the second finds the name taken. The six before them are refused
    // for an empty file name, an empty mission name, a path, a space, a dot and letters outside
    // ASCII.
    const std::vector<Case> cases = {
        {"", "名", "输入不合法"},        {"a", "", "输入不合法"},         {"../escape", "名", "输入不合法"},
        {"a b", "名", "输入不合法"},     {"a.txt", "名", "输入不合法"},   {"关卡", "名", "输入不合法"},
        {"fort_1-b", "要塞", "关卡创建成功!"}, {"fort_1-b", "别的", "该关卡已存在!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Type("MissionList/NameInput", c.file);
        Type("MissionList/MissionNameInput", c.name);
        ASSERT_TRUE(driver.Click("NewMissionBtn"));
        EXPECT_EQ(Hinted(), c.hint);
    }
    // Joined to the Mission folder, "../escape" would have landed here, one level up.
    EXPECT_FALSE(fs::exists(Common::PersistentDataPath() / "escape.txt"));
    EXPECT_EQ(Common::FileUtils::GetAllFileNames(Common::PersistentDataPath() / "Mission", "txt"),
              std::vector<std::string>{"fort_1-b"});
    // The name is that of the first creation, so the refused second one changed nothing in the
    // file.
    EXPECT_EQ(Read(File("Mission", "fort_1-b")), "{\"waves\":[],\"missionName\":\"要塞\",\"mapName\":\"\",\"missionLevel\":0}\n");
    // The list is not refreshed by a creation; a file it could not open again is never listed.
    data.Write("Mission/two words.txt", "{}");
    EXPECT_EQ(EditorFiles::List("Mission"), std::vector<std::string>{"fort_1-b"});
}

TEST_F(EditorScreens, ADamagedMissionFileIsReportedAndNothingOfItIsShown) {
    // Damaged in two ways: the level is text where a number belongs, and the outer brace is not
    // closed. The file is still listed by its name, and the damage shows when its row is clicked.
    data.Write("Mission/broken.txt", R"({"waves":[{"level":"high"}])");
    const std::string before = Read(File("Mission", "broken"));
    auto* editor = Edit("broken");
    ASSERT_TRUE(editor);
    EXPECT_EQ(Hinted(), "关卡文件损坏!");
    EXPECT_TRUE(log.Contains("关卡文件损坏"));
    EXPECT_FALSE(driver.IsVisible("WaveRoot"));
    EXPECT_TRUE(driver.IsVisible("MissionList"));
    // Nothing half read is kept, so there is no mission for a later save to write over the file.
    EXPECT_FALSE(editor->_savedData);
    EXPECT_EQ(Read(File("Mission", "broken")), before);
    // A missing or empty file reads as nothing: only the new wave.
    data.Write("Mission/blank.txt", "");
    driver.Frames(1);
    // blank.txt was written after the list was filled, so the list is opened again for its row to
    // be there.
    editor->OpenMissionList();
    editor = Edit("blank");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(driver.IsVisible("WaveRoot"));
    EXPECT_EQ(Waves(editor).size(), 1u);
}

TEST_F(EditorScreens, NewMapsAreOddSquaresOfPlainLandAndAnExistingMapIsKept) {
    ui().OpenPanel(UIPanelType::MapEditorPanel);
    driver.Frames(3);
    ASSERT_TRUE(driver.IsVisible("MapList"));
    struct Case {
        std::string file, scene, size, hint;
    };
    // An even size has a hint of its own, while 0, a negative size and text share the general one.
    // 257 is odd but too large. The last case must follow the successful one, since it expects the
    // map "m" to exist.
    const std::vector<Case> cases = {
        {"m", "s", "4", "Size不能为偶数"}, {"m", "s", "0", "输入不合法"},  {"m", "s", "-3", "输入不合法"},
        {"m", "s", "x", "输入不合法"},     {"", "s", "5", "输入不合法"},   {"m", "", "5", "输入不合法"},
        {"m/../n", "s", "5", "输入不合法"}, {"m", "s", "257", "输入不合法"}, {"m", "草原", "5", "地图创建成功!"},
        {"m", "别的", "7", "该地图已存在!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.size);
        Type("MapList/NameInput", c.file);
        Type("MapList/SceneNameInput", c.scene);
        Type("MapList/SizeInput", c.size);
        ASSERT_TRUE(driver.Click("NewMapBtn"));
        EXPECT_EQ(Hinted(), c.hint);
    }
    const std::string text = Read(File("Map", "m"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // No line starts with a space, so the file is written without indentation.
    EXPECT_EQ(text.find("\n "), std::string::npos);
    Base::SceneData map;
    Json::FromJson(text, map);
    EXPECT_EQ(map.sceneID, 1);
    EXPECT_EQ(map.sceneName, "草原");
    EXPECT_EQ(map.sizeX, 5);
    EXPECT_EQ(map.sizeY, 5);
    // 5 x 5 gives 25 cells, which also shows that the refused creation with size 7 did not replace
    // the map. The cells run through y first: index 7 is 1 * 5 + 2, so x is 1 and y is 2.
    ASSERT_EQ(map.map.size(), 25u);
    EXPECT_EQ(map.map[7].x, 1);
    EXPECT_EQ(map.map[7].y, 2);
    for (const auto& cell : map.map) EXPECT_EQ(cell.type, Base::CellType::Plain);
    EXPECT_EQ(EditorFiles::List("Map"), std::vector<std::string>{"m"});

    // The map editor shows what the map picked holds; a damaged one shows nothing of itself.
    ASSERT_TRUE(driver.Click("RefreshBtn"));
    ASSERT_TRUE(driver.Click("MapList/View/Content/MapRow[0]"));
    EXPECT_NE(driver.TextOf("Info/Text").find("大小: 5 x 5"), std::string::npos);
    // The file is damaged after it was listed and shown. Clicking the same row reads it again, and
    // the details of the good version give way to the bare name.
    data.Write("Map/m.txt", "[1, 2");
    ASSERT_TRUE(driver.Click("MapList/View/Content/MapRow[0]"));
    EXPECT_EQ(Hinted(), "地图文件损坏!");
    EXPECT_EQ(driver.TextOf("Info/Text"), "m");
}

TEST_F(EditorScreens, APlayersGameShowsNoEditorAndWritesNoFile) {
    // The fixture has already made this a developer's game, so the setting is taken back before
    // the editor is opened.
    Developer(false);
    data.Write("Mission/m.txt", R"({"waves":[{"level":1}],"missionName":"m"})");
    const std::string before = Read(File("Mission", "m"));
    auto* editor = OpenEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(driver.IsVisible("DevOnlyNote"));
    EXPECT_FALSE(driver.IsVisible("MissionList"));
    EXPECT_FALSE(driver.IsVisible("WaveRoot"));
    // Even reached by hand, nothing is written.
    editor->loadData("m");
    editor->SaveData();
    // The fields are set directly, as the list is hidden and cannot be typed into. "x" is a valid
    // name for both, so it is the player's game that stops the creation and not the rule for
    // names.
    editor->missionList->nameInput->SetText("x");
    editor->missionList->missionNameInput->SetText("x");
    editor->missionList->NewMission();
    EXPECT_EQ(Read(File("Mission", "m")), before);
    EXPECT_FALSE(fs::exists(File("Mission", "x")));
    // The map editor is checked on a cleared canvas, so the note found is its own and not that of
    // the mission editor.
    ui().ClearCanvas();
    ui().OpenPanel(UIPanelType::MapEditorPanel);
    driver.Frames(3);
    EXPECT_TRUE(driver.IsVisible("DevOnlyNote"));
    EXPECT_FALSE(driver.IsVisible("MapList"));
}

}  // namespace
}  // namespace Varnok::Testing
