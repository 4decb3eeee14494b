/*
 * Edits one mission file at a time as a list of waves, whose units and bosses are picked from the
 * monster table. Picking a file runs loadData, which draws copies of its waves plus a blank one
 * marked IsNew at the end. The inputs and the monster chooser change those copies in place through
 * shared pointers, so the drawn list is the working state. SaveData collects the waves from the
 * drawn items, leaves out the blank one and writes a new record. ShowSelect must run before the
 * chooser is closed or an entry removed, because both rely on the wave, kind and index it stored.
 */
#include "client/screens/devtools/MissionEditorPanel.h"

#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/devtools/EditorFiles.h"
#include "client/screens/devtools/MapList.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "config/MonsterConfig.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// The battle kinds a mission can be meant for, by value; the world-wide battle is not offered.
constexpr const char* kFieldTypeNames[] = {"Story", "Side", "Task", "Siege", "WorldWide"};
// Counts from the front of the names: 0 to 3 are offered, while 4 can still be shown by name.
constexpr int32_t kOfferedFieldTypes = 4;

// Any number is accepted: 4 gives "WorldWide", while 5 or -1 gives "?" instead of reading outside
// the table.
std::string FieldTypeName(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(std::size(kFieldTypeNames))) return "?";
    return kFieldTypeNames[type];
}

// IsNew marks the blank wave at the end of the list. It shows the add button instead of the delete
// button, and saving leaves it out.
MissionWavePtr NewWave(int32_t number, int32_t productionGold) {
    auto wave = std::make_shared<Base::MissionWaveData>();
    wave->IsNew = true;
    wave->Wave = number;
    wave->productionGold = productionGold;
    return wave;
}

// The index of each entry is the unit's position in the vector. A click hands it back, so the
// right unit is edited even if two units have the same id.
std::vector<WaveMonsterData> Previews(const std::vector<Base::MissionUnitData>& units) {
    std::vector<WaveMonsterData> out;
    for (std::size_t i = 0; i < units.size(); ++i)
        out.emplace_back(units[i].id, units[i].count, false, static_cast<int32_t>(i));
    return out;
}

}  // namespace

// ---- the mission list ----

void MissionListItem::DrawToDo(const Config::MissionConfig* const& row) {
    mapName = row ? row->Name : std::string();
    if (mapNameText) mapNameText->SetText(mapName);
    const auto& player = Base::MainGame::playerData;
    // The required story must lie behind the player: a mission that requires 5 is completed at
    // story 6, but not at 5. With no row or no player the mark is hidden.
    if (completed) completed->SetActive(row && player && row->RequiredStoryId < player->storyId);
}

void MissionList::Awake() {
    if (!list) list = UIList<const Config::MissionConfig*, MissionListItem>::Create(scrollRoot, false);
}

// The list holds bare pointers to rows. Files have no rows of their own, so one is made for each
// and kept here; the table's rows are pointed to where they lie.
void MissionList::Init(std::function<void(const Config::MissionConfig&)> action, bool isEditFlag) {
    // The including screen may hide the list before it ever woke.
    if (!list) Awake();
    if (!list) return;
    std::vector<const Config::MissionConfig*> rows;
    std::vector<std::unique_ptr<Config::MissionConfig>> made;
    if (isEditFlag) {
        for (const auto& name : EditorFiles::List(EditorFiles::kMissionFolder)) {
            auto row = std::make_unique<Config::MissionConfig>();
            row->DataFileName = name;
            row->Name = name;
            // The pointer is taken before the row is moved. Moving the unique_ptr does not move
            // the row itself, so the pointer stays valid.
            rows.push_back(row.get());
            made.push_back(std::move(row));
        }
    } else {
        Config::ConfigManager<Config::MissionConfig>::Instance().Foreach(
            [&](const Config::MissionConfig& row) { rows.push_back(&row); });
    }
    list->Init(rows, nullptr, [action](const Config::MissionConfig* const& row, MissionListItem*) {
        if (action && row) action(*row);
    });
    // The entries drawn before point into the rows they were drawn from until now.
    fileRows_ = std::move(made);
}

