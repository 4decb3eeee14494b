// The fixed ids and limits the rules name: cards, buffs, items, reward drops and pools,
// professions, guilds, stages and field sizes; the tunable constants of the constants table; the
// rank colours and level thresholds; and a small bounded counter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Varnok::Base {

class GameConsts {
public:
    GameConsts() = delete;

    static constexpr int32_t GMAdventurerRefreshPool = 14;
    static constexpr int32_t maxElementLevel = 5;
    static constexpr int32_t MaxStrategyCount = 10;
    static constexpr int32_t MaxEquipmentLst = 12;
    static constexpr float MaxLP = 50.0f;
    static constexpr int32_t LPPerRare = 10;
    static constexpr int32_t LuckyPointPerTurn = 5;
    static constexpr float WorldMoveSpeed = 6.0f;
    static constexpr int32_t UnlockGuild = 9;
    static constexpr int32_t PlayerGuild = 10;
    static constexpr int32_t EvilGuild = 11;
    static constexpr int32_t ToolmanGuild = 3;
    static constexpr float MeleeAttackMoveTime = 1.0f;
    static constexpr float MeleeMoveSpeed = 12.0f;
    static constexpr int32_t MapCellSize = 200;
    static constexpr float CellSize = 200.0f;
    static constexpr float CellFieldCoordX = 3.2f;
    static constexpr float CellFieldCoordY = 3.2f;
    static constexpr int32_t EmbattleRow = 2;
    static constexpr int32_t EmbattleColum = 3;
    static constexpr int32_t Battle_Invisable_X = 1;
    static constexpr int32_t BattleFieldRow = 2;
    static constexpr int32_t BattleFieldColum = 3;
    static constexpr int32_t WorldBaseCount = 9;
    static constexpr int32_t MaxEmbattleCount = 6;
    static constexpr int32_t InitPopulation = 4;
    static constexpr int32_t InitLeadership = 8;
    static constexpr int32_t Chest = 1010;
    static constexpr int32_t InitRetinueCount = 25;
    static constexpr int32_t WaitCardId = 32;
    static constexpr int32_t MaxEquipmentLevel = 5;
    static constexpr int32_t StageDistance = 10;
    static constexpr int32_t ShieldBuffId = 22;
    static constexpr int32_t TempShieldBuffId = 78;
    static constexpr int32_t BlessBuffId = 25;
    static constexpr int32_t LeaderAttackUpgrade = 1;
    static constexpr int32_t LeaderHpUpgrade = 10;
    static constexpr int32_t LeaderLeaderShipUpgrade = 5;
    static constexpr int32_t LeaderCharmUpgrade = 5;
    static constexpr int32_t LeaderMoraleUpgrade = 50;
    static constexpr int32_t DeadEnd = 18;
    static constexpr int32_t ShipId = 1105;
    static constexpr int32_t NewbieStage = -1;
    static constexpr int32_t NewbieStage2 = -4;
    static constexpr int32_t NewbieStage2AreaId = -6;
    static constexpr int32_t ActionDamageCardId = 298;
    static constexpr int32_t MoveDamageCardId = 299;
    static constexpr int32_t AdvertisementReward_LandMission = 37;
    static constexpr int32_t AdvertisementReward_ShipPanel = 44;
    static constexpr int32_t AdvertisementReward_GMPanel = 45;
    static constexpr int32_t ExpId = 15;
    static constexpr int32_t HealCardId = 356;
    static constexpr int32_t ADSkill_HealPowerId = 3;
    static constexpr int32_t GMAreaId = -5;
    static constexpr int32_t ResItem_ScienceCore = 44;
    static constexpr int32_t ResItem_MagicCore = 45;
    static constexpr int32_t TurnActionPoint = 49;
    static constexpr int32_t GMAreaHelpGirlId = 2020;
    static constexpr int32_t EXP_Bless_Small = 55;
    static constexpr int32_t EXP_Bless_Middle = 56;
    static constexpr int32_t EXP_Bless_Big = 57;
    static constexpr int32_t Recipe_Box_0 = 53;
    static constexpr int32_t Recipe_Box_1 = 52;
    static constexpr int32_t Recipe_Box_2 = 51;
    static constexpr int32_t RoleLevelUp_Soldier = 4;
    static constexpr int32_t SoldierTalentReward1 = 209;
    static constexpr int32_t SoldierTalentReward3 = 52;
    static constexpr int32_t SoldierBreakReward1 = 50;
    static constexpr int32_t SoldierBreakReward2 = 205;
    static constexpr int32_t SoldierBreakReward3 = 206;
    static constexpr int32_t HospitalHealGem = 17;
    static constexpr int32_t HospitalHealRes = 18;
    static constexpr int32_t CostRes_RefreshToolsman = 23;
    static constexpr int32_t Recycle_Equip_Item = 42;
    static constexpr int32_t Recycle_ToolsmanEquip_Item = 27;
    static constexpr int32_t RewardPool_CommonShop = 67;
    static constexpr int32_t RewardPool_GemShop = 35;
    static constexpr int32_t DrawCard_NormalReward = 74;
    static constexpr int32_t DrawCard_GemReward = 75;
    static constexpr int32_t DrawCard_DefaultMember = 76;
    static constexpr int32_t DrawCard_Member1 = 77;
    static constexpr int32_t DrawCard_Member2 = 78;
    static constexpr int32_t DrawCard_Member3 = 79;
    static constexpr int32_t DrawCard_Member4 = 80;
    static constexpr int32_t DrawCard_MemberTest = 100;
    static constexpr int32_t CostItem_DrawCard1 = 41;
    static constexpr int32_t CostItem_DrawCard2 = 42;
    static constexpr int32_t SuperArmorModifyId = 92;
    static constexpr int32_t Messager_Task = 104;
    static constexpr int32_t Messager_Member = 105;
    static constexpr int32_t Reward_Messager = 106;
    static constexpr int32_t Messager_Jail = 121;
    static constexpr int32_t WatchAdsTime1 = 100;
    static constexpr int32_t ServerHelpTimeMin = 1;
    static constexpr int32_t ServerHelpTime0 = 5;
    static constexpr int32_t ServerHelpTime1 = 10;
    static constexpr int32_t ServerHelpTime2 = 30;
    static constexpr int32_t ServerHelpRoleLife1 = 1;
    static constexpr int32_t ServerHelpRoleLife2 = 3;
    static constexpr int32_t MaxProfessionMasterPoint = 500;

