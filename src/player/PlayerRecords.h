// The small saved records the player data holds: run statistics, the real-time timers, the log of
// events waiting for the web service, used codes, adventure skills, team templates, the search,
// guild tasks, travellers, production, leaders, the siege army, the chess mode and the tavern.
// Records owned by later work (production, tavern carts, chess targets, guild tasks) carry their
// saved fields here so that a save keeps them; their rules come with that work.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleInitInfo.h"
#include "config/BaseConfig.h"
#include "core/GameDate.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "player/LeaderData.h"
#include "player/PlayerEnums.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Reflect.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct LeaderConfig;
struct HQBuildingConfig;
struct ChessBattleMissionConfig;
struct GuildTaskConfig;
struct WarUnitConfig;
struct AreaConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;

// Statistics of the current run.
struct AreaCareer {
    int32_t battle = 0;
    int32_t kill = 0;
    int32_t eventCount = 0;
    int32_t battleRound = 0;
    int32_t bossRound = 0;

    VARNOK_REFLECT(AreaCareer, Varnok::Reflect::NoBase, battle, kill, eventCount, battleRound, bossRound)
};

// One play-log line waiting for the login to send it.
struct LogEventData {
    int32_t eventId = 0;
    std::string dataStr;

    VARNOK_REFLECT(LogEventData, Varnok::Reflect::NoBase, eventId, dataStr)
};

// The body the login sends.
struct LogEventPackage {
    std::vector<LogEventData> logLst;

    VARNOK_REFLECT(LogEventPackage, Varnok::Reflect::NoBase, logLst)
};

struct GuildTaskCounterDown {
    std::string TaskGuid;
    int32_t TaskId = 0;
    int64_t StartTime = 0;

    VARNOK_REFLECT(GuildTaskCounterDown, Varnok::Reflect::NoBase, TaskGuid, TaskId, StartTime)
};

class GuildTask;

// Due times of the real-time timers, in game-clock ticks; 0 means already due.
class CounterDownData {
public:
    int64_t NextSearchTime = 0;
    int64_t NextGemRefreshTime = 0;
    int64_t NextTravellerTime = 0;
    int64_t NextGemDrawCardTime = 0;
    int64_t NextTavernUpdateTime = 0;
    int64_t NextCustomServerHelpTime = 0;
    int64_t NextChessBattleUpdateTime = 0;
    int64_t NextChessBattleRecoveryTime = 0;
    int64_t NextStaminaRecoveryTime = 0;
    std::vector<GuildTaskCounterDown> GuildTaskCounterDownLst;
    int64_t NextHospitalTime = 0;

    void AddGuildTaskCounterDown(const GuildTask& task, int64_t startTime);
    // The start of the task's countdown; the largest tick count when it has none (never due).
    int64_t GetStartTime(const std::string& guid) const;
    // Stores the time and raises GemGoodsRefresh.
    void SetGemRefreshTime(int64_t newValue);
    void SetTravellerRefreshTime(int64_t newValue) { NextTravellerTime = newValue; }
    void SetTavernUpdateTime(int64_t newValue) { NextTavernUpdateTime = newValue; }
    void SetHospitalTime(int64_t newValue) { NextHospitalTime = newValue; }

    VARNOK_REFLECT(CounterDownData, Varnok::Reflect::NoBase, NextSearchTime, NextGemRefreshTime, NextTravellerTime,
                   NextGemDrawCardTime, NextTavernUpdateTime, NextCustomServerHelpTime, NextChessBattleUpdateTime,
                   NextChessBattleRecoveryTime, NextStaminaRecoveryTime, GuildTaskCounterDownLst, NextHospitalTime)
};

// Gift and activity codes already redeemed.
class MilkBook {
public:
    std::vector<std::string> usedRewardCodeLst;
    std::vector<std::string> usedRewardActivityLst;

    void AddUsedCodeStr(const std::string& code) { usedRewardCodeLst.push_back(code); }
    bool IsRewardCodeUsed(const std::string& code) const;
    void AddUsedActivityStr(const std::string& code) { usedRewardActivityLst.push_back(code); }
    bool IsActivityCodeUsed(const std::string& code) const;

    VARNOK_REFLECT(MilkBook, Varnok::Reflect::NoBase, usedRewardCodeLst, usedRewardActivityLst)
};

// An adventure skill gained in the run.
struct AdventurerSkill {
    int32_t skillId = 0;
    int32_t level = 0;

    AdventurerSkill() = default;
    AdventurerSkill(int32_t id, int32_t lv) : skillId(id), level(lv) {}

    VARNOK_REFLECT(AdventurerSkill, Varnok::Reflect::NoBase, skillId, level)
};

// One sacrifice offered to training (screen-side, never saved).
struct DogFoodData {
    std::shared_ptr<Adventurer> adventurer;
    EquipPtr equip;
    bool isSelected = false;
    bool isTavern = false;

