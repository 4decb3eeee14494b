// A battle stand-in for the trigger tests: a grid with two side lists, a seeded source, the field
// callbacks the trigger manager listens to (relayed from the actors as the battle field does), a
// record of every operation handed over and every information record sent; small tables with the
// trigger buff row and the cards the triggers play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BaseEffect.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuff.h"
#include "battle/TriggerBuffManager.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Docs = std::vector<std::pair<std::string, std::string>>;
using Base::BattleActor;
using ActorPtr = std::shared_ptr<BattleActor>;
using Base::Coordinate;
using Base::ETriggerType;
using Base::TriggerBuff;

inline const char* kTriggerProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]}
]})";

// 300 a plain trigger card; 301 played even by a stunned owner; 302 aimed at the event's actor;
// 303 needing two layers of buff 30 on its owner; 32 the wait card; 304 a basic battle action.
inline const char* kTriggerCards = R"({"data":[
  {"ID":32,"Name":"等待","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":100,"Name":"斩击","rare":1,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":300,"Name":"回响","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":301,"Name":"本能","rare":0,"ignoreStun":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":302,"Name":"追猎","rare":0,"receiverCustomTar":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":303,"Name":"蓄势","rare":0,"selfRequiredBuffId":30,"selfRequiredBuffLayer":2,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":304,"Name":"基础","rare":0,"isBattleBaseAction":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]}
]})";

inline const char* kTriggerSkills = R"({"data":[
  {"ID":100,"Name":"伤害","EffectList":[{"type":1,"value":5}]}
]})";

// -1 the trigger template; 30 a stacking buff; 3 stun.
inline const char* kTriggerBuffs = R"({"data":[
  {"ID":-1,"Name":"触发","driveType":0,"buffType":3,"maxLayer":1},
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[1],"driveType":1,"addMode":1},
  {"ID":3,"Name":"眩晕","actorFlags":[8],"driveType":1}
]})";

// What the field tells the battle screen.
enum class TestInfoType : int32_t { PrintCard = 0, ReinforcementJoin = 1 };
struct TestFieldInfo {
    int32_t printCardType = -99;
    ActorPtr self;
    std::shared_ptr<Base::BaseBuff> sourceBuff;
    TestInfoType battleFieldInfoType = TestInfoType::ReinforcementJoin;
};

class TriggerField : public Base::IBattleField {
public:
    static constexpr Base::EBattleTeamType Attacker = Base::EBattleTeamType::Attacker;
    static constexpr Base::EBattleTeamType Defender = Base::EBattleTeamType::Defender;

    TriggerField() { Base::IBattleFieldContext::SetCurrent(this); }
    ~TriggerField() override { Base::IBattleFieldContext::SetCurrent(nullptr); }

    Base::Utils::SyncRandom random{7};
    int32_t round = 0;
    std::vector<ActorPtr> attackers, defenders;
    int32_t scenarioId = 0, actionId = 0;

    // The callbacks the trigger manager subscribes to, under the battle field's names.
    Base::BattleCallback<ActorPtr> BattleActorDeathEvent;
    Base::BattleCallback<ActorPtr> BattleActorUnderBPAttackEvent;
    Base::BattleCallback<ActorPtr> BattleActorDodgeEvent;
    Base::BattleCallback<ActorPtr, int32_t, bool> BattleActorHPChangeEvent;
    Base::BattleCallback<ActorPtr, ActorPtr> BattleActorCommandEvent;
    Base::BattleCallback<ActorPtr, Base::EMoveEventType> BattleActorMoveEndEvent;
    Base::BattleCallback<ActorPtr, std::vector<ActorPtr>> ActorScenarioCriticalEvent;
    Base::BattleCallback<ActorPtr, std::vector<ActorPtr>> ActorScenarioHealEvent;
    Base::BattleCallback<ActorPtr, bool, std::shared_ptr<Base::BaseBuff>> BattleActorBuffChangeEvent;
    Base::BattleCallback<ActorPtr> BattleActorSelfStartEvent;
    Base::BattleCallback<ActorPtr, ActorPtr> BattleActorWillUnderAttackEvent;
    Base::BattleCallback<ActorPtr, int32_t> BattleActorBeHitEvent;
    Base::BattleCallback<> BattleStartEvent;
    Base::BattleCallback<std::shared_ptr<Base::BattleCardScenario>> cardScenarioEndEvent;
    Base::BattleCallback<TestFieldInfo> battleFieldInfoEvent;

