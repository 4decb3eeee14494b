// The roster: a list of units and, for the selected one, its portrait, progress, equipment or
// toolsman slots, mission blessings, career and full sheet, with what the player may do to it
// (lock it, disband a barracks role, raise its profession level, feed it experience items). One
// screen serves the expedition's members, the barracks, the profession book, the guild-task roles
// and the chess roles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class EmbattleData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class EquipListItem;
class RoleCareerItem;
class RoleData;
class RoleEquipmentItem;
class ShadowPortrait;
class SimpleUnitInfo;
class ToolsmanRoot;
class UIDrag;
class UISelect;
class UITabRoot;

// Which units the roster lists; travels as its int32_t value.
enum class ERoleListType : int32_t { Mission = 0, City = 1, Book = 2, Task = 3, Toolsman = 4 };

// Why a unit may not be disbanded from the barracks, or the empty text when it may.
std::string GetDisbandRefusal(const Base::Adventurer& unit);
// How many experience items the unit can still use before its experience is full (10 experience
// an item, the last one may be part used).
int32_t GetUsableExpItemCount(const Base::Adventurer& unit);

class RoleLstItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    SimpleUnitInfo* unitInfo = nullptr;
    Engine::Text* infoText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
};

// The small portrait item of the formation lists: head portrait, name and, for a unit in the
// player's formation, the "Hire" mark (children "Image", "Name", "Hire").
class RoleListItem : public UIListItem<std::shared_ptr<Base::Adventurer>> {
public:
    void DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) override;
    // The whole portrait and the name, redrawn only for another unit than the one shown.
    void Refresh(const std::shared_ptr<Base::Adventurer>& unit);
    // The item's pointer relay, added when missing (a list that drags its items sets its actions).
    UIDrag* Binding();
};

class RoleListPanel : public UIPanel {
public:
    using AdventurerPtr = std::shared_ptr<Base::Adventurer>;
    struct Args {
        int32_t mode = 0;  // an ERoleListType
        std::string guid;  // the unit selected first; the first one when none matches
        std::vector<AdventurerPtr> units;  // none: the expedition's members
        std::vector<std::shared_ptr<Base::EmbattleData>> slots;  // none: the player's formation
    };
    Args args;

    ERoleListType modeType = ERoleListType::Mission;
    AdventurerPtr selectedActor;
    std::vector<AdventurerPtr> members;
    std::vector<AdventurerPtr> externMembers;
    std::vector<std::shared_ptr<Base::EmbattleData>> externConfigs;

    UIListRoot* roleLstRoot = nullptr;
    UIListRoot* missionBlessLstRoot = nullptr;
    Engine::Text* roleName = nullptr;
    Engine::Text* professionName = nullptr;
    Engine::Text* expText = nullptr;
    Engine::Text* rareText = nullptr;
    Engine::Text* staminaText = nullptr;
    Engine::Text* professionLevelText = nullptr;
    Engine::Image* expBar = nullptr;  // filled by the share of the level's experience
    ShadowPortrait* shadowPortrait = nullptr;
    RoleData* roleData = nullptr;
    RoleEquipmentItem* roleEquipmentItem = nullptr;
    ToolsmanRoot* toolsmanRoot = nullptr;
    RoleCareerItem* roleCareerItem = nullptr;
    Engine::GameObject* professionLevelUpObj = nullptr;
    Engine::GameObject* rightRoot = nullptr;
    UISelect* modeSelect = nullptr;
    UISelect* detailSelect = nullptr;
    UISelect* infoSelect = nullptr;
    UISelect* lockBtnSelect = nullptr;
    UITabRoot* toggleGroup = nullptr;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void RefreshList();
    void redraw();
    void Select(const AdventurerPtr& unit);

    void ClickRename();
    void ClickSoldierBreak();
    void ClickDisband();
    void ClickProfessionLevelUp();
    void ClickAddExp();
    void ToggleLockedState();
    void ClickChangeProfession() {}
    void ClickUpload() {}
    void ClickClose() { ClosePanel(); }

private:
    void initList();
    bool GivenArg(std::size_t index) const;
    bool unitsGiven_ = false;
    bool slotsGiven_ = false;
    void Disband(const AdventurerPtr& unit);
    void UseExpItems(const AdventurerPtr& unit, int32_t count);
    std::unique_ptr<UIList<AdventurerPtr, RoleLstItem>> uiList_;
    std::unique_ptr<UIList<Base::EquipPtr, EquipListItem>> missionBlessLst_;
};

}  // namespace Varnok::Client
