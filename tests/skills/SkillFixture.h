// A battle stand-in for the skill tests: two side lists on a small grid, a seeded source, simple
// target widening (the first target, its row or its side) and cell lists, summons that make a new
// actor of the profession, and small tables of units, skills, level steps and buffs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BaseEffect.h"
#include "battle/BaseSkill.h"
#include "battle/BattleActor.h"
#include "battle/IBattleField.h"
#include "battle/ISkillField.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Docs = std::vector<std::pair<std::string, std::string>>;
using Base::BattleActor;
using ActorPtr = std::shared_ptr<BattleActor>;
using Base::Coordinate;

// 2000 the user (attack 10, no luck, critical effect 150); 2001 a target; 2002 and 2003 targets
// with a passive skill; 3000 the summoned totem.
inline const char* kSkillProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,0,0,3],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,30,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":2002,"Name":"守卫","GuildId":10,"Abilitys":[5,0,0,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[500]},
  {"ID":2003,"Name":"哨兵","GuildId":10,"Abilitys":[5,0,0,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[501]},
  {"ID":3000,"Name":"图腾","GuildId":10,"Abilitys":[1,0,0,5,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// 30 attack up, 31 slow (removable), 5 blood, 28 poison of moving, 29 poison of acting, -1 the
// trigger row.
inline const char* kSkillBuffs = R"({"data":[
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":31,"Name":"迟缓","driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":5,"Name":"流血","actorFlags":[4],"buffType":4,"driveType":1,"addMode":1},
  {"ID":28,"Name":"移动中毒","actorFlags":[13],"driveType":1,"addMode":1},
  {"ID":29,"Name":"行动中毒","actorFlags":[14],"driveType":1,"addMode":1},
  {"ID":-1,"Name":"触发","driveType":0,"buffType":3,"maxLayer":1}
]})";

// The battle stand-in. Registers itself as the current battle while it lives.
class SkillTestField : public Base::IBattleField, public Base::ISkillField {
public:
    explicit SkillTestField(int32_t seed = 11) : random(seed) { Base::IBattleFieldContext::SetCurrent(this); }
    ~SkillTestField() override { Base::IBattleFieldContext::SetCurrent(nullptr); }

    static constexpr Base::EBattleTeamType Attacker = Base::EBattleTeamType::Attacker;
    static constexpr Base::EBattleTeamType Defender = Base::EBattleTeamType::Defender;

    Base::Utils::SyncRandom random;
    std::vector<ActorPtr> attackers, defenders;
    std::vector<Coordinate> cells;  // the cells of a cell step; empty: the chosen cell alone
    std::vector<std::pair<int32_t, Base::EBattleTeamType>> summons;
    std::vector<std::shared_ptr<Base::PlayerOperation>> operations;  // generated ones
    int chooseCalls = 0;

    // --- IBattleFieldContext ---
    int32_t GetElementLevel(Base::EResBarType) const override { return 0; }
    std::vector<ActorPtr> GetActorRow(const ActorPtr& target, bool includeSelf) override {
        std::vector<ActorPtr> out;
        for (const auto& a : SideOf(target->Coord))
            if (a->AliveFlag() && a->Coord.x == target->Coord.x && (includeSelf || a != target)) out.push_back(a);
        return out;
    }
    std::vector<ActorPtr> GetActorImpale(const ActorPtr& target, bool includeSelf) override {
        std::vector<ActorPtr> out;
        if (includeSelf) out.push_back(target);
        for (const auto& a : SideOf(target->Coord))
            if (a->AliveFlag() && a->Coord.y == target->Coord.y && std::abs(a->Coord.x - target->Coord.x) == 1)
                out.push_back(a);
        return out;
    }