// The two names serve different ends: the file name picks the file, the shown name is stored
// inside the record. The list is not redrawn, so the new file appears at the next Init.
void MissionList::NewMission() {
    if (!EditorFiles::Allowed()) return;
    const std::string fileName = nameInput ? nameInput->text() : std::string();
    const std::string shownName = missionNameInput ? missionNameInput->text() : std::string();
    if (fileName.empty() || shownName.empty() || !EditorFiles::IsFileName(fileName)) {
        GameHelper::ShowHint("输入不合法");
        return;
    }
    Base::MissionData mission;
    // The record is turned to JSON with an empty wave vector, not with a null pointer.
    mission.waves = std::make_shared<std::vector<Base::MissionWaveData>>();
    mission.missionName = shownName;
    switch (EditorFiles::Create(EditorFiles::kMissionFolder, fileName, Json::ToJson(mission))) {
        case EditorFiles::CreateResult::Created: GameHelper::ShowHint("关卡创建成功!"); break;
        case EditorFiles::CreateResult::Exists: GameHelper::ShowHint("该关卡已存在!"); break;
        case EditorFiles::CreateResult::BadName: GameHelper::ShowHint("输入不合法"); break;
    }
}

// ---- monsters ----

WaveMonsterData::WaveMonsterData(int32_t id, int32_t n, bool selected, int32_t idx)
    : monsterId(id), count(n), config(Config::MonsterConfigManager::Instance().GetConfig(id)), isSelected(selected),
      index(idx) {}

void WaveMonsterItem::DrawToDo(const WaveMonsterData& d) {
    // Files may name monsters the table no longer has: they stay in the mission, drawn as "?".
    const std::string name = d.config ? d.config->Name : "?";
    if (monsterName) monsterName->SetText(name + "\n" + std::to_string(d.count));
    if (monsterImg) {
        // The first map avatar is the picture. Without a monster row or an avatar the sprite is
        // null and the image is hidden, so an item drawn again shows no earlier monster's picture.
        const auto* sprite = d.config && !d.config->MapAvators.empty()
                                 ? ResourceManager::Instance().GetNPCImage(d.config->MapAvators.front())
                                 : nullptr;
        monsterImg->SetSprite(sprite);
        monsterImg->gameObject()->SetActive(sprite != nullptr);
    }
    if (selectObj) selectObj->SetActive(d.isSelected);
}

// ---- a wave ----

void MissionWaveItem::BuildLists() {
    // Called from both Awake and RefreshPreviewLst, since an item may be drawn before it wakes;
    // the null tests keep existing lists.
    if (!monsterLst) monsterLst = UIList<WaveMonsterData, WaveMonsterItem>::Create(waveMonsterRoot, false);
    if (!bossLst) bossLst = UIList<WaveMonsterData, WaveMonsterItem>::Create(waveBossRoot, false);
}

// The listeners look up data when the text changes, not when they are added, so adding them once
// is enough for whichever wave the item is drawn with later.
void MissionWaveItem::Awake() {
    BaseUIItem::Awake();
    BuildLists();
    if (levelInput)
        levelInput->onValueChanged.AddListener([this](const std::string& text) {
            auto value = EditorFiles::ParseInt(text);
            // Text that is no number leaves the wave's last level in place, unlike the mission's
            // level, which becomes 0 when saved.
            if (!value || !data) return;
            data->level = *value;
            RefreshPreviewLst();
        });
    if (productionGoldInput)
        productionGoldInput->onValueChanged.AddListener([this](const std::string& text) {
            auto value = EditorFiles::ParseInt(text);
            if (value && data) data->productionGold = *value;
        });
}

void MissionWaveItem::DrawToDo(const MissionWavePtr& wave) {
    // Stored before the null test, so drawing a null wave also detaches the item: its handlers
    // test data and then do nothing.
    data = wave;
    if (!wave) return;
    // Set without notifying, or the level's listener would rebuild the previews in the middle of
    // this draw and both would write back values just read.
    if (productionGoldInput) productionGoldInput->SetTextWithoutNotify(std::to_string(wave->productionGold));
    if (levelInput) levelInput->SetTextWithoutNotify(std::to_string(wave->level));
    if (waveText) waveText->SetText(Common::StrFormat("第{0}波次", wave->Wave));
    // Just one of the two buttons is active: add on the blank wave, delete on the others.
    if (addBtn) addBtn->SetActive(wave->IsNew);
    if (deleteBtn) deleteBtn->SetActive(!wave->IsNew);
    RefreshPreviewLst();
}

