// A small battle set up headless from a start record: fixture tables (the actor tests' cards,
// skills and buffs, professions with an assistant and a god, weathers and buildings), the actor
// tests' simple skill, player services that hand out a ship and chess roles, and a field made
// through the battle manager.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorFixture.h"
#include "units/Adventurer.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "config/BuildingConfig.h"
#include "config/WeatherConfig.h"

namespace Varnok::Testing {

using Base::CellBattleField;
using Base::EBattleTeamType;

// 2000 swordsman (with a strike card), 2001 archer, 2002 knight; 1011 the floor; 1104 the
// assistant; 3000 a god who plays 101; 900 the ship.
inline const char* kFieldProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100,101,102],"StrikeCard":114},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,10,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[103,124]},
  {"ID":2002,"Name":"骑士","GuildId":10,"Abilitys":[6,0,0,12,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "DefaultAttackCard":105,"BaseCards":[104,102]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":1104,"Name":"助手","GuildId":10,"Abilitys":[3,0,0,8,3,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]},
  {"ID":3000,"Name":"光之神","ProfessionType":2,"Abilitys":[1,0,0,50,1,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[101]},
  {"ID":900,"Name":"飞船","Abilitys":[0,0,0,100,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// 1 light (+1 a tick, lasts 2), 2 dark (1 to 2 a tick), 3 too rare, 4 never offered, 5 needs
// warzone 9, 6 forever light with the god 3000.
inline const char* kFieldWeathers = R"({"data":[
  {"ID":1,"Name":"晴","round":2,"changeMin":1,"rare":0,"weatherType":1},
  {"ID":2,"Name":"夜","round":3,"changeMin":1,"changeMax":2,"rare":1,"weatherType":2},
  {"ID":3,"Name":"极光","round":1,"rare":3,"weatherType":1},
  {"ID":4,"Name":"无","round":1,"rare":-1},
  {"ID":5,"Name":"圣光","round":1,"rare":0,"requireWarzoneId":9},
  {"ID":6,"Name":"永昼","round":1,"changeMin":1,"rare":2,"weatherType":1,"godId":3000,"foreverFlag":true}
]})";

// 50 a plain camp, 51 a camp whose first weather is 6, 52 a chess battle.
inline const char* kFieldBuildings = R"({"data":[
  {"ID":50,"Name":"营地"},
  {"ID":51,"Name":"神殿","initGod":6},
  {"ID":52,"Name":"棋局","isBattleField":true}
]})";

// Player state for the battle: a ship, chess roles and a chess hero; logs the write-back's calls.
class FieldPlayer : public Base::IBattlePlayerServices {
public:
    std::shared_ptr<Base::Adventurer> ship;
    std::vector<Base::RoleDataPtr> chessRoles;
    Base::RoleDataPtr chessHero;
    std::vector<int32_t> completedWarzones;
    std::vector<std::string> retreating;            // units that retreat when they fall
    std::vector<Base::RoleDataPtr> formation;       // the player's formation records
    int32_t bossBuilding = 0;
    int32_t sparingLevel = 0;
    std::vector<std::string> log;

    std::shared_ptr<Base::Adventurer> ShipUnit() const override { return ship; }
    std::vector<Base::RoleDataPtr> ChessRoles() const override { return chessRoles; }
    Base::RoleDataPtr ChessHeroRole() const override { return chessHero; }
    std::vector<int32_t> CompletedWarzoneLst() const override { return completedWarzones; }

