/*
 * Connects player, stage and battle code through the current player slot, which is looked up again
 * on each use, so a change of player needs no new registration. Calls about the stage go through
 * WorldPlayerServices().CurWorld(), which hands out one live StageWorld that the callers share and
 * change in place. Those changes reach the ship's saved text only through StoreCurWorld. Without a
 * player or a stage, the calls that need one do nothing or return a neutral value.
 * RegisterWorldServices must run before the free StoreCurWorld has any effect.
 */
#include "world/WorldServices.h"

#include <algorithm>

#include "config/StageConfig.h"
#include "platform/base/Json.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/EquipData.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/Tavern.h"
#include "world/WorldManager.h"
#include "world/WorldUtils.h"

namespace Varnok::Base {

namespace {

// A borrowed pointer, null without a player; the slot owns the object, so use it within the call
// and don't store it.
PlayerData* Player() { return CurrentPlayerSlot().get(); }

// Held as the concrete type because StoreCurWorld() is not part of IWorldPlayerServices. It stays
// null until RegisterWorldServices runs.
std::shared_ptr<PlayerForWorld>& Registered() {
    static std::shared_ptr<PlayerForWorld> services;
    return services;
}

// A ship at home is stored as empty text, and "null" is how JSON writes an absent object; neither
// may be parsed into a stage.
bool IsStoredWorld(const std::string& text) { return !text.empty() && text != "null"; }

}  // namespace

bool PlayerForWorld::HasPlayerData() const { return Player() != nullptr; }

int32_t PlayerForWorld::AlertLevel() const { return Player() ? Player()->alertLevel : 0; }

void PlayerForWorld::SetAlertLevel(int32_t level) {
    if (auto* p = Player()) p->alertLevel = level;
}

int32_t PlayerForWorld::AreaId() const { return Player() ? Player()->areaId : 0; }

// Parses the saved text once per player data and then returns the same object, so changes made by
// one caller are seen by the next. The cache fields are mutable because this first read happens
// inside a const getter.
std::shared_ptr<StageWorld> PlayerForWorld::CurWorld() const {
    auto player = CurrentPlayerSlot();
    if (!player || !player->shipData) return nullptr;
    // The owner is a weak pointer, so it doesn't keep an old player data alive, and once that data
    // is gone lock() gives null and the stage is read afresh. Comparing raw addresses could
    // mistake a new player for a freed one.
    if (owner.lock() != player) {
        owner = player;
        world = nullptr;
        const std::string& text = player->shipData->curWorld.text;
        if (IsStoredWorld(text)) {
            auto loaded = std::make_shared<StageWorld>();
            Json::FromJson(text, *loaded);
            // LoadDatas must follow FromJson, since it works from the fields that the parse has
            // just filled.
            loaded->LoadDatas();
            world = loaded;
        }
    }
    return world;
}

// The owner is set before storing because StoreCurWorld refuses to write a run that belongs to
// another player data. With no current player the run is not kept for later: the next player
// differs from the empty owner, so CurWorld reloads.
void PlayerForWorld::SetCurWorld(std::shared_ptr<StageWorld> next) {
    auto player = CurrentPlayerSlot();
    owner = player;
    world = std::move(next);
    StoreCurWorld();
}

void PlayerForWorld::StoreCurWorld() const {
    auto player = CurrentPlayerSlot();
    // If the stage was never read for this player, the owner doesn't match and the saved text
    // stays untouched. Without this test a save made before the first CurWorld() would clear the
    // stored run or overwrite it with another player's.
    if (!player || !player->shipData || owner.lock() != player) return;
    if (!world) {
        player->shipData->curWorld.text.clear();
        return;
    }
    // The counterpart of LoadDatas: it brings the saved fields up to date before ToJson reads
    // them.
    world->SaveDatas();
    player->shipData->curWorld.text = Json::ToJson(*world);
}

void PlayerForWorld::UpdateShipBuildingData() {
    if (auto* p = Player()) p->UpdateShipBuildingData(true);
}

void PlayerForWorld::EnterDiscoveryPhase() {
    if (auto* p = Player()) p->ChangePlayerPhase(EPlayerPhase::Discovery);
}

std::vector<int32_t> PlayerForWorld::UnlockedExProfessionLst() const {
    return Player() ? Player()->GetUnlockedExProfessionLst() : std::vector<int32_t>{};
}

void PlayerForWorld::AddReward(const std::shared_ptr<CommonReward>& reward) {
    if (auto* p = Player()) p->AddReward(reward);
}

int32_t PlayerForWorld::ItemCountTeamAndWarehouse(int32_t itemId) const {
    return Player() ? Player()->GetItemCountTeamAndWarehouse(itemId) : 0;
}

int32_t PlayerForWorld::TeamAdventureSkillLevel(int32_t skillId) const {
    return Player() ? Player()->GetTeamAdventureSkillLevel(skillId) : 0;
}

int32_t PlayerForWorld::MaxAdventureSkillLevel(int32_t skillId) const {
    if (!Player()) return 0;
    const auto levels = Player()->GetAdventureSkillLevelList(skillId);
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    // Levels 2, 5 and 3 give 5.
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

int32_t PlayerForWorld::TechnologyLevel(int32_t techId) const {
    if (!Player() || !Player()->shipData) return 0;
    auto technology = Player()->shipData->GetTechnology(techId);
    return technology ? technology->level : 0;
}

bool PlayerForWorld::IsStoryComplete(int32_t storyTaskId) const {
    return Player() && Player()->IsStoryComplete(storyTaskId);
}

void PlayerForWorld::CompleteEvent(int32_t storyTaskId) {
    if (auto* p = Player()) p->CompleteEvent(storyTaskId);
}

namespace {
// Null both when there is no stage and when the stage has no current building; the event calls
// below then drop their event silently.
CellBuildingPtr CurBuilding() {
    auto world = WorldPlayerServices().CurWorld();
    return world ? world->curBuilding : nullptr;
}
}  // namespace

void WorldForPlayer::StoreCurWorld(ShipData& ship) {
    const auto player = CurrentPlayerSlot();
    // Only the current player's own ship, compared by address, triggers a write, so saving some
    // other ship leaves the live run alone. The Base:: prefix is needed because the unqualified
    // name would find this member instead of the free function.
    if (player && player->shipData.get() == &ship) Base::StoreCurWorld();
}

float WorldForPlayer::ResultRate(const Config::EventEffectResult& result) const {
    return Utils::CalcFixedResultRate(result);
}

void WorldForPlayer::AddEventTag(int32_t tagId) {
    if (auto building = CurBuilding()) building->AddEventTag(tagId);
}

void WorldForPlayer::AddTriggerEvent(int32_t worldEventId) {
    if (auto building = CurBuilding()) building->AddTriggerEvent(worldEventId);
}

void WorldForPlayer::AddBuildingEvent(EBuildingEvent event) {
    if (auto building = CurBuilding()) building->AddBuildingEvent(event);
}

std::shared_ptr<BattleBuilding> WorldForPlayer::PrepareEventBuilding(int32_t buildingId, bool preBattleNotQuit) {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) return nullptr;
    // The building is created from the stage's soldier base count and the world score, then
    // ApplyBuilding works on it with the stage. It is returned to the caller and not made the
    // stage's current building here.
    auto building = CellBuilding::Create(buildingId, world->soldierBaseCount, GetCurWorldScore());
    WorldManager::Instance().ApplyBuilding(world.get(), *building);
    building->preBattleNotQuit = preBattleNotQuit;
    return building;
}

void WorldForPlayer::AddTraveller(ETravellerType type) {
    if (auto* p = Player()) Tavern::AddTraveller(*p, type);
}

void WorldForPlayer::AddMissionPlace(const Config::MissionConfig& mission) {
    WorldManager::Instance().AddMissionPlace(mission);
}

void WorldForPlayer::ProcessStudyDone(SearchProcessData& searchData) {
    if (auto* p = Player()) Expedition::ProcessStudyDone(*p, searchData);
}

int32_t WorldForPlayer::CurWorldConfigId() const {
    auto world = WorldPlayerServices().CurWorld();
    // -1 means no stage at all, which callers can tell apart from configId 0, the empty stage.
    return world ? world->configId : -1;
}

void WorldForPlayer::ClearServerHelpData() {
    if (auto world = WorldPlayerServices().CurWorld()) world->serverHelpDataLst.clear();
}

void WorldForPlayer::AddExplorePoint(int32_t count) {
    if (auto world = WorldPlayerServices().CurWorld()) world->explorePoint += count;
}

int32_t WorldForPlayer::EnginePoint() const {
    auto world = WorldPlayerServices().CurWorld();
    return world ? world->enginePoint : 0;
}

void WorldForPlayer::SetEnginePoint(int32_t points) {
    if (auto world = WorldPlayerServices().CurWorld()) world->enginePoint = points;
}

bool WorldForBattle::BuildingInStage(const BattleBuilding& building) const {
    auto world = WorldPlayerServices().CurWorld();
    if (!world) return false;
    // Identity is by address: a different building object with equal contents doesn't count as
    // part of the stage.
    if (world->battleBuilding.get() == &building) return true;
    const auto& slots = world->buildingData.buildings;
    return std::any_of(slots.begin(), slots.end(), [&](const CellBuildingPtr& b) { return b.get() == &building; });
}

void WorldForBattle::SetStageLightCount(int32_t lightCount) {
    if (auto world = WorldPlayerServices().CurWorld()) world->lightCount = lightCount;
}

int32_t WorldForBattle::CurrentStageBossBuilding() const {
    auto world = WorldPlayerServices().CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    return stage ? stage->bossBuilding : 0;
}

float WorldForBattle::CurrentStageRewardRate() const {
    auto world = WorldPlayerServices().CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    // 1 leaves a reward unchanged when multiplied, so a battle without a stage row is neither
    // raised nor lowered.
    return stage ? stage->rewardRate : 1.0f;
}

int32_t WorldForBattle::CurWorldScore() const { return GetCurWorldScore(); }

void WorldForBattle::RefreshBuildingReward(BattleBuilding& building, int32_t enemyCount) {
    Utils::RefreshBattleBuildingReward(building, enemyCount);
}

void WorldForBattle::OccupyBuilding(BattleBuilding& building, int32_t owner) {
    Utils::OccupyBattleBuilding(building, owner);
}

void WorldForBattle::ClearStageBattleBuilding() {
    if (auto world = WorldPlayerServices().CurWorld()) world->battleBuilding = nullptr;
}

void RegisterWorldServices() {
    // One PlayerForWorld serves both the world's interface and StoreCurWorld below. Two separate
    // objects would each hold their own live stage, and saves would miss the changes made through
    // the other.
    Registered() = std::make_shared<PlayerForWorld>();
    RegisterWorldPlayerServices(Registered());
    RegisterPlayerWorldServices(std::make_shared<WorldForPlayer>());
    RegisterBattlePlayerServices(std::make_shared<WorldForBattle>());
}

void StoreCurWorld() {
    if (Registered()) Registered()->StoreCurWorld();
}

}  // namespace Varnok::Base