    // --- ISkillField ---
    std::vector<ActorPtr> ChooseTargets(const std::shared_ptr<Base::TargetSelectResult>& result,
                                        const Base::TargetData& data, const ActorPtr&) override {
        ++chooseCalls;
        if (!result || result->isPos || !result->actor) return {};
        switch (data.targetRedirect) {
            case Base::ETargetRedirect::Row: return GetActorRow(result->actor, true);
            case Base::ETargetRedirect::Team: return Living(SideOf(result->actor->Coord));
            default: return {result->actor};
        }
    }
    std::vector<Coordinate> GetTargetPosLst(const std::shared_ptr<Base::TargetSelectResult>& result,
                                            const Base::TargetData&, const ActorPtr&) override {
        if (!result || !result->isPos) return {};
        return cells.empty() ? std::vector<Coordinate>{result->coord} : cells;
    }
    std::vector<ActorPtr> GetSelfTeam(const ActorPtr& actor) override {
        return Living(actor->curTeam == Attacker ? attackers : defenders);
    }
    std::vector<ActorPtr> GetSelfArea(const ActorPtr& actor) override { return SideOf(actor->Coord); }
    std::vector<ActorPtr> GetEnemyTeam(const ActorPtr& actor) override {
        return Living(actor->Coord.x < 0 ? defenders : attackers);
    }
    std::vector<ActorPtr> GetActorCross(const ActorPtr& target, bool includeSelf) override {
        std::vector<ActorPtr> out;
        for (const auto& a : SideOf(target->Coord))
            if (Base::Utils::CalcDistance(a->Coord, target->Coord) <= 1 && (includeSelf || a != target))
                out.push_back(a);
        return out;
    }
    ActorPtr SummonActor(int32_t professionId, Coordinate cell, Base::EBattleTeamType team) override {
        summons.emplace_back(professionId, team);
        auto unit = std::make_shared<Base::Adventurer>("", professionId, 1, 0, "");
        return std::make_shared<BattleActor>(cell, unit, team);
    }

    // --- IBattleField ---
    Base::Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return 1; }
    Base::EBattleFieldMode GetBattleMode() const override { return Base::EBattleFieldMode::Normal; }
    int32_t GetMaxSelfPosId() const override { return 7; }
    std::shared_ptr<Base::BattleHero> GetCurHero(Base::EBattleTeamType) override { return nullptr; }
    std::vector<ActorPtr> GetCurAreaList(Base::EBattleTeamType team) override {
        return team == Attacker ? attackers : defenders;
    }
    ActorPtr GetFloorActor(Base::EBattleTeamType, Coordinate) override { return nullptr; }
    ActorPtr GetActorByCoord(Coordinate cell) override {
        for (const auto& a : SideOf(cell))
            if (a->Coord == cell) return a;
        return nullptr;
    }
    ActorPtr GetActorIncludeDeath(const std::string& guid) override {
        for (const auto* list : {&attackers, &defenders})
            for (const auto& a : *list)
                if (a->guid == guid) return a;
        return nullptr;
    }
    int32_t GetMapPosId(Coordinate) override { return -1; }
    void AddBattleActor(const ActorPtr& actor, bool isBattle) override {
        if (isBattle) (actor->Coord.x < 0 ? attackers : defenders).push_back(actor);
        actor->EnterBattleField();
    }
    std::vector<std::shared_ptr<Base::Card>> GetBaseStrategyCardLst() override { return {}; }
    std::vector<std::shared_ptr<Base::Card>> GetStrategyCardLst() override { return {}; }
    bool DoPlayerOperation(const std::shared_ptr<Base::PlayerOperation>& operation, bool) override {
        operations.push_back(operation);
        return false;
    }
    void QuickOperation(const std::shared_ptr<Base::PlayerOperation>&) override {}
    void LoseControl(const ActorPtr&) override {}
    // Each action of each receiver through BeDamage, with its buffs when it hits.
    void DoAttackInfo(const std::shared_ptr<Base::BattleAttackInfo>& info, bool) override {
        for (const auto& r : info->receiverDatas)
            for (const auto& d : r->datas) {
                if (d->IsEmpty()) continue;
                if (r->receiver->BeDamage(info->attacker, *d).hitFlag)
                    for (const auto& b : d->attackWithBuffs) r->receiver->AddBuff(b);
            }
    }
    std::shared_ptr<Base::TargetSelectResult> GetTargetSelectResult(const Base::SelectTargetData&,
                                                                   const ActorPtr&) override {
        return nullptr;
    }
    int32_t NextScenarioId() override { return 0; }
    int32_t NextBattleActionId() override { return 0; }
    void DoScenarioCardStart(const std::shared_ptr<Base::BattleCardScenario>&) override {}
    void DoScenarioCardEnd(const std::shared_ptr<Base::BattleCardScenario>&) override {}
    void ActorScenarioStart(const std::shared_ptr<Base::BattleActorScenario>&) override {}
    void ActorScenarioEnd(const std::shared_ptr<Base::BattleActorScenario>&) override {}
    void ActorDodgeEvent(const ActorPtr&) override {}
    void RaiseBattleActorBeHit(const ActorPtr&, int32_t) override {}
    void RaiseActorScenarioCritical(const ActorPtr&, const std::vector<ActorPtr>&) override {}
    void RaiseActorScenarioHeal(const ActorPtr&, const std::vector<ActorPtr>&) override {}

    // A unit of the profession on the cell, joined to its side's list (not entered).
    ActorPtr Place(int32_t profession, Coordinate cell) {
        auto unit = std::make_shared<Base::Adventurer>("", profession, 1, 0, "");
        auto actor = std::make_shared<BattleActor>(cell, unit, cell.x < 0 ? Attacker : Defender);
        (cell.x < 0 ? attackers : defenders).push_back(actor);
        return actor;
    }

