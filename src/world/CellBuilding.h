// One building the expedition can visit: an enemy camp with its formation, a shop, a recruiting
// post, an event site, a room plot, the boss. The battle's part of it (formation, roles, fallen,
// reinforcements, loot, element override) is BattleBuilding, so a battle fought here writes
// straight into it; everything else the screens show and the stage run needs is added here.
// Changes are announced on the event bus with the building as p1, always as a
// std::shared_ptr<BattleBuilding> (the battle raises the same events); listeners cast it back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleBuilding.h"
#include "config/EnemyPoolConfig.h"
#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"
#include "player/GoodsData.h"
#include "player/Warehouse.h"
#include "world/FuncRoomData.h"

namespace Varnok::Config {
struct BuildingConfig;
struct ProfessionConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;

// The shop kinds; RefreshGoodsLst can stock the first two.
enum class EShopType : int32_t {
    Shop = 0,
    Smith = 1,
    Tavern = 2,
    HQGem = 3,
    Score = 4,
    GodCheat = 5,
};

class CellBuilding;
using CellBuildingPtr = std::shared_ptr<CellBuilding>;

class CellBuilding : public BattleBuilding {
public:
    ECellBuildingType type = ECellBuildingType::SupplyPoint;
    bool preBattleNotQuit = false;  // a battle a world event started: the pre-battle screen offers no way back
    std::vector<EBuildingEvent> events;
    int32_t soldierCount = 0;  // enemy roles the preparation generates
    int32_t scoutedLevel = 0;
    bool enable = true;
    Warehouse warehouse;
    std::vector<GoodsPtr> goodsLst;
    std::vector<int32_t> triggerEventLst;  // world events waiting here, no repeats
    std::vector<int32_t> storyIdLst;       // the first plays when the battle here starts
    int32_t maxPosCount = 6;
    std::vector<std::shared_ptr<CommonReward>> chooseRewardLst;
    int32_t alertLevel = 0;  // the level offset given at construction
    std::vector<int32_t> refreshEventLst;
    std::vector<int32_t> messageLst;
    FuncRoomData RoomData;
    // The diviner's cards drawn and not yet chosen from: they wait here, so neither closing the
    // screen nor saving and loading loses a draw its stone was spent on.
    std::vector<int32_t> divinationCardLst;

    // The reader's form. New buildings come from Create.
    CellBuilding() = default;
    CellBuilding(const CellBuilding&) = delete;
    CellBuilding& operator=(const CellBuilding&) = delete;

    // A building of row id (which must exist): the row's soldier count when it overrides one, its
    // service, element override, opening story, world events, refresh tags and messages, the
    // world score as its level (0 without a current stage), a room drawn for its plot, and the
    // level offset. Owner 0; the makers set the owner afterwards.
    static CellBuildingPtr Create(int32_t id, int32_t soldierCount, int32_t levelOffset);
    // The same at an explicit level, 3 higher when the row has a hard-level template above 0.
    static CellBuildingPtr Create(int32_t id, int32_t soldierCount, int32_t level, int32_t levelOffset);

    // The building as the bus carries it.
    BattleBuildingPtr Param() { return weak_from_this().lock(); }

    // --- roles ---
    void AddRole(const Adventurer& unit, int32_t index);
    // Index -1: any free slot for the record's profession; not placed when none is free.
    void AddRole(const RoleDataPtr& record, int32_t index);
    void AddNonBattleRole(const Adventurer& unit);
    void AddNonBattleRole(const RoleDataPtr& record);
    bool HasSoldier() const;
    bool HasRecruitSoldier() const { return !nonBattleRoles.empty(); }
    bool HasPrisoner() const;
    // The chest's loot items go to the player, then the chest falls.
    void LootChest(const SerializableRoleData& role);
    // The row's bosses at that level (or their own), each with super armour and its modifies.
    void GenerateBoss(int32_t level);
    // Formation, non-battle roles, fallen, services and stories emptied; no event.
    void ClearConfig();

