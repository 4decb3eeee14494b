// Everything one player owns and has done: the roster, both item stores, the ship and home base,
// progress, timers, the calendar, account data and logs. Exactly one is current
// (MainGame::playerData); it is replaced whole, never merged.
//
// Saved fields come first in declaration order (their list at the end drives the save); the live
// units (heroLst, gundamLst, HQActor, shipMembers) are rebuilt from their saved twins by LoadDatas
// and written back into them by SaveDatas. The rules never save: the caller saves after a change.
//
// The operations are grouped by topic over several source files: PlayerData.cpp (new game),
// PlayerSave.cpp (save steps and migration), PlayerRoster.cpp, PlayerCare.cpp, PlayerTraining.cpp,
// PlayerModifies.cpp, PlayerItems.cpp, PlayerRewards.cpp (grants, draws, boxes, goods), PlayerEquipment.cpp,
// PlayerStrategy.cpp, PlayerTemplates.cpp, PlayerHome.cpp and PlayerEvents.cpp (story and world events).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleInitInfo.h"
#include "units/UnitRecords.h"
#include "config/BaseConfig.h"
#include "config/StrategyEffectConfig.h"
#include "core/Coordinate.h"
#include "core/GameDate.h"
#include "core/ListenerList.h"
#include "units/CommonReward.h"
#include "player/CurrentPlayer.h"
#include "player/GoodsData.h"
#include "defs/HomeEnums.h"
#include "player/ItemData.h"
#include "player/PlayerEnums.h"
#include "player/PlayerRecords.h"
#include "units/SerializableRoleData.h"
#include "player/ShipData.h"
#include "player/SiegeArmy.h"
#include "player/Task.h"
#include "player/Warehouse.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct StrategyConfig;
struct StrategyEffectConfig;
struct HQBuildingConfig;
struct RoomConfig;
struct ChessBattleMissionConfig;
struct GuildTaskConfig;
struct WorldEventConfig;
struct WorldEventOption;
struct EventEffectResult;
struct AreaConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;

using AdventurerPtr = std::shared_ptr<Adventurer>;
using AdventurerList = std::vector<AdventurerPtr>;

class PlayerData {
public:
    // Calendar constants.
    static constexpr int32_t HourPerDay = 4;
    static constexpr int32_t DayPerMonth = 30;
    static constexpr int32_t MonthPerYear = 4;
    // Tavern cart building rows.
    static constexpr int32_t Cart_Normal = 130;
    static constexpr int32_t Cart_Equip = 131;
    static constexpr int32_t Cart_Gem = 132;
    static constexpr int32_t Cart_Advance = 133;
    static constexpr int32_t Cart_Shop = 134;
    static constexpr int32_t Cart_ScoreShop = 157;
    static constexpr int32_t Cart_ChangeTalent = 161;
    // Rows a new game starts from.
    static constexpr int32_t CampBuildingId = 1;
    static constexpr int32_t ShipBuildingId = 9;
    static constexpr int32_t FirstHeroId = 1003;
    static constexpr int32_t NewAssistantId = 1104;
    static constexpr int32_t FirstLeaderId = 1;
    static constexpr int32_t FirstLeaderUnit = 109;
    static constexpr int32_t SearchMaxValue = 1000;
    static constexpr int32_t MaxFormationIndex = 5;