// The previews are copies made from the wave, so this must run again whenever its units or bosses
// change.
void MissionWaveItem::RefreshPreviewLst() {
    BuildLists();
    if (!data) return;
    if (bossLst)
        bossLst->Init(Previews(data->bossDatas), nullptr, [this](const WaveMonsterData& d, WaveMonsterItem*) {
            if (panel) panel->ShowSelect(this, true, d.monsterId, d.index);
        });
    if (monsterLst)
        monsterLst->Init(Previews(data->unitDatas), nullptr, [this](const WaveMonsterData& d, WaveMonsterItem*) {
            if (panel) panel->ShowSelect(this, false, d.monsterId, d.index);
        });
}

// The index was stored when the chooser opened, so it is checked again here. Erasing shifts the
// later units (removing 1 of 0, 1, 2 turns 2 into 1), and the redraw gives the previews their new
// indexes.
void MissionWaveItem::Remove(bool isBoss, int32_t index) {
    if (!data) return;
    auto& units = isBoss ? data->bossDatas : data->unitDatas;
    if (index < 0 || index >= static_cast<int32_t>(units.size())) return;
    units.erase(units.begin() + index);
    Refresh();
}

// An index of -1 asks for a new entry: CloseSelectPanel then appends to the wave instead of
// replacing a unit.
void MissionWaveItem::ClickShowMonster() {
    if (panel) panel->ShowSelect(this, false, -1, -1);
}
void MissionWaveItem::ClickShowBoss() {
    if (panel) panel->ShowSelect(this, true, -1, -1);
}
void MissionWaveItem::AddNew() {
    if (panel) panel->AddNewItem();
}
void MissionWaveItem::Delete() {
    // Wave is the number counted from 1 that DeleteItem expects. The panel rebuilds the list this
    // item belongs to, so nothing here should use the item after the call.
    if (panel && data) panel->DeleteItem(data->Wave);
}

// ---- the editor ----

void MissionEditorPanel::SetCurMissionMapName(const std::string& name) {
    _curMissionMapname = name;
    if (missionMapNameText) missionMapNameText->SetText(name);
}

void MissionEditorPanel::SetCurMissionType(int32_t type) {
    _curMissionType = type;
    // The name comes first here, as in "Siege|3"; the entries of the type list have the number
    // first, as in "3|Siege".
    if (missionTypeText) missionTypeText->SetText(FieldTypeName(type) + "|" + std::to_string(type));
}

std::vector<std::string> MissionEditorPanel::EventTypeTexts() {
    std::vector<std::string> texts;
    // The number must come first, because OpenEventTypeList parses the text before the "|".
    for (int32_t i = 0; i < kOfferedFieldTypes; ++i) texts.push_back(std::to_string(i) + "|" + FieldTypeName(i));
    return texts;
}

void MissionEditorPanel::Awake() {
    UIPanel::Awake();
    list = UIList<MissionWavePtr, MissionWaveItem>::Create(root, false);
    // The order of the children under selectRoot matters: the first with a list root becomes
    // column 0 and later shows the monsters of rarity 0. Children without a list root are skipped
    // and take up no number.
    selectItemList.clear();
    if (selectRoot)
        for (const auto& column : selectRoot->children())
            if (auto* columnRoot = column->GetComponent<UIListRoot>())
                selectItemList.push_back(UIList<WaveMonsterData, WaveMonsterItem>::Create(columnRoot, false));
    // Everything starts hidden; Start then opens the mission list if editing is allowed.
    for (auto* obj : {selectPanel, waveRoot, eventSelectRoot})
        if (obj) obj->SetActive(false);
    if (missionList) missionList->gameObject()->SetActive(false);
    if (mapList) mapList->gameObject()->SetActive(false);
    // The results are not used here: the calls make sure both tables' instances exist before a
    // chooser needs them.
    Config::ConfigManager<Config::EventConfig>::Instance();
    Config::MonsterConfigManager::Instance();
    eventList = UIList<std::string, TextBtnItem>::Create(eventSelectScroll, false);
    // Sets the type to the value it already has, just to write its text: "Story|0" at first.
    SetCurMissionType(_curMissionType);
}