    // Changed at run time by the debug tools.
    static inline int32_t MaxMP = 5;
    static inline int32_t FirstNewbie = 7;
};

class AdventureSKillType {
public:
    static constexpr int32_t Surgery = 2;
    static constexpr int32_t Medical = 3;
    static constexpr int32_t Trade = 4;
    static constexpr int32_t Imfamous = 5;
};

class AdSkillConst {
public:
    static constexpr int32_t Gather = 10;
};

class BuffConst {
public:
    static constexpr int32_t EnergyBuffId = 47;
    static constexpr int32_t SpeedBuffId = 43;
};

class RewardPoolConst {
public:
    static constexpr int32_t TavernDailyAdd = 119;
    static constexpr int32_t TavernFoodAdd = 120;
    static constexpr int32_t ServerHelpRewardMin = 131;
    static constexpr int32_t ServerHelpReward0 = 130;
    static constexpr int32_t ServerHelpReward1 = 122;
    static constexpr int32_t ServerHelpReward2 = 123;
};

class CostItemConst {
public:
    static constexpr int32_t FoodAddTavern = 53;
};

class StoryConst {
public:
    static constexpr int32_t GemReward = 5;
};

// The advert placement codes the game uses by name. They belong to the advert account, so they
// are settings ("AdsConst.GemGet", "AdsConst.ServerHelp"), not code.
class AdsConst {
public:
    // The daily gem reward.
    static std::string GemGet();
    // The reward for borrowing a hero.
    static std::string ServerHelp();

    static constexpr const char* GemGetSetting = "AdsConst.GemGet";
    static constexpr const char* ServerHelpSetting = "AdsConst.ServerHelp";
};

// Constants tuned in the constants table.
class ConstUtils {
public:
    static constexpr int32_t ConstID_LevelPerMove = 1;
    static constexpr int32_t ConstID_MissionHelp = 3;

    // The value of the row, 0 when the table lacks it.
    static int32_t GetConstLevelPerMove();
    static int32_t GetConstMissionHelpCount();
};

// A colour as red, green, blue and alpha shares.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

namespace Utils {

// Colours of rarity ranks 0 to 8.
inline constexpr std::array<Color, 9> rareColorLst{{
    {1, 1, 1, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 1, 1},
    {1, 0.69411767f, 0, 1},
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    {1, 0, 0, 1},
}};

// Level thresholds of the campaign world's population, shortage and storage levels.
inline constexpr std::array<int32_t, 9> populationLevelCount{1000,   3000,   10000,  20000,  50000,
                                                             100000, 200000, 500000, 1000000};
inline constexpr std::array<int32_t, 9> lackLevelCount{10, 50, 100, 190, 270, 340, 400, 450, 500};
inline constexpr std::array<int32_t, 9> storageLevelCount{100, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000};

// The colour of a rank: negative ranks show orange, ranks past the list the last colour.
Color GetRankColor(int32_t rank);

}  // namespace Utils

// A value with a ceiling that additions stop at.
struct DLimitValue {
    int32_t curValue = 0;
    int32_t maxValue = 0;

    DLimitValue() = default;
    explicit DLimitValue(int32_t max) : maxValue(max) {}

    bool isMax() const { return curValue >= maxValue; }
    // Adds v; a positive v stops at maxValue, a negative one is not bounded below.
    void AddValue(int32_t v);
    // "cur/max".
    std::string DisplayStr() const;
};

}  // namespace Varnok::Base