    // --- saved fields, in declaration order ---
    std::vector<HQBuildingPtr> buildingLst;
    std::shared_ptr<ChessData> chessData;
    bool testMissionMode = false;
    std::shared_ptr<Warehouse> scoreWarehouse;
    int32_t playerProfession = 0;
    std::string userName;
    int32_t gatherProcess = 0;             // kept so older saves still read
    std::optional<std::string> guildName;  // kept so older saves still read
    std::vector<RoleDataPtr> guildMemberDatas;
    RoleDataPtr HQActorData;
    std::vector<std::shared_ptr<TravellerData>> travellerLst;
    std::vector<int32_t> completedAreaLst;
    int32_t heroId = 0;
    int32_t heroLevel = 0;  // kept so older saves still read
    std::vector<int32_t> completedStoryLst;
    std::shared_ptr<Warehouse> warehouse;
    std::shared_ptr<SiegeArmyData> siegeArmy;
    EquipList heroEquipList;
    EquipList modifyList;
    EquipList cityEquipLst;
    std::vector<std::shared_ptr<AdventurerSkill>> skillLst;
    int32_t alertLevel = 0;
    std::vector<RoleDataPtr> tavernRoleLst;
    std::vector<RoleDataPtr> cityRoleLst;
    std::vector<RoleDataPtr> hospitalRoleLst;
    std::vector<RoleDataPtr> hospitalHealRoleLst;
    std::vector<RoleDataPtr> heroRoleLst;
    std::vector<RoleDataPtr> gundamRoleLst;
    std::vector<GoodsPtr> catGemShopLst;
    std::string versionName;
    AdventurerList heroLst;    // live
    AdventurerList gundamLst;  // live
    std::shared_ptr<MilkBook> easyStill;
    std::shared_ptr<CounterDownData> counterDownData;
    int32_t userId = 0;
    int32_t accountId = 0;
    int32_t portraitIndex = -1;
    int32_t watchAdsCount = 0;
    int32_t requestAdsCount = 0;
    std::vector<EmbattlePtr> embattleConfigs;
    std::vector<EmbattlePtr> reinforceConfigs;
    std::vector<int32_t> lpCardLst;
    std::vector<int32_t> completedWarzoneLst;
    int32_t storyId = 0;
    bool newbieGuideFlag = false;
    EPlayerPhase playerPhase = EPlayerPhase::Discovery;
    int32_t worldLevel = 0;
    Coordinate marchStartPos;
    int32_t AssistantId = 0;
    AdventurerPtr HQActor;        // live
    AdventurerList shipMembers;   // live
    std::vector<std::shared_ptr<SerializableTrapData>> traps;  // never saved
    std::shared_ptr<SearchProcessData> searchData;
    bool agreePrivacy = false;
    std::shared_ptr<BattleReplayInfo> replayData;
    std::vector<LogEventData> logLst;
    std::vector<MailPtr> mailLst;  // never saved
    GameDate CurrentGameDate;
    ListenerList<int32_t> GameDateForwardEvent;  // never saved: hours added
    ListenerList<int32_t> NewDayEvent;           // never saved: days passed
    ListenerList<int32_t> NewMonthEvent;         // never saved: months passed
    ListenerList<int32_t> NewYearEvent;          // never saved: years passed
    std::vector<LeaderPtr> leaderLst;
    std::vector<std::shared_ptr<ProductionData>> productionLst;
    int32_t Redpoint_HouseKeeper = 0;
    ShipPtr shipData;
    int32_t areaId = 1;
    int32_t canRetryCount = 0;
    int32_t MaxRetryCount = 1;
    std::vector<std::shared_ptr<TechCounterDown>> techCounterDownLst;
    std::shared_ptr<AreaCareer> areaCareer;
    std::vector<int32_t> strategyCardLst;
    std::vector<int32_t> spStrategyCardLst;
    std::vector<EHQBuildingType> unlockSystemLst;
    TaskList taskList;
    std::vector<GuildTaskPtr> guildTaskLst;
    std::shared_ptr<TavernData> tavernData;
    std::vector<TeamTemplatePtr> teamTemplateLst;
    int32_t MaxTeamTemplate = 5;
    // The older town's siege army compositions with their leaders' records (read as none from
    // saves made before they were kept).
    std::vector<SiegeArmyConfigPtr> siegeArmyConfigLst;

    // The reader's form: the constructor's values, nothing else filled.
    PlayerData();
    ~PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // ---------------- new game ----------------
    void NewPlayerData();
    void InitPlayerData();
    void NewDemoData();
    void InitHQActor(bool isFirst);
    void ResetCampBuilding();
    void ResetShipBuilding();
    void NewSiegeArmyData();
    // Siege soldiers of the older modes (PlayerSiege.cpp): adding raises SoldierJoin (p1 id, p2
    // count); the caller of CostSiegeUnit checks the owned count first.
    void AddSiegeUnit(int32_t id, int32_t num);
    void CostSiegeUnit(int32_t id, int32_t num);
    void NewLeaderData();
    CounterDownData& GetCounterDownData() { return *counterDownData; }

    // ---------------- save, load and migration ----------------
    virtual void SaveDatas();
    virtual void LoadDatas();
    void FixedVersion();
    void FixShipData();
    void FixHospital();
    void AddLogEvent(int32_t eventId, const std::string& dataStr);
    void AddLogEventData(const LogEventData& data) { logLst.push_back(data); }
    void HandleScoreItemRemoveEvent(const Config::ItemKVP& item);
    void HandleScoreItemAddEvent(const Config::ItemKVP& item) { (void)item; }
    // Saved ids whose rows are gone, skipped by the last LoadDatas (each also logged).
    const std::vector<std::string>& SkippedOnLoad() const { return skippedOnLoad_; }

