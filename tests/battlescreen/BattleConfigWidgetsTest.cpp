// The battle set-up widgets over small object trees made here: the unit and reinforcement pickers,
// the selected unit's panel, the cell's action menu and a siege army's team row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleActor.h"
#include "client/screens/battle/BattleConfigWidgets.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/older/NPCInteractPanel.h"
#include "client/screens/older/SiegeArmyPanel.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/ProfessionConfig.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/SiegeArmy.h"
#include "platform/engine/Ui.h"
#include "support/ClientFixture.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using ActorPtr = std::shared_ptr<Base::BattleActor>;

// Both ids need a row in the profession table. Profession() hands back a bare pointer that most
// callers dereference at once, and the expected names, costs and abilities are read from those
// rows instead of being written out here.
constexpr int32_t kFighter = 2000;
constexpr int32_t kHero = 1003;

// No battle runs here. Each test builds a small object tree under the canvas, attaches the widget
// to it, calls the widget's own methods and reads back its texts and active flags.
class BattleConfigWidgets : public ClientTest {
protected:
    BattleConfigWidgets() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
    }
    // The player data and the registered services are global and outlive the fixture, so they are
    // dropped here. Otherwise the next test would begin with this one's game.
    ~BattleConfigWidgets() override {
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    static const Config::ProfessionConfig* Profession(int32_t id) {
        return Config::ProfessionConfigManager::Instance().GetConfig(id);
    }
    // The cell goes into the actor unchanged. A test passes (-1, -1) for a unit that is not yet on
    // the field, and the picker's row then hides its coordinate.
    static ActorPtr Actor(int32_t profession, Base::Coordinate cell) {
        auto unit = Base::Utils::GetAdventurer(*Profession(profession), 1, 1, true);
        return std::make_shared<Base::BattleActor>(cell, unit, Base::EBattleTeamType::Attacker);
    }
    Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent) {
        return driver.engine().CreateObject(name, parent);
    }
    Engine::Text* MakeText(const std::string& name, Engine::GameObject* parent) {
        return Make(name, parent)->AddComponent<Engine::Text>();
    }
    // A picker's tree: the list's content, its row template and the current unit's texts.
    template <class Row, class Root>
    Root* Picker() {
        // Only the current unit's fields are assigned by hand below. The list and the parts of a
        // row stay unassigned, so the widgets must fill them from this tree, and renaming a child
        // here can break that.
        Engine::GameObject* obj = Make("Picker", ui().canvasRoot);
        Make("Content", obj);
        Engine::GameObject* row = Make("RoleButton", obj);
        row->AddComponent<Engine::Image>();
        row->AddComponent<Row>();
        Make("Image", row)->AddComponent<Engine::Image>();
        MakeText("Text", row);
        MakeText("Coord", row);
        Make("Selected", row);
        // The template is switched off so that it does not stand in the picker as a row of its
        // own; the tests expect exactly one row per entry passed to Init.
        row->SetActive(false);
        Engine::GameObject* cur = Make("Cur", obj);
        // The root component is attached after the content and the template exist, so it never
        // sees a half-built tree.
        auto* root = obj->AddComponent<Root>();
        // The current unit's block is still active at this point. The unit picker test can
        // therefore tell that Init hid it.
        root->curRoleRoot = cur;
        root->curNameText = MakeText("Name", cur);
        root->curAbilityText = MakeText("Ability", cur);
        root->curSkillText = MakeText("Skill", cur);
        return root;
    }
};