    // --- reinforcements ---
    // A new group holding that very list.
    void AddReinforce(std::vector<RoleDataPtr> roleLst, EBattleTeamType teamType, int32_t distance);
    bool IsReinforcement(const std::string& guid) const { return GetReinforceData(guid) != nullptr; }

    // --- owner ---
    void Occupy(int32_t newOwner);
    int32_t GetScoutedLevel() const;
    void ElementBalanceChange(int32_t change);

    // --- events, tags and stories ---
    void AddTriggerEvent(int32_t worldEventId);
    void RemoveTriggerEvent(int32_t worldEventId);
    void AddEventTag(int32_t refreshEventId);
    void AddMessage(int32_t messageId);
    void AddBuildingEvent(EBuildingEvent e);
    bool HasBuildingEvent(EBuildingEvent e) const;
    bool HasSomeTypeEvent() const { return !events.empty() || !triggerEventLst.empty(); }
    int32_t GetStoryEventId() const { return storyIdLst.empty() ? 0 : storyIdLst.front(); }
    int32_t GetWorldEventPooldId() const;
    void UpdateEvent(BuildingEvent& buildingEvent) const;
    void AddNestEvent(int32_t leftTime);

    // --- rewards ---
    int32_t GetBaseReward() const;
    // 1 + the successes of enemyCount - 1 even chances, as drops of the base reward pool.
    void RefreshReward(int32_t enemyCount);
    bool HasReward() const { return normalReward && !normalReward->IsEmpty(); }
    std::string GetRewardStr() const;
    void GatherRewardLst();
    void ClearReward();

    // --- goods and recruits ---
    void RefreshConfigGoodsLst();
    void RefreshGoodsLst(EShopType shopType);
    void AddGoodsData(const GoodsPtr& goods) { goodsLst.push_back(goods); }
    void ClearGoodsLst();
    void RefreshHire();
    void RefreshHireEx();
    void RefreshHireSP();
    void RefreshOtherPlayer();
    void RefreshTestAll();

    // --- enemy pools ---
    // The row's pools, else the stage's hard template, else the stage's override for this id.
    std::vector<Config::EnemyPoolKVP> GetEnemyPoolLst() const;
    bool HasEnemyConfig() const { return !GetEnemyPoolLst().empty(); }

    // --- the saved form ---
    void SaveDatas() { warehouse.SaveItems(); }
    void LoadDatas() { warehouse.LoadItems(); }

private:
    void Setup(int32_t buildingId, int32_t soldiers, int32_t levelOffset);
    void DrawRoom(const Config::BuildingConfig& row);
    void AttrChanged();
    void ActorChanged();
    const Config::BuildingConfig& Row() const;
    void AddRecruit(const Config::ProfessionConfig& profession);

public:
    VARNOK_REFLECT(CellBuilding, BattleBuilding, type, preBattleNotQuit, events, soldierCount, scoutedLevel, enable,
                   warehouse, goodsLst, triggerEventLst, storyIdLst, maxPosCount, chooseRewardLst, alertLevel,
                   refreshEventLst, messageLst, RoomData, divinationCardLst)
};

namespace Utils {
// A free formation slot for a unit of that profession: melee units take the front row 0-2 while it
// has room, others the back row 3-5, each falling back to the other row; -1 when both are full.
int32_t FilterEmptyPos(const Config::ProfessionConfig& profession, const CellBuilding& building);
// The world's steps of a won battle's write-back, for the battle services to hand the building to:
// the reward choice and the occupation. A building that is only the battle's part (a replay's)
// is no stage building and is left as it is.
void RefreshBattleBuildingReward(BattleBuilding& building, int32_t enemyCount);
void OccupyBattleBuilding(BattleBuilding& building, int32_t owner);
}  // namespace Utils

}  // namespace Varnok::Base