    // ---------------- account and web-service records ----------------
    void UpdateAccountInfo(const AccountInfo& info);
    void SetMailLst(std::vector<MailPtr> mails);
    void GetMailReward(const MailPtr& mail);
    bool IsRewardCodeUsed(const std::string& code) const { return easyStill && easyStill->IsRewardCodeUsed(code); }
    void SaveRewardCode(const std::string& code) { easyStill->AddUsedCodeStr(code); }
    void SaveActivityCode(const std::string& code) { easyStill->AddUsedActivityStr(code); }

    // ---------------- roster ----------------
    void MemberJoin(const AdventurerPtr& member, bool dispatchMsg);
    void MemberJoin(const SerializableRoleData& role, bool dispatchMsg);
    void HeroJoin(const AdventurerPtr& member);
    void AddEmbattleConfig(int32_t pos, const Adventurer& ad);
    bool AddCityRole(const RoleDataPtr& selectedRole, bool forceFlag);
    void AddTavernRole(const RoleDataPtr& role);
    // Refuses (false, nothing made) a profession the player already has as a hero.
    bool AddHero(int32_t configHeroId);
    void AddGundam(int32_t configGundamId);
    int32_t GetPlayerEmbattlePos(const Adventurer& ad) const;
    std::vector<EmbattlePtr> EmbattleConfigs() const;
    std::vector<EmbattlePtr>& GetOriginsEmbattleData() { return embattleConfigs; }
    bool IsRoomFull() const { return embattleConfigs.size() > static_cast<std::size_t>(MaxFormationIndex); }
    bool IsMemberEmbattle(const std::string& guid) const { return GetEmbattleActor(guid) != nullptr; }
    RoleDataPtr GetEmbattleActor(const std::string& guid) const;
    void ReplaceEmbattleActor(const std::string& guid, RoleDataPtr newRole);
    void UpdateRoleDataIfEmbattled(const Adventurer& adventurer);
    void EmbattledRoleUnembattle(const std::string& guid);
    int32_t CalcCurEmbattleLeaderShip() const;
    bool RemoveGuildMember(const std::string& guid, bool leaveNotice);
    RoleDataPtr RemoveEmbattledRole(const std::string& guid, bool removeNotice);
    bool RemoveToolsman(const std::string& guid);
    bool RemoveMember(const std::string& guid, bool leaveNotice);
    bool RemoveMemberWithRetreat(const AdventurerPtr& ad);
    bool RoleRetreat(const AdventurerPtr& ad);
    void GameEndResetRole(Adventurer& guildMember);
    void RoleInjured(const std::string& guid);
    bool RemoveCityRole(const std::string& guid);
    void DisbandRole(const AdventurerPtr& ad);
    void DisbandTavernRole(const Adventurer& ad);
    // The tavern's disbanding. The city roles it offers: the free ones, those entered for a mission
    // included, that are not locked.
    std::vector<RoleDataPtr> GetDisbandableCityRoles() const;
    // Disbands the chosen city roles and gives one bundle of experience items for them
    // (Utils::ReturnedExpItemCount each), even for none.
    void DisbandCityRoles(const std::vector<AdventurerPtr>& chosen);
    // Disbands the chosen tavern roles for one experience item each, in one bundle.
    void DisbandTavernRoles(const std::vector<AdventurerPtr>& chosen);
    void RemoveHeroActor();
    void ClearToolman();
    const AdventurerList& GetHeroLst() const { return heroLst; }
    const AdventurerList& GetGundamLst() const { return gundamLst; }
    const AdventurerList* GetMissionHeroLst(EMissionHeroType heroType) const;
    void UpdateToolsmanRoleData(const Adventurer& adventurer);
    void UpdateCityRoleData(const Adventurer& adventurer);
    void ChangeRoleName(const std::string& adventurerGuid, const std::string& newName);
    bool RoleChangeProfession(const AdventurerPtr& adventurer, int32_t professionId);
    std::vector<int32_t> GetUnlockedExProfessionLst() const;
    void ChangeLeaderUnitId(LeaderData& leaderData, int32_t unitId);
    void SetRoleEnterMission(const Adventurer& ad);
    const AdventurerList& GetShipMembers() const { return shipMembers; }
    const AdventurerList& guildMembers() const { return shipMembers; }
    AdventurerList GetUnEmbattleMembers() const;
    AdventurerList GetAllMember() const;
    AdventurerPtr GetGuildMember(const std::string& guid, bool remove);
    AdventurerPtr GetMember(int32_t professionId) const;
    AdventurerPtr GetRoleCopy(const std::string& guid) const;
    int32_t GetRoleProfessionId(const std::string& guid) const;
    std::string GetHeroGuid() const;
    bool IsCityRole(const std::string& guid) const { return GetCityRole(guid) != nullptr; }
    RoleDataPtr GetCityRole(const std::string& guid) const;
    AdventurerList GetCityAdventurers() const;
    bool IsCityRoleFull() const;
    bool IsRoleUnderTask(const std::string& roleGuid) const;
    bool IsRoleFree(bool includeEnterMission, const SerializableRoleData& cityRole) const;
    std::vector<RoleDataPtr> GetFreeCityRoleLst(bool includeEnterMission) const;
    std::vector<const Config::ChessBattleMissionConfig*> GetAllConfigLst() const;
    int32_t CurPopulation() const { return static_cast<int32_t>(shipMembers.size()); }
    // Toolsmen that found the ship full, since the last call (MemberJoin reports them here
    // instead of dropping them unseen).
    std::vector<RoleDataPtr> TakeRefusedToolsmen();