TEST_F(BattleConfigWidgets, TheUnitPickerMarksOnlyTheClickedUnitAndShowsItsNumbersAndCards) {
    auto* root = Picker<BattleRoleBtn, BattleConfigRoot>();
    const ActorPtr placed = Actor(kFighter, {2, 3});
    const ActorPtr waiting = Actor(kHero, {-1, -1});
    ActorPtr picked;
    BattleRoleBtn* pickedBtn = nullptr;
    // The action runs on every click and overwrites both variables, so after two clicks they hold
    // the second unit and its row.
    root->Init({placed, waiting}, [&](const ActorPtr& a, BattleRoleBtn* b) {
        picked = a;
        pickedBtn = b;
    });
    EXPECT_FALSE(root->curRoleRoot->activeSelf());
    const auto rows = root->battleRolelist->GetShowItems();
    ASSERT_EQ(rows.size(), 2u);
    // Rows keep the order of the vector given to Init: index 0 is the placed unit, index 1 the
    // waiting one.
    EXPECT_EQ(rows[0]->name->text(), placed->Name);
    EXPECT_EQ(rows[0]->coord->text(), "(2, 3)");
    EXPECT_TRUE(rows[0]->coordRoot->activeSelf());
    EXPECT_FALSE(rows[1]->coordRoot->activeSelf());

    // Both rows are clicked, because one click could not show that choosing a unit takes the mark
    // off the one chosen before.
    rows[0]->ClickItem();
    rows[1]->ClickItem();
    EXPECT_EQ(picked, waiting);
    EXPECT_EQ(pickedBtn, rows[1]);
    EXPECT_FALSE(rows[0]->isSelected->activeSelf());
    EXPECT_TRUE(rows[1]->isSelected->activeSelf());
    EXPECT_TRUE(root->curRoleRoot->activeSelf());
    EXPECT_EQ(root->curNameText->text(), waiting->Name);
    // rfind with position 0 compares only at the start, so this is a prefix check: the health line
    // and the attack label are fixed, and what follows may change with the unit's numbers.
    EXPECT_EQ(root->curAbilityText->text().rfind("血量:" + std::to_string(waiting->GetFixedMaxHP()) + "\n攻击:", 0), 0u);
    EXPECT_NE(root->curAbilityText->text().find("\n魔法豁免:"), std::string::npos);
    // front() on an empty vector is undefined, so the test stops here if the unit came without an
    // attack skill.
    ASSERT_FALSE(waiting->AttackSkills.empty());
    const auto* card = Config::GetConfig<Config::CardConfig>(waiting->AttackSkills.front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(root->curSkillText->text().rfind("【" + card->Name + "】\n", 0), 0u);
}

// One click handler does two jobs: it picks a row, or deploys the row that is already picked. The
// test therefore counts deployments after each click and not only at the end.
TEST_F(BattleConfigWidgets, AReinforcementIsDeployedOnlyBySecondClickOnTheSameProfession) {
    auto* root = Picker<ReinforceRoleBtn, ReinforceConfigRoot>();
    std::vector<std::pair<int32_t, int32_t>> deployed;
    root->Init({Profession(kFighter), Profession(kHero)}, [&](int32_t id, int32_t n) { deployed.emplace_back(id, n); });
    const auto rows = root->battleRolelist->GetShowItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->name->text(), Profession(kFighter)->Name);
    // The coordinate text is reused as a price tag. The expected cost comes from the same formula
    // the game uses, so a change in the table does not break the check.
    EXPECT_EQ(rows[0]->coord->text(), "部署(" + std::to_string(Base::Formulas::CalcConfigCostCoin(*Profession(kFighter), 1, 1)) + ")");
    EXPECT_FALSE(rows[0]->isSelected->activeSelf());

    // Two clicks, but on different professions: the second is the first for its own row, so it
    // only moves the mark and nothing is deployed.
    rows[0]->ClickItem();
    rows[1]->ClickItem();
    EXPECT_TRUE(deployed.empty());
    EXPECT_TRUE(rows[1]->isSelected->activeSelf());
    EXPECT_FALSE(rows[0]->isSelected->activeSelf());
    EXPECT_EQ(root->curNameText->text(), Profession(kHero)->Name);
    const auto& abilities = Profession(kHero)->Abilitys;
    // The display order is not the order of the ability array: the three lines read entries 0, 3
    // and 1.
    EXPECT_EQ(root->curAbilityText->text(), "力量:" + std::to_string(abilities[0]) + "\n耐力:" + std::to_string(abilities[3]) +
                                                "\n魔力:" + std::to_string(abilities[1]));
    // The card text is compared only if the profession's default attack card has a row; without
    // one there is no name to expect.
    if (const auto* card = Config::GetConfig<Config::CardConfig>(Profession(kHero)->DefaultAttackCard)) {
        EXPECT_EQ(root->curSkillText->text().rfind("【" + card->Name + "】\n", 0), 0u);
    }
    rows[1]->ClickItem();
    // This is the second click in a row on the hero, and it gives exactly one entry with the fixed
    // deploy count.
    EXPECT_EQ(deployed, (std::vector<std::pair<int32_t, int32_t>>{{kHero, ReinforceConfigRoot::kDeployCount}}));

    // A fresh list has nothing picked: one click on the same row deploys nothing.
    root->Init({Profession(kHero)}, [&](int32_t id, int32_t n) { deployed.emplace_back(id, n); });
    // The new list holds the very profession that was picked last. A pick carried over Init would
    // make this first click deploy and raise the count to 2.
    root->battleRolelist->GetShowItems().front()->ClickItem();
    EXPECT_EQ(deployed.size(), 1u);
}

