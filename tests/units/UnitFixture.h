// Small tables for the unit tests: a handful of professions, equipment, cards, training tracks,
// talents, drops, NPCs and monsters, loaded through the real managers into a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "units/UnitPlayerServices.h"
#include "config/AdventureSkillConfig.h"
#include "config/CardConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/HeroTalentUnlockConfig.h"
#include "config/MonsterConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "config/WeaponCardPoolConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Docs = std::vector<std::pair<std::string, std::string>>;

// Eight abilities: Strength, Magic, Armor, Physique, BP, Speed, CriticalEffect, Technique.
// 2000 is the worked-example swordsman; 2001 a second profession of the player's guild with two
// portraits and the hero talents; 2501 a toolsman; 3201 a boss that is also a headquarters; 2300 names its own talent
// pool (2, also the drop of its third growth modify).
inline const char* kProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Rank":0,"Model":"swordsman","Portraits":["s"],
   "Abilitys":[10,5,3,20,8,4,6,7],"Grows":[1.5,0.7,-1.5,2,0,0,0.5,0.25],
   "BaseCards":[100,101],"LPCards":[102],"PassiveSkills":[500,0],
   "CounterattackSkill":800,"DeathCard":801,"KillCard":802,"EnterCard":803,"StrikeCard":804,
   "AdventureSkills":[3],"AdventureSkillLevels":[2],"levelUpDataLst":[1,2],
   "WeaponCardPoolLst":[1],"ExtraWeaponCardLst":[121,118],
   "masterUnlockLst":[{"breakTime":1,"unlockLst":[{"skillType":0,"id":110},{"skillType":1,"id":501}]},
                      {"breakTime":2,"isProfession":true,"unlockLst":[{"skillType":0,"id":111}]}]},
  {"ID":2001,"Name":"弓手","GuildId":10,"Rank":1,"Portraits":["a","b"],"MapAvators":["archer_map"],
   "heroTalentUnlockId":1,"Abilitys":[1,1,1,1,1,1,1,1],
   "Grows":[0,0,0,0,0,0,0,0],"AdventureSkills":[4],"AdventureSkillLevels":[1]},
  {"ID":2300,"Name":"火枪手","GuildId":10,"Rank":3,"talentSkillPoolOverride":2,"Abilitys":[1,1,1,1,1,1,1,1],
   "Grows":[0,0,0,0,0,0,0,0],"talentSkillPoolLst":[{"rate":1,"skillIdLst":[509]}]},
  {"ID":2501,"Name":"工具人","GuildId":3,"Abilitys":[1,1,1,1,1,1,1,1],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":3132,"Name":"经验史莱姆","GuildId":11,"Abilitys":[1,1,1,1,1,1,1,1],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":3201,"Name":"首领","GuildId":11,"Rank":2,"IsBoss":true,"IsHQ":true,"Abilitys":[1,1,1,1,1,1,1,1],
   "Grows":[0,0,0,0,0,0,0,0]},
  {"ID":3202,"Name":"骨骑士","GuildId":11,"Rank":3,"IsBoss":true,"Abilitys":[1,1,1,1,1,1,1,1],
   "Grows":[0,0,0,0,0,0,0,0]}
]})";