    // ---------------- team templates ----------------
    void AddNewTemplate(const std::string& name, const Adventurer& heroRole, const AdventurerList& roleLst);
    bool IsTeamTemplateFull() const { return teamTemplateLst.size() >= static_cast<std::size_t>(MaxTeamTemplate); }
    void DeleteTemplate(const TeamTemplatePtr& teamTemplate);
    // The template as a share code, and a template read back from one (shown, not added). A code
    // that is not a template, or names rows the tables lack, or counts and levels out of range,
    // throws std::invalid_argument saying what is wrong.
    static std::string ToShareCode(const TeamTemplate& teamTemplate);
    static TeamTemplatePtr ReadShareCode(const std::string& code);

    // ---------------- unit care ----------------
    void ChangeRoleHP(const AdventurerPtr& ad, int32_t change);
    void MemberHPChanged(const AdventurerPtr& member, int32_t change);
    void RoleDataHPChanged(const RoleDataPtr& role, int32_t change);
    void HealAll(int32_t change);
    void HealHero(int32_t hpRate);
    AdventurerList GetNeedHealAdventurers() const;
    AdventurerList GetNeedHealCityAdventurers() const;
    void RoleStaminaChange(const std::string& guid, int32_t stamina);
    void RecoveryStamina(int32_t stamina);
    void HospitalHeal(const std::string& guid);
    void CityRoleRecovery(const RoleDataPtr& role);

    // ---------------- training, talents, adventure skills ----------------
    TrainResult GetTrainResult(const Adventurer& selected, const std::vector<DogFoodData>& dogFoodLst) const;
    // False, nothing consumed, when an entry holds nothing or offers the trained unit itself.
    bool TrainSoldier(const AdventurerPtr& adventurer, const std::vector<DogFoodData>& dogFoodLst);
    std::vector<RoleDataPtr> GetTrainRoleLst(const Adventurer& adventurer) const;
    bool TryProfessionLevelUp(const AdventurerPtr& ad);
    // False, nothing paid, when the index is not one of the pool's talents.
    bool ChangeRoleTalentPoolSelected(const AdventurerPtr& ad, RoleTalentPool& pool, int32_t newIndex,
                                      bool useProfessionPoint);
    void ChangeHeroTalentSelected(const AdventurerPtr& ad, ETalentPoolType type, int32_t newId);
    void ChangeRoleTalent(Adventurer& ad, int32_t talentId);
    std::vector<int32_t> GetAdventureSkillLevelList(int32_t skillType) const;
    int32_t GetTeamAdventureSkillLevel(int32_t skillId) const;
    void AdventurerSkillChange(int32_t id, int32_t level);
    // False, nothing taken, for an item it does not know or does not hold.
    bool LeaderTrain(LeaderData& leaderData, int32_t id);
    void AddLPCard(int32_t cardId);
    // Experience for one of the unit's adventure skills, up to the skill's maximum level.
    static void AddAdventureSkillExp(AdventureSkillData& skill, int32_t exp);
    // Feeds the chosen global-store items to the unit's adventure skill; false, nothing taken, when
    // the unit lacks the skill, it is at its maximum, or the items are not all held.
    bool FeedAdventureSkill(const AdventurerPtr& unit, int32_t skillId, const std::vector<SelectItemData>& items);

    // ---------------- modifies ----------------
    void AddModify(const EquipPtr& equipData);
    void RemoveModify(const EquipPtr& equipData);
    void EmbattleAddMissionModify(const AdventurerPtr& ad, const EquipPtr& modifyData);
    // The expedition's piece given to the formation or reinforcement role of that guid: it leaves
    // the expedition's list for the role's own mission pieces for the rest of the run. False, the
    // piece left in the list, when no formation entry holds the role any more.
    bool GiveMissionModify(const std::string& guid, const EquipPtr& piece);
    void RoleAddModify(const AdventurerPtr& adventurer, int32_t equipIdx, const EquipPtr& equipData);
    void OneMemberModify(int32_t modifyId, EModifyLifeType lifeType);
    void AllTeamModify(int32_t modifyId, EModifyLifeType lifeType);
    void CleanOneBattleModify();

