/*
 * Runs an expedition from landing to return. Starting an area or the next stage goes through a
 * rollback wrapper into StartStage, which builds the world and resets the ship for it. GameEnd
 * closes the run: it pays out the carried items, drops the world through Retreat, then lets
 * CleanUpStage send soldiers home and empty the run's state. The steps share the player and the
 * current world, so what the payout needs is read before either is cleared.
 */
#include "world/Expedition.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StageConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Base::Expedition {

namespace {

constexpr int32_t DoubledItem = 27;   // doubled by a doubled win
constexpr int32_t NeverCarried = 30;  // left behind whatever the end

// Throws on an unknown area, which RolledBackOnFailure turns into an error text when a stage is
// being started.
const Config::AreaConfig& Area(int32_t areaId) {
    const auto* row = Config::GetConfig<Config::AreaConfig>(areaId);
    if (!row) throw std::invalid_argument("area " + std::to_string(areaId) + " has no AreaConfig row");
    return *row;
}

void ChangeShipState(PlayerData& player, EShipState state) {
    player.shipData->shipState = state;
    MsgManager::Instance().DispatchMsg(EEvent::ShipStateChange);
}

}  // namespace

// Reads player.areaId for both the world and the search limit, so the area must be set before the
// call. Roster, cards and warehouse are left alone, which lets the next stage carry on with them.
void StartStage(PlayerData& player, int32_t stageId) {
    // The ship's current world now, with its full engine points.
    Utils::StartStageWorld(-1, stageId, player.areaId);
    player.shipData->InitShipData();
    player.searchData->SetMax(Area(player.areaId));
    player.shipData->missionHelpCount = ConstUtils::GetConstMissionHelpCount();
    StartLandMission(player);
    MsgManager::Instance().DispatchMsg(EEvent::StartStage);
}

namespace {

// Runs a step that builds a new stage for the current player. When it throws, the player is put
// back as it stood before the step and the ship keeps the world it had: a stage that cannot be
// built leaves no half-made run behind. Returns the error (empty on success).
std::string RolledBackOnFailure(const std::function<void(PlayerData&)>& step) {
    auto before = CurrentPlayerSlot();
    if (!before) return "no player data";
    // The snapshot is taken before the step touches anything, as the step works directly on the
    // live player.
    const std::string snapshot = SaveStore::SaveText(*before);
    auto previousWorld = WorldPlayerServices().CurWorld();
    try {
        step(*before);
        return "";
    } catch (const std::exception& e) {
        DebugInfo::Log(std::string("关卡数据错误！") + e.what());
        WorldPlayerServices().SetCurWorld(previousWorld);
        // Loading replaces the current player, so a PlayerData reference taken before a failed
        // start no longer denotes the current one. The old world is set on both sides of the load,
        // so it is the current one whatever the load does to it.
        auto restored = SaveStore::FromSaveText(snapshot);  // made current
        (void)restored;
        WorldPlayerServices().SetCurWorld(previousWorld);
        return e.what();
    }
}

}  // namespace

