// One use of a skill: receiver records with the target's and the user's actions, the critical draw,
// summons on cells, passive skills on entry and scripted summaries.

#include <stdexcept>

#include "battle/LuaCore.h"
#include "skills/SkillFixture.h"

namespace Varnok::Testing {
namespace {

using Base::ETargetRedirect;

// Runs one use of a skill and checks the records it leaves. The skill rows go through the
// fixture's constructor into the tables; a test then aims a row's skill with Aim or AimAt, passes
// it to Use and reads the returned info, which holds receiver records for actors hit and summon
// records for cells. Passive skills and triggers take another path: adding an actor to the field
// sets them off without a call to Use. The tests share the field, its random generator and the
// actors that the fixture places. The scripted test also has to destroy the Lua host around
// itself, because that host outlives a single use.
inline const char* kUseSkills = R"({"data":[
  {"ID":20,"Name":"暴击斩","criticalChance":1.0,"EffectList":[{"type":1,"value":10},{"type":11,"value":11}],
   "criticalEffectList":[{"type":1,"value":4},{"type":11,"value":3}]},
  {"ID":21,"Name":"蓄势","EffectList":[{"type":5,"value":1}]},
  {"ID":22,"Name":"必中蓄势","criticalChance":1.0,"EffectList":[{"type":5,"value":1}]},
  {"ID":23,"Name":"破甲","IgnoreBlock":true,"EffectList":[{"type":1,"value":6}],
   "affectSourceEffectList":[{"type":1,"value":2}]},
  {"ID":24,"Name":"斩击","EffectList":[{"type":1,"value":6}]},
  {"ID":25,"Name":"毒刃","EffectList":[{"type":3,"key":28,"buffDuration":3},{"type":3,"key":29,"buffDuration":4},
   {"type":3,"key":30,"buffDuration":2}]},
  {"ID":26,"Name":"召唤图腾","SummonId":3000},
  {"ID":27,"Name":"火球","customLua":"fireball","EffectList":[{"type":1,"value":99}]},
  {"ID":29,"Name":"蓄力斩","ParamType":1,"ParamSkillEffect":{"key":0,"valueFloat":1},"EffectList":[{"type":1,"value":5}]},
  {"ID":500,"Name":"坚守","skillFriendly":true,"EffectList":[{"type":3,"key":30,"buffDuration":2}]},
  {"ID":501,"Name":"警戒","skillFriendly":true,"EffectList":[{"type":6,"key":0,"value":110}]}
]})";

class SkillUseTest : public SkillTest {
protected:
    SkillUseTest() : SkillTest(kUseSkills) {}
};

TEST_F(SkillUseTest, EachTargetGetsARecordWithItsActionAndTheUsersAction) {
    // Aimed at one actor, the Row redirect widens the choice to two, and the records keep the
    // order first, second.
    auto info = Use(user, *Aim(user, 23, first, ETargetRedirect::Row));
    ASSERT_EQ(info->receiverDatas.size(), 2u);
    EXPECT_EQ(info->receiverDatas[0]->receiver, first);
    EXPECT_EQ(info->receiverDatas[1]->receiver, second);
    // The user's part is repeated in each record: two targets give two entries of 2, not one
    // shared entry.
    for (const auto& r : info->receiverDatas) {
        ASSERT_EQ(r->datas.size(), 1u);
        EXPECT_EQ(r->datas[0]->HPDamage, 6);
        EXPECT_TRUE(r->datas[0]->ignoreDefense);
        // The user's own part ignores defence and, being friendly, takes no bonus.
        ASSERT_EQ(r->affectSourceDataLst.size(), 1u);
        EXPECT_EQ(r->affectSourceDataLst[0]->HPDamage, 2);
        EXPECT_TRUE(r->affectSourceDataLst[0]->ignoreDefense);
    }
    EXPECT_TRUE(info->summonDatas.empty());

    // Row 24 deals the same 6 damage without IgnoreBlock, which shows that the flag comes from the
    // row and is not a default.
    info = Use(user, *Aim(user, 24, first));
    ASSERT_EQ(info->receiverDatas.size(), 1u);
    EXPECT_FALSE(info->receiverDatas[0]->datas[0]->ignoreDefense);
}