    // ---------------- item stores ----------------
    int32_t GetItemCountTeamAndWarehouse(int32_t itemId) const;
    int32_t GetItemCountScoreWarehouse(int32_t itemId) const;
    int32_t Gold() const { return GetItemCountTeamAndWarehouse(SpecialItem::Gold); }
    int32_t Food() const { return GetItemCountTeamAndWarehouse(SpecialItem::Food); }
    int32_t Gear() const { return GetItemCountTeamAndWarehouse(SpecialItem::SoldierRes); }
    int32_t KnightRes() const { return GetItemCountTeamAndWarehouse(SpecialItem::KnightRes); }
    int32_t Score() const { return GetItemCountTeamAndWarehouse(SpecialItem::Score); }
    int32_t ScienceScore() const { return GetItemCountTeamAndWarehouse(SpecialItem::ScienceScore); }
    int32_t MagicScore() const { return GetItemCountTeamAndWarehouse(SpecialItem::MagicScore); }
    int32_t peopleScore() const { return GetItemCountScoreWarehouse(SpecialItem::Score); }
    int32_t scienceScore() const { return GetItemCountScoreWarehouse(SpecialItem::ScienceScore); }
    int32_t magicScore() const { return GetItemCountScoreWarehouse(SpecialItem::MagicScore); }
    ItemDataPtr GetItemData(int32_t itemId) const;
    ItemDataPtr GetItemDataScoreWarehouse(int32_t itemId) const;
    int32_t GetScoreItem(int32_t itemId) const { return GetItemCountScoreWarehouse(itemId); }
    const Warehouse::ItemMap& GetCarryiedItems() const { return warehouse->CarriedItems; }
    std::vector<ItemDataPtr> GetResItemDataLst() const;
    std::vector<ItemDataPtr> GetLandMissionScoreItemLst() const;
    std::vector<ItemDataPtr> GetLandMissionScoreItemDataLst() const;
    std::vector<ItemDataPtr> GetGlobalScoreItemLst() const;
    std::vector<ItemDataPtr> GetAllGlobalItemLst() const { return scoreWarehouse->GetAllItemLst(); }
    std::vector<ItemDataPtr> GetAdSkillItemDataLst(int32_t adSkillId) const;
    std::vector<ItemDataPtr> GetShipWarehouseItemLst() const;
    // Takes one of that very stack (one GetShipWarehouseItemLst listed) from the store it was
    // listed from, the ship building's (ShipItemChanged) or the run store (ItemChange); false,
    // with nothing taken, once the stack has left its store.
    bool TakeShipWarehouseItem(const ItemDataPtr& stack);
    std::vector<ItemDataPtr> GetGodCheatResItemDataLst() const;
    // Counts below 0 are refused with std::invalid_argument (adding never lowers a count).
    void AddOneItem(const Config::ItemKVP& item);
    void AddItems(const std::vector<Config::ItemKVP>& items);
    void addItem(const Config::ItemKVP& item);
    bool RemoveItem(const ItemData& item);
    bool CostItem(int32_t itemId, int32_t count);
    void GoldChange(int32_t change);
    bool UseMoney(int32_t gold);
    void FoodChange(int32_t change);
    bool FuelChange(int32_t change, bool force);
    bool CostScoreItem(const Config::ItemKVP& item);
    bool CostScoreItem(const std::vector<Config::ItemKVP>& items);
    void GetExp(int32_t experience);
    // The home base's city attribute: the city rooms' values and the free city roles' skills.
    int32_t GetCityAttr(ECityAttr cityAttr) const;

    // The player's side lost a battle it could not retreat from: GameOver with Defeat (the
    // game-over screen takes it from there).
    void PlayerDefeat();
    // The player gives the run up from the landed expedition: GameOver with Surrender.
    void PlayerSurrender();

