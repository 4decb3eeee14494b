/*
 * Draws the hospital screen and decides what its beds show. The state lives in the shared player
 * record, and a missing player is tested for before that record is read. OnOpen wires the two
 * countdowns and hands over to the base panel; when either runs out while the screen is open,
 * Refresh reads the record again for the next times. CheckHealing is the switch for the rest: it
 * picks the list a bed is drawn from, whether the speed-up button shows and whether SpeedUpHeal
 * may charge.
 */
#include "client/screens/home/HospitalPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/home/HealBedItem.h"
#include "client/Widgets.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// The hospital's two kinds of bed, each opened by a technology.
constexpr int32_t kGemBedTechnology = 16;
constexpr int32_t kNormalBedTechnology = 17;
// More than any role can hold: the player state caps it at the role's maximum.
constexpr int32_t kFullStamina = 999;

// A borrowed pointer to the loaded player, null while there is none. Fetch it again after a wait
// such as a video instead of keeping it.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

}  // namespace

// A hospital role is looked up by its position in hospitalRoleLst, a barracks role by guid. An
// empty bed, a missing player or an index outside the list gives null: with 3 entries, 0 to 2 are
// read and 3 gives null.
Base::RoleDataPtr HospitalSelectData::GetRole() const {
    const auto* player = Player();
    if (isEmpty || !player) return nullptr;
    if (isHospitalRole) {
        const auto& beds = player->hospitalRoleLst;
        return hospitalIndex >= 0 && static_cast<std::size_t>(hospitalIndex) < beds.size() ? beds[hospitalIndex] : nullptr;
    }
    return player->GetCityRole(guid);
}

// For a hospital role the guid field is ignored and the id comes from the record itself, so it is
// empty when the index matches no role.
std::string HospitalSelectData::GetGuid() const {
    if (isEmpty) return {};
    if (!isHospitalRole) return guid;
    const auto role = GetRole();
    return role ? role->guid : std::string();
}

// While healing runs, the bed shows the role at its own index in hospitalHealRoleLst and the
// selection is ignored. With no healing under way the selection is drawn instead. An index past
// the healing list leaves the bed empty.
void HealBedItem::InitBed(const HospitalSelectData& selectData, int32_t index, bool isUnlocked) {
    stateSelect->SetSelectIdx(isUnlocked ? 1 : 0);
    Base::RoleDataPtr role;
    if (HospitalPanel::CheckHealing()) {
        role = selectData.GetRole();
    } else if (const auto* player = Player();
               player && index >= 0 && static_cast<std::size_t>(index) < player->hospitalHealRoleLst.size()) {
        role = player->hospitalHealRoleLst[index];
    }
    unitInfo->gameObject()->SetActive(role != nullptr);
    if (role) unitInfo->DrawToDo(SimpleUnitInfoData(role));
}

void HospitalPanel::OnOpen() {
    // A countdown can end after the screen has closed, hence the IsOpen test. Callbacks and prefix
    // are set before the base OnOpen, so they are in place if opening already draws.
    leftTimeCounter->CounterDownEndEvent = [this] { if (IsOpen()) Refresh(); };
    healCounter->CounterDownEndEvent = [this] { if (IsOpen()) Refresh(); };
    healCounter->SetPrefix("未进行任务与未进入关卡的角色\r\n回复1体力还需:");
    HQBuildingPanel::OnOpen();
}

void HospitalPanel::Refresh() {
    RefreshBuildingInfo();
    const auto* player = Player();
    if (!player) return;
    // Each lookup passes null on: no building means no config row, and no row means no production,
    // which hides the countdown. Inside the block below, row is therefore known to be set.
    const auto building = player->GetBuildingByType(BuildingType());
    const auto* row = building ? building->GetConfig() : nullptr;
    const auto production = row ? player->GetProduction(*row) : nullptr;
    leftTimeCounter->gameObject()->SetActive(production != nullptr);
    if (production) {
        const auto* item = Config::ItemConfigManager::GetConfig(row->production.ItemId);
        leftTimeCounter->SetPrefix(Common::StrFormat("生产{0}x{1}还需 ", item ? item->Name : std::string(), production->GetSpeed()));
        leftTimeCounter->RunTo(production->GetNextUpdateTime());
    }
    // This counter follows the stamina recovery of resting roles. The beds have their own end
    // time, NextHospitalTime, which CheckHealing reads.
    healCounter->RunTo(player->counterDownData->NextStaminaRecoveryTime);
    if (speedUpBtnObj) speedUpBtnObj->SetActive(!CheckHealing());
}

// The qualified call runs the base version directly; a plain Refresh() would come back to the
// override above and recurse without end.
void HospitalPanel::RefreshBuildingInfo() { HQBuildingPanel::Refresh(); }