// 10 plain gear; 11 a second piece with a death card only; 12 grants adventure skill 3; 13 carries
// every card kind; 14 is limited to heroes; 310/311 blessings; 340/341 toolsman modifies; 320 to
// 323 growth modifies; 360 the attribute talent; 93/153 the talent bases (they roll attributes
// that the generator drops); 350 to 352 hero talents (350 rolls its Strength in [1, 100)).
inline const char* kEquips = R"({"data":[
  {"ID":10,"Name":"铁剑","BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":3},{"AttrType":0,"SubType":7,"Value":2},
                                       {"AttrType":0,"SubType":6,"Value":10},{"AttrType":0,"SubType":3,"Value":5}]},
  {"ID":11,"Name":"骨符","BaseAttrLst":[{"AttrType":6,"SubType":814}]},
  {"ID":12,"Name":"罗盘","BaseAttrLst":[{"AttrType":5,"SubType":3,"Value":1}]},
  {"ID":13,"Name":"符文刃","counterAttackReplace":901,"killCardReplace":902,"strikeCardReplace":903,
   "BaseAttrLst":[{"AttrType":6,"SubType":904},{"AttrType":4,"SubType":905},{"AttrType":2,"SubType":906},
                  {"AttrType":3,"SubType":907},{"AttrType":1,"SubType":908},{"AttrType":7,"SubType":1,"Value":15}]},
  {"ID":14,"Name":"王冠","BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":7,"Limit":3}]},
  {"ID":310,"Name":"祝福甲","modifyType":1,"BaseAttrLst":[{"AttrType":0,"SubType":2,"Value":1}]},
  {"ID":311,"Name":"祝福乙","modifyType":1},
  {"ID":340,"Name":"工具一","modifyType":7,"toolsmanModifyType":1},
  {"ID":341,"Name":"工具二","modifyType":7,"toolsmanModifyType":0},
  {"ID":320,"Name":"成长一","modifyType":4,"BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":5}]},
  {"ID":321,"Name":"成长二","modifyType":4},
  {"ID":322,"Name":"成长三","modifyType":4},
  {"ID":323,"Name":"成长三专属","modifyType":4},
  {"ID":330,"Name":"临时装","modifyType":2},
  {"ID":360,"Name":"力量天赋","BaseAttrLst":[{"AttrType":0,"SubType":2,"Value":4}]},
  {"ID":93,"Name":"被动天赋","BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":9}]},
  {"ID":153,"Name":"冲锋天赋","BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":9}]},
  {"ID":350,"Name":"英雄冲锋","talentPoolType":2,"BaseAttrLst":[{"AttrType":0,"SubType":0,"Value":1,"Top":100}]},
  {"ID":351,"Name":"英雄冲锋乙","talentPoolType":2,"BaseAttrLst":[{"AttrType":0,"SubType":1,"Value":2}]},
  {"ID":352,"Name":"英雄被动","talentPoolType":3,"BaseAttrLst":[{"AttrType":0,"SubType":3,"Value":6}]}
]})";

inline const char* kGems = R"({"data":[
  {"ID":1,"rare":1,"attrLst":[{"AttrType":0,"SubType":0,"Value":1}]},
  {"ID":2,"rare":2,"attrLst":[{"AttrType":0,"SubType":0,"Value":2}]}
]})";

// Card rarities (MP costs) and default attacks drive the order of AttackSkills.
inline const char* kCards = R"({"data":[
  {"ID":100,"rare":1,"isDefaultAttack":true,"isBattleBaseAction":true},
  {"ID":101,"rare":0},
  {"ID":102,"rare":2},
  {"ID":110,"rare":0,"isDefaultAttack":true,"isBattleBaseAction":true},
  {"ID":111,"rare":2},
  {"ID":907,"rare":0}
]})";

// Track 1 raises Strength 2, 3, 5; track 2 raises Technique 4 a step; track 3 (not a track of
// 2000) raises Magic.
inline const char* kTracks = R"({"data":[
  {"ID":1,"abilityType":0,"levelItemLst":[{"change":2},{"change":3},{"change":5}]},
  {"ID":2,"abilityType":7,"levelItemLst":[{"change":4},{"change":4}]},
  {"ID":3,"abilityType":1,"levelItemLst":[{"change":1}]}
]})";

inline const char* kHeroTalents = R"({"data":[
  {"ID":1,"unlockDataLst":[{"level":0,"equipId":350},{"level":2,"equipId":351},{"level":0,"equipId":352}]}
]})";

inline const char* kAdSkills = R"({"data":[
  {"ID":3,"ExpLst":[10,20],"cityAttr":2},
  {"ID":4,"ExpLst":[5]}
]})";

inline const char* kTalentPools = R"({"data":[
  {"ID":1,"poolLst":[{"rate":1,"skillIdLst":[502,503]},{"rate":3,"skillIdLst":[504]}]},
  {"ID":2,"poolLst":[{"rate":1,"skillIdLst":[508]}]}
]})";

inline const char* kWeaponPools = R"({"data":[{"ID":1,"cardLst":[118,119]}]})";

// The growth drops 50, 205, 206 and the profession override 2; 209 the attribute talent.
inline const char* kRewards = R"({"data":[
  {"ID":50,"equipmentPoolLst":[{"modifyType":4,"equipmentIdLst":[320]}]},
  {"ID":205,"equipmentPoolLst":[{"modifyType":4,"equipmentIdLst":[321]}]},
  {"ID":206,"equipmentPoolLst":[{"modifyType":4,"equipmentIdLst":[322]}]},
  {"ID":2,"equipmentPoolLst":[{"modifyType":4,"equipmentIdLst":[323]}]},
  {"ID":209,"equipmentPoolLst":[{"modifyType":0,"equipmentIdLst":[360]}]}
]})";

