// A unit's sheet, embedded by the role screens: its attribute rows, growth talents and profession
// talent pools, every skill icon with the selected skill's text and glossary, its buffs and its
// adventure skills. The sheet changes the unit in one place only, the switch of a profession
// talent, paid with one destiny item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/texts/GameTerm.h"
#include "defs/BuffData.h"
#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class EquipListItem;
class UISelect;

// Writes the unit back over the record it was rebuilt from (barracks, tavern, chess roles, hero
// records, formation slots, the ship's toolsmen); false when no record holds it (a live unit, or
// one made only to be looked at).
bool WriteBackRoleRecord(const Base::Adventurer& unit);

// Whether the object a later answer (a box, a list's choice) refers to still stands.
inline bool StillStanding(const std::weak_ptr<Engine::GameObject>& obj) {
    const auto standing = obj.lock();
    return standing && !standing->IsDestroyed();
}

struct RoleAttrData {
    Base::AbilityType type = Base::AbilityType::Strength;
    std::string curValue;
    std::string maxValue;  // empty: no "/max" part
    bool operator==(const RoleAttrData&) const = default;
};

struct RoleTalentData {
    std::shared_ptr<Base::Adventurer> ad;
    Base::EquipPtr equip;
    bool isLocked = false;
    int32_t talentLevel = 1;  // 1-based position
    bool operator==(const RoleTalentData&) const = default;
};

// The seven attribute rows of the sheet, in their order.
std::vector<RoleAttrData> GetRoleAttrRows(const Base::Adventurer& unit);
// The growth talents: one row per acquired card, the growth modification of that position or,
// while there is none, the stored piece locked. None for a unit that is neither a city soldier
// nor a tavern role.
std::vector<RoleTalentData> GetRoleTalentRows(const std::shared_ptr<Base::Adventurer>& unit);
// Every skill icon of the unit: attack cards, passive skills, special cards, then (for city
// soldiers and tavern roles) the skills still locked.
std::vector<SPSkillIconInfo> GetRoleSkillIcons(const Base::Adventurer& unit);
// The text of one skill icon for the unit, its lock line first; the glossary goes to terms.
std::string GetRoleSkillText(const SPSkillIconInfo& info, const std::shared_ptr<Base::Adventurer>& unit,
                             std::vector<GameTerm>& terms);

class RoleAttrItem : public UIListItem<RoleAttrData> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* valueText = nullptr;
    UISelect* attrSelect = nullptr;  // optional: one icon frame per ability type
    void DrawToDo(const RoleAttrData& row) override;
};

class TalentItem : public UIListItem<RoleTalentData> {
public:
    EquipListItem* equipItem = nullptr;
    Engine::GameObject* lockedObj = nullptr;
    void DrawToDo(const RoleTalentData& row) override;
};

class ProfessionTalentItem : public UIListItem<std::shared_ptr<Base::RoleTalentPool>> {
public:
    EquipListItem* equipItem = nullptr;
    Engine::GameObject* lockedObj = nullptr;
    Engine::GameObject* countRoot = nullptr;
    Engine::Text* countText = nullptr;
    std::shared_ptr<Base::Adventurer> ad;
    void SetupAdventurer(std::shared_ptr<Base::Adventurer> unit) { ad = std::move(unit); }
    void DrawToDo(const std::shared_ptr<Base::RoleTalentPool>& pool) override;
};

// One skill's icon and name: a card's own icon, or for a passive skill the icon of its first card.
class RoleSkillIcon : public Engine::Component {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* nameText = nullptr;
    UISelect* frameSelect = nullptr;  // optional: 0 attack, 1 counter, 2 kill, 3 death, 4 charge or passive, 5 strike
    SPSkillIconInfo info;
    void Draw(const SPSkillIconInfo& entry);
};

class RoleSPSkillItem : public UIListItem<SPSkillIconInfo> {
public:
    RoleSkillIcon* skillIcon = nullptr;
    Engine::Text* typeText = nullptr;
    Engine::GameObject* lockRoot = nullptr;
    std::shared_ptr<Base::Adventurer> ad;
    void SetupAdventurer(std::shared_ptr<Base::Adventurer> unit) { ad = std::move(unit); }
    void DrawToDo(const SPSkillIconInfo& entry) override;
};

class BuffDataItem : public UIListItem<std::shared_ptr<Base::BuffData>> {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* durationText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::BuffData>& buff) override;
};

class GameTermItem : public UIListItem<GameTerm> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    void DrawToDo(const GameTerm& term) override;
};

class AdSkillItem : public UIListItem<std::shared_ptr<Base::AdventureSkillData>> {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* expText = nullptr;
    Engine::Text* descText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::AdventureSkillData>& skill) override;
};

class RoleData : public Engine::Component {
public:
    std::shared_ptr<Base::Adventurer> adventurer;
    UIListRoot* talentLstRoot = nullptr;
    UIListRoot* professionTalentLstRoot = nullptr;
    UIListRoot* buffRoot = nullptr;
    UIListRoot* termLstRoot = nullptr;  // optional, with the glossary
    UIListRoot* spCardLstRoot = nullptr;
    UIListRoot* attrRoot = nullptr;
    UIListRoot* adSkillRoot = nullptr;  // optional
    Engine::Text* skillText = nullptr;
    Engine::GameObject* gameTermBtnObj = nullptr;  // optional
    bool showTermAway = false;

    void Awake() override;
    void Init(std::shared_ptr<Base::Adventurer> ad);
    void HandleClickSkillInfo(const SPSkillIconInfo& info);
    void ShowFirstSkillDesc();
    void ToggleGameTerm();
    void RefreshAdskillLst();
    // The profession talent switch of one pool: the pool's talents to choose from, a confirm box
    // with the price, then the payment and the change.
    void ClickProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool);
    // The choice made in the list: the confirm box, or nothing for a piece that is not one of the
    // pool's talents or is its current one.
    void ChooseProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool, const Base::EquipPtr& chosen);
    // The confirmed switch: paid first, written back into the unit's record and saved.
    void ConfirmProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool, int32_t newIndex);

    static bool HasGrowthTalents(const Base::Adventurer& unit);

private:
    void CreateLists();
    Engine::GameObject* TermRoot() const;
    std::unique_ptr<UIList<RoleTalentData, TalentItem>> talentLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::RoleTalentPool>, ProfessionTalentItem>> professionTalentLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::BuffData>, BuffDataItem>> buffDataLst_;
    std::unique_ptr<UIList<GameTerm, GameTermItem>> termLst_;
    std::unique_ptr<UIList<SPSkillIconInfo, RoleSPSkillItem>> spCardLst_;
    std::unique_ptr<UIList<RoleAttrData, RoleAttrItem>> roleAttrLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::AdventureSkillData>, AdSkillItem>> adSkillLst_;
};

}  // namespace Varnok::Client
