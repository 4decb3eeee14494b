// Hero training: each hero's profession offers training options that raise one ability a level at
// a time for items of the global store; the sum of the levels unlocks hero talents, one chosen per
// talent slot. The screen also shows the hero's equipment slot and leads to the rename.
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/HeroTalentUnlockConfig.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Config {
struct RoleLevelUpConfig;
}

namespace Varnok::Client {

class EquipListItem;
class ResBarRoot;
class RoleEquipmentItem;
class ShadowPortrait;
class UISelect;

// One training option: its ability, level, progress and what all the hero's training adds to it.
class AttrProcessBarItem : public UIListItem<std::shared_ptr<Base::RoleTrainData>> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* contentText = nullptr;
    Engine::Text* attrText = nullptr;
    UISelect* imgSelect = nullptr;        // 0 most abilities, 1 Armor, 2 Physique
    Engine::Image* processBar = nullptr;  // filled by level of the maximum level
    std::shared_ptr<Base::Adventurer> hero;
    void Setup(std::shared_ptr<Base::Adventurer> unit) { hero = std::move(unit); }
    void DrawToDo(const std::shared_ptr<Base::RoleTrainData>& entry) override;
};

// One talent the total training level unlocks.
class HeroTalentUnlockItem : public UIListItem<Config::HeroTalentUnlockData> {
public:
    EquipListItem* equipItem = nullptr;
    Engine::Text* levelText = nullptr;
    UISelect* stateSelect = nullptr;  // 0 still locked, 1 unlocked
    std::shared_ptr<Base::Adventurer> hero;
    void Setup(std::shared_ptr<Base::Adventurer> unit) { hero = std::move(unit); }
    void DrawToDo(const Config::HeroTalentUnlockData& unlock) override;
    // The slot's name of a talent kind: the three skill slots, none for the others.
    static std::string GetTalentTypeStr(Base::ETalentPoolType type);
};

class HeroLevelUpPanel : public UIPanel {
public:
    // The headquarters opens the screen on a hero; without one it shows the first hero.
    struct Args {
        std::shared_ptr<Base::Adventurer> hero;
    };
    Args args;
    std::shared_ptr<Base::Adventurer> adventurer;
    int32_t selectedId = 0;

    UIListRoot* levelUpLstRoot = nullptr;
    UIListRoot* heroSelectLstRoot = nullptr;
    UIListRoot* allTalentLstRoot = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* professionName = nullptr;
    Engine::Text* trainLevelText = nullptr;
    ShadowPortrait* shadowPortrait = nullptr;
    RoleEquipmentItem* roleEquipmentItem = nullptr;
    ResBarRoot* costRoot = nullptr;
    Engine::GameObject* talentRoot = nullptr;
    Engine::GameObject* upgradeRoot = nullptr;  // optional: the cost and the upgrade button

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void Refresh();
    void SelectOption(int32_t id);

    void ClickUpgrade();
    void ClickRename();
    void ClickTalentLst();
    void ClickCloseTalentLst();
    void ClickTalent();
    void ClickClose() { ClosePanel(); }

private:
    const Config::RoleLevelUpConfig* SelectedRow() const;
    void RefreshCost();
    void RefreshEquipment();
    void ChooseReplacement(const Base::EquipPtr& current);
    std::unique_ptr<UIList<std::shared_ptr<Base::RoleTrainData>, AttrProcessBarItem>> levelUpLst_;
    std::unique_ptr<UIList<SimpleUnitInfoData, SimpleUnitInfo>> heroSelectLst_;
    std::unique_ptr<UIList<Config::HeroTalentUnlockData, HeroTalentUnlockItem>> allTalentLst_;
};

}  // namespace Varnok::Client