    void SetStageLightCount(int32_t n) override { log.push_back("light " + std::to_string(n)); }
    void CompleteWarzone(int32_t id) override { log.push_back("warzone " + std::to_string(id)); }
    bool RemoveMemberWithRetreat(const std::shared_ptr<Base::Adventurer>& unit) override {
        log.push_back("remove " + unit->guid);
        return std::find(retreating.begin(), retreating.end(), unit->guid) != retreating.end();
    }
    Base::RoleDataPtr EmbattleRole(const std::string& guid) const override {
        for (const auto& r : formation)
            if (r->guid == guid) return r;
        return nullptr;
    }
    void MemberJoin(const std::shared_ptr<Base::Adventurer>& unit) override { log.push_back("join " + unit->guid); }
    void RemoveSPStrategy(int32_t id) override { log.push_back("used " + std::to_string(id)); }
    int32_t CurrentStageBossBuilding() const override { return bossBuilding; }
    void AddAreaCareer(int32_t battles, int32_t kills, int32_t bossRounds, int32_t battleRounds) override {
        log.push_back("career " + std::to_string(battles) + " " + std::to_string(kills) + " " +
                      std::to_string(bossRounds) + " " + std::to_string(battleRounds));
    }
    int32_t TeamAdventureSkillLevel(int32_t) const override { return sparingLevel; }
    void CleanOneBattleModify() override { log.push_back("modify"); }
    void RefreshBuildingReward(Base::BattleBuilding&, int32_t n) override { log.push_back("reward " + std::to_string(n)); }
    void OccupyBuilding(Base::BattleBuilding&, int32_t owner) override { log.push_back("occupy " + std::to_string(owner)); }
    void ClearStageBattleBuilding() override { log.push_back("clear"); }
};

inline Base::RoleDataPtr Role(int32_t profession, const std::string& guid) {
    Base::Adventurer unit("", profession, 1, 0, guid);
    return std::make_shared<Base::SerializableRoleData>(unit);
}

class FieldTest : public ::testing::Test {
protected:
    FieldTest() {
        Base::Utils::SetActorSkillMaker(
            [](Base::EActorSkillKind, const ActorPtr& self, const Config::SkillConfig& row, int32_t level) {
                return std::make_shared<TestSkill>(self, row, level);
            });
        player->ship = std::make_shared<Base::Adventurer>("", 900, 1, 0, "ship");
        player->chessRoles = {Role(2000, "c1"), Role(2001, "c2")};
        Base::RegisterBattlePlayerServices(player);
    }
    ~FieldTest() override {
        Base::BattleFieldManager::Instance().ClearBattleField();
        Base::BattleFieldManager::Instance().settings.reset();
        Base::RegisterBattlePlayerServices(nullptr);
        Base::Utils::SetActorSkillMaker(nullptr);
    }

    // A start record at the building with the given formations (profession per slot index).
    Base::BattleInitInfoPtr MakeInfo(int32_t buildingId, const std::vector<std::pair<int32_t, int32_t>>& attackers,
                                     const std::vector<std::pair<int32_t, int32_t>>& defenders, int32_t seed = 11) {
        auto building = std::make_shared<Base::BattleBuilding>(buildingId);
        building->level = 2;
        auto info = std::make_shared<Base::BattleInitInfo>(building);
        info->seed = seed;
        int n = 0;
        for (auto [slot, profession] : attackers)
            info->attackerEmbattles.push_back(
                std::make_shared<Base::EmbattleData>(slot, Role(profession, "a" + std::to_string(n++))));
        for (auto [slot, profession] : defenders)
            info->defenderEmbattles.push_back(
                std::make_shared<Base::EmbattleData>(slot, Role(profession, "d" + std::to_string(n++))));
        return info;
    }

    // The battle scene's start: a new field through the manager, set up from the record.
    std::shared_ptr<CellBattleField> Start(const Base::BattleInitInfoPtr& info, bool logic = false) {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        std::shared_ptr<CellBattleField> field;
        if (logic) {
            field = std::make_shared<CellBattleField>(true);
            logicFields.push_back(field);
        } else {
            manager.Init();
            field = manager.GetBattleField();
        }
        field->Init(manager.settings);
        return field;
    }

    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kFieldProfessions}}};
    FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{Docs{{"CardConfig", kActorCards}}};
    FixtureTables<Config::ConfigManager<Config::SkillConfig>> skills{Docs{{"SkillConfig", kActorSkills}}};
    FixtureTables<Config::ConfigManager<Config::BuffConfig>> buffs{Docs{{"BuffConfig", kActorBuffs}}};
    FixtureTables<Config::ConfigManager<Config::WeatherConfig>> weathers{Docs{{"WeatherConfig", kFieldWeathers}}};
    FixtureTables<Config::ConfigManager<Config::BuildingConfig>> buildings{Docs{{"BuildingConfig", kFieldBuildings}}};
    std::shared_ptr<FieldPlayer> player = std::make_shared<FieldPlayer>();
    std::vector<std::shared_ptr<CellBattleField>> logicFields;
};

}  // namespace Varnok::Testing