// The panel's parts are plain fields, all assigned before the first Init, which writes into each
// of them.
TEST_F(BattleConfigWidgets, TheSelectedPanelDrawsAUnitOnceAndForgetsItOnNone) {
    Engine::GameObject* obj = Make("Selected", ui().canvasRoot);
    auto* panel = obj->AddComponent<SelectPanel>();
    Engine::GameObject* portrait = Make("Portrait", obj);
    panel->portrait = portrait->AddComponent<NPCItem>();
    panel->portrait->portrait = Make("Image", portrait)->AddComponent<Engine::Image>();
    panel->portrait->npcName = MakeText("Name", portrait);
    Engine::GameObject* bar = Make("Hp", obj);
    panel->hpbar = bar->AddComponent<ActorProcess>();
    panel->hpbar->curText = MakeText("Value", bar);
    panel->battleActorAbility = MakeText("Ability", obj);
    panel->actorExtraAbility = MakeText("Extra", obj);
    panel->obtainedExp = MakeText("Exp", obj);

    const ActorPtr actor = Actor(kFighter, {0, 0});
    actor->gainExp = 7;
    // Half health keeps the bar's current and maximum values apart, so swapping the two would be
    // noticed. The division is whole: a maximum of 15 gives 7.
    actor->CurrentHp = actor->MaxHp / 2;
    panel->Init(actor);
    EXPECT_EQ(panel->portrait->npcName->text(), actor->Name);
    // The second number is the reduction worked out from the defence, not the defence itself.
    EXPECT_EQ(panel->battleActorAbility->text(), "攻击:" + std::to_string(actor->Attack()) + "\n伤害抵御:" +
                                                     std::to_string(Base::Formulas::CalcDamageReduce(actor->Defense(), false)));
    EXPECT_EQ(panel->actorExtraAbility->text().rfind("物理豁免:", 0), 0u);
    EXPECT_EQ(panel->obtainedExp->text(), "积累经验:7");
    EXPECT_FLOAT_EQ(panel->hpbar->curValue, static_cast<float>(actor->MaxHp / 2));
    EXPECT_FLOAT_EQ(panel->hpbar->maxValue, static_cast<float>(actor->MaxHp));

    // The same unit again is already shown: nothing is redrawn.
    actor->gainExp = 9;
    // The experience is now 9 but the text stays at 7, because Init returns early for the unit it
    // already shows. A caller that wants fresh numbers for the same unit has to pass null first,
    // as the next steps do.
    panel->Init(actor);
    EXPECT_EQ(panel->obtainedExp->text(), "积累经验:7");
    panel->Init(nullptr);
    EXPECT_EQ(panel->selectedBa, nullptr);
    panel->Init(actor);
    EXPECT_EQ(panel->obtainedExp->text(), "积累经验:9");
}

