/*
 * Builds a stage building from its BuildingConfig row and carries it through its life: Create runs
 * Setup, later calls place units and queue reinforcements, and Occupy hands the building to a new
 * owner. Units are stored as records, either in one of six battle slots or in the list of
 * non-battle roles. Many changes are announced through MsgManager so that listeners can follow.
 * Battle code knows the building as a BattleBuilding and reaches Occupy and RefreshReward through
 * the two casting functions at the end.
 */
#include "world/CellBuilding.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleInitInfo.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"
#include "units/UnitGeneration.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Base {

namespace {

// Null when no world is running; callers then fall back to the building's own row or to 0.
const Config::StageConfig* CurrentStageConfig() {
    auto world = WorldPlayerServices().CurWorld();
    return world ? world->GetStageConfig() : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// ---------------------------------------------------------------- construction

CellBuildingPtr CellBuilding::Create(int32_t id, int32_t soldierCount, int32_t levelOffset) {
    auto building = std::make_shared<CellBuilding>();
    building->Setup(id, soldierCount, levelOffset);
    return building;
}

// Sets an explicit level in place of the world score Setup took. A row with a hard-level template
// above 0 adds 3, so level 5 becomes 8. A call with three numbers reaches the other overload,
// where the third is the level offset, not the level.
CellBuildingPtr CellBuilding::Create(int32_t id, int32_t soldierCount, int32_t level, int32_t levelOffset) {
    auto building = Create(id, soldierCount, levelOffset);
    building->level = level + (building->Row().enemyHardLevelTemplate > 0 ? 3 : 0);
    return building;
}

// For code that cannot go on without the row: throws instead of returning null, so the reference
// can be used unchecked.
const Config::BuildingConfig& CellBuilding::Row() const {
    const auto* row = GetBuildingConfig();
    if (!row) throw std::invalid_argument("building " + std::to_string(id) + " has no BuildingConfig row");
    return *row;
}

void CellBuilding::Setup(int32_t buildingId, int32_t soldiers, int32_t levelOffset) {
    maxPosCount = GameConsts::MaxEmbattleCount;
    // Has to be set before Row(), which finds the row of this building.
    id = buildingId;
    normalReward = std::make_shared<CommonReward>();
    const auto& row = Row();
    type = row.buildingType;
    // A non-zero count in the row wins over the caller's: an override of 4 with 10 soldiers passed
    // gives 4.
    soldierCount = row.overrideSoldierCount != 0 ? row.overrideSoldierCount : soldiers;
    scoutedLevel = 0;
    enable = true;
    warehouse = Warehouse();
    warehouse.LoadItems();
    if (row.buildingEvent != EBuildingEvent::None) events.push_back(row.buildingEvent);
    if (row.overrideElementFlag) {
        initElementOverride = true;
        initElementBalance = row.overrideElementBalance;
    }
    if (row.openingStoryId != 0) storyIdLst.push_back(row.openingStoryId);
    // These calls already send change messages while level, room and alertLevel are not yet set,
    // so a listener must not rely on those values here.
    for (int32_t e : row.worldEventLst) AddTriggerEvent(e);
    for (int32_t e : row.refresEventLst) AddEventTag(e);
    for (int32_t m : row.msgLst) AddMessage(m);
    auto& player = WorldPlayerServices();
    // The score belongs to the running world, so without player data or a world the level is 0.
    level = player.HasPlayerData() && player.CurWorld() ? GetCurWorldScore() : 0;
    DrawRoom(row);
    alertLevel = levelOffset;
}

void CellBuilding::DrawRoom(const Config::BuildingConfig& row) {
    // A chance of 0 never hits; its draw is still made so that the draws keep their order.
    auto chance = [](float rate) {
        const bool hit = Utils::RandomTool::GetRandomBoolNoSync(rate);
        return hit && rate > 0.0f;
    };
    // A miss ends the whole draw: the terrain keeps its default and no room is built.
    if (!chance(row.terrainRate)) return;
    static const std::vector<int32_t> terrains = {
        static_cast<int32_t>(ETerrainType::Normal), static_cast<int32_t>(ETerrainType::Forest),
        static_cast<int32_t>(ETerrainType::Mountain), static_cast<int32_t>(ETerrainType::Special)};
    // Matched to terrains by position: half Normal, a fifth each Forest and Mountain, a tenth
    // Special. A change to one list needs the same change in the other.
    static const std::vector<float> weights = {0.5f, 0.2f, 0.2f, 0.1f};
    // Stored before the candidates are asked for, since the rooms on offer depend on the terrain.
    RoomData.TerrainType = static_cast<ETerrainType>(Utils::RandomTool::GetRoundTableRandomNoSync(terrains, weights));
    if (!chance(row.easyBuildingRate)) return;
    const auto candidates = RoomData.GetAvailableSimpleBuilding();
    // Drawn before the room is picked; swapping the two would change the order of draws.
    const bool ruined = Utils::RandomTool::GetRandomBoolNoSync(0.6f);
    if (candidates.empty())
        throw std::invalid_argument("building " + std::to_string(id) + ": no room row of terrain " +
                                    std::to_string(static_cast<int32_t>(RoomData.TerrainType)));
    const auto* room = Utils::RandomTool::GetRandomListItemNoSync(candidates);
    RoomData.Build(*room, ruined ? EFuncRoomState::Ruins : EFuncRoomState::Normal);
}

// ---------------------------------------------------------------- events

void CellBuilding::AttrChanged() {
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam::Of(Param()));
}

void CellBuilding::ActorChanged() {
    MsgManager::Instance().DispatchMsg(EEvent::BuildingActorChange, MsgParam::Of(Param()));
}

// An event already present is ignored and sends no message.
void CellBuilding::AddTriggerEvent(int32_t worldEventId) {
    if (Contains(triggerEventLst, worldEventId)) return;
    triggerEventLst.push_back(worldEventId);
    AttrChanged();
}

// Erasing one match is enough because AddTriggerEvent admits no duplicates. Unlike adding, removal
// sends no message.
void CellBuilding::RemoveTriggerEvent(int32_t worldEventId) {
    auto it = std::find(triggerEventLst.begin(), triggerEventLst.end(), worldEventId);
    if (it != triggerEventLst.end()) triggerEventLst.erase(it);
}

// Tags may repeat, unlike trigger events.
void CellBuilding::AddEventTag(int32_t refreshEventId) {
    refreshEventLst.push_back(refreshEventId);
    AttrChanged();
}

void CellBuilding::AddMessage(int32_t messageId) {
    messageLst.push_back(messageId);
    AttrChanged();
}

void CellBuilding::AddBuildingEvent(EBuildingEvent e) {
    if (HasBuildingEvent(e)) return;
    events.push_back(e);
    AttrChanged();
}

bool CellBuilding::HasBuildingEvent(EBuildingEvent e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
}

// The row's own pool comes first, then the stage's; 0 means there is no pool.
int32_t CellBuilding::GetWorldEventPooldId() const {
    if (Row().extraWorldEventPoolId != 0) return Row().extraWorldEventPoolId;
    const auto* stage = CurrentStageConfig();
    return stage ? stage->eventPoolId : 0;
}

void CellBuilding::UpdateEvent(BuildingEvent& buildingEvent) const {
    // A leftTime of -1 is left as it is, while 3 becomes 2.
    if (buildingEvent.leftTime != -1) --buildingEvent.leftTime;
}

// Places a hired level-1 unit of the placeholder profession in a free slot; leftTime plays no
// part.
void CellBuilding::AddNestEvent(int32_t /*leftTime*/) {
    const auto* dummy = Config::ProfessionConfigManager::Instance().GetDummyProfessionConfig();
    if (!dummy) throw std::invalid_argument("the placeholder profession has no row");
    AddRole(*Utils::GetAdventurer(*dummy, 1, 1, true), -1);
}

// ---------------------------------------------------------------- roles

void CellBuilding::AddRole(const Adventurer& unit, int32_t index) {
    // The record outlives a temporary unit but shares its loot, buffs and talent lists, so a later
    // change to those in a live unit shows in the building too.
    AddRole(std::make_shared<SerializableRoleData>(unit), index);
}

// Index -1 asks for a random free slot suited to the profession, which must then have a row. Any
// other index is used as given, without a check whether the slot is taken. When all slots are full
// the record is not added, yet the message still goes out; a caller that must know compares the
// size of embattleConfigs, as Occupy does.
void CellBuilding::AddRole(const RoleDataPtr& record, int32_t index) {
    if (index == -1) {
        const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(record->profession);
        if (!profession)
            throw std::invalid_argument("role of profession " + std::to_string(record->profession) + " has no row");
        index = Utils::FilterEmptyPos(*profession, *this);
    }
    if (index != -1) embattleConfigs.push_back(std::make_shared<EmbattleData>(index, record));
    ActorChanged();
}

void CellBuilding::AddNonBattleRole(const Adventurer& unit) {
    AddNonBattleRole(std::make_shared<SerializableRoleData>(unit));
}

// These roles take no battle slot, so there is no limit on their number here.
void CellBuilding::AddNonBattleRole(const RoleDataPtr& record) {
    nonBattleRoles.push_back(record);
    ActorChanged();
}

bool CellBuilding::HasSoldier() const {
    return std::any_of(embattleConfigs.begin(), embattleConfigs.end(),
                       [](const EmbattlePtr& e) { return e && e->role && Utils::IsBattleActorType(*e->role); });
}

// Looks among the non-battle roles only; a prisoner standing in a battle slot does not count.
bool CellBuilding::HasPrisoner() const {
    return std::any_of(nonBattleRoles.begin(), nonBattleRoles.end(),
                       [](const RoleDataPtr& r) { return r && r->actorType == EActorType::Prisoner; });
}

// An item id listed twice is added twice. The loot is read and granted before the role is removed,
// and a role without loot is removed all the same.
void CellBuilding::LootChest(const SerializableRoleData& role) {
    auto reward = std::make_shared<CommonReward>();
    if (role.lootItems)
        for (int32_t itemId : *role.lootItems) reward->AddItem(itemId, 1);
    WorldPlayerServices().AddReward(reward);
    RemoveRole(role.guid, true);
}

void CellBuilding::GenerateBoss(int32_t bossLevel) {
    for (const auto& boss : Row().bossDataLst) {
        // An overrideLevel of -1 means "use the caller's level": with bossLevel 10, -1 gives 10
        // and 15 gives 15.
        auto unit = Utils::GetSpecialRole(boss.id, boss.overrideLevel == -1 ? bossLevel : boss.overrideLevel, 1, true);
        // HQ units keep their type; anything else from the boss list is made a Boss here, whatever
        // its profession row says.
        if (unit->actorType != EActorType::Boss && unit->actorType != EActorType::HQ)
            unit->SetActorType(EActorType::Boss);
        unit->AddModify(Utils::GenerateEquip(GameConsts::SuperArmorModifyId, 1, -1), false);
        for (int32_t equipId : boss.modifyLst) unit->AddModify(Utils::GenerateEquip(equipId, 1, -1), false);
        // Goes through the normal slot search, so a boss that finds no free slot is not placed.
        AddRole(*unit, -1);
    }
}

// Clears roles, building events and stories. Waiting reinforcements, trigger events and rewards
// stay.
void CellBuilding::ClearConfig() {
    embattleConfigs.clear();
    nonBattleRoles.clear();
    deathRoles.clear();
    events.clear();
    storyIdLst.clear();
}

// The group only waits here; its roles enter the slots when Occupy runs.
void CellBuilding::AddReinforce(std::vector<RoleDataPtr> roleLst, EBattleTeamType teamType, int32_t distance) {
    auto group = std::make_shared<ReinforceData>();
    group->roleLst = std::move(roleLst);
    group->teamType = teamType;
    group->distance = distance;
    reinforceDatas.push_back(group);
}

// ---------------------------------------------------------------- owner

void CellBuilding::Occupy(int32_t newOwner) {
    // Set first, so listeners called while reinforcements move in already see the new owner.
    owner = newOwner;
    // Reinforcements that find no free slot keep waiting in their group instead of being lost.
    std::vector<std::shared_ptr<ReinforceData>> waiting;
    for (const auto& group : reinforceDatas) {
        if (!group) continue;
        std::vector<RoleDataPtr> left;
        for (const auto& role : group->roleLst) {
            // AddRole returns nothing, so a list that did not grow is the sign of a full building.
            // Four reinforcements meeting two free slots leave two in the group for the next
            // Occupy.
            const std::size_t before = embattleConfigs.size();
            AddRole(role, -1);
            if (embattleConfigs.size() == before) left.push_back(role);
        }
        if (!left.empty()) {
            group->roleLst = std::move(left);
            waiting.push_back(group);
        }
    }
    reinforceDatas = std::move(waiting);
    if (newOwner == GameConsts::PlayerGuild && type == ECellBuildingType::Base)
        WorldPlayerServices().EnterDiscoveryPhase();
    // Non-battle roles make the building a place to hire, unless it already has the HireEx event.
    if (!nonBattleRoles.empty() && !HasBuildingEvent(EBuildingEvent::HireEx)) AddBuildingEvent(EBuildingEvent::Hire);
    AttrChanged();
    MsgManager::Instance().DispatchMsg(EEvent::BuildingOccupied, MsgParam::Of(Param()));
    // Comes last, so the story starts with the owner, slots and events already settled.
    if (Row().storyTask != 0) Utils::TriggerStory(Row().storyTask, nullptr);
}

// The player's own buildings count as scouted to at least 3: a stored 1 reads as 3, a stored 5
// stays 5. The stored value is not changed.
int32_t CellBuilding::GetScoutedLevel() const {
    return owner == GameConsts::PlayerGuild ? std::max(scoutedLevel, 3) : scoutedLevel;
}

void CellBuilding::ElementBalanceChange(int32_t change) {
    // The sum is clamped, not the step, so the balance stays within the limit on both sides; the
    // message is sent even when the limit swallows the change.
    initElementBalance = std::clamp(initElementBalance + change, -GameConsts::maxElementLevel,
                                    GameConsts::maxElementLevel);
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam());
}