    // ---------------- rewards, draws, boxes, goods ----------------
    void AddReward(const std::shared_ptr<CommonReward>& reward);
    void addReward(const CommonReward& reward);
    void AddGlobalReward(const std::shared_ptr<CommonReward>& reward);
    void AddSingleReward(const std::shared_ptr<CommonSingleReward>& single);
    void AddSingleReward(const std::vector<std::shared_ptr<CommonSingleReward>>& singles);
    int32_t GetFixedPrice(int32_t price) const;
    void RefreshCatGoodsLst();
    void GetGoods(const GoodsData& goods, int32_t count);
    // False, nothing granted, when the goods hold nothing to grant.
    bool AddHQGoods(const GoodsData& goods, int32_t count);
    int32_t GetCurrentDayRewardId() const;
    // The day pool of the day those clock ticks fall on (Sunday 80, Monday 77, ...).
    static int32_t GetDayRewardId(int64_t ticks);
    static std::vector<int32_t> GetCurrentDayRewardPoolLst(int32_t baseId) { return {baseId, 100, 76}; }
    bool CostRewardPoolConfig(int32_t rewardPoolId);
    std::vector<std::shared_ptr<CommonSingleReward>> DrawOne();
    std::vector<std::shared_ptr<CommonSingleReward>> DrawTen(bool isGem);
    bool OpenBox(int32_t itemId, int32_t count);
    std::vector<ItemDataPtr> GetOpenBoxLst() const;

    // ---------------- equipment ----------------
    void AddCityEquipment(const EquipPtr& piece);
    void RemoveCityEquipment(const EquipPtr& piece);
    void AdventurerUnequip(const AdventurerPtr& unit, EModifyType type, int32_t index);
    void AdventurerEquip(const AdventurerPtr& unit, const EquipPtr& piece, int32_t index);
    void HeroEquip(const EquipPtr& piece);
    void HeroUnequip(int32_t slot);
    EquipList GetEquipListByType(EEquipType type, const EquipPtr& exclusion) const;
    int32_t GetMaxEquipCraftRank() const;
    void RecycleCityEquip(const EquipList& pieces);

    // ---------------- strategy cards ----------------
    void AddStrategyCard(int32_t strategyId);
    void AddStrategyCardLst(const std::vector<int32_t>& ids);
    void AddSPStrategy(int32_t strategyId);
    void RemoveSPStrategy(int32_t strategyId);
    void RemoveStrategy(int32_t strategyId);
    void CostStrategyCard(int32_t strategyId) { RemoveStrategy(strategyId); }
    std::vector<const Config::StrategyConfig*> GetEventStrategyLst() const;
    void UseEventStrategy(const Config::StrategyConfig& row);
    int32_t UseBattleFieldStrategy(const Config::StrategyConfig& row, BattleBuilding& building);
    std::vector<RoleDataPtr> GetTargetRoleLst(const BattleBuilding& building,
                                              const Config::StrategyEffectConfig& effect) const;

    // ---------------- home base (the least the new game and the save need) ----------------
    HQBuildingPtr GetBuildingByType(EHQBuildingType type) const;
    void ForceBuild(const Config::HQBuildingConfig& config, int32_t customPos);
    void AddHQBuilding(const Config::HQBuildingConfig& config, int32_t customPos);
    void ApplyTechnologyUpgrade(int32_t techId);
    void ProcessUpgrade(int32_t techId);
    void AddProduction(const Config::HQBuildingConfig& config);
    bool IsSystemUnlocked(EHQBuildingType system) const;
    void CompleteWarzone(int32_t warzoneId);

    // ---------------- calendar ----------------
    // Advances the date; hours, days and months past their period roll over into 1..period.
    void AddDate(int32_t addHour);
    void Sleep() { AddDate(HourPerDay + 1 - CurrentGameDate.Hour); }
    void AddOneDay() { AddDate(HourPerDay); }
    void ForceNewDay() { AddDate(HourPerDay); }
    void InternalNewDay() {}
    void TriggerNewDayEvent();
    int32_t GetCurDay() const { return CurrentGameDate.GetPassedDay(); }
    bool IsDayGoneFromDate(const GameDate& date, int32_t dayGone) const;

    // ---------------- home-base production ----------------
    std::shared_ptr<ProductionData> GetProduction(const Config::HQBuildingConfig& config) const;
    void DoProduction();
    void GetProductionReward(const Config::HQBuildingConfig& config);
    void GetProductionReward(ProductionData& entry);
    std::vector<std::shared_ptr<ProductionData>> GetGatherProductionLst() const;
    void SetRedpointHouseKeeper(int32_t value);