std::string StartArea(int32_t areaId, int32_t heroIdx, const std::vector<std::string>& soldierGuids) {
    return RolledBackOnFailure([&](PlayerData& player) {
        // The area is checked before the first change; later failures, such as an unknown
        // profession or guid, rely on the rollback.
        const auto& area = Area(areaId);
        if (area.stageLst.empty()) throw std::invalid_argument("area " + std::to_string(areaId) + " lists no stage");
        player.areaId = areaId;
        player.areaCareer = std::make_shared<AreaCareer>();
        player.alertLevel = 0;
        player.embattleConfigs.clear();
        player.shipMembers.clear();
        if (area.allowHero) {
            const auto* heroes = player.GetMissionHeroLst(static_cast<EMissionHeroType>(area.heroType));
            // A negative index picks the first hero, and one past the end lets no hero join: with
            // 3 heroes, -1 gives hero 0 and 3 gives none.
            std::size_t idx = heroIdx < 0 ? 0 : static_cast<std::size_t>(heroIdx);
            if (heroes && idx < heroes->size())
                player.HeroJoin(Utils::GetAdventurerFromData(SerializableRoleData(*(*heroes)[idx])));
        }
        for (int32_t professionId : area.initUnitLst) {
            const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
            if (!row) throw std::invalid_argument("profession " + std::to_string(professionId) + " has no row");
            player.MemberJoin(Utils::GetAdventurer(*row, 1, 1, true), false);
        }
        for (const auto& guid : soldierGuids) {
            auto role = player.GetCityRole(guid);
            if (!role) throw std::invalid_argument("no city role " + guid);
            auto unit = Utils::GetAdventurerFromData(*role);
            player.SetRoleEnterMission(*unit);
            unit->HPRate = 100;
            player.MemberJoin(unit, false);
        }
        player.strategyCardLst.clear();
        player.spStrategyCardLst.clear();
        player.strategyCardLst.insert(player.strategyCardLst.end(), area.initStrategy.begin(), area.initStrategy.end());
        player.InitHQActor(false);
        player.canRetryCount = player.MaxRetryCount;
        StartStage(player, area.stageLst.front());
        player.ResetCampBuilding();
        player.ResetShipBuilding();
        player.AddItems(area.initRes);
        player.UpdateShipBuildingData(false);
        // The landing state is announced last, once the stage, the buildings and the starting
        // resources are in place.
        ChangeShipState(player, EShipState::LandMission);
    });
}

std::string StartNextStage(int32_t stageId) {
    return RolledBackOnFailure([stageId](PlayerData& player) { StartStage(player, stageId); });
}

// The stage after the current one in the area's list, or -1 without a world or area row, for a
// stage not listed, and for the last. With stages 11, 12, 13, being on 11 gives 12 and on 13 gives
// -1.
int32_t GetNextStageId(const PlayerData& player) {
    auto world = WorldPlayerServices().CurWorld();
    const auto* area = Config::GetConfig<Config::AreaConfig>(player.areaId);
    if (!world || !area) return -1;
    auto it = std::find(area->stageLst.begin(), area->stageLst.end(), world->configId);
    if (it == area->stageLst.end() || it + 1 == area->stageLst.end()) return -1;
    return *(it + 1);
}

// The world is cleared between the two events, so the second is sent when there is no current
// world. Anything needed from the stage has to be read beforehand.
void Retreat(PlayerData& player) {
    ChangeShipState(player, EShipState::Fly);
    WorldPlayerServices().SetCurWorld(nullptr);
    MsgManager::Instance().DispatchMsg(EEvent::CurStageWorldChange);
}

// The callback runs at once when there is no stage row or closing story, otherwise it is handed to
// the story. The result tells whether the global data was marked, which happens only in the world
// with config id -1.
bool WinLastStage(std::function<void()> end) {
    const auto world = WorldPlayerServices().CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    bool marked = false;
    if (world && world->configId == -1) {
        if (!MainGame::globalData) MainGame::globalData = std::make_shared<GlobalSaveData>();
        MainGame::globalData->jumpGuide = true;
        marked = true;
    }
    if (!stage || stage->completeStoryId == 0) {
        if (end) end();
    } else {
        Utils::TriggerStory(stage->completeStoryId, std::move(end));
    }
    return marked;
}

// Defeat and surrender count as lost; the other ends keep full counts.
void GameEnd(PlayerData& player, EGameOverType type) {
    const bool lost = type == EGameOverType::Defeat || type == EGameOverType::Surrender;
    auto carried = std::make_shared<CommonReward>();
    for (const auto& [id, stack] : player.warehouse->CarriedItems) {
        const auto* row = Config::ItemConfigManager::GetConfig(stack->ID());
        if (!row || (row->Type != ItemType::Score && row->Type != ItemType::CityItem)) continue;
        int32_t count = stack->count;
        // Whole division, so a lost run turns 8 into 2, and 2 into 0, which the check below leaves
        // out.
        if (lost) count /= 3;
        else if (type == EGameOverType::WinDouble && stack->ID() == DoubledItem) count *= 2;
        if (count >= 1 && stack->ID() != NeverCarried) carried->AddItem(stack->ID(), count);
    }
    player.AddGlobalReward(carried);
    if (lost) player.searchData->curValue = 0;
    int32_t exp = 0;
    // The stage's experience is fetched now because Retreat drops the world.
    if (auto world = WorldPlayerServices().CurWorld())
        if (const auto* stage = world->GetStageConfig()) exp = stage->exp;
    Retreat(player);
    CleanUpStage(player, type, exp);
    if (type == EGameOverType::Win || type == EGameOverType::WinDouble) {
        // An area is listed and announced as completed on its first win only, while its building
        // task is reported on every win.
        if (std::find(player.completedAreaLst.begin(), player.completedAreaLst.end(), player.areaId) ==
            player.completedAreaLst.end()) {
            player.completedAreaLst.push_back(player.areaId);
            MsgManager::Instance().DispatchMsg(EEvent::AreaCompleted);
        }
        player.CompleteAreaBuildingTask(player.areaId);
    }
}