void MissionEditorPanel::Start() {
    const bool allowed = EditorFiles::Allowed();
    if (devOnlyNote) devOnlyNote->SetActive(!allowed);
    if (allowed) OpenMissionList();
}

void MissionEditorPanel::OpenMissionList() {
    if (!missionList) return;
    missionList->gameObject()->SetActive(true);
    missionList->Init(
        [this](const Config::MissionConfig& row) {
            // Copied, because the row belongs to the mission list. If the file is broken, loadData
            // lists the files again, which frees this row while the name is still in use.
            const std::string fileName = row.DataFileName;
            missionList->gameObject()->SetActive(false);
            // Must come before loadData, which hides the waves again if the file is broken.
            if (waveRoot) waveRoot->SetActive(true);
            loadData(fileName);
        },
        true);
}

// A broken file leads back to the mission list, a read without a mission leaves just the blank
// wave, and a mission is shown with its waves, followed by the blank one.
void MissionEditorPanel::loadData(const std::string& fileName) {
    curEditFileName = fileName;
    // Dropped before reading, so that no earlier mission stays behind under the new file name when
    // the read brings none.
    _savedData.reset();
    EditorFiles::MissionRead read = EditorFiles::ReadMission(fileName);
    if (read.broken) {
        // Nothing of a damaged file is shown, so nothing of it can be saved over by accident.
        GameHelper::ShowHint("关卡文件损坏!");
        if (waveRoot) waveRoot->SetActive(false);
        OpenMissionList();
        return;
    }
    std::vector<MissionWavePtr> waves;
    if (read.mission) {
        _savedData = read.mission;
        if (_savedData->waves)
            for (auto& wave : *_savedData->waves) {
                // Runs before the copy is made, so the copy takes over whatever it sets up.
                wave.Init();
                // The items edit this copy; the waves in _savedData are not touched by typing or
                // picking.
                auto shown = std::make_shared<Base::MissionWaveData>(wave);
                // Numbers follow the position, not the file: waves stored as 1, 2 and 5 are shown
                // as 1, 2 and 3.
                shown->Wave = static_cast<int32_t>(waves.size()) + 1;
                shown->IsNew = false;
                waves.push_back(shown);
            }
        if (missionName) missionName->SetTextWithoutNotify(_savedData->missionName);
        // Saving reads the level back from its input: left empty, every save would reset it.
        if (missionLevel) missionLevel->SetTextWithoutNotify(std::to_string(_savedData->missionLevel));
        SetCurMissionMapName(_savedData->mapName);
    }
    // The blank wave takes the next number, so a file with three waves gets a blank fourth one,
    // and an empty mission a blank first one.
    waves.push_back(NewWave(static_cast<int32_t>(waves.size()) + 1, 0));
    ShowWaves(waves);
}

void MissionEditorPanel::ShowWaves(const std::vector<MissionWavePtr>& waves) {
    if (!list) return;
    // Gives each item its way back to the panel. Without it the item's buttons and previews do
    // nothing, as their handlers test panel first.
    list->Init(waves, [this](MissionWaveItem* item) { item->panel = this; });
}

// Returns the waves themselves, in the order drawn, not copies: a caller that changes Wave or
// IsNew changes what the items hold.
std::vector<MissionWavePtr> MissionEditorPanel::ShownWaves() const {
    std::vector<MissionWavePtr> waves;
    if (!list) return waves;
    for (auto* item : list->GetShowItems())
        if (item->data) waves.push_back(item->data);
    return waves;
}

