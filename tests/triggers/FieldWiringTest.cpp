// The trigger manager on a real battle field: every new field is wired at the start of its set-up,
// and a trigger card reaches the field's operation queue and its information feed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TriggerFixture.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "config/BuildingConfig.h"

namespace Varnok::Testing {
namespace {

using Base::CellBattleField;

inline const char* kWiringProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],"BaseCards":[100]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":1104,"Name":"助手","GuildId":10,"Abilitys":[3,0,0,8,3,0,0,0],"Grows":[0,0,0,0,0,0,0,0],"BaseCards":[100]},
  {"ID":900,"Name":"飞船","Abilitys":[0,0,0,100,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// A skill that does nothing: these tests look at what reaches the field, not at the card's effect.
class IdleSkill : public Base::IActorSkill {
public:
    explicit IdleSkill(int32_t id) : skillId(id) {}
    bool DoSkill(Base::BattleAttackInfo&) override { return true; }
    int32_t GetSkillId() const override { return skillId; }
    int32_t GetEffectLevel() const override { return 1; }
    void SetForceFriendly(bool) override {}
    int32_t skillId;
};

class FieldWiringTest : public BattleFixture {
protected:
    FieldWiringTest() : BattleFixture(BattleSkills::None) {
        // The maker ignores kind, actor and level and keeps just the row's id, so whatever skill
        // row a card names can be made without its real behaviour.
        Base::Utils::SetActorSkillMaker(
            [](Base::EActorSkillKind, const ActorPtr&, const Config::SkillConfig& row, int32_t) {
                return std::make_shared<IdleSkill>(row.ID);
            });
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kWiringProfessions);
        Tables<Config::ConfigManager<Config::CardConfig>>("CardConfig", kTriggerCards);
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", kTriggerSkills);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kTriggerBuffs);
        Tables<Config::ConfigManager<Config::BuildingConfig>>("BuildingConfig", R"({"data":[{"ID":50,"Name":"营地"}]})");
        // The ship is made from profession 900, so the tables are loaded before this point.
        player->ship = std::make_shared<Base::Adventurer>("", 900, 1, 0, "ship");
        Base::RegisterBattlePlayerServices(player);
    }

    // The battle scene's start: a field through the manager, one swordsman a side.
    std::shared_ptr<CellBattleField> Start() {
        auto building = std::make_shared<Base::BattleBuilding>(50);
        auto info = std::make_shared<Base::BattleInitInfo>(building);
        // A fixed seed keeps runs repeatable.
        info->seed = 5;
        Base::Adventurer mine("", 2000, 1, 0, "a0"), theirs("", 2000, 1, 0, "d0");
        // Each side's fighter is passed on as serialized role data, so the two local adventurers
        // are needed only while this set-up is put together.
        info->attackerEmbattles.push_back(
            std::make_shared<Base::EmbattleData>(0, std::make_shared<Base::SerializableRoleData>(mine)));
        info->defenderEmbattles.push_back(
            std::make_shared<Base::EmbattleData>(0, std::make_shared<Base::SerializableRoleData>(theirs)));
        // The manager is one shared instance: each call of Start gives it new settings and takes
        // the field it then holds.
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        manager.Init();
        auto field = manager.GetBattleField();
        field->Init(manager.settings);
        return field;
    }

};

TEST_F(FieldWiringTest, ANewFieldIsWiredAtItsSetUp) {
    auto field = Start();
    // Fifteen subscriptions: the balance-point callback twice, fourteen others once.
    EXPECT_EQ(field->events.BattleActorUnderBPAttackEvent.Count(), 2u);
    // A lower bound shows that somebody listens to each event without failing on further
    // listeners.
    for (std::size_t count :
         {field->events.BattleActorDeathEvent.Count(), field->events.BattleActorSelfStartEvent.Count(),
          field->events.ActorScenarioCriticalEvent.Count(), field->events.ActorScenarioHealEvent.Count(),
          field->events.cardScenarioEndEvent.Count(), field->events.BattleActorHPChangeEvent.Count(),
          field->events.BattleActorWillUnderAttackEvent.Count(), field->events.BattleActorDodgeEvent.Count(),
          field->events.BattleStartEvent.Count(), field->events.BattleActorCommandEvent.Count(),
          field->events.BattleActorMoveEndEvent.Count(), field->events.BattleActorBeHitEvent.Count()})
        EXPECT_GE(count, 1u);
    // These two are exact: wiring the same field twice would show as 2, and every trigger on these
    // events would then be dispatched twice.
    EXPECT_EQ(field->events.BattleStartEvent.Count(), 1u);
    EXPECT_EQ(field->events.BattleActorDeathEvent.Count(), 1u);
}

TEST_F(FieldWiringTest, ATriggerCardReachesTheFieldsQueueAndFeed) {
    auto field = Start();
    ASSERT_EQ(field->Attackers().size(), 1u);
    const ActorPtr owner = field->Attackers()[0];
    std::vector<std::shared_ptr<Base::PlayerOperation>> operations;
    std::vector<Base::BattleFieldInfo> infos;
    // The recorders are added after the set-up, so they hold only what the test itself causes.
    field->events.operationEvent.Add([&](const std::shared_ptr<Base::PlayerOperation>& op) { operations.push_back(op); });
    field->events.battleFieldInfoEvent.Add([&](const Base::BattleFieldInfo& info) { infos.push_back(info); });

    // A passive trigger given before the first round plays when the battle starts.
    auto trigger = std::dynamic_pointer_cast<TriggerBuff>(Base::Utils::GetBuff(-1, 1, nullptr));
    ASSERT_NE(trigger, nullptr);
    // Card and owner are set by hand because there is no source effect to take them from.
    trigger->cardId = 300;
    trigger->self = owner;
    owner->AddBuff(trigger);
    EXPECT_TRUE(operations.empty());
    field->events.BattleStartEvent();

    ASSERT_EQ(operations.size(), 1u);
    EXPECT_TRUE(operations[0]->isTrigger);
    EXPECT_EQ(operations[0]->type, Base::EOperationType::PrintCard);
    EXPECT_EQ(operations[0]->actor, owner);
    // For a trigger card cardIndex holds the card's id, 300, and not a position in the hand.
    EXPECT_EQ(operations[0]->cardIndex, 300);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].self, owner);
    EXPECT_EQ(infos[0].sourceBuff, trigger);
    EXPECT_EQ(infos[0].printCardType, 0);
    EXPECT_EQ(infos[0].battleFieldInfoType, Base::EBattleFieldInfoType::PrintCard);

    // The next battle's field is wired afresh, and only it hears of the trigger cards from then on.
    Base::TriggerBuffManager::Instance().Clean();
    auto next = Start();
    // A new field brings its own events, so the count is 1 again and does not grow to 2 from
    // battle to battle.
    EXPECT_EQ(next->events.BattleStartEvent.Count(), 1u);
    std::vector<std::shared_ptr<Base::PlayerOperation>> nextOperations;
    next->events.operationEvent.Add([&](const std::shared_ptr<Base::PlayerOperation>& op) { nextOperations.push_back(op); });
    auto again = std::dynamic_pointer_cast<TriggerBuff>(Base::Utils::GetBuff(-1, 1, nullptr));
    again->cardId = 300;
    // The owner has to come from the new field; the first battle's swordsman does not stand on it.
    again->self = next->Attackers()[0];
    next->Attackers()[0]->AddBuff(again);
    next->events.BattleStartEvent();
    EXPECT_EQ(nextOperations.size(), 1u);
    // The first two recorders still hang on the old field. A trigger sent there by a stale link
    // would raise these counts to 2.
    EXPECT_EQ(operations.size(), 1u);
    EXPECT_EQ(infos.size(), 1u);
}

}  // namespace
}  // namespace Varnok::Testing
