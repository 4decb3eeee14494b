// The mission editor, the one screen of the scene "MissionEditor": the mission files of
// "Mission/", one mission edited at a time (its name, level, map and waves, each wave's units and
// bosses picked from the monster table by rarity), written back whole as one mission record.
// Only a developer's game edits anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MissionData.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "config/StoryTaskConfig.h"

namespace Varnok::Config {
struct MonsterConfig;
}

namespace Varnok::Client {

class MapList;
class MissionEditorPanel;
class TextBtnItem;

using MissionWavePtr = std::shared_ptr<Base::MissionWaveData>;

// A mission of the list: a table row, or one made for a mission file (its name both as the file
// name and the name shown).
class MissionListItem : public UIListItem<const Config::MissionConfig*> {
public:
    Engine::Text* mapNameText = nullptr;
    std::string mapName;
    Engine::GameObject* completed = nullptr;
    void DrawToDo(const Config::MissionConfig* const& row) override;
};

// The mission files (the editor) or the mission table (the old town), and the creation of files.
class MissionList : public Engine::Component {
public:
    UIListRoot* scrollRoot = nullptr;
    Engine::InputField* nameInput = nullptr;
    Engine::InputField* missionNameInput = nullptr;
    std::unique_ptr<UIList<const Config::MissionConfig*, MissionListItem>> list;

    void Awake() override;
    void Init(std::function<void(const Config::MissionConfig&)> action, bool isEditFlag);
    void NewMission();

private:
    // The rows made for the files listed; the list's entries point into it.
    std::vector<std::unique_ptr<Config::MissionConfig>> fileRows_;
};

// One monster of a wave or of the chooser. An id with no monster row keeps a null config.
struct WaveMonsterData {
    int32_t monsterId = 0;
    int32_t count = 0;
    const Config::MonsterConfig* config = nullptr;
    bool isSelected = false;
    int32_t index = 0;

    WaveMonsterData() = default;
    WaveMonsterData(int32_t id, int32_t count, bool selected, int32_t index);
    bool operator==(const WaveMonsterData&) const = default;
};

class WaveMonsterItem : public UIListItem<WaveMonsterData> {
public:
    Engine::Text* monsterName = nullptr;
    Engine::Image* monsterImg = nullptr;
    Engine::GameObject* selectObj = nullptr;
    MissionWavePtr missionData;
    void DrawToDo(const WaveMonsterData& d) override;
};

class MissionWaveItem : public UIListItem<MissionWavePtr> {
public:
    Engine::InputField* levelInput = nullptr;
    Engine::InputField* productionGoldInput = nullptr;
    MissionEditorPanel* panel = nullptr;
    Engine::Text* waveText = nullptr;
    Engine::GameObject* addBtn = nullptr;
    Engine::GameObject* deleteBtn = nullptr;
    UIListRoot* waveMonsterRoot = nullptr;
    UIListRoot* waveBossRoot = nullptr;
    std::unique_ptr<UIList<WaveMonsterData, WaveMonsterItem>> monsterLst;
    std::unique_ptr<UIList<WaveMonsterData, WaveMonsterItem>> bossLst;

    void Awake() override;
    void DrawToDo(const MissionWavePtr& wave) override;
    void Refresh() { DrawToDo(data); }
    void RefreshPreviewLst();
    void Remove(bool isBoss, int32_t index);
    void ClickShowMonster();
    void ClickShowBoss();
    void AddNew();
    void Delete();

private:
    void BuildLists();
};

class MissionEditorPanel : public UIPanel {
public:
    Engine::InputField* missionName = nullptr;
    Engine::InputField* missionLevel = nullptr;
    UIListRoot* root = nullptr;
    Engine::GameObject* waveRoot = nullptr;
    Engine::GameObject* selectPanel = nullptr;
    Engine::GameObject* selectRoot = nullptr;
    Engine::InputField* selectCountInput = nullptr;
    MissionList* missionList = nullptr;
    MapList* mapList = nullptr;
    Engine::GameObject* eventSelectRoot = nullptr;
    UIListRoot* eventSelectScroll = nullptr;
    Engine::Text* missionMapNameText = nullptr;
    Engine::Text* missionTypeText = nullptr;
    // Shown instead of everything else in a player's game.
    Engine::GameObject* devOnlyNote = nullptr;

    std::unique_ptr<UIList<MissionWavePtr, MissionWaveItem>> list;
    std::vector<std::unique_ptr<UIList<WaveMonsterData, WaveMonsterItem>>> selectItemList;
    std::unique_ptr<UIList<std::string, TextBtnItem>> eventList;

    std::string curEditFileName;
    std::shared_ptr<Base::MissionData> _savedData;

    MissionWaveItem* editingItem = nullptr;
    bool isEditBoss = false;
    int32_t selectEditIndex = -1;
    int32_t selectCount = 0;

    const std::string& curMissionMapName() const { return _curMissionMapname; }
    void SetCurMissionMapName(const std::string& name);
    int32_t curMissionType() const { return _curMissionType; }
    void SetCurMissionType(int32_t type);

    void Awake() override;
    void Start() override;

    void OpenMissionList();
    void loadData(const std::string& fileName);
    void ShowSelect(MissionWaveItem* item, bool isBoss, int32_t selected, int32_t selectIdx);
    void AddNewItem();
    void DeleteItem(int32_t wave);
    void CloseSelectPanel();
    void RemoveSelect();
    void OpenMapList();
    void CloseMapList();
    void OpenEventTypeList();
    void CloseEventTypeList();
    void SaveData();
    void Return();

    // The event types offered (Story to Siege), as "<number>|<name>".
    static std::vector<std::string> EventTypeTexts();

private:
    std::vector<MissionWavePtr> ShownWaves() const;
    void ShowWaves(const std::vector<MissionWavePtr>& waves);
    void SelectEntry(WaveMonsterItem* entry);

    std::string _curMissionMapname;
    int32_t _curMissionType = 0;
    MissionWavePtr editingWave_;
};

}  // namespace Varnok::Client