// Turns the blank wave into a real one and puts a new blank one behind it: with waves 1 and 2 and
// the blank 3, wave 3 becomes real and 4 is the blank one. The new one starts with 100 gold, the
// one from loadData with 0.
void MissionEditorPanel::AddNewItem() {
    auto waves = ShownWaves();
    for (auto& wave : waves) wave->IsNew = false;
    waves.push_back(NewWave(static_cast<int32_t>(waves.size()) + 1, 100));
    ShowWaves(waves);
}

// Compares positions counted from 1, which match the wave numbers because loading, adding and
// deleting keep them in step. Deleting 2 from 1, 2, 3 and the blank 4 keeps 1, turns 3 into 2 and
// the blank one into 3.
void MissionEditorPanel::DeleteItem(int32_t wave) {
    std::vector<MissionWavePtr> kept;
    int32_t position = 0;
    for (auto& shown : ShownWaves()) {
        ++position;
        if (position != wave) {
            shown->Wave = static_cast<int32_t>(kept.size()) + 1;
            kept.push_back(shown);
        }
        // The blank wave closes the list; it has been kept by now, and the loop ends with it.
        if (shown->IsNew) break;
    }
    ShowWaves(kept);
}

// Stores what is being edited, then fills the chooser with one column per rarity. An index of -1
// means a new entry, any other the unit or boss to replace.
void MissionEditorPanel::ShowSelect(MissionWaveItem* item, bool isBoss, int32_t selected, int32_t selectIdx) {
    if (!item || !item->data) return;
    selectEditIndex = selectIdx;
    editingItem = item;
    // The wave is kept as well as the item, since the item may be drawn with another wave while
    // the chooser is open. Later steps compare the two before they touch the item.
    editingWave_ = item->data;
    isEditBoss = isBoss;
    if (selectPanel) selectPanel->SetActive(true);
    int32_t shownCount = 0;
    // A new entry starts with 0 in the count input. If it stays 0, CloseSelectPanel adds no unit,
    // but adds a boss once.
    if (selectIdx != -1) {
        const auto& units = isBoss ? editingWave_->bossDatas : editingWave_->unitDatas;
        if (selectIdx >= 0 && selectIdx < static_cast<int32_t>(units.size())) shownCount = units[selectIdx].count;
        selectCount = shownCount;
    }
    if (selectCountInput) selectCountInput->SetTextWithoutNotify(std::to_string(shownCount));
    const auto& table = Config::MonsterConfigManager::Instance().id2MonsterTable;
    for (std::size_t column = 0; column < selectItemList.size(); ++column) {
        std::vector<WaveMonsterData> entries;
        // A column takes the rows whose rarity equals its number, so a rarity beyond the last
        // column is not offered. The count drawn under each name here is that rarity, not an
        // amount.
        for (const auto& row : table)
            if (row.Rare == static_cast<int32_t>(column))
                entries.emplace_back(row.ID, static_cast<int32_t>(column), row.ID == selected,
                                     static_cast<int32_t>(entries.size()));
        selectItemList[column]->Init(
            entries, [wave = editingWave_](WaveMonsterItem* entry) { entry->missionData = wave; },
            [this](const WaveMonsterData&, WaveMonsterItem* entry) { SelectEntry(entry); });
    }
}

// Clears the marks in every column before setting one, so at most one monster is chosen across all
// rarities; a null entry just clears. The flag goes into the item's own data, where
// CloseSelectPanel looks for it.
void MissionEditorPanel::SelectEntry(WaveMonsterItem* entry) {
    for (auto& column : selectItemList)
        for (auto* shown : column->GetShowItems()) {
            shown->data.isSelected = false;
            if (shown->selectObj) shown->selectObj->SetActive(false);
        }
    if (!entry) return;
    entry->data.isSelected = true;
    if (entry->selectObj) entry->selectObj->SetActive(true);
}

