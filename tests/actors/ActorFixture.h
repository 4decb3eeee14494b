// A battle stand-in for the actor, card and side tests: a small grid with two side lists, a seeded
// source, counters and a record of every operation, scenario call and callback the rules hand to
// the field; a simple skill that deals its row's damage to its first target; and small tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "core/MsgManager.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Docs = std::vector<std::pair<std::string, std::string>>;
using Base::BattleActor;
using ActorPtr = std::shared_ptr<BattleActor>;
using Base::Coordinate;

// 2000 a swordsman with every special card (Strength 10, Physique 20, BP 8, Speed 5, Technique 3);
// 2001 a plain archer; 2002 a unit whose default attack comes before its cards; 2003 a guard with
// armour and a passive skill; 1011 the floor.
inline const char* kActorProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100,101,102],"CounterattackSkill":110,"DeathCard":111,"KillCard":112,"EnterCard":113,
   "StrikeCard":114},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,10,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[103]},
  {"ID":2002,"Name":"骑士","GuildId":10,"Abilitys":[6,0,0,12,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "DefaultAttackCard":105,"BaseCards":[104,102]},
  {"ID":2003,"Name":"守卫","GuildId":10,"Abilitys":[5,0,3,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[500],"BaseCards":[100]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// Every card plays skill 100 (5 damage) unless it says otherwise.
inline const char* kActorCards = R"({"data":[
  {"ID":32,"Name":"等待","rare":0,"skillTargetStrategy":2,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":100,"Name":"斩击","rare":1,"isDefaultAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":101,"Name":"鼓舞","rare":0,"skillTargetStrategy":2,"isNotAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":102,"Name":"旋风","rare":2,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":103,"Name":"射击","rare":1,"skillTargetStrategy":1,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":104,"Name":"突刺","rare":1,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":105,"Name":"骑士斩","rare":1,"isDefaultAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":110,"Name":"反击","rare":0,"skillTargetStrategy":3,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":111,"Name":"遗言","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":112,"Name":"追击","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":113,"Name":"蓄力","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":114,"Name":"强袭","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":120,"Name":"破血","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"isTarget":true,"conditionType":1,"paramBuffId":5}],
      "scenarioInfos":[{"skillId":102}]},
     {"scenarioInfos":[{"skillId":100}]}]},
  {"ID":121,"Name":"赌运","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"conditionType":3,"paramFloat":0.3},{"conditionType":3,"paramFloat":0.3}],
      "scenarioInfos":[{"skillId":102}]},
     {"scenarioInfos":[{"skillId":100}]}]},
  {"ID":122,"Name":"命令","rare":1,"skillScenarioGroupLst":[
     {"scenarioInfos":[{"attackerType":0,"skillId":100},{"subjectType":1,"skillId":101}]}]},
  {"ID":123,"Name":"条件","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"conditionType":2,"paramBuffId":5}],"scenarioInfos":[{"skillId":100}]}]},
  {"ID":124,"Name":"远射","rare":1,"skillTargetStrategy":1,"requiredBP":3,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":720,"Name":"亡语爆炸","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]}
]})";

inline const char* kActorSkills = R"({"data":[
  {"ID":100,"Name":"伤害","EffectList":[{"type":1,"value":5}]},
  {"ID":101,"Name":"治疗","skillFriendly":true,"EffectList":[{"type":13,"value":3}]},
  {"ID":102,"Name":"重击","EffectList":[{"type":1,"value":9}]},
  {"ID":500,"Name":"坚守","skillFriendly":true,"EffectList":[{"type":3,"key":30,"buffDuration":2}]}
]})";