    DogFoodData() = default;
    DogFoodData(std::shared_ptr<Adventurer> unit, bool fromTavern) : adventurer(std::move(unit)), isTavern(fromTavern) {}
    explicit DogFoodData(EquipPtr piece) : equip(std::move(piece)) {}
};

// What a training would give (never saved).
struct TrainResult {
    int32_t exp = 0;
    std::vector<std::shared_ptr<RoleTalentModifyData>> attrLst;
    std::vector<std::shared_ptr<RoleTalentModifyData>> chargeSkillLst;
    std::vector<std::shared_ptr<RoleTalentModifyData>> passiveSkillLst;
};

// A saved team: the hero and the other roles, the maker and a name; also a share code.
class TeamTemplate {
public:
    RoleDataPtr heroRole;
    std::vector<RoleDataPtr> roleLst;
    int32_t accountId = 0;
    std::string accountName;
    std::string guid;
    std::string name;

    // Units rebuilt from the hero, then from every role.
    std::vector<std::shared_ptr<Adventurer>> GetRoleLst() const;

    VARNOK_REFLECT(TeamTemplate, Varnok::Reflect::NoBase, heroRole, roleLst, accountId, accountName, guid, name)
};
using TeamTemplatePtr = std::shared_ptr<TeamTemplate>;

// Search progress of the run.
struct SearchProcessData {
    EStudyType studyType = EStudyType::ShipAction;
    int32_t maxValue = 0;
    int32_t curValue = 0;

    SearchProcessData() = default;
    explicit SearchProcessData(int32_t max) : maxValue(max) {}

    // What one gain of search progress did: whether it filled the search, and what went past it.
    struct ExpResult {
        bool completed = false;
        int32_t overflow = 0;
    };
    // The area's search length.
    void SetMax(const Config::AreaConfig& areaConfig);
    // Progress up to the search length; a filled search starts again from 0 and what went past
    // the length is reported, not kept.
    ExpResult AddExp(int32_t exp);

    VARNOK_REFLECT(SearchProcessData, Varnok::Reflect::NoBase, studyType, maxValue, curValue)
};

class GuildTask {
public:
    int32_t Id = 0;
    std::vector<std::string> RoleLst;
    ETaskState State = ETaskState::None;
    int32_t Process = 0;
    std::vector<std::string> injuredRoleLst;
    GameDate AcceptedDate;
    std::string guid;

    // The reader's form.
    GuildTask() = default;
    // An offered task of that row with a new guid.
    explicit GuildTask(int32_t id);
    // The row of Id; throws std::invalid_argument when it is missing.
    const Config::GuildTaskConfig& GetTaskConfig() const;

    VARNOK_REFLECT(GuildTask, Varnok::Reflect::NoBase, Id, RoleLst, State, Process, injuredRoleLst, AcceptedDate, guid)
};
using GuildTaskPtr = std::shared_ptr<GuildTask>;

struct TravellerData {
    ETravellerType type = ETravellerType::None;
    int32_t taskId = 0;
    RoleDataPtr roleData;
    std::shared_ptr<CommonReward> reward;
    bool hireFlag = false;
    float hireRate = 0.0f;

    VARNOK_REFLECT(TravellerData, Varnok::Reflect::NoBase, type, taskId, roleData, reward, hireFlag, hireRate)
};

struct ProductionData {
    // The lastTime of an entry made before the game clock was synchronised: its first cycle
    // starts at the first timer step on the synchronised clock.
    static constexpr int64_t NotStarted = -1;

    int32_t buildingPos = 0;
    Config::ItemKVP itemReward;
    int64_t lastTime = 0;

    // The base-building row of buildingPos; throws std::invalid_argument when it is missing.
    const Config::HQBuildingConfig& GetConfig() const;
    // Items per cycle and the capacity, city attributes of the current player (no capacity: the
    // largest int).
    int32_t GetSpeed() const;
    int32_t GetMaxValue() const;
    bool IsFull() const { return itemReward.count >= GetMaxValue(); }
    bool IsEnergy() const;
    int64_t GetNextUpdateTime() const;
    // The next accrual counts every cycle since the clock's origin (fills the stock).
    void ReloadProduction() { lastTime = 0; }

    VARNOK_REFLECT(ProductionData, Varnok::Reflect::NoBase, buildingPos, itemReward, lastTime)
};

struct ChessTarget {
    BattleBuildingPtr building;
    int32_t id = 0;

    // The mission row; throws std::invalid_argument when it is missing.
    const Config::ChessBattleMissionConfig& GetConfig() const;
    // The stamina a battle against it costs; a row without a cost (negative) costs nothing.
    int32_t GetCost() const;
    const std::string& GetName() const;