    // ---------------- guild tasks ----------------
    std::vector<const Config::GuildTaskConfig*> GetTaskLst(const std::vector<GuildTaskPtr>& curLst,
                                                           int32_t count) const;
    const Config::GuildTaskConfig* GetRandomGuildTask() const;
    // False (nothing added) when no row is free to offer.
    bool AddOneGuildTask(int32_t id);
    bool GenerateGuildTask(int32_t id);
    void UpdateTask();
    std::vector<const Config::GuildTaskConfig*> GetAllTradeTask() const;
    // Sends the city roles on an offered task: at least MinPeople free city roles, at most the
    // row's maximum; false, nothing changed, otherwise. The countdown starts on the game clock.
    bool AcceptGuildTask(const GuildTaskPtr& task, const std::vector<std::string>& roleGuids);
    void CheckServerTimeTask(int64_t time);
    void CompleteBattleBuildingTask(int32_t buildingId);
    void CompleteAreaBuildingTask(int32_t areaId);
    void CompleteTask(GuildTask& task);
    void CompleteGuildTask(const GuildTask& task, bool applyResultRate);
    void RemoveGuildTask(const GuildTaskPtr& task);
    bool AbandonTask(const GuildTaskPtr& task);
    AdventurerList GetSelectedRoleLst(const GuildTask& task) const;
    float GetMaxWarzoneRate() const;

    // ---------------- chess mode ----------------
    const std::vector<RoleDataPtr>& GetChessRoleLst() const { return chessData->ownedChessRoleLst; }
    // The result of a chess battle against the target.
    void ApplyChessResult(const std::shared_ptr<ChessTarget>& target, bool win);

    // ---------------- building and technologies ----------------
    // Pays the main technology's next level; false, nothing changed, when it cannot.
    bool Build(const Config::HQBuildingConfig& config, int32_t customPos);
    // False, nothing paid, while the room has a countdown, at its maximum level, or when the
    // global store cannot pay the next level's cost.
    bool UpgradeTechnology(int32_t techId);
    bool IsTechnologyMax(int32_t techId) const;
    std::shared_ptr<TechCounterDown> GetTechCountDown(int32_t techId) const;
    bool IsTechUpgrading(int32_t techId) const { return GetTechCountDown(techId) != nullptr; }
    void AddTechnologyUpgradeQueue(int32_t techId, int32_t costTime);
    void TechnologyUpgradeDone(const std::shared_ptr<TechCounterDown>& tech);
    bool UnlockSystem(EHQBuildingType system);

    // ---------------- the ship: rooms, engine points, repair, roles (PlayerShip.cpp) ----------------
    static constexpr int32_t MaxEnginePoint = 3;
    // Every room row of the type (or of one of the types), in table order, built or not.
    std::vector<const Config::RoomConfig*> GetUnlockedTechnologyLst(ETechnologyType type) const;
    std::vector<const Config::RoomConfig*> GetUnlockedTechnologyLst(const std::vector<ETechnologyType>& types) const;
    // Fewer countdowns run than the ship's upgrade queue holds.
    bool HasEmptyUpgradeQueue() const;
    int32_t GetMaxEnginePoint() const { return MaxEnginePoint; }
    // The current stage run's engineering points (a run that is not there has none).
    bool HasEnginePoint(int32_t count) const;
    // False, nothing spent, when the run has fewer; else spends them and raises EnginePointChange.
    bool CostEnginePoint(int32_t count);
    // Raises ShipRepair with the health actually gained and the asked change.
    void RepairShip(int32_t hpChange);
    void ChangeStudyIndex(int32_t index);
    // The ship building's non-battle roles anew: one toolsman-guild role per magic core in its store.
    void RefreshShipRole();
    // The same from the test professions: the cores plus six, shared between damage, tank and tools.
    void RefreshShipRole2();

    // ---------------- run-start supplies ----------------
    // A new offer: two strategy cards, then modifications of cost 2, 3 and 4.
    void GenerateSupplyLst();
    // Applies one offered supply and takes it off the offer (paying is the caller's part). A
    // modification for all reaches every member of the formation and every toolsman on board.
    void ApplySelectableSupply(const std::shared_ptr<CommonSingleReward>& reward);

    // ---------------- the stage run (PlayerStageRun.cpp) ----------------
    // Renews the ship's building data: with clearToolMan (every move and march of a stage run)
    // the toolsmen and hired hands serve one move less; then the run's borrowed heroes go, every
    // toolsman leaves the formation (with notice) and a new supply offer is drawn.
    void UpdateShipBuildingData(bool clearToolMan);
    // Sets the phase and raises PlayerPhaseChange.
    void ChangePlayerPhase(EPlayerPhase phase);
    // The older world map's search: in Discovery, maybe an item or a new member, then Deploy.
    void ProcessSearchPhase();
    // The row of the current area; nullptr when the table has none.
    const Config::AreaConfig* GetAreaConfig() const;
    // The highest completed story area; 0 when none.
    int32_t GetMaxAreaId() const;
    bool IsAreaCompleted(int32_t areaId) const;
    // The days a stage run has left at that alert level.
    static int32_t CalcStageWorldLeftDay(int32_t alertLevel);
    // Buys the whole stock of a shop entry: paid in its currency, then delivered (gold-priced goods
    // to the expedition, others to the home base) and the entry sold out. False, nothing paid or
    // changed, when the entry is sold out or the player cannot pay.
    bool BuyGoods(GoodsData& goods);