TEST_F(SkillUseTest, ACriticalMultipliesTheDamageThenAddsTheCriticalSummary) {
    auto info = Use(user, *Aim(user, 20, first));
    const auto& data = info->receiverDatas.at(0)->datas.at(0);
    // The order matters: 10 x 3 / 2 is 15, plus 4 gives 19. Adding the critical summary first
    // would give 14 x 3 / 2 = 21.
    EXPECT_EQ(data->HPDamage, 10 * 3 / 2 + 4);
    EXPECT_TRUE(data->IsCritical());
    // The multiplier is for damage alone: this value is a plain sum, 14.
    EXPECT_EQ(data->WeatherReplace(), 11 + 3);

    // A certain roll on a skill without damage or a critical list changes nothing.
    info = Use(user, *Aim(user, 22, first));
    EXPECT_FALSE(info->receiverDatas.at(0)->datas.at(0)->IsCritical());
}

TEST_F(SkillUseTest, TheCriticalDrawIsMadeForEveryTargetEvenWhenNothingCanBeCritical) {
    // The reference has to start from the same seed as the field's generator. Two targets use up
    // two draws, even at a chance of 0, so two draws are made here before the next numbers are
    // compared. Skipping a draw for a hopeless chance would shift every later result of the
    // battle.
    Base::Utils::SyncRandom reference(11);
    Use(user, *Aim(user, 21, first, ETargetRedirect::Row));
    reference.GetRandomBool(0.0f);
    reference.GetRandomBool(0.0f);
    EXPECT_EQ(field.random.GetRandom(0, 1000000), reference.GetRandom(0, 1000000));
}

TEST_F(SkillUseTest, PoisonsGrowWithTheUsersSpecialAttributes) {
    // The value is a percentage on top of the whole, so 50 means a factor of 1.5. A duration of 3
    // becomes 4.5 and is held as 4, not 5.
    user->battleAttr.AddSpecialAttributeValue(Base::ESpecialAttribute::ExtraMoveDamageRate, 50);
    auto info = Use(user, *Aim(user, 25, first));
    const auto& buffs = info->receiverDatas.at(0)->datas.at(0)->attackWithBuffs;
    // The buffs keep the order of the row's EffectList, so the index tells which key is meant.
    ASSERT_EQ(buffs.size(), 3u);
    EXPECT_EQ(buffs[0]->duration, 4);  // 3 x 1.5
    EXPECT_EQ(buffs[1]->duration, 4);  // no ExtraActionDamageRate
    EXPECT_EQ(buffs[2]->duration, 2);  // not a poison
}

TEST_F(SkillUseTest, ACardThatIsNoAttackDropsTheDynamicDamage) {
    auto skill = Aim(user, 29, first);
    auto info = Use(user, *skill, std::make_shared<Base::UseCardParam>(3));
    // The row's 5 plus the card parameter 3 times valueFloat 1.
    EXPECT_EQ(info->receiverDatas.at(0)->datas.at(0)->HPDamage, 8);
    skill = Aim(user, 29, first);
    // The parameter of 3 is passed again below, so the fall from 8 to 5 comes from the forced
    // friendliness alone.
    skill->SetForceFriendly(true);
    info = Use(user, *skill, std::make_shared<Base::UseCardParam>(3));
    EXPECT_EQ(info->receiverDatas.at(0)->datas.at(0)->HPDamage, 5);
}

TEST_F(SkillUseTest, ASummoningSkillSummonsOnEveryChosenCellForTheCellsSide) {
    // The field offers two cells although the skill is aimed at one, so the summons follow the
    // chosen cells and not the aim.
    field.cells = {{1, -1}, {-2, 1}};
    auto info = Use(user, *AimAt(user, 26, {1, -1}));
    EXPECT_TRUE(info->receiverDatas.empty());
    ASSERT_EQ(info->summonDatas.size(), 2u);
    EXPECT_EQ(info->summonDatas[0].coord, (Coordinate{1, -1}));
    EXPECT_EQ(info->summonDatas[1].coord, (Coordinate{-2, 1}));
    // One user summons both, yet the teams differ, so the side is read from the cell and not from
    // the user.
    EXPECT_EQ(info->summonDatas[0].summon->curTeam, Base::EBattleTeamType::Defender);
    EXPECT_EQ(info->summonDatas[1].summon->curTeam, Base::EBattleTeamType::Attacker);
    ASSERT_EQ(field.summons.size(), 2u);
    EXPECT_EQ(field.summons[0].first, 3000);

    // Aimed at an actor it summons nothing, and a damage skill aimed at a cell hits no one.
    info = Use(user, *Aim(user, 26, first));
    EXPECT_TRUE(info->summonDatas.empty());
    EXPECT_TRUE(info->receiverDatas.empty());
    info = Use(user, *AimAt(user, 24, {1, 0}));
    EXPECT_TRUE(info->receiverDatas.empty());
    EXPECT_TRUE(info->summonDatas.empty());
    // Still the two from the first use, so neither of the later uses reached the field's
    // summoning.
    EXPECT_EQ(field.summons.size(), 2u);
}