// ---------------------------------------------------------------- rewards

int32_t CellBuilding::GetBaseReward() const {
    if (Row().rewardPoolId != 0) return Row().rewardPoolId;
    const auto* stage = CurrentStageConfig();
    return stage ? stage->baseRewardId : 0;
}

// Offers one reward plus a coin flip for each enemy beyond the first: 4 enemies give 1 to 4
// choices, and 0 or 1 enemy gives exactly one. Old choices are dropped first, so a building
// without a reward pool ends with none.
void CellBuilding::RefreshReward(int32_t enemyCount) {
    chooseRewardLst.clear();
    int32_t extra = 0;
    for (int32_t i = 0; i < enemyCount - 1; ++i)
        if (Utils::RandomTool::GetRandomBoolNoSync(0.5f)) ++extra;
    const int32_t pool = GetBaseReward();
    if (pool == 0) return;
    for (int32_t i = 0; i < extra + 1; ++i) chooseRewardLst.push_back(Utils::GetRewardDrop(pool, level));
}

std::string CellBuilding::GetRewardStr() const { return HasReward() ? normalReward->GetRewardStr() : "无奖励"; }

void CellBuilding::GatherRewardLst() {
    // Hands over a copy because normalReward is emptied in place on the next line; passing the
    // pointer itself would empty the granted reward too.
    WorldPlayerServices().AddReward(std::make_shared<CommonReward>(*normalReward));
    normalReward->Clear();
    MsgManager::Instance().DispatchMsg(EEvent::BuildingItemChange, MsgParam::Of(Param()));
}