inline const char* kNpcs = R"({"data":[
  {"ID":1,"Name":"老村长","InitLevel":3,"Rare":2,"Abilitys":[1,2,3,4,5,6,7,8],"Profession":2000,"GuildID":7,
   "MapAvators":["elder_map"]},
  {"ID":2,"Name":"旅人","Profession":2001,"GuildID":0}
]})";

inline const char* kMapNpcs = R"({"data":[{"ID":1,"NPCId":1},{"ID":2,"NPCId":1,"OverrideLevel":5}]})";

inline const char* kMonsters = R"({"data":[
  {"ID":1,"Name":"史莱姆","Abilitys":[0,5,0,0,0,0,0,0],"Grows":[0,1.5,0,0,0,0,0,0],"BaseCards":[100],
   "MapAvators":["slime"],"CounterattackSkill":800,"DeathCard":801,"KillCard":802,"EnterCard":803,
   "DropItems":[60,61,62,63],"DropItemCount":[1,3,0,5],"DropRate":[10000,10000,0,5000]}
]})";

// Stands in for the player state: hero-wide slots, and a record of logged breaks and grants.
class FakePlayer : public Base::IUnitPlayerServices {
public:
    bool HasPlayerState() const override { return true; }
    Base::EquipList HeroEquipList() const override { return slots; }
    void AddLogEvent(int32_t type, const std::string&) override { logged.push_back(type); }
    void AddGlobalReward(const std::shared_ptr<Base::CommonReward>& reward) override { rewards.push_back(reward); }

    Base::EquipList slots;
    std::vector<int32_t> logged;
    std::vector<std::shared_ptr<Base::CommonReward>> rewards;
};

// Counts the raises of one event while it lives.
class EventCounter {
public:
    explicit EventCounter(Base::EEvent id) : id_(id) {
        Base::MsgManager::Instance().AddListener(
            this, id, [this](const Base::MsgParam& p) {
                ++count;
                last = p;
            },
            -1, false);
    }
    ~EventCounter() { Base::MsgManager::Instance().RemoveListener(this, id_); }
    int count = 0;
    Base::MsgParam last;

private:
    Base::EEvent id_;
};

class UnitTablesTest : public ::testing::Test {
protected:
    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kProfessions}}};
    FixtureTables<Config::EquipConfigManager> equips{Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", kGems}}};
    FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{Docs{{"CardConfig", kCards}}};
    FixtureTables<Config::ConfigManager<Config::RoleLevelUpConfig>> tracks{Docs{{"RoleLevelUpConfig", kTracks}}};
    FixtureTables<Config::ConfigManager<Config::HeroTalentUnlockConfig>> heroTalents{
        Docs{{"HeroTalentUnlockConfig", kHeroTalents}}};
    FixtureTables<Config::ConfigManager<Config::AdventureSkillConfig>> adSkills{
        Docs{{"AdventureSkillConfig", kAdSkills}}};
    FixtureTables<Config::ConfigManager<Config::TalentSkillPoolConfig>> talentPools{
        Docs{{"TalentSkillPoolConfig", kTalentPools}}};
    FixtureTables<Config::ConfigManager<Config::WeaponCardPoolConfig>> weaponPools{
        Docs{{"WeaponCardPoolConfig", kWeaponPools}}};
    FixtureTables<Config::ConfigManager<Config::CommonRewardConfig>> rewards{Docs{{"CommonRewardConfig", kRewards}}};
    FixtureTables<Config::ConfigManager<Config::RewardPoolConfig>> rewardPools{
        Docs{{"RewardPoolConfig", R"({"data":[]})"}}};
    FixtureTables<Config::NPCConfigManager> npcs{Docs{{"NPCConfig", kNpcs}, {"MapNPCConfig", kMapNpcs}}};
    FixtureTables<Config::MonsterConfigManager> monsters{Docs{{"MonsterConfig", kMonsters}}};

    void SetUp() override { Base::Utils::RandomTool::Reseed(20240611); }
    void TearDown() override { Base::RegisterUnitPlayerServices(nullptr); }

    // A level-1 unit of the profession with no equipment, training or talents.
    static std::shared_ptr<Base::Adventurer> Plain(int32_t profession, int32_t level = 1) {
        auto unit = std::make_shared<Base::Adventurer>("测试", profession, 1, 0, "");
        unit->Init(level, {0, 0, 0, 0, 0, 0});
        return unit;
    }
    static Base::EquipPtr Piece(int32_t equipId, int32_t level = 1) { return Base::Utils::GenerateEquip(equipId, level, -1); }
};

}  // namespace Varnok::Testing