    // What the rules handed over.
    std::vector<std::pair<std::shared_ptr<Base::PlayerOperation>, bool>> operations;
    std::vector<std::shared_ptr<Base::PlayerOperation>> quickOperations;
    std::vector<TestFieldInfo> infos;
    void SendBattleFieldInfo(const TestFieldInfo& info) {
        infos.push_back(info);
        battleFieldInfoEvent(info);
    }

    // --- IBattleFieldContext ---
    int32_t GetElementLevel(Base::EResBarType) const override { return 0; }
    std::vector<ActorPtr> GetActorRow(const ActorPtr&, bool) override { return {}; }
    std::vector<ActorPtr> GetActorImpale(const ActorPtr&, bool) override { return {}; }

    // --- IBattleField ---
    Base::Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return round; }
    Base::EBattleFieldMode GetBattleMode() const override { return Base::EBattleFieldMode::Normal; }
    int32_t GetMaxSelfPosId() const override { return 7; }
    std::shared_ptr<Base::BattleHero> GetCurHero(Base::EBattleTeamType) override { return nullptr; }
    std::vector<ActorPtr> GetCurAreaList(Base::EBattleTeamType team) override {
        return team == Attacker ? attackers : defenders;
    }
    ActorPtr GetFloorActor(Base::EBattleTeamType, Coordinate) override { return nullptr; }
    ActorPtr GetActorByCoord(Coordinate cell) override {
        for (const auto& a : cell.x < 0 ? attackers : defenders)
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
    void AddBattleActor(const ActorPtr&, bool) override {}
    std::vector<std::shared_ptr<Base::Card>> GetBaseStrategyCardLst() override { return {}; }
    std::vector<std::shared_ptr<Base::Card>> GetStrategyCardLst() override { return {}; }
    bool DoPlayerOperation(const std::shared_ptr<Base::PlayerOperation>& op, bool generated) override {
        operations.emplace_back(op, generated);
        return false;
    }
    void QuickOperation(const std::shared_ptr<Base::PlayerOperation>& op) override { quickOperations.push_back(op); }
    void LoseControl(const ActorPtr&) override {}
    void DoAttackInfo(const std::shared_ptr<Base::BattleAttackInfo>&, bool) override {}
    std::shared_ptr<Base::TargetSelectResult> GetTargetSelectResult(const Base::SelectTargetData&,
                                                                   const ActorPtr& actor) override {
        return std::make_shared<Base::TargetSelectResult>(actor);
    }
    int32_t NextScenarioId() override { return scenarioId++; }
    int32_t NextBattleActionId() override { return actionId++; }
    void DoScenarioCardStart(const std::shared_ptr<Base::BattleCardScenario>&) override {}
    void DoScenarioCardEnd(const std::shared_ptr<Base::BattleCardScenario>& s) override { cardScenarioEndEvent(s); }
    void ActorScenarioStart(const std::shared_ptr<Base::BattleActorScenario>&) override {}
    void ActorScenarioEnd(const std::shared_ptr<Base::BattleActorScenario>&) override {}
    void ActorDodgeEvent(const ActorPtr& actor) override { BattleActorDodgeEvent(actor); }
    void RaiseBattleActorBeHit(const ActorPtr& actor, int32_t change) override { BattleActorBeHitEvent(actor, change); }
    void RaiseActorScenarioCritical(const ActorPtr& s, const std::vector<ActorPtr>& r) override {
        ActorScenarioCriticalEvent(s, r);
    }
    void RaiseActorScenarioHeal(const ActorPtr& s, const std::vector<ActorPtr>& r) override {
        ActorScenarioHealEvent(s, r);
    }

    // A unit on the cell, on its side's list, with its own events relayed as the battle field
    // relays them; its leaving is the field's death callback.
    ActorPtr Place(Coordinate cell, Base::EActorType type = Base::EActorType::Actor) {
        auto unit = std::make_shared<Base::Adventurer>("", 2000, 1, 0, "");
        unit->SetActorType(type);
        auto actor = std::make_shared<BattleActor>(cell, unit, cell.x < 0 ? Attacker : Defender);
        (cell.x < 0 ? attackers : defenders).push_back(actor);
        actor->HpChangeEvent.Add([this](const ActorPtr& a, int32_t c, bool k) { BattleActorHPChangeEvent(a, c, k); });
        actor->BuffChangeEvent.Add([this](const ActorPtr& a, bool added, const std::shared_ptr<Base::BaseBuff>& b) {
            BattleActorBuffChangeEvent(a, added, b);
        });
        actor->selfActionStartEvent.Add([this](const ActorPtr& a) { BattleActorSelfStartEvent(a); });
        actor->willUnderAttackEvent.Add([this](const ActorPtr& a, const ActorPtr& b) { BattleActorWillUnderAttackEvent(a, b); });
        actor->MoveEndEvent.Add([this](const ActorPtr& a, Base::EMoveEventType t) { BattleActorMoveEndEvent(a, t); });
        actor->LeaveBattleEvent.Add([this](const ActorPtr& a) { BattleActorDeathEvent(a); });
        return actor;
    }

    // The cards the triggers played, in order (generated operations and forced ones apart).
    std::vector<int32_t> PlayedCards() const {
        std::vector<int32_t> out;
        for (const auto& [op, generated] : operations)
            if (op->isTrigger) out.push_back(op->cardIndex);
        return out;
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        Base::TriggerBuffManager::Instance().Clean();
        Base::TriggerBuffManager::Instance().InitListeners(field);
    }
    ~TriggerTest() override { Base::TriggerBuffManager::Instance().Clean(); }

    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{Docs{{"ProfessionConfig", kTriggerProfessions}}};
    FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{Docs{{"CardConfig", kTriggerCards}}};
    FixtureTables<Config::ConfigManager<Config::SkillConfig>> skills{Docs{{"SkillConfig", kTriggerSkills}}};
    FixtureTables<Config::ConfigManager<Config::BuffConfig>> buffs{Docs{{"BuffConfig", kTriggerBuffs}}};
    TriggerField field;

    // A trigger of that kind owned by owner, given to holder (the owner itself unless named).
    std::shared_ptr<TriggerBuff> Give(const ActorPtr& owner, ETriggerType kind, int32_t card = 300, int32_t param = 0,
                                      int32_t threshold = 0, ActorPtr holder = nullptr) {
        auto trigger = std::dynamic_pointer_cast<TriggerBuff>(Base::Utils::GetBuff(-1, 1, nullptr));
        EXPECT_NE(trigger, nullptr);
        Config::BaseSkillEffect entry;
        entry.type = Base::EBaseSkillEffectType::AddTrigger;
        entry.key = static_cast<int32_t>(kind);
        entry.value = card;
        entry.paramId = param;
        entry.buffDuration = threshold;
        trigger->InitListener(kind, entry);
        trigger->self = owner;
        (holder ? holder : owner)->AddBuff(trigger);
        return trigger;
    }

    static const std::vector<std::shared_ptr<TriggerBuff>>& Registered() {
        return Base::TriggerBuffManager::Instance().triggerBuffLst;
    }
};

}  // namespace Varnok::Testing
