// The player's ship: its built rooms (technologies) and the capacity limits their levels give,
// the ship's combat values, its camp and ship buildings for a stage run and the run's toolsmen;
// and the home-base buildings and technology countdowns the player data holds beside it.
//
// The current stage run (curWorld) and the ship's list of stage worlds belong to the campaign
// world; until its StageWorld exists they are carried through a save unchanged as raw JSON.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "units/UnitRecords.h"
#include "units/CommonReward.h"
#include "defs/HomeEnums.h"
#include "defs/ItemEnums.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerEnums.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Json.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct RoomConfig;
struct HQBuildingConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

struct ShipBattleData {
    int32_t Attack = 0;
    int32_t HP = 0;
    int32_t MaxHP = 0;
    int32_t ReloadSpeed = 0;
    int32_t Shield = 0;
    int32_t MaxShield = 0;
    int32_t Defense = 0;
    int32_t Dodge = 0;

    ShipBattleData() = default;
    ShipBattleData(int32_t attack, int32_t hp, int32_t reloadSpeed)
        : Attack(attack), HP(hp), MaxHP(hp), ReloadSpeed(reloadSpeed) {}
    // From ship unit row 1; throws std::invalid_argument when it is missing.
    static std::shared_ptr<ShipBattleData> FromConfig();
    // The same from another ship unit row (the test fleets' enemies are row 2).
    static std::shared_ptr<ShipBattleData> FromConfig(int32_t unitRow);
    void HPChange(int32_t change);
    void ShieldChange(int32_t change);
    void SetShield(int32_t shield) { Shield = MaxShield = shield; }

    VARNOK_REFLECT(ShipBattleData, Varnok::Reflect::NoBase, Attack, HP, MaxHP, ReloadSpeed, Shield, MaxShield,
                   Defense, Dodge)
};

struct MoveData {
    int32_t targetIdx = -1;
    float moveProcess = 0.0f;

    bool IsMoving() const { return targetIdx != -1; }
    void Stop() { targetIdx = -1; }

    VARNOK_REFLECT(MoveData, Varnok::Reflect::NoBase, targetIdx, moveProcess)
};

// A built ship room and its level.
class Technology {
public:
    int32_t roomId = 0;
    int32_t level = 0;

    Technology() = default;
    Technology(int32_t id, int32_t lv) : roomId(id), level(lv) {}

    // The room row; throws std::invalid_argument when it is missing.
    const Config::RoomConfig& GetConfig() const;
    const std::string& GetName() const;
    int32_t GetMaxLevel() const;
    // The sum of the level rows 0 .. level of the room's own attribute; 0 for another attribute.
    float GetAttr(ETechnologyAttr attr) const;
    int32_t GetAdSkill(int32_t adSkillId) const;
    int32_t GetCityAttr(ECityAttr cityAttr) const;
    // What the room itself raises at its level: its ship attribute for an attribute room, its
    // adventure skill for a skill room; -1 for any other room.
    float GetSelfAttrValue() const;
    // The current level's value of each of the room's city attributes, in the room's order.
    std::vector<int32_t> GetAttrValueLst() const;
    // The professions levels 0 .. level unlock, in level order.
    std::vector<int32_t> GetUnlockProfessionLst() const;
    // One level up and TechnologyChange, unless at the maximum.
    void Upgrade();

    VARNOK_REFLECT(Technology, Varnok::Reflect::NoBase, roomId, level)

private:
    mutable const Config::RoomConfig* config_ = nullptr;
};
using TechnologyPtr = std::shared_ptr<Technology>;

struct TechCounterDown {
    int32_t techId = 0;
    int64_t endTime = 0;

    VARNOK_REFLECT(TechCounterDown, Varnok::Reflect::NoBase, techId, endTime)
};

// A home-base building; its id is its EHQBuildingType value.
class HQBuilding {
public:
    int32_t id = 0;
    std::string guid;
    int32_t customPosIndex = -1;
    std::vector<RoleDataPtr> roleLst;

    HQBuilding() = default;
    explicit HQBuilding(int32_t buildingId);

    const Config::HQBuildingConfig* GetConfig() const;
    int32_t GetPosIndex() const;
    // The level of its main room in the current player's ship; 0 when that room is not owned, the
    // row names none, or there is no current player.
    int32_t GetLevel() const;

