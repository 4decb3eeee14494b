/*
 * Shows how a battle ended and lets the player pick a reward. BattleResultRoot::Init sets the
 * result text and the lists of fallen and retreated units, then hands over to RefreshReward when
 * the battle was about a building. RefreshReward takes the choices from that building through the
 * battle manager's settings and draws each as a RewardChooseItem, which holds a nested list of the
 * choice's single rewards. A click on such an entry opens its details or counts as a click on the
 * whole choice, which ends in the caller's callback. Lists are created on demand, so filling may
 * come before Awake.
 */
#include "client/screens/battle/BattleResultItems.h"

#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/battle/BattleInfoPanels.h"
#include "client/screens/common/CommonRewardItem.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/CellBuilding.h"

namespace Varnok::Client {

// ---------------- one reward choice ----------------

std::string RewardChooseItem::GetRewardText(const Base::CommonReward& reward) {
    // Only equipment adds to the text, each name in its own brackets, so two pieces A and B give
    // 【A】【B】. A choice without equipment gives an empty text, which makes DrawToDo hide the label.
    std::string text;
    for (const auto& single : reward.GetSingleRewards())
        if (single && single->type == Base::ECommonRewardType::Equip && single->equipData)
            text += "【" + single->equipData->GetNameStr() + "】";
    return text;
}

void RewardChooseItem::Awake() {
    if (rewardLstRoot && !rewardLst) rewardLst = UIList<SingleRewardPtr, CommonRewardItem>::Create(rewardLstRoot, false);
}

void RewardChooseItem::DrawToDo(const CommonRewardPtr& reward) {
    // A row can be drawn before its Awake has run. Awake creates the list only while there is
    // none, so calling it from here and again later does no harm.
    if (!rewardLst) Awake();
    // A null reward still goes through Init, with an empty vector, so the row is not left showing
    // the entries of an earlier reward.
    if (rewardLst)
        rewardLst->Init(reward ? reward->GetSingleRewards() : std::vector<SingleRewardPtr>{}, nullptr,
                        [this](const SingleRewardPtr& single, CommonRewardItem* item) { HandleOnClickReward(single, item); });
    const std::string text = reward ? GetRewardText(*reward) : std::string();
    if (rewardText) {
        rewardText->SetText(text);
        rewardText->gameObject()->SetActive(!text.empty());
    }
}

void RewardChooseItem::HandleOnClickReward(const SingleRewardPtr& single, CommonRewardItem* /*item*/) {
    if (!single) return;
    // The type and its data must both fit: a Member entry without roleData falls through to the
    // last branch and chooses, as other reward types do.
    if (single->type == Base::ECommonRewardType::Member && single->roleData) {
        // The entry holds only stored role data, so an adventurer is built from it for the panel
        // to show.
        UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, Base::Utils::GetAdventurerFromData(*single->roleData));
    } else if (single->type == Base::ECommonRewardType::Equip && single->equipData) {
        UIManager::Instance().OpenTopPanel(UIPanelType::EquipInfoPanel, single->equipData, int32_t{0});
    } else {
        // An entry with nothing of its own to show covers most of its choice: a click on it
        // chooses, as a click beside it does.
        ClickItem();
    }
}

// ---------------- the result ----------------

std::string BattleResultRoot::GetResultText(int32_t winTeam) {
    if (winTeam == static_cast<int32_t>(Base::EBattleTeamType::Defender)) return "防御方获胜";
    if (winTeam == static_cast<int32_t>(Base::EBattleTeamType::Attacker)) return "攻击方获胜";
    // Another value yields an empty text, which Init still sets, so an earlier result does not
    // stay on screen.
    return {};
}

void BattleResultRoot::Awake() { Lists(); }