// Empties the non-battle roles and the goods; normalReward and the reward choices are not touched.
void CellBuilding::ClearReward() {
    nonBattleRoles.clear();
    goodsLst.clear();
    MsgManager::Instance().DispatchMsg(EEvent::BuildingAttrChange, MsgParam());
}

// ---------------------------------------------------------------- enemy pools

std::vector<Config::EnemyPoolKVP> CellBuilding::GetEnemyPoolLst() const {
    // Later sources replace the list instead of adding to it: the stage's override for this
    // building beats its hard-level pools, which beat the row's own. Without a stage the row's
    // list stands.
    const auto& row = Row();
    std::vector<Config::EnemyPoolKVP> pools = row.enemyPoolLst;
    if (const auto* stage = CurrentStageConfig()) {
        if (row.enemyHardLevelTemplate != -1)
            if (const auto* hard = stage->GetEnemyPoolKVP(row.enemyHardLevelTemplate)) pools = *hard;
        if (const auto* over = stage->GetBuildingOverride(id)) pools = over->enemyPoolLst;
    }
    return pools;
}

namespace Utils {

// Slots 0 to 2 are the melee side and 3 to 5 the other. A profession gets a random free slot on
// its own side and crosses over only when that side is full: with 0, 1 and 2 taken, a melee unit
// gets one of 3 to 5. The result is -1 when all six are taken.
int32_t FilterEmptyPos(const Config::ProfessionConfig& profession, const CellBuilding& building) {
    std::vector<int32_t> melee = {0, 1, 2};
    std::vector<int32_t> other = {3, 4, 5};
    for (const auto& e : building.embattleConfigs) {
        if (!e) continue;
        std::erase(melee, e->index);
        std::erase(other, e->index);
    }
    if (melee.empty() && other.empty()) return -1;
    const auto& first = profession.isMelee ? melee : other;
    const auto& second = profession.isMelee ? other : melee;
    return RandomTool::GetRandomListItemNoSync(first.empty() ? second : first);
}

// Does nothing for a battle building that is not a CellBuilding.
void RefreshBattleBuildingReward(BattleBuilding& building, int32_t enemyCount) {
    if (auto* stageBuilding = dynamic_cast<CellBuilding*>(&building)) stageBuilding->RefreshReward(enemyCount);
}

// Lets battle code hand over a building without knowing its class; other kinds of battle building
// are left unchanged.
void OccupyBattleBuilding(BattleBuilding& building, int32_t owner) {
    if (auto* stageBuilding = dynamic_cast<CellBuilding*>(&building)) stageBuilding->Occupy(owner);
}

}  // namespace Utils

}  // namespace Varnok::Base