    VARNOK_REFLECT(ChessTarget, Varnok::Reflect::NoBase, building, id)
};

class ChessData {
public:
    std::vector<RoleDataPtr> ownedChessRoleLst;
    std::vector<RoleDataPtr> chessHeroLst;
    int32_t hpRate = 100;
    int32_t heroIndex = 0;
    std::vector<std::shared_ptr<ChessTarget>> chessTargetLst;

    // The reader's form (no roles made).
    ChessData() = default;
    // A new chess mode: hero 3119 and the roles 3071 to 3075.
    static std::shared_ptr<ChessData> New();
    void InitChessData();
    void HPRateChange(int32_t change);
    // The hero record at heroIndex, or none.
    RoleDataPtr GetHeroActor() const;
    // Replaces the owned or hero record with the unit's guid by a new record of it.
    bool UpdateRoleData(const Adventurer& unit);
    void RemoveTarget(const std::shared_ptr<ChessTarget>& target);
    // Whether the troops have the stamina a battle against the target costs.
    bool CoversCost(const ChessTarget& target) const;

    // The always-open first target of the current refresh period (world/ChessTargets.h makes it),
    // and the period's due time it was made for. Not saved: a loaded game makes a fresh one.
    std::shared_ptr<ChessTarget> fixedTarget;
    int64_t fixedTargetPeriod = 0;

    VARNOK_REFLECT(ChessData, Varnok::Reflect::NoBase, ownedChessRoleLst, chessHeroLst, hpRate, heroIndex,
                   chessTargetLst)
};

struct TavernEventData {
    ETavernEventType eventType = ETavernEventType::Soldier;
    int64_t expiredTime = 0;
    BattleBuildingPtr cart;
    GuildTaskPtr task;
    int32_t stamia = 0;
    int32_t maxStamia = 0;
    std::vector<int32_t> goodsLst;
    int32_t level = 0;

    VARNOK_REFLECT(TavernEventData, Varnok::Reflect::NoBase, eventType, expiredTime, cart, task, stamia, maxStamia,
                   goodsLst, level)
};

struct TavernData {
    std::vector<std::shared_ptr<TavernEventData>> counterdownLst;
    std::vector<std::shared_ptr<TavernEventData>> spCounterDownLst;

    VARNOK_REFLECT(TavernData, Varnok::Reflect::NoBase, counterdownLst, spCounterDownLst)
};

// The gem screen's record of one gem slot of a piece: the gem in it (none for an open slot) and the
// slot's position, which is all EquipData::SetupGem reads.
struct GemSetupSlot {
    std::optional<EquipGem> data;
    int32_t index = 0;
};

// Account data from the web service (never saved).
struct AccountInfo {
    int32_t id = 0;
    std::string nickName;
    int32_t portrait = 0;
};

// A mail of the web service with its reward (never saved).
struct MailData {
    int32_t mailId = 0;
    std::string title;
    std::string content;
    int64_t expiretime = 0;
    int64_t time = 0;
    std::shared_ptr<CommonReward> reward;
};
using MailPtr = std::shared_ptr<MailData>;

// Heroes lent between players through the web service.
struct ServerHelpRoleData {
    RoleDataPtr roleData;
    std::string desc;

    VARNOK_REFLECT(ServerHelpRoleData, Varnok::Reflect::NoBase, roleData, desc)
};
using ServerHelpRolePtr = std::shared_ptr<ServerHelpRoleData>;

struct ServerHelpData {
    std::string userId;
    std::string userName;
    std::vector<RoleDataPtr> roleLst;  // the older form of an offer
    std::string descStr;               // the older form's words
    std::vector<ServerHelpRolePtr> newRoleLst;

    // The first role of the older form, or none.
    RoleDataPtr GetRole() const { return roleLst.empty() ? nullptr : roleLst.front(); }

    VARNOK_REFLECT(ServerHelpData, Varnok::Reflect::NoBase, userId, userName, roleLst, descStr, newRoleLst)
};

struct ServerHelpUserData {
    std::shared_ptr<ServerHelpData> data = std::make_shared<ServerHelpData>();
    int32_t time = 0;
    int32_t invitedCount = 0;
    ServerHelpRolePtr choosedData;

    ServerHelpUserData() = default;
    // The texts are decimal numbers; one that is not gives 0.
    ServerHelpUserData(std::shared_ptr<ServerHelpData> offer, const std::string& timeStr,
                       const std::string& invitedCountStr);
    // An offer in the older form becomes one entry; then one entry is chosen at random.
    void GenerateRandomUser();
    // The offered entry of that unit, when there is one.
    void ManualChoose(const Adventurer& ad);

    VARNOK_REFLECT(ServerHelpUserData, Varnok::Reflect::NoBase, data, time, invitedCount, choosedData)
};

}  // namespace Varnok::Base