TEST_F(BattleConfigWidgets, TheCellMenuFillsASlotPerActionAndGoesBackToItsParentMenu) {
    Engine::GameObject* obj = Make("CellActions", ui().canvasRoot);
    auto* menu = obj->AddComponent<CellActionLst>();
    Engine::GameObject* templates = Make("Templates", obj);
    // The names matter to the check: shown() reads the name of the button in a slot, so it tells
    // which template an action was given.
    for (const char* name : {"Trap", "Gather", "GatherSoldier", "GatherTrap", "GatherSkill", "Attack"})
        menu->btns.push_back(Make(name, templates));
    templates->SetActive(false);
    // Three slots fit the top menu exactly, while the gather menu has two actions and must leave
    // the last slot switched off.
    for (const char* name : {"Slot0", "Slot1", "Slot2"}) menu->btnRoots.push_back(Make(name, obj));
    menu->backBtnRoot = Make("Back", obj);
    // Gives "-" for a slot that is off, otherwise the names of its live children joined together.
    // Destroyed children are skipped since they can still be listed for a while; a stale live
    // button would show up as a doubled name such as "TrapGatherSoldier".
    const auto shown = [&](std::size_t slot) -> std::string {
        Engine::GameObject* root = menu->btnRoots[slot];
        if (!root->activeSelf()) return "-";
        std::string names;
        for (const auto& child : root->children())
            if (!child->IsDestroyed()) names += child->name();
        return names;
    };

    // The second member is the parent group. Null marks the top menu and hides the back button;
    // the gather group points to top, which is where ClickBack leads.
    auto top = std::make_shared<CellActionGroup>(CellActionGroup{{ECellAction::Trap, ECellAction::Gather, ECellAction::Attack}, nullptr});
    auto gather = std::make_shared<CellActionGroup>(
        CellActionGroup{{ECellAction::GatherSoldier, ECellAction::GatherSkill}, top});
    menu->Init({1, 1}, top);
    EXPECT_EQ(shown(0) + "," + shown(1) + "," + shown(2), "Trap,Gather,Attack");
    EXPECT_FALSE(menu->backBtnRoot->activeSelf());
    menu->Init({1, 1}, gather);
    EXPECT_EQ(shown(0) + "," + shown(1) + "," + shown(2), "GatherSoldier,GatherSkill,-");
    EXPECT_TRUE(menu->backBtnRoot->activeSelf());
    menu->ClickBack();
    // Pointers are compared: going back restores the same group object, not a copy of it.
    EXPECT_EQ(menu->curActions, top);
    EXPECT_EQ(shown(0) + "," + shown(1) + "," + shown(2), "Trap,Gather,Attack");
    EXPECT_FALSE(menu->backBtnRoot->activeSelf());
}

TEST_F(BattleConfigWidgets, ASiegeTeamRowNamesTheLeadersHeldAsideInItsTable) {
    // The army rows come from the siege screen's own template, kept inactive.
    Engine::GameObject* holder = Make("Holder", ui().canvasRoot);
    holder->SetActive(false);
    Engine::GameObject* siege = driver.engine().Instantiate("Prefab/UI/SiegeArmyPanel", holder);
    Engine::GameObject* armyTemplate = GameHelper::FindEx(siege, "ArmyTemplate");
    ASSERT_NE(armyTemplate, nullptr);

    Engine::GameObject* obj = Make("Team", ui().canvasRoot);
    auto* item = obj->AddComponent<SiegeArmyTeamItem>();
    item->listRoot = Make("List", obj);
    item->itemTemplate = armyTemplate;
    auto leader = Base::Utils::GetAdventurer(*Profession(kHero), 1, 1, true);
    // The guid links three places: the table's key, the unit itself and the army's leaderUID. The
    // name is one that only this unit carries, so a row showing it must have found the leader in
    // that table.
    leader->guid = "leader-aside";
    leader->Name = "旗手";
    // The table has to be in place before DrawToDo, because the rows take their leader names from
    // it while being drawn.
    item->InitRoleData({{leader->guid, leader}});
    auto led = std::make_shared<Base::SiegeArmy>();
    led->leaderUID = leader->guid;
    led->soldierID = kFighter;
    auto config = std::make_shared<Base::SiegeArmyConfig>();
    // The second army is left at its defaults, without a leader. It must still get a row, and that
    // row must not repeat the first one's name.
    config->siegeArmies = {led, std::make_shared<Base::SiegeArmy>()};
    item->DrawToDo(config);
    const auto rows = item->teamArmyList->GetShowItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->leaderName->text(), "旗手");
    EXPECT_EQ(rows[0]->professionName->text().rfind(Profession(kFighter)->Name, 0), 0u);
    EXPECT_EQ(rows[0]->configItem, nullptr);
    EXPECT_NE(rows[1]->leaderName->text(), "旗手");
}

}  // namespace
}  // namespace Varnok::Testing
