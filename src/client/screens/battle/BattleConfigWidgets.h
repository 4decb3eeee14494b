// Battle set-up widgets kept from the first battle designs: pickers of the units and of the
// reinforcements to deploy, the panel of the selected unit, the menu of what can be done on a cell
// and a siege army's team row. No screen of the game places them today; a layout can still hold
// them, so they keep working.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/screens/older/SiegeArmyPanel.h"
#include "core/Coordinate.h"

namespace Varnok::Base {
class BattleActor;
}  // namespace Varnok::Base

namespace Varnok::Config {
struct ProfessionConfig;
}  // namespace Varnok::Config

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class ActorProcess;
class NPCItem;

using BattleActorRef = std::shared_ptr<Base::BattleActor>;
using ProfessionRef = const Config::ProfessionConfig*;

// A picker's row: a figure, a line under it ("Coord"), a name and the selection mark.
template <class T>
class PickerRoleBtn : public UIListItem<T> {
public:
    Engine::Text* coord = nullptr;
    Engine::Image* img = nullptr;
    Engine::Text* name = nullptr;
    Engine::GameObject* coordRoot = nullptr;
    Engine::GameObject* isSelected = nullptr;

protected:
    void FindParts() {
        img = this->GetRefsImage("Image");
        name = this->GetRefsText("Text");
        coord = this->GetRefsText("Coord");
        coordRoot = this->GetRefsGameObject("Coord");
    }
};

// One unit of the picker: its figure, its cell and its name.
class BattleRoleBtn : public PickerRoleBtn<BattleActorRef> {
public:
    void Init() override;
    void DrawToDo(const BattleActorRef& actor) override;
};

// Picks one of the battle's units and shows its numbers and attack cards.
class BattleConfigRoot : public Engine::Component {
public:
    using Picked = std::function<void(const BattleActorRef&, BattleRoleBtn*)>;

    std::unique_ptr<UIList<BattleActorRef, BattleRoleBtn>> battleRolelist;
    Engine::GameObject* curRoleRoot = nullptr;
    Engine::Text* curNameText = nullptr;
    Engine::Text* curAbilityText = nullptr;
    Engine::Text* curSkillText = nullptr;

    void Awake() override;
    void Init(const std::vector<BattleActorRef>& actors, Picked picked);
    void ClickRole(const BattleActorRef& actor, BattleRoleBtn* btn);

    static std::string AbilityText(const Base::BattleActor& actor);
    static std::string SkillText(const BattleActorRef& actor);

private:
    Picked picked_;
};

// One profession that can come as a reinforcement, with its deployment cost in coins.
class ReinforceRoleBtn : public PickerRoleBtn<ProfessionRef> {
public:
    void Init() override;
    void DrawToDo(const ProfessionRef& profession) override;
};

// Picks a reinforcement: the first click on a profession shows it, a second one deploys it.
class ReinforceConfigRoot : public Engine::Component {
public:
    // The number of units a deployment asks for.
    static constexpr int32_t kDeployCount = 5;

    std::unique_ptr<UIList<ProfessionRef, ReinforceRoleBtn>> battleRolelist;
    Engine::GameObject* curRoleRoot = nullptr;
    Engine::Text* curNameText = nullptr;
    Engine::Text* curAbilityText = nullptr;
    Engine::Text* curSkillText = nullptr;
    std::function<void(int32_t, int32_t)> reinforceTodo;  // profession id, count
    int32_t curID = 0;

    void Awake() override;
    void Init(const std::vector<ProfessionRef>& professions, std::function<void(int32_t, int32_t)> todo);
    void ClickRole(const ProfessionRef& profession, ReinforceRoleBtn* btn);

    static std::string AbilityText(const Config::ProfessionConfig& profession);
    static std::string SkillText(const Config::ProfessionConfig& profession);
};

class ReinforceTip : public Engine::Component {
public:
    NPCItem* item = nullptr;
    Engine::Text* tipContent = nullptr;
    void Init() {}
};

// The selected unit's portrait, numbers, experience gained and health.
class SelectPanel : public Engine::Component {
public:
    NPCItem* portrait = nullptr;
    ActorProcess* hpbar = nullptr;
    Engine::Text* battleActorAbility = nullptr;
    Engine::Text* actorExtraAbility = nullptr;
    Engine::Text* obtainedExp = nullptr;
    BattleActorRef selectedBa;

    void Init(const BattleActorRef& selected);
    void refreshHPBar();
};

enum class ECellAction : int32_t {
    Trap = 0,
    Gather = 1,
    GatherSoldier = 2,
    GatherTrap = 3,
    GatherSkill = 4,
    Attack = 5,
};

// The actions offered on a cell; a sub-menu remembers the menu it came from.
struct CellActionGroup {
    std::vector<ECellAction> actions;
    std::shared_ptr<CellActionGroup> prevActions;
};

class CellActionLst : public Engine::Component {
public:
    std::vector<Engine::GameObject*> btnRoots;
    std::vector<Engine::GameObject*> btns;  // one template per ECellAction, by its value
    Engine::GameObject* backBtnRoot = nullptr;
    std::shared_ptr<CellActionGroup> curActions;

    void Init(Base::Coordinate coord, std::shared_ptr<CellActionGroup> group);
    void Refresh();
    void ClickBack();
};

// A siege army composition as one row: its armies with their leaders.
class SiegeArmyTeamItem : public UIListItem<Base::SiegeArmyConfigPtr> {
public:
    Engine::GameObject* listRoot = nullptr;
    Engine::GameObject* itemTemplate = nullptr;
    std::unique_ptr<UIList<Base::SiegeArmyPtr, SiegeArmyItem>> teamArmyList;
    LeaderMap guid2RoleData;

    void Awake() override;
    void InitRoleData(const LeaderMap& table) { guid2RoleData = table; }
    void DrawToDo(const Base::SiegeArmyConfigPtr& config) override;
};

}  // namespace Varnok::Client