// Closing the chooser also applies it: the marked monster and the typed count go into the stored
// wave. With no monster marked, the wave stays as it is.
void MissionEditorPanel::CloseSelectPanel() {
    if (selectPanel) selectPanel->SetActive(false);
    const WaveMonsterItem* chosen = nullptr;
    for (auto& column : selectItemList)
        for (auto* shown : column->GetShowItems())
            if (shown->data.isSelected) chosen = shown;
    if (!chosen || !editingWave_) return;
    selectCount = selectCountInput ? EditorFiles::ParseInt(selectCountInput->text()).value_or(0) : 0;
    // Missing or unreadable text counts as 0 too. For a unit that cancels the change, even when an
    // existing one is being edited; for a boss it means one.
    if (selectCount == 0) {
        if (!isEditBoss) return;
        selectCount = 1;
    }
    auto& units = isEditBoss ? editingWave_->bossDatas : editingWave_->unitDatas;
    // -1 appends; a valid index replaces id and count in place, so the order of the units stays
    // the same. An index outside the vector changes nothing.
    if (selectEditIndex == -1) {
        units.push_back({chosen->data.monsterId, selectCount});
    } else if (selectEditIndex >= 0 && selectEditIndex < static_cast<int32_t>(units.size())) {
        units[selectEditIndex].id = chosen->data.monsterId;
        units[selectEditIndex].count = selectCount;
    }
    // The wave has its change by now; the item is redrawn only if it still shows that wave.
    if (editingItem && editingItem->data == editingWave_) editingItem->Refresh();
}

// A new entry has nothing to remove yet, so the chooser stays open for it. Remove works on the
// wave the item shows, hence the test that it is still the one being edited.
void MissionEditorPanel::RemoveSelect() {
    if (selectEditIndex == -1) return;
    if (selectPanel) selectPanel->SetActive(false);
    if (editingItem && editingItem->data == editingWave_) editingItem->Remove(isEditBoss, selectEditIndex);
}

void MissionEditorPanel::OpenMapList() {
    if (!mapList) return;
    mapList->gameObject()->SetActive(true);
    // Picking a map only sets the name and its text; it reaches the file with the next SaveData.
    mapList->Init([this](const std::string& name) {
        mapList->gameObject()->SetActive(false);
        SetCurMissionMapName(name);
    });
}

void MissionEditorPanel::CloseMapList() {
    if (mapList) mapList->gameObject()->SetActive(false);
}

void MissionEditorPanel::OpenEventTypeList() {
    if (eventSelectRoot) eventSelectRoot->SetActive(true);
    if (!eventList) return;
    eventList->Init(EventTypeTexts(), nullptr, [this](const std::string& text, TextBtnItem*) {
        // "3|Siege" is cut to "3" and gives type 3. Text without a number would give 0, the Story
        // type.
        SetCurMissionType(EditorFiles::ParseInt(text.substr(0, text.find('|'))).value_or(0));
        if (eventSelectRoot) eventSelectRoot->SetActive(false);
    });
}

void MissionEditorPanel::CloseEventTypeList() {
    if (eventSelectRoot) eventSelectRoot->SetActive(false);
}

// Builds the record from the inputs and the drawn waves, so changes need no separate step to be
// taken over before saving.
void MissionEditorPanel::SaveData() {
    if (!EditorFiles::Allowed()) return;
    auto mission = std::make_shared<Base::MissionData>();
    _savedData = mission;
    mission->missionName = missionName ? missionName->text() : std::string();
    mission->missionLevel = missionLevel ? EditorFiles::ParseInt(missionLevel->text()).value_or(0) : 0;
    auto waves = std::make_shared<std::vector<Base::MissionWaveData>>();
    // The blank wave is skipped, so a mission that shows nothing else counts as having no waves
    // and is refused before anything is written.
    for (const auto& wave : ShownWaves())
        if (!wave->IsNew) waves->push_back(*wave);
    if (waves->empty()) {
        GameHelper::ShowHint("波数不能为0");
        return;
    }
    mission->waves = waves;
    mission->mapName = _curMissionMapname;
    if (!EditorFiles::Save(EditorFiles::kMissionFolder, curEditFileName, Json::ToJson(*mission))) {
        GameHelper::ShowHint("输入不合法");
        return;
    }
    GameHelper::ShowHint("保存成功");
}

// Does not save first: changes made since the last SaveData are not written.
void MissionEditorPanel::Return() {
    UIManager::Instance().ClearPanel(panelName);
    UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
}