// 22 shield and 78 temporary shield (a point a layer), 5 and 6 opposite element marks, 28 poison
// of moving, 77 bomb, 3 stun, 30 attack up (overlay), 40 and 41 two state buffs, 42 a buff
// with an extra attack skill.
inline const char* kActorBuffs = R"({"data":[
  {"ID":22,"Name":"护盾","attrList":[6],"attrChangeList":[1],"driveType":1,"maxLayer":2},
  {"ID":78,"Name":"临时护盾","attrList":[12],"attrChangeList":[1],"driveType":1,"maxLayer":2},
  {"ID":5,"Name":"流血","actorFlags":[4],"buffType":4,"driveType":1,"addMode":1},
  {"ID":6,"Name":"冰霜","actorFlags":[5],"buffType":4,"driveType":1,"addMode":1},
  {"ID":28,"Name":"移动中毒","actorFlags":[13],"driveType":1,"addMode":1},
  {"ID":77,"Name":"炸弹","actorFlags":[20],"driveType":1,"addMode":1},
  {"ID":3,"Name":"眩晕","actorFlags":[8],"driveType":4,"driveChangeType":1},
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":40,"Name":"狂怒","attrList":[9],"attrChangeList":[3],"buffType":2,"driveType":1},
  {"ID":41,"Name":"专注","attrList":[11],"attrChangeList":[4],"buffType":2,"driveType":1},
  {"ID":42,"Name":"附魔","attackSkillLst":[102],"driveType":1}
]})";

// Deals the row's Damage total (less its Heal total, with the heal flag) to the step's first
// target, or to the user for a self-aimed passive skill.
class TestSkill : public Base::IActorSkill {
public:
    TestSkill(std::shared_ptr<BattleActor> owner, const Config::SkillConfig& row, int32_t level)
        : self(std::move(owner)), skillRow(&row), effectLevel(level) {}

    bool DoSkill(Base::BattleAttackInfo& info) override {
        ++uses;
        if (!targetSelectResult || targetSelectResult->isPos || !targetSelectResult->actor) return true;
        auto summary = std::make_shared<Base::CardEffectSimpleInfo>();
        for (const auto& e : skillRow->EffectList) {
            if (e.type == Base::EBaseSkillEffectType::Damage) summary->damage += e.value;
            if (e.type == Base::EBaseSkillEffectType::Heal) {
                summary->damage -= e.value;
                summary->actionFlags.push_back(Base::EBattleActionFlag::HealFlag);
            }
            if (e.type == Base::EBaseSkillEffectType::AddBuff)
                summary->addBuffs.push_back(Base::Utils::GetBuff(e.key, e.buffDuration, nullptr));
        }
        summary->isCritical = critical;
        auto receiver = std::make_shared<Base::ReceiverActionData>(targetSelectResult->actor);
        receiver->AddActionData(std::make_shared<Base::AttackActionData>(self.lock().get(), summary, false));
        info.receiverDatas.push_back(receiver);
        return true;
    }
    int32_t GetSkillId() const override { return skillRow->ID; }
    int32_t GetEffectLevel() const override { return effectLevel; }
    void SetForceFriendly(bool value) override { forceFriendly = value; }

    std::weak_ptr<BattleActor> self;  // the actor caches its skills
    const Config::SkillConfig* skillRow;
    int32_t effectLevel;
    bool forceFriendly = false;
    bool critical = false;
    int uses = 0;
};

// The battle stand-in. Registers itself as the current battle while it lives.
class TestField : public Base::IBattleField {
public:
    explicit TestField(int32_t seed = 7) : random(seed), attackerHero(std::make_shared<Base::BattleHero>(Attacker, false)),
                                           defenderHero(std::make_shared<Base::BattleHero>(Defender, false)) {
        Base::IBattleFieldContext::SetCurrent(this);
    }
    ~TestField() override { Base::IBattleFieldContext::SetCurrent(nullptr); }

    static constexpr Base::EBattleTeamType Attacker = Base::EBattleTeamType::Attacker;
    static constexpr Base::EBattleTeamType Defender = Base::EBattleTeamType::Defender;

    Base::Utils::SyncRandom random;
    int32_t round = 2;
    int32_t balance = 0;
    Base::EBattleFieldMode mode = Base::EBattleFieldMode::Normal;
    std::shared_ptr<Base::BattleHero> attackerHero, defenderHero;
    std::vector<ActorPtr> attackers, defenders;
    std::map<std::pair<int32_t, int32_t>, ActorPtr> floors;
    std::vector<std::shared_ptr<Base::Card>> baseStrategyCards, strategyCards;
    int32_t scenarioId = 0, actionId = 0;
    // When set, every card's first target; otherwise a seeded pick among the living enemies.
    std::shared_ptr<Base::TargetSelectResult> fixedTarget;
    bool noTarget = false;