    // ---------------- story and events (PlayerEvents.cpp) ----------------
    bool IsStoryComplete(int32_t storyTaskId) const;
    // Completes a story task once, giving its hero, building, city roles, warzone and items; false,
    // nothing given, when it was completed before. Throws std::invalid_argument without a row.
    bool CompleteEvent(int32_t storyTaskId);
    // A story event has ended: its reward pool drop (score 0), then TriggerEventEnd.
    void CompleteStoryEvent(int32_t curEventId);
    // Pays the option from the run store and draws one of its results by weight (none when it has
    // none, or every weight is 0); raises WorldEventEnd (p1 the row, p2 the result) and returns it.
    // The caller checks first that the option can be paid.
    const Config::EventEffectResult* TriggerWorldEventOption(const Config::WorldEventConfig& worldEvent,
                                                             const Config::WorldEventOption& option);
    // Applies a drawn result at the stage run's current building (nothing for none).
    void TriggerEnd(const Config::EventEffectResult* triggerEnd);
    void AddEventTag(int32_t configId);
    void RemoveTagLst(const std::vector<int32_t>& tags);
    // The older world map's story line.
    void CompleteCityEvent(int32_t cityEventId);
    void StoryLevelUp();
    void RefreshMission();
    void ChangeTrapSettings(std::vector<std::shared_ptr<SerializableTrapData>> datas) { traps = std::move(datas); }

    // The profession master points a paid switch of a profession talent takes from the unit.
    static constexpr int32_t TalentSwitchProfessionPoints = 25;

    VARNOK_REFLECT(PlayerData, Varnok::Reflect::NoBase, buildingLst, chessData, testMissionMode, scoreWarehouse,
                   playerProfession, userName, gatherProcess, guildName, guildMemberDatas, HQActorData,
                   travellerLst, completedAreaLst, heroId, heroLevel, completedStoryLst, warehouse, siegeArmy,
                   heroEquipList, modifyList, cityEquipLst, skillLst, alertLevel, tavernRoleLst, cityRoleLst,
                   hospitalRoleLst, hospitalHealRoleLst, heroRoleLst, gundamRoleLst, catGemShopLst, versionName,
                   easyStill, counterDownData, userId, accountId, portraitIndex, watchAdsCount, requestAdsCount,
                   embattleConfigs, reinforceConfigs, lpCardLst, completedWarzoneLst, storyId, newbieGuideFlag,
                   playerPhase, worldLevel, marchStartPos, AssistantId, searchData, agreePrivacy, replayData,
                   logLst, CurrentGameDate, leaderLst, productionLst, Redpoint_HouseKeeper, shipData, areaId,
                   canRetryCount, MaxRetryCount, techCounterDownLst, areaCareer, strategyCardLst,
                   spStrategyCardLst, unlockSystemLst, taskList, guildTaskLst, tavernData, teamTemplateLst,
                   MaxTeamTemplate, siegeArmyConfigLst)

    // The war scene's end. The player data knows no war: the scene passes the war's result as its
    // value (1 the attackers won) and the war manager's warzone. Only a won war completes it.
    void WarzoneBattleEnd(int32_t warResult, int32_t warzoneId);

private:
    void ConnectScoreStore();
    void SkipMissingRows();
    std::vector<std::string> skippedOnLoad_;
    std::vector<RoleDataPtr> refusedToolsmen_;
};

using PlayerPtr = std::shared_ptr<PlayerData>;

namespace Utils {
// The adventure-skill experience the chosen items give: each item's experience times its count.
int32_t CalcAdskillExp(const std::vector<SelectItemData>& items);
// Whether a formation slot lies in a strategy card's target area (EmbattleData::IsTarget).
bool IsEmbattleTarget(int32_t index, Config::EStrategyTarget target);
// Whether the current player's run store holds every item the world-event option costs; an
// option without a cost always can be taken, a cost without a player never.
bool SatisfyOptionCost(const Config::WorldEventOption& option);
// Whether the current player's global store holds every stack of the list (repeated items
// summed); an empty list always, no player never.
bool ScoreWarehouseSatisfyCost(const std::vector<Config::ItemKVP>& costs);
}  // namespace Utils

}  // namespace Varnok::Base