TEST_F(SkillUseTest, APassiveSkillIsUsedOnItsOwnerWhenItEnters) {
    auto guard = field.Place(2002, {2, 0});
    // Read before the actor enters, since entering applies the buff that adds 4.
    const int32_t attack = guard->Attack();
    field.AddBattleActor(guard, false);
    ASSERT_TRUE(guard->GetBuff(30));
    EXPECT_EQ(guard->GetBuff(30)->duration, 2);
    EXPECT_EQ(guard->Attack(), attack + 4);
    EXPECT_TRUE(guard->idToSkillDic.empty());  // passive skills are not cached
}

TEST_F(SkillUseTest, ATriggerGrantedDuringTheBattlePlaysItsCardForItsOwnerAtOnce) {
    // The card table has to be in place before the sentry enters, because entering already queues
    // the operation for card 110, the value of row 501's effect.
    FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{Docs{{"CardConfig", R"({"data":[
      {"ID":32,"Name":"等待","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":21}]}]},
      {"ID":110,"Name":"警戒射击","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":24}]}]}]})"}}};
    auto sentry = field.Place(2003, {2, 1});
    field.AddBattleActor(sentry, false);
    ASSERT_EQ(field.operations.size(), 1u);
    const auto& op = *field.operations[0].first;
    EXPECT_EQ(op.actor, sentry);
    EXPECT_EQ(op.cardIndex, 110);
    EXPECT_TRUE(op.isTrigger);
    EXPECT_EQ(op.sourceSkillId, 501);
}

TEST_F(SkillUseTest, AUseKeepsNoActorAliveThroughTheCachedSkill) {
    // Weak pointers watch without owning, so they expire only when the last real owner has let go.
    std::weak_ptr<BattleActor> watchedUser = user, watchedTarget = first;
    {
        // As a card scenario does, each skill is aimed afresh and let go of its target after use.
        auto poison = Aim(user, 25, first);
        auto info = Use(user, *poison);
        poison->targetSelectResult.reset();
        // With first now using a skill on user as well, a target left in either skill would tie
        // the two actors into a cycle.
        auto answer = Aim(first, 24, user);
        Use(first, *answer);
        answer->targetSelectResult.reset();
        // These buffs come from user and stay on first after the block, so an owning link from a
        // buff back to its maker would show below.
        for (const auto& buff : info->receiverDatas.at(0)->datas.at(0)->attackWithBuffs) first->AddBuff(buff);
    }
    // The grid and the fixture's own pointers are the expected owners. Once they are released,
    // anything that still holds an actor fails the test.
    field.grid.Clear();
    user.reset();
    first.reset();
    EXPECT_TRUE(watchedUser.expired());
    EXPECT_TRUE(watchedTarget.expired());
}

// The script host runs the skill's module once, then asks the main script's function.
TEST_F(SkillUseTest, AScriptedSkillTakesItsSummaryFromTheScriptHost) {
    // A host left by another test would already have its main script loaded, so it is dropped
    // before the scripts are written.
    Base::LuaCore::DestroyInstanceForTests();
    data.Write("Lua/main.lua", R"(
        calls = {}
        function getCardEffectSimpleInfo(actor, target)
            table.insert(calls, actor .. "|" .. target)
            if fireball == nil then return {} end
            return { damage = fireball, bpDamage = #calls }
        end)");
    // Each run of the module adds 12, so a second run would show as 24.
    data.Write("Lua/battle/fireball.lua", "fireball = (fireball or 0) + 12");
    auto info = Use(user, *Aim(user, 27, first));
    const auto& data0 = info->receiverDatas.at(0)->datas.at(0);
    EXPECT_EQ(data0->HPDamage, 12);  // not the row's own 99
    EXPECT_EQ(data0->BPDamage, 1);
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(27, 1));
    // The main script joins both arguments with "..", which raises an error on nil, so even
    // without a target the host has to pass something that can be joined.
    const auto preview = skill->GetCardEffectSimpleInfo(nullptr);
    EXPECT_EQ(preview.damage, 12) << "the module ran once";
    // The function is asked anew for each summary, here the second time, while the module is not
    // run again.
    EXPECT_EQ(preview.bpDamage, 2);
    Base::LuaCore::DestroyInstanceForTests();

    // A failing script fails the use.
    data.Write("Lua/battle/fireball.lua", "error('broken')");
    EXPECT_THROW(Use(user, *Aim(user, 27, first)), Base::LuaException);
    Base::LuaCore::DestroyInstanceForTests();
}

}  // namespace
}  // namespace Varnok::Testing