// Expects the run's units still in shipMembers and embattleConfigs: it collects the returning ones
// first and clears those lists last.
void CleanUpStage(PlayerData& player, EGameOverType type, int32_t exp) {
    std::vector<RoleDataPtr> returning;
    for (const auto& unit : player.shipMembers) {
        if (!unit->IsHire || Utils::IsToolman(*unit)) continue;
        player.GameEndResetRole(*unit);
        returning.push_back(std::make_shared<SerializableRoleData>(*unit));
    }
    // Units standing in the formation are gathered as well; unlike ship members, they must also be
    // city soldiers.
    for (const auto& slot : player.embattleConfigs) {
        if (!slot || !slot->role || !slot->role->isHire) continue;
        auto unit = Utils::GetAdventurerFromData(*slot->role);
        if (!slot->role->isCitySoldier || Utils::IsToolman(*unit)) continue;
        player.GameEndResetRole(*unit);
        returning.push_back(std::make_shared<SerializableRoleData>(*unit));
    }
    // True for a guid among the returning units, whatever the outcome of the run.
    auto won = [&](const std::string& guid) {
        return std::any_of(returning.begin(), returning.end(), [&](const RoleDataPtr& r) { return r->guid == guid; });
    };
    if (player.areaId > 0) {
        // With 30 experience a win gives 30, a doubled win 60 and any other end 0.
        int32_t gain = type == EGameOverType::Win ? exp : type == EGameOverType::WinDouble ? 2 * exp : 0;
        for (const auto& record : returning) {
            auto city = player.GetCityRole(record->guid);
            if (!city) continue;
            if (gain > 0) {
                // The experience goes onto the city's own record; the run's copy of a soldier
                // already known there is not written back.
                auto unit = Utils::GetAdventurerFromData(*city);
                unit->AddExp(gain);
                player.UpdateCityRoleData(*unit);
            }
        }
        // Soldiers new to the city are added after the experience step, so they gain none from
        // this run.
        for (const auto& record : returning)
            if (record->isCitySoldier && !player.GetCityRole(record->guid)) player.cityRoleLst.push_back(record);
    }
    for (const auto& role : player.cityRoleLst) {
        // The flag is cleared as it is handled, so a soldier pays stamina and gets a career entry
        // once per mission.
        if (!role->enterMission) continue;
        role->enterMission = false;
        role->ChangeStamina(-1);
        if (!role->career) role->career = std::make_shared<RoleCareer>();
        auto& career = *role->career;
        switch (type) {
            case EGameOverType::Retreat:
            case EGameOverType::Win:
            // On these ends a soldier who came back counts a win, and one who did not counts a
            // retreat.
            case EGameOverType::WinDouble: (won(role->guid) ? career.winTime : career.retreatTime) += 1; break;
            case EGameOverType::Retreat_AD:
            case EGameOverType::Surrender: career.retreatTime += 1; break;
            case EGameOverType::Defeat: career.loseTime += 1; break;
        }
        career.battleTime += 1;
    }
    player.shipMembers.clear();
    player.warehouse->Clear();
    player.embattleConfigs.clear();
    player.strategyCardLst.clear();
    player.spStrategyCardLst.clear();
    player.heroEquipList.clear();
    // Three blank pieces keep the list at three non-null entries for the next run.
    for (int i = 0; i < 3; ++i) player.heroEquipList.push_back(std::make_shared<EquipData>());
    player.modifyList.clear();
    player.skillLst.clear();
}

}  // namespace Varnok::Base::Expedition