    VARNOK_REFLECT(HQBuilding, Varnok::Reflect::NoBase, id, guid, customPosIndex, roleLst)
};
using HQBuildingPtr = std::shared_ptr<HQBuilding>;

class ShipData {
public:
    int32_t baseSpeed = 0;
    std::shared_ptr<ShipBattleData> battleData;
    int32_t curStudyIdx = 0;
    Json::RawJson curWorld;      // the campaign world's StageWorld, carried as it was saved
    Json::RawJson stageWorlds;   // the campaign world's list of StageWorld, carried as it was saved
    std::vector<TechnologyPtr> technologyLst;
    int32_t baseView = 0;
    std::shared_ptr<MoveData> moveData;
    EShipState shipState = EShipState::Fly;
    PlayerBuildingPtr campBuilding;
    PlayerBuildingPtr shipBuilding;
    std::vector<RoleDataPtr> toolsmanLst;
    std::vector<std::shared_ptr<CommonSingleReward>> selectableSupplyLst;
    int32_t missionHelpCount = 0;

    // The reader's form.
    ShipData() = default;
    // A new ship: empty lists, the base speed, combat values from ship unit row 1 (size is unused).
    ShipData(int32_t size, int32_t speed);

    void InitShipData();
    TechnologyPtr GetTechnology(int32_t roomId) const;
    int32_t GetTechnologyCurLevel(int32_t roomId) const;
    // A new room at level 1; raises TechnologyChange.
    TechnologyPtr AddRoom(int32_t roomId);
    void RemoveRoom(const TechnologyPtr& technology);

    // The ship attribute summed over every attribute room (a room not built counts its row 0).
    float GetAttr(ETechnologyAttr attr) const;
    int32_t MaxPopulation() const { return Count(ETechnologyAttr::Population); }
    int32_t MaxStrategyCount() const { return Count(ETechnologyAttr::StrategyBag); }
    int32_t GetHealCardCount() const { return Count(ETechnologyAttr::HealCardCount); }
    int32_t MaxGuildTaskCount() const { return Count(ETechnologyAttr::GuildTaskCount); }
    int32_t MaxBarracksRoleCount() const { return Count(ETechnologyAttr::Barracks); }
    int32_t MaxLeaderShip() const { return Count(ETechnologyAttr::Leadership); }
    int32_t MaxSoldierCount() const { return MaxLeaderShip() - 1; }
    int32_t MaxTavernRoleCount() const { return Count(ETechnologyAttr::Tavern); }
    int32_t MaxTechnologyCount() const { return Count(ETechnologyAttr::TechUpgradeQueue); }
    int32_t MaxDrawCardCount() const { return Count(ETechnologyAttr::ExtraDrawCardResult); }
    int32_t MaxUploadCount() const { return Count(ETechnologyAttr::UploadRoleCount); }
    int32_t MaxEquipmentCount() const { return 12; }
    // The attribute with every room that raises it at its last level.
    int32_t GetTopLimit(ETechnologyAttr attr) const;
    // The adventure skills the ship's rooms give.
    AdSkillList GetAdSkillLst() const;
    // A city attribute summed over the built rooms that name it (used for item caps).
    int32_t GetCityAttr(ECityAttr cityAttr) const;
    bool HasCurWorld() const;
    // Wishing-stone purchases left in the run; raises MissionHelpCountChanged.
    void ChangeHelpCount(int32_t change);
    std::string GetShipStr() const;

    // The room index from the room list (a repeated room fails with std::invalid_argument), then
    // the ship building's store.
    void LoadDatas();
    void SaveDatas();

    VARNOK_REFLECT(ShipData, Varnok::Reflect::NoBase, baseSpeed, battleData, curStudyIdx, curWorld, stageWorlds,
                   technologyLst, baseView, moveData, shipState, campBuilding, shipBuilding, toolsmanLst,
                   selectableSupplyLst, missionHelpCount)

private:
    int32_t Count(ETechnologyAttr attr) const { return static_cast<int32_t>(GetAttr(attr)); }
    std::map<int32_t, TechnologyPtr> technologyDic_;
};
using ShipPtr = std::shared_ptr<ShipData>;

}  // namespace Varnok::Base
