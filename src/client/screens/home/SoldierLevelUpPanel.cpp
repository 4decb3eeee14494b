/*
 * Shows a soldier's fixed attack, armour and health with their growth, the card at its break count
 * and the promotion price, then carries the promotion out. The price comes from the same method
 * for display and for payment, so the two agree while the unit is unchanged. ClickBreak checks
 * first, pays, promotes the live unit, copies it back into the player's records and saves.
 */
#include "client/screens/home/SoldierLevelUpPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/ResBars.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

std::string GrowText(const char* format, int32_t value, float grow) {
    return Common::StrFormat(format, value, Common::ToText(grow));
}

}  // namespace

std::vector<Config::ItemKVP> SoldierLevelUpPanel::GetSoldierBreakCost(const Base::Adventurer& unit) {
    const auto* row = Config::RoleLevelUpConfigManager::Instance().GetConfig(kBreakTrainRow);
    const auto* step = row ? row->GetCurLevelConfig(unit.soldierBreakCount) : nullptr;
    // No row, or no step at this break count, gives an empty cost, which ClickBreak reads as no
    // promotion left.
    if (!step) return {};
    // Without a profession config the counts stay as configured; with a rate of 3, a count of 20
    // becomes 60.
    const int32_t rate = unit.professionConfig ? unit.professionConfig->GetResourceMultiRate() : 1;
    std::vector<Config::ItemKVP> cost;
    for (const auto& item : step->costItemLst) cost.push_back({item.itemId, item.count * rate});
    return cost;
}

void SoldierLevelUpPanel::OnOpen() {
    adventurer = args.adventurer;
    const auto& unit = adventurer;
    // Without a unit the widgets keep what they had.
    if (!unit) return;
    using Base::AbilityType;
    attackText->SetText(GrowText("攻击:{0}(<color=green>+{1}</color>)", unit->FixedAttack(),
                                 unit->GetGrowConfigAbility(AbilityType::Strength)));
    shieldText->SetText(GrowText("护甲:{0}(<color=green>+{1}</color>)", unit->FixedArmor(),
                                 unit->GetGrowConfigAbility(AbilityType::Armor)));
    hpText->SetText(GrowText("血量:{0}(<color=green>+{1}</color>)", unit->GetFixedMaxHP(),
                             unit->GetGrowConfigAbility(AbilityType::Physique)));
    // The break count is also the index of the next card: at 1 with three cards the second is
    // shown, at 3 the slot is hidden. A negative count reads as 0.
    const auto position = static_cast<std::size_t>(std::max(0, unit->soldierBreakCount));
    const bool grants = position < unit->AcquiredCards.size();
    talentModify->gameObject()->SetActive(grants);
    if (grants) {
        auto entry = std::make_shared<Base::EquipData>(unit->AcquiredCards[position], 1, -1);
        talentModify->data = entry;
        talentModify->DrawToDo(entry);
    }
    costRoot->RefreshItemLst(GetSoldierBreakCost(*unit));
}

void SoldierLevelUpPanel::ClickBreak() {
    auto* player = Player();
    const auto unit = adventurer;
    if (!player || !unit) return;
    // The promotion lives in the barracks record; a unit no record holds would lose it at the
    // next load, so it is refused before anything is paid.
    if (!player->GetCityRole(unit->guid)) {
        GameHelper::ShowHint("该角色不在兵营中!");
        return;
    }
    const auto cost = GetSoldierBreakCost(*unit);
    // An empty price means refusal here, not a free promotion.
    if (cost.empty()) {
        GameHelper::ShowHint("已无法晋升!");
        return;
    }
    // The last refusal; past it the price is paid and no path returns early.
    if (!player->CostScoreItem(cost)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    // The unit must change before the two updates, which are handed its new state, and saving
    // comes last so that the promotion and the payment are stored together.
    unit->BreakLevel();
    player->UpdateCityRoleData(*unit);
    player->UpdateRoleDataIfEmbattled(*unit);
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

namespace {
// The new game's first barracks soldier.
PanelArgs PreviewArgs() {
    const auto* player = Player();
    // Without barracks soldiers the panel still gets an argument of the right type, a null
    // adventurer, which OnOpen accepts.
    if (!player || player->cityRoleLst.empty()) return PanelArgs{std::shared_ptr<Base::Adventurer>()};
    return PanelArgs{Base::Utils::GetAdventurerFromData(*player->cityRoleLst.front())};
}
}  // namespace

VARNOK_SCREEN(SoldierLevelUpPanel) {
    screen.Arg("adventurer", &SoldierLevelUpPanel::Args::adventurer).Required()
        .Field("attackText", &SoldierLevelUpPanel::attackText).Required()
        .Field("shieldText", &SoldierLevelUpPanel::shieldText).Required()
        .Field("hpText", &SoldierLevelUpPanel::hpText).Required()
        .Field("talentModify", &SoldierLevelUpPanel::talentModify).Required()
        .Field("costRoot", &SoldierLevelUpPanel::costRoot).Required()
        .Bind("ClickBreak", &SoldierLevelUpPanel::ClickBreak)
        .Bind("ClickClose", &SoldierLevelUpPanel::ClickClose)
        .Preview(PreviewArgs);
}

}  // namespace Varnok::Client