    // What the rules handed over.
    std::vector<std::pair<std::shared_ptr<Base::PlayerOperation>, bool>> operations;
    std::vector<std::shared_ptr<Base::PlayerOperation>> quickOperations;
    std::vector<ActorPtr> lostControl, dodged;
    std::vector<std::pair<ActorPtr, int32_t>> beHit;
    std::vector<std::vector<ActorPtr>> criticals, heals;
    std::vector<std::string> scenarioCalls;

    // --- IBattleFieldContext ---
    int32_t GetElementLevel(Base::EResBarType type) const override {
        switch (type) {
            case Base::EResBarType::None: return balance;
            case Base::EResBarType::Light: return std::max(balance, 0);
            case Base::EResBarType::Dark: return std::max(-balance, 0);
        }
        return 0;
    }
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

    // --- IBattleField ---
    Base::Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return round; }
    Base::EBattleFieldMode GetBattleMode() const override { return mode; }
    int32_t GetMaxSelfPosId() const override { return 7; }
    std::shared_ptr<Base::BattleHero> GetCurHero(Base::EBattleTeamType team) override {
        return team == Attacker ? attackerHero : defenderHero;
    }
    std::vector<ActorPtr> GetCurAreaList(Base::EBattleTeamType team) override {
        return team == Attacker ? attackers : defenders;
    }
    ActorPtr GetFloorActor(Base::EBattleTeamType, Coordinate cell) override {
        auto it = floors.find({cell.x, cell.y});
        return it == floors.end() ? nullptr : it->second;
    }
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
    int32_t GetMapPosId(Coordinate c) override {
        static const Coordinate cells[12] = {{-1, -1}, {-1, 0}, {-1, 1}, {-2, -1}, {-2, 0}, {-2, 1},
                                             {1, -1},  {1, 0},  {1, 1},  {2, -1},  {2, 0},  {2, 1}};
        for (int i = 0; i < 12; ++i)
            if (cells[i] == c) return i + 1;
        return -1;
    }
    void AddBattleActor(const ActorPtr& actor, bool isBattle) override {
        actor->EnterBattleField();
        if (isBattle) (actor->curTeam == Attacker ? attackers : defenders).push_back(actor);
    }
    std::vector<std::shared_ptr<Base::Card>> GetBaseStrategyCardLst() override { return baseStrategyCards; }
    std::vector<std::shared_ptr<Base::Card>> GetStrategyCardLst() override { return strategyCards; }
    bool DoPlayerOperation(const std::shared_ptr<Base::PlayerOperation>& op, bool generated) override {
        operations.emplace_back(op, generated);
        return false;
    }
    void QuickOperation(const std::shared_ptr<Base::PlayerOperation>& op) override { quickOperations.push_back(op); }
    void LoseControl(const ActorPtr& actor) override { lostControl.push_back(actor); }
    // Each action of each receiver through BeDamage, with its buffs when it hits.
    void DoAttackInfo(const std::shared_ptr<Base::BattleAttackInfo>& info, bool) override {
        for (const auto& r : info->receiverDatas) {
            for (const auto& d : r->datas) {
                d->isAttackAction = info->isAttackAction;
                if (d->IsEmpty()) continue;
                if (r->receiver->BeDamage(info->attacker, *d).hitFlag)
                    for (const auto& b : d->attackWithBuffs) r->receiver->AddBuff(b);
            }
        }
    }
    std::shared_ptr<Base::TargetSelectResult> GetTargetSelectResult(const Base::SelectTargetData& data,
                                                                   const ActorPtr& actor) override {
        if (noTarget) return nullptr;
        if (fixedTarget) return fixedTarget;
        if (data.skillTargetStrategy == Base::ESkillTargetStrategy::Self)
            return std::make_shared<Base::TargetSelectResult>(actor);
        std::vector<ActorPtr> enemies;
        for (const auto& a : actor->curTeam == Attacker ? defenders : attackers)
            if (a->AliveFlag()) enemies.push_back(a);
        if (enemies.empty()) return nullptr;
        return std::make_shared<Base::TargetSelectResult>(random.GetRandomListItem(enemies));
    }
    int32_t NextScenarioId() override { return scenarioId++; }
    int32_t NextBattleActionId() override { return actionId++; }
    void DoScenarioCardStart(const std::shared_ptr<Base::BattleCardScenario>&) override {
        scenarioCalls.push_back("start");
    }
    void DoScenarioCardEnd(const std::shared_ptr<Base::BattleCardScenario>&) override {
        scenarioCalls.push_back("end");
    }
    void ActorScenarioStart(const std::shared_ptr<Base::BattleActorScenario>&) override {
        scenarioCalls.push_back("step start");
    }
    void ActorScenarioEnd(const std::shared_ptr<Base::BattleActorScenario>& step) override {
        if (step->source && step->attackInfo) step->source->ProcessActionDamage(step->attackInfo->isAttackAction);
        scenarioCalls.push_back("step end");
    }
    void ActorDodgeEvent(const ActorPtr& actor) override { dodged.push_back(actor); }
    void RaiseBattleActorBeHit(const ActorPtr& actor, int32_t change) override { beHit.emplace_back(actor, change); }
    void RaiseActorScenarioCritical(const ActorPtr&, const std::vector<ActorPtr>& r) override { criticals.push_back(r); }
    void RaiseActorScenarioHeal(const ActorPtr&, const std::vector<ActorPtr>& r) override { heals.push_back(r); }

    // A unit of the profession on the cell, joined to its side's list (not entered).
    ActorPtr Place(int32_t profession, Coordinate cell, int32_t hpRate = 100) {
        auto unit = std::make_shared<Base::Adventurer>("", profession, 1, 0, "");
        unit->SetHPRate(hpRate);
        auto actor = std::make_shared<BattleActor>(cell, unit, cell.x < 0 ? Attacker : Defender);
        (cell.x < 0 ? attackers : defenders).push_back(actor);
        return actor;
    }