// Creates whichever lists are still missing and leaves the others alone. Awake, Init and
// RefreshReward all call it, so none of them depends on another having run first.
void BattleResultRoot::Lists() {
    using ActorItemList = UIList<std::shared_ptr<Base::BattleActor>, BaseBattleActorItem>;
    if (deathLstRoot && !deathActorLst) deathActorLst = ActorItemList::Create(deathLstRoot, false);
    if (retreatLstRoot && !retreatActorLst) retreatActorLst = ActorItemList::Create(retreatLstRoot, false);
    if (chooseLstRoot && !chooseRewardLst) chooseRewardLst = UIList<CommonRewardPtr, RewardChooseItem>::Create(chooseLstRoot, false);
}

void BattleResultRoot::Init(int32_t winTeam, const ActorList& playerDeathActors, const ActorList& retreatActors,
                            ChooseReward onChooseReward) {
    Lists();
    if (resultText) resultText->SetText(GetResultText(winTeam));
    // Index 0 stands for an attacker win; every other value, not only the defender's, selects 1.
    if (winSelect) winSelect->SetSelectIdx(winTeam == static_cast<int32_t>(Base::EBattleTeamType::Attacker) ? 0 : 1);
    if (deathActorLst) deathActorLst->Init(playerDeathActors);
    // The whole section, not just its list, disappears when there is nobody to show; the retreat
    // section below works the same way.
    if (deathRoot) deathRoot->SetActive(!playerDeathActors.empty());
    if (retreatActorLst) retreatActorLst->Init(retreatActors);
    if (retreatRoot) retreatRoot->SetActive(!retreatActors.empty());
    const auto& settings = Base::BattleFieldManager::Instance().settings;
    // Without a building there is nothing to choose from, so the choice section is hidden here.
    // RefreshReward otherwise decides that itself. The callback can be moved because nothing after
    // this branch uses it.
    if (settings && settings->building) {
        RefreshReward(std::move(onChooseReward));
    } else if (chooseRoot) {
        chooseRoot->SetActive(false);
    }
}

void BattleResultRoot::RefreshReward(ChooseReward onChooseReward) {
    Lists();
    const auto& settings = Base::BattleFieldManager::Instance().settings;
    // The cast gives null for a building that is not a CellBuilding; the choices then stay empty
    // and the section is hidden.
    auto building = settings ? std::dynamic_pointer_cast<Base::CellBuilding>(settings->building) : nullptr;
    std::vector<CommonRewardPtr> choices;
    // Null entries are dropped before the list is filled, so three entries with one null give two
    // rows, and a list of nothing but nulls counts as empty below.
    if (building)
        for (const auto& reward : building->chooseRewardLst)
            if (reward) choices.push_back(reward);
    // The callback is captured by copy because clicks come long after this call has returned. It
    // may be empty, in which case a click does nothing.
    if (chooseRewardLst)
        chooseRewardLst->Init(choices, nullptr, [onChooseReward](const CommonRewardPtr& reward, RewardChooseItem* item) {
            if (onChooseReward) onChooseReward(reward, item);
        });
    if (chooseRoot) chooseRoot->SetActive(!choices.empty());
}

// Only the roots are registered as fields; the lists themselves are built on them at run time by
// Awake and Lists.
VARNOK_CLASSES(BattleResultItems) {
    using Engine::Registry;
    Registry::Register<RewardChooseItem>("RewardChooseItem", "BaseUIItem")
        .Field("rewardLstRoot", &RewardChooseItem::rewardLstRoot).Required()
        .Field("rewardText", &RewardChooseItem::rewardText).Required();
    Registry::Register<BattleResultRoot>("BattleResultRoot")
        .Field("resultText", &BattleResultRoot::resultText).Required()
        .Field("deathRoot", &BattleResultRoot::deathRoot).Required()
        .Field("chooseRoot", &BattleResultRoot::chooseRoot).Required()
        .Field("retreatRoot", &BattleResultRoot::retreatRoot).Required()
        .Field("winSelect", &BattleResultRoot::winSelect).Required()
        .Field("deathLstRoot", &BattleResultRoot::deathLstRoot).Required()
        .Field("retreatLstRoot", &BattleResultRoot::retreatLstRoot).Required()
        .Field("chooseLstRoot", &BattleResultRoot::chooseLstRoot).Required();
}

}  // namespace Varnok::Client