private:
    std::vector<ActorPtr>& SideOf(Coordinate cell) { return cell.x < 0 ? attackers : defenders; }
    static std::vector<ActorPtr> Living(const std::vector<ActorPtr>& list) {
        std::vector<ActorPtr> out;
        for (const auto& a : list)
            if (a->AliveFlag()) out.push_back(a);
        return out;
    }
};

// The tables (skills given by each test), the battle's own skills and a fresh field with the user
// on (-1, 0) and two targets in the defenders' front row.
class SkillTest : public ::testing::Test {
protected:
    explicit SkillTest(const std::string& skillsJson, const std::string& levelUpJson = R"({"data":[]})")
        : skills(Docs{{"SkillConfig", skillsJson}}), levelUps(Docs{{"SkillLevelUpConfig", levelUpJson}}) {
        Base::Utils::SetActorSkillMaker(Base::Utils::MakeBaseSkill);
        user = field.Place(2000, {-1, 0});
        first = field.Place(2001, {1, 0});
        second = field.Place(2001, {1, 1});
    }
    // The actor's attack skill aimed at the target (a cell when given one).
    std::shared_ptr<Base::BaseSkill> Aim(const ActorPtr& actor, int32_t skillId, const ActorPtr& target,
                                         Base::ETargetRedirect redirect = Base::ETargetRedirect::Self,
                                         int32_t level = 1) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(skillId, level));
        skill->targetSelectResult = std::make_shared<Base::TargetSelectResult>(target);
        skill->targetData = Base::TargetData();
        skill->targetData.targetRedirect = redirect;
        return skill;
    }
    std::shared_ptr<Base::BaseSkill> AimAt(const ActorPtr& actor, int32_t skillId, Coordinate cell) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(skillId, 1));
        skill->targetSelectResult = std::make_shared<Base::TargetSelectResult>(cell);
        skill->targetData = Base::TargetData();
        return skill;
    }
    // One use of the skill on a fresh attack record of the actor.
    static std::shared_ptr<Base::BattleAttackInfo> Use(const ActorPtr& actor, Base::BaseSkill& skill,
                                                       std::shared_ptr<Base::UseCardParam> param = nullptr) {
        auto info = std::make_shared<Base::BattleAttackInfo>(actor, 100, "Attack1", false, false);
        info->extraParam = std::move(param);
        skill.DoSkill(*info);
        return info;
    }
    // The summary the skill makes on the target for a group (no draw).
    Base::CardEffectSimpleInfo Summary(int32_t skillId, const ActorPtr& target,
                                       Base::ESkillInfoGroupType group = Base::ESkillInfoGroupType::Target,
                                       int32_t level = 1) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(skillId, level));
        return skill->effect->GetSimpleInfo(target, group);
    }

    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kSkillProfessions}}};
    FixtureTables<Config::ConfigManager<Config::BuffConfig>> buffs{Docs{{"BuffConfig", kSkillBuffs}}};
    FixtureTables<Config::ConfigManager<Config::SkillConfig>> skills;
    FixtureTables<Config::ConfigManager<Config::SkillLevelUpConfig>> levelUps;
    SkillTestField field;
    ActorPtr user, first, second;
};

}  // namespace Varnok::Testing