VARNOK_CLASSES(MissionEditorPanel) {
    Engine::Registry::Register<MissionListItem>("MissionListItem", "BaseUIItem")
        .Field("mapNameText", &MissionListItem::mapNameText).Required()
        .Field("completed", &MissionListItem::completed);
    // The two inputs are optional, so a list that only shows missions can do without them;
    // NewMission reads a missing one as empty and refuses.
    Engine::Registry::Register<MissionList>("MissionList")
        .Field("scrollRoot", &MissionList::scrollRoot).Required()
        .Field("nameInput", &MissionList::nameInput)
        .Field("missionNameInput", &MissionList::missionNameInput)
        .Bind("NewMission", &MissionList::NewMission);
    // Only the name is required: DrawToDo and SelectEntry skip a missing picture or selection
    // mark.
    Engine::Registry::Register<WaveMonsterItem>("WaveMonsterItem", "BaseUIItem")
        .Field("monsterName", &WaveMonsterItem::monsterName).Required()
        .Field("monsterImg", &WaveMonsterItem::monsterImg)
        .Field("selectObj", &WaveMonsterItem::selectObj);
    Engine::Registry::Register<MissionWaveItem>("MissionWaveItem", "BaseUIItem")
        .Field("levelInput", &MissionWaveItem::levelInput).Required()
        .Field("productionGoldInput", &MissionWaveItem::productionGoldInput).Required()
        .Field("waveText", &MissionWaveItem::waveText).Required()
        .Field("addBtn", &MissionWaveItem::addBtn).Required()
        .Field("deleteBtn", &MissionWaveItem::deleteBtn).Required()
        .Field("waveMonsterRoot", &MissionWaveItem::waveMonsterRoot).Required()
        .Field("waveBossRoot", &MissionWaveItem::waveBossRoot).Required()
        .Bind("ClickShowMonster", &MissionWaveItem::ClickShowMonster)
        .Bind("ClickShowBoss", &MissionWaveItem::ClickShowBoss)
        .Bind("AddNew", &MissionWaveItem::AddNew)
        .Bind("Delete", &MissionWaveItem::Delete);
}

// OpenMissionList is not bound here, as the code itself calls it, from Start and after a broken
// file.
VARNOK_SCREEN(MissionEditorPanel) {
    screen.Field("missionName", &MissionEditorPanel::missionName).Required()
        .Field("missionLevel", &MissionEditorPanel::missionLevel).Required()
        .Field("root", &MissionEditorPanel::root).Required()
        .Field("waveRoot", &MissionEditorPanel::waveRoot).Required()
        .Field("selectPanel", &MissionEditorPanel::selectPanel).Required()
        .Field("selectRoot", &MissionEditorPanel::selectRoot).Required()
        .Field("selectCountInput", &MissionEditorPanel::selectCountInput).Required()
        .Field("missionList", &MissionEditorPanel::missionList).Required()
        .Field("mapList", &MissionEditorPanel::mapList).Required()
        .Field("eventSelectRoot", &MissionEditorPanel::eventSelectRoot).Required()
        .Field("eventSelectScroll", &MissionEditorPanel::eventSelectScroll).Required()
        .Field("missionMapNameText", &MissionEditorPanel::missionMapNameText).Required()
        .Field("missionTypeText", &MissionEditorPanel::missionTypeText).Required()
        .Field("devOnlyNote", &MissionEditorPanel::devOnlyNote).Required()
        .Bind("OpenMapList", &MissionEditorPanel::OpenMapList)
        .Bind("CloseMapList", &MissionEditorPanel::CloseMapList)
        .Bind("OpenEventTypeList", &MissionEditorPanel::OpenEventTypeList)
        .Bind("CloseEventTypeList", &MissionEditorPanel::CloseEventTypeList)
        .Bind("SaveData", &MissionEditorPanel::SaveData)
        .Bind("Return", &MissionEditorPanel::Return)
        .Bind("CloseSelectPanel", &MissionEditorPanel::CloseSelectPanel)
        .Bind("RemoveSelect", &MissionEditorPanel::RemoveSelect);
}

}  // namespace Varnok::Client