// The name is joined on outside StrFormat, so braces in it are not taken for placeholders. A role
// with 3 of 10 stamina reads (体力:3/10).
std::string HospitalPanel::HealQuestion(const Base::Adventurer& unit) {
    return "看广告" + unit.Name +
           Common::StrFormat("(体力:{0}/{1})", unit.curStamina, Base::Utils::GetMaxStamina(unit.soldierBreakCount)) +
           "回复全部体力？\n";
}

// Static and keyed by guid, so it needs no open panel: the stamina is granted and saved before the
// screen is looked for.
void HospitalPanel::GrantFullStamina(const std::string& guid) {
    auto* player = Player();
    // The role may have been disbanded or lost while the video played.
    if (!player || !player->GetCityRole(guid)) return;
    player->RoleStaminaChange(guid, kFullStamina);
    ClientCore::Instance().SavePlayerData();
    auto& ui = UIManager::Instance();
    if (!ui.IsPanelOpening(UIPanelType::HospitalPanel)) return;
    if (auto* panel = ui.GetCachedPanel<HospitalPanel>(UIPanelType::HospitalPanel)) panel->Refresh();
}

void HospitalPanel::ClickHealMember() {
    const auto* player = Player();
    if (!player) return;
    ChooseRolePanel::Args pick;
    pick.roles = player->GetNeedHealCityAdventurers();
    pick.onClick = [](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        if (!unit) return;
        // The callbacks carry a copy of the guid, not the unit or the panel, since either may be
        // gone when the video ends.
        const std::string guid = unit->guid;
        GameHelper::ShowConfirmMessageBox(HealQuestion(*unit), [guid] {
            ClientCore::Instance().WatchAds([guid] { GrantFullStamina(guid); }, -1);
        });
    };
    UIManager::Instance().Open<ChooseRolePanel>(std::move(pick));
}

void HospitalPanel::SpeedUpHeal() {
    if (!Base::TimeManager::Instance().syncServerTimer) {
        GameHelper::ShowHint("未同步时间，无法使用该功能!");
        return;
    }
    auto* player = Player();
    // Nothing heals: there is nothing to speed up, and nothing is paid.
    if (!player || CheckHealing()) return;
    // Payment comes after the clock and healing checks and before the timer is touched, so a
    // refused cost leaves the healing as it was.
    if (!GameHelper::CostScoreItem(Base::GameConsts::HospitalHealGem)) return;
    player->counterDownData->SetHospitalTime(GameHelper::GetCurrentTimeTick());
    Refresh();
    GameHelper::ShowHint("治疗已完成");
    ClientCore::Instance().SavePlayerData();
}

std::vector<Config::ItemKVP> HospitalPanel::GetCostKVP(int32_t rewardPoolId) {
    const auto* pool = Config::GetConfig<Config::RewardPoolConfig>(rewardPoolId);
    return pool ? pool->GetItemKvpLst() : std::vector<Config::ItemKVP>{};
}

// The list has one entry in every case; without a player its count is 0.
std::vector<Base::ItemDataPtr> HospitalPanel::GetHospitalItemLst() {
    const auto* player = Player();
    const int32_t count = player ? player->scoreWarehouse->GetItemCount(Base::SpecialItem::HealPoint) : 0;
    return {std::make_shared<Base::ItemData>(Base::SpecialItem::HealPoint, count)};
}

std::vector<std::shared_ptr<Base::Adventurer>> HospitalPanel::GetUnitDataLst(const std::vector<Base::RoleDataPtr>& records) {
    return Base::Utils::RoleDataLstToAdventurerLst(records);
}

bool HospitalPanel::IsGemUnlock() {
    const auto* player = Player();
    return player && player->shipData->GetTechnologyCurLevel(kGemBedTechnology) > 0;
}

bool HospitalPanel::IsNormalUnlock() {
    const auto* player = Player();
    return player && player->shipData->GetTechnologyCurLevel(kNormalBedTechnology) > 0;
}

// Mind the sense of the result: true means that no healing is under way, false that the hospital
// timer still runs. A missing player also gives true, which stops SpeedUpHeal and hides its
// button.
bool HospitalPanel::CheckHealing() {
    const auto* player = Player();
    return !player || Base::Utils::IsTimerExpired(player->counterDownData->NextHospitalTime);
}

// speedUpBtnObj is the one field added here without Required, which is why Refresh tests it before
// use.
VARNOK_SCREEN(HospitalPanel) {
    HQBuildingPanel::Describe(screen)
        .Field("leftTimeCounter", &HospitalPanel::leftTimeCounter).Required()
        .Field("healCounter", &HospitalPanel::healCounter).Required()
        .Field("speedUpBtnObj", &HospitalPanel::speedUpBtnObj)
        .Bind("ClickHealMember", &HospitalPanel::ClickHealMember)
        .Bind("SpeedUpHeal", &HospitalPanel::SpeedUpHeal)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