private:
    std::vector<ActorPtr>& SideOf(Coordinate cell) { return cell.x < 0 ? attackers : defenders; }
};

// Counts the raises of one bus event while it lives.
class BusCounter {
public:
    explicit BusCounter(Base::EEvent id) : id_(id) {
        Base::MsgManager::Instance().AddListener(
            this, id,
            [this](const Base::MsgParam& p) {
                ++count;
                last = p;
            },
            -1, false);
    }
    ~BusCounter() { Base::MsgManager::Instance().RemoveListener(this, id_); }
    int count = 0;
    Base::MsgParam last;

private:
    Base::EEvent id_;
};

// The tables, a data folder of its own, the test skills and a fresh field.
class ActorTest : public ::testing::Test {
protected:
    ActorTest() {
        Base::Utils::SetActorSkillMaker([this](Base::EActorSkillKind kind, const ActorPtr& self,
                                               const Config::SkillConfig& row, int32_t level) {
            auto skill = std::make_shared<TestSkill>(self, row, level);
            madeSkills.emplace_back(kind, skill);
            return skill;
        });
    }
    ~ActorTest() override { Base::Utils::SetActorSkillMaker(nullptr); }

    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kActorProfessions}}};
    FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{Docs{{"CardConfig", kActorCards}}};
    FixtureTables<Config::ConfigManager<Config::SkillConfig>> skills{Docs{{"SkillConfig", kActorSkills}}};
    FixtureTables<Config::ConfigManager<Config::BuffConfig>> buffs{Docs{{"BuffConfig", kActorBuffs}}};
    std::vector<std::pair<Base::EActorSkillKind, std::shared_ptr<TestSkill>>> madeSkills;
    TestField field;

    static std::shared_ptr<Base::BaseBuff> Buff(int32_t id, int32_t layers) {
        return Base::Utils::GetBuff(id, layers, nullptr);
    }
};

}  // namespace Varnok::Testing
