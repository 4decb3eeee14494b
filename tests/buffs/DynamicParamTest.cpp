/*
 * Checks how Utils::GetDynamicParamResult turns a battle situation into a skill modifier: the type
 * picks an input number, the entry's factor scales it, and the entry's key picks the result field
 * that receives it. The fixture installs its own field as the current battle context, so balance,
 * row size and lane size come from the test, while buffs, points and adventure skills are read
 * from actors built on one profession row. The last test instead drives buffs through an actor
 * until they run out and compares its state with a snapshot taken before they were added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/DynamicParam.h"
#include "battle/IBattleFieldContext.h"
#include "buffs/BuffFixture.h"
#include "config/CardConfig.h"
#include "config/ProfessionConfig.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

using T = ESkillEffectParamType;
using K = ESkillEffectParamSet;

// A battle with a fixed balance whose rows and lanes have the sizes the test sets.
class FixtureField : public IBattleFieldContext {
public:
    int32_t balance = 0;
    std::size_t rowSize = 0, impaleSize = 0;
    // Gets one entry per row or lane query, so its length gives the number of queries and its
    // values the flag each one passed.
    std::vector<bool> askedIncludeSelf;

    // Light and Dark are the two signs of one number: a balance of -3 reads as None -3, Light 0
    // and Dark 3, so the two can't both be above 0.
    int32_t GetElementLevel(EResBarType type) const override {
        switch (type) {
            case EResBarType::None: return balance;
            case EResBarType::Light: return std::max(balance, 0);
            case EResBarType::Dark: return std::max(-balance, 0);
        }
        return 0;
    }
    std::vector<std::shared_ptr<BattleActor>> GetActorRow(const std::shared_ptr<BattleActor>&, bool self) override {
        askedIncludeSelf.push_back(self);
        // The entries are null pointers. Only the size of the list carries meaning, so code that
        // runs against this field may count the actors but not look into them.
        return std::vector<std::shared_ptr<BattleActor>>(rowSize);
    }
    std::vector<std::shared_ptr<BattleActor>> GetActorImpale(const std::shared_ptr<BattleActor>&, bool self) override {
        askedIncludeSelf.push_back(self);
        return std::vector<std::shared_ptr<BattleActor>>(impaleSize);
    }
};

class DynamicParamTest : public ::testing::Test {
protected:
    Testing::BuffTables buffs;
    Testing::FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{{{"CardConfig", R"({"data":[{"ID":32}]})"}}};
    // Every actor here is built from this row. Adventure skill 3 at level 2 is what the skill
    // level inputs find; skill 4 is not listed, so asking for it gives 0.
    Testing::FixtureTables<Config::ProfessionConfigManager> units{{{"ProfessionConfig", R"({"data":[
        {"ID":2000,"Name":"剑士","Abilitys":[10,5,3,20,8,4,6,7],"Grows":[0,0,0,0,0,0,0,0],
         "AdventureSkills":[3],"AdventureSkillLevels":[2]}]})"}}};
    FixtureField field;

    void SetUp() override { IBattleFieldContext::SetCurrent(&field); }
    // The context holds the address of a member of this fixture, so it has to be cleared before
    // the fixture is destroyed.
    void TearDown() override { IBattleFieldContext::SetCurrent(nullptr); }

    std::shared_ptr<BattleActor> Actor() {
        auto unit = std::make_shared<Adventurer>("剑士", 2000, 0, 0, "");
        unit->Level = 1;
        return std::make_shared<BattleActor>(Coordinate{-1, 0}, unit, EBattleTeamType::Attacker);
    }
    // The meaning of value depends on the type it is used with: a buff id, the switch between lane
    // (1) and row (0), or an adventure skill id.
    static Config::BaseSkillEffect Entry(K key, float factor, int32_t value = 0) {
        Config::BaseSkillEffect e;
        e.key = static_cast<int32_t>(key);
        e.valueFloat = factor;
        e.value = value;
        return e;
    }
};

TEST_F(DynamicParamTest, InputsByType) {
    auto attacker = Actor();
    auto defender = Actor();
    defender->AddBuff(Utils::GetBuff(3, 3, nullptr));  // Stun flag: 3 layers
    defender->Mp = 4;
    defender->MaxBalancePoint = 8;
    defender->BalancePoint = 3;
    field.balance = -3;
    field.rowSize = 2;
    field.impaleSize = 1;
    // With the Damage key and a factor of 1 the result is the bare input, so the numbers below are
    // the inputs themselves.
    auto damage = [&](T type, int32_t value = 0) {
        return Utils::GetDynamicParamResult(type, Entry(K::Damage, 1.0f, value), attacker, defender, nullptr).Damage;
    };
    EXPECT_EQ(damage(T::TargetBuff, 3), 3);
    EXPECT_EQ(damage(T::TargetBuff, 30), 0);  // no such buff
    EXPECT_EQ(damage(T::SourceBuff, 3), 0);
    EXPECT_EQ(damage(T::TeamLackCount, 1), 1);  // 2 - lane of 1
    EXPECT_EQ(damage(T::TeamLackCount, 0), 1);  // 3 - row of 2
    EXPECT_EQ(damage(T::TeamCount, 1), 0);
    // The lists include the actor itself, which is not counted: a row of 2 gives 1, and the lane
    // of 1 above gives 0.
    EXPECT_EQ(damage(T::TeamCount, 0), 1);
    EXPECT_EQ(damage(T::SourceTeamCount, 0), 1);
    // The five team inputs above made one query each, all of them with the actor included.
    EXPECT_EQ(field.askedIncludeSelf, std::vector<bool>(5, true));
    EXPECT_EQ(damage(T::LightLevel), 0);
    EXPECT_EQ(damage(T::DarkLevel), 3);
    EXPECT_EQ(damage(T::Balance), -3);
    // BalanceLevel is the size of the balance without its sign, where Balance keeps the sign.
    EXPECT_EQ(damage(T::BalanceLevel), 3);
    EXPECT_EQ(damage(T::TargetMP), 4);
    // Lost points are the maximum less what is left: 8 - 3 = 5.
    EXPECT_EQ(damage(T::TargetLoseBP), 5);
    EXPECT_EQ(damage(T::SourceAdventureSkillLevel, 3), 2);
    EXPECT_EQ(damage(T::TargetAdventureSkillLevel, 4), 0);

    auto external = std::make_shared<UseCardParam>(6);
    EXPECT_EQ(Utils::GetDynamicParamResult(T::External, Entry(K::Damage, 0.5f), attacker, defender, external).Damage, 3);
    Testing::LogCapture log;
    // A missing external parameter is logged and counts as 0; it does not throw.
    EXPECT_EQ(Utils::GetDynamicParamResult(T::External, Entry(K::Damage, 1.0f), attacker, defender, nullptr).Damage, 0);
    EXPECT_TRUE(log.Contains("传入参数为空!"));

    // Without the actor the input is 0.
    EXPECT_EQ(Utils::GetDynamicParamResult(T::TargetMP, Entry(K::Damage, 1.0f), attacker, nullptr, nullptr).Damage, 0);
    EXPECT_EQ(Utils::GetDynamicParamResult(T::SourceBuff, Entry(K::Damage, 1.0f), nullptr, defender, nullptr).Damage, 0);
}

TEST_F(DynamicParamTest, KeysTruncateTheScaledInput) {
    auto attacker = Actor();
    auto defender = Actor();
    defender->AddBuff(Utils::GetBuff(3, 3, nullptr));
    auto result = [&](K key, float factor) {
        return Utils::GetDynamicParamResult(T::TargetBuff, Entry(key, factor, 3), attacker, defender, nullptr);
    };
    EXPECT_FLOAT_EQ(result(K::DamageRate, 0.5f).DamageRate, 1.0f);  // 1.5 truncated
    // 3 layers x 0.9 = 2.7, cut to 2 although the field is a float.
    EXPECT_FLOAT_EQ(result(K::BuffLayer, 0.9f).BuffDurationFactor, 2.0f);
    EXPECT_EQ(result(K::BPDamage, 1.0f).BPDamage, 3);
    EXPECT_EQ(result(K::MPChange, -0.5f).MPChange, -1);  // toward zero
    EXPECT_EQ(result(K::ExBuffLayer, 2.0f).ExBuffDuration, 6);
    EXPECT_FLOAT_EQ(result(K::CriticalRate, 0.05f).ExtraCriticalRate, 0.15f);  // not truncated
    DynamicParamResult rate = result(K::CriticalRate, 0.05f);
    EXPECT_FLOAT_EQ(rate.DamageRate, 1.0f);  // the other fields keep their defaults
    EXPECT_FLOAT_EQ(rate.BuffDurationFactor, 1.0f);

    // Heal with input 4 and factor 2.5.
    auto healer = std::make_shared<UseCardParam>(4);
    // Healing is returned as negative damage: 4 x 2.5 = 10 becomes -10.
    EXPECT_EQ(Utils::GetDynamicParamResult(T::External, Entry(K::Heal, 2.5f), attacker, defender, healer).Damage, -10);

    // A damage-rate parameter on an input of 0 zeroes the final damage; None leaves the defaults.
    EXPECT_FLOAT_EQ(Utils::GetDynamicParamResult(T::TargetMP, Entry(K::DamageRate, 3.0f), attacker, defender, nullptr)
                        .DamageRate,
                    0.0f);
    DynamicParamResult none = Utils::GetDynamicParamResult(T::None, Entry(K::Damage, 9.0f), attacker, defender, healer);
    EXPECT_EQ(none.Damage, 0);
    EXPECT_FLOAT_EQ(none.DamageRate, 1.0f);
}

// The same buffs on a real actor: driven through its own bookkeeping, each leaves when its layers
// run out, and once all have gone the actor carries exactly what it carried before.
TEST_F(DynamicParamTest, BuffsThatEndLeaveTheActorAsItWas) {
    auto actor = Actor();
    actor->battleAttr.AddAttrValue(EBattleAttribute::AttackPower, 1);
    // Keys are compared as well as values, because an attribute left behind at 0 would not show in
    // Attack().
    const auto attrs = actor->battleAttr.GetAttrDic().Keys();
    const int32_t attack = actor->Attack();
    int32_t updates = 0;
    actor->BuffUpdateEvent.Add([&] { ++updates; });

    actor->AddBuff(Utils::GetBuff(30, 2, nullptr));
    actor->AddBuff(Utils::GetBuff(30, 1, nullptr));  // overlays to 3 layers
    actor->AddBuff(Utils::GetBuff(3, 2, nullptr));
    actor->AddBuff(Utils::GetBuff(31, 4, nullptr));
    actor->AddBuff(Utils::GetBuff(33, 2, nullptr));
    EXPECT_EQ(actor->Attack(), attack + 6 + 5);
    EXPECT_TRUE(actor->IsStun());
    EXPECT_TRUE(actor->battleAttr.HasFlagLayer(EBattleActorFlag::Taunt));
    EXPECT_EQ(actor->GetCurShield(), 4);

    actor->UpdateActorBuffs(EBuffDriveType::ActorAttack, 1);  // nobody listens
    // Also shows that the five AddBuff calls raised no update event.
    EXPECT_EQ(updates, 0);
    actor->UpdateActorBuffs(EBuffDriveType::ActorUnderAttack, 1);  // the shield goes at once
    EXPECT_EQ(actor->GetBuff(31), nullptr);
    EXPECT_EQ(actor->GetCurShield(), 0);
    for (int i = 0; i < 3; ++i) {
        actor->UpdateActorBuffs(EBuffDriveType::ActorTurnEnd, 1);
        actor->UpdateActorBuffs(EBuffDriveType::ActorActionStart, 1);
    }
    // One update comes from the shield and five from the loop's six calls.
    EXPECT_EQ(updates, 6);  // the last turn end finds nobody left to drive
    EXPECT_TRUE(actor->buffDic.empty());
    EXPECT_EQ(actor->Attack(), attack);
    EXPECT_EQ(actor->battleAttr.GetAttrDic().Keys(), attrs);
    EXPECT_TRUE(actor->battleAttr.GetActorFlagDic().empty());
    EXPECT_TRUE(actor->battleAttr.GetOwnedActionFlagDic().empty());
}

}  // namespace
