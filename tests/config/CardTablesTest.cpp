/*
 * Checks the card, skill, level-up and buff tables, and the rules computed from them, against
 * small JSON tables written in the tests. A test puts its documents in place through table
 * objects, then reads rows with GetConfig or asks the managers, which follow ids from card to
 * skill to level-up row. The table objects have to stay alive while their rows are in use. The
 * level-up index is static and outlives them, so it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EffectConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::EBattleAIType;
using Base::ESkillTargetStrategy;

namespace {

using Testing::Docs;

using CardTable = Testing::FixtureTables<ConfigManager<CardConfig>>;
using SkillTable = Testing::FixtureTables<ConfigManager<SkillConfig>>;
using LevelUpTable = Testing::FixtureTables<ConfigManager<SkillLevelUpConfig>>;
using BuffTable = Testing::FixtureTables<ConfigManager<BuffConfig>>;

// Keeps order and duplicates, so a draw with repetition can be compared as it came.
std::vector<int32_t> Ids(const std::vector<const CardConfig*>& cards) {
    std::vector<int32_t> ids;
    for (const CardConfig* c : cards) ids.push_back(c->ID);
    return ids;
}

// A card whose only group has one step per skill id.
std::string CardRow(int32_t id, const std::vector<int32_t>& skillIds, const std::string& extra = "") {
    std::string steps;
    for (int32_t s : skillIds) steps += (steps.empty() ? "" : ",") + std::string(R"({"skillId":)") + std::to_string(s) + "}";
    // The extra text goes in straight after the ID and so must begin with a comma. CardRow(10,
    // {1}) gives {"ID":10,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":1}]}]}.
    return R"({"ID":)" + std::to_string(id) + extra + R"(,"skillScenarioGroupLst":[{"scenarioInfos":[)" + steps + "]}]}";
}

class CardTablesTest : public ::testing::Test {
protected:
    // Each test starts from an empty level-up index: fixtures swap the level-up table.
    void SetUp() override { SkillLevelUpConfigManager::skillId2ConfigDic.clear(); }
    void TearDown() override { SkillLevelUpConfigManager::skillId2ConfigDic.clear(); }
    Testing::TempDataDir data;
};

TEST_F(CardTablesTest, CardDefaultsAndDisplayName) {
    // The table object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the rows are read.
    CardTable cards(Docs{{"CardConfig", R"({"data":[
        {"ID":7,"Name":"火球","rare":3,"selfRequiredBuffLayer":2},
        {"ID":8,"Name":"挥砍","skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":1}]}]}]})"}});
    const CardConfig* fire = GetConfig<CardConfig>(7);
    const CardConfig* slash = GetConfig<CardConfig>(8);
    ASSERT_TRUE(fire && slash);
    EXPECT_EQ(fire->GetDisplayName(), "火球[R3]");
    // The row gives no cost of its own; the cost equals the rarity, 3 here and 1 for the card that
    // leaves rare out.
    EXPECT_EQ(fire->GetMPCost(), 3);
    EXPECT_EQ(fire->GetSelfBuffLayer(), 2);

    // Omitted members keep the row type's defaults, not zero.
    EXPECT_EQ(slash->rare, 1);
    EXPECT_EQ(slash->GetMPCost(), 1);
    EXPECT_EQ(slash->GetDisplayName(), "挥砍[R1]");
    EXPECT_TRUE(slash->showPreview);
    EXPECT_EQ(slash->GetSelfBuffLayer(), 1);
    EXPECT_TRUE(slash->IsActorTarget());
    // at() throws on an empty list, so a group or step that failed to load shows up as a test
    // failure and not as undefined behaviour.
    const SkillScenarioInfo& step = slash->skillScenarioGroupLst.at(0).scenarioInfos.at(0);
    EXPECT_EQ(step.attackerType, Base::ESubjectType::SourceActor);
    EXPECT_EQ(step.skillId, 1);
}

TEST_F(CardTablesTest, CanSelectTargetOnlyForPlayerChosenStrategies) {
    CardConfig card;
    const std::vector<std::pair<ESkillTargetStrategy, bool>> cases = {
        {ESkillTargetStrategy::Melee, true},      {ESkillTargetStrategy::ArcherRandom, true},
        {ESkillTargetStrategy::Self, false},      {ESkillTargetStrategy::CounterAttack, false},
        {ESkillTargetStrategy::SelfTeam, true},   {ESkillTargetStrategy::SkyLight, true},
        {ESkillTargetStrategy::God, false},       {ESkillTargetStrategy::Ship, false},
        {ESkillTargetStrategy::EnemyHQ, false},   {ESkillTargetStrategy::Override, false},
        {static_cast<ESkillTargetStrategy>(42), false},
    };
    // The last row is a number that no strategy above has; it must count as not selectable, so an
    // unexpected value in a table never asks the player for a target.
    for (auto [strategy, expected] : cases) {
        card.skillTargetStrategy = strategy;
        EXPECT_EQ(card.CanSelectTarget(), expected) << static_cast<int>(strategy);
    }
}

TEST_F(CardTablesTest, SkillAttackActionFollowsFriendlinessOfAllThreeLists) {
    struct Case {
        // A skill counts as an attack if it is not friendly, if it has critical effects that are
        // not friendly, or if it harms its own user.
        bool friendly, critFriendly, critList, sourceUnfriendly, attack;
    };
    const std::vector<Case> cases = {
        {false, false, false, false, true},  // an ordinary damaging skill
        {true, false, false, false, false},  // a heal
        {true, false, true, false, true},    // a heal whose critical hurts
        {true, true, true, false, false},    // a heal whose critical also helps
        {true, false, false, true, true},    // a blessing that costs its user
    };
    for (const Case& c : cases) {
        BaseSkillConfig skill;
        skill.skillFriendly = c.friendly;
        skill.criticalSkillFriendly = c.critFriendly;
        // One empty effect is enough, as it is the presence of critical effects that counts.
        // Without any, an unfriendly critical flag is ignored, which is why the plain heal in the
        // second row is no attack.
        if (c.critList) skill.criticalEffectList.emplace_back();
        skill.affectSourceUnfriendly = c.sourceUnfriendly;
        EXPECT_EQ(skill.IsSkillAttackAction(), c.attack);
    }
}

TEST_F(CardTablesTest, CardAttackAndUpgradeLookAtEveryStepsSkill) {
    // Skill 2 leaves skillFriendly out and so is the one attacking skill; 1 and 3 are friendly.
    SkillTable skills(Docs{{"SkillConfig", R"({"data":[
        {"ID":1,"skillFriendly":true},
        {"ID":2},
        {"ID":3,"skillFriendly":true}]})"}});
    // Skill 3 alone can be levelled. Its single empty level is enough to make it so.
    LevelUpTable levels(Docs{{"SkillLevelUpConfig", R"({"data":[{"ID":1,"skillId":3,"levelUpLst":[{}]}]})"}});
    CardTable cards(Docs{{"CardConfig", R"({"data":[)" + CardRow(10, {1}) + "," +
                                        // second group, and a missing skill 99 that is skipped
                                        R"({"ID":11,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":99}]},
                                            {"scenarioInfos":[{"skillId":1},{"skillId":2}]}]},)" +
                                        CardRow(12, {2}, R"(,"isNotAttack":true)") + "," + CardRow(13, {3, 99}) +
                                        "]}"}});
    const CardConfig* heal = GetConfig<CardConfig>(10);
    const CardConfig* mixed = GetConfig<CardConfig>(11);
    const CardConfig* forcedFriendly = GetConfig<CardConfig>(12);
    const CardConfig* upgradable = GetConfig<CardConfig>(13);
    ASSERT_TRUE(heal && mixed && forcedFriendly && upgradable);

    EXPECT_FALSE(heal->IsSkillAttack());
    EXPECT_FALSE(heal->IsAttackAction());
    // The first group of card 11 has nothing but the missing skill, so the answer has to come from
    // skill 2 in the second group. The search must neither stop at a missing row nor end with the
    // first group.
    EXPECT_TRUE(mixed->IsSkillAttack());
    EXPECT_TRUE(mixed->IsAttackAction());
    // The card's isNotAttack flag overrules IsAttackAction but leaves IsSkillAttack alone, which
    // still reports what skill 2 does. Callers have to pick the one they mean.
    EXPECT_TRUE(forcedFriendly->IsSkillAttack());
    EXPECT_FALSE(forcedFriendly->IsAttackAction());

    EXPECT_FALSE(heal->CanUpgrade());
    EXPECT_FALSE(mixed->CanUpgrade());
    // One skill with a level-up row is enough; the missing skill 99 beside it does no harm.
    EXPECT_TRUE(upgradable->CanUpgrade());
}

TEST_F(CardTablesTest, StrategyListDrawsWithRepetitionWithinInclusiveRanks) {
    CardTable cards(Docs{{"CardConfig", R"({"data":[
        {"ID":1,"strategyFlag":true,"rank":0},
        {"ID":2,"strategyFlag":true,"rank":2},
        {"ID":3,"rank":2},
        {"ID":4,"strategyFlag":true,"rank":3}]})"}});
    // A fixed seed makes the draws below the same on each run.
    Base::Utils::RandomTool::Reseed(11);

    // Card 2 is the only match, since card 3 has the right rank but no strategyFlag. Three draws
    // from a pool of one show that a card is not removed once drawn.
    EXPECT_EQ(Ids(CardConfigManager::GetStrategyLst(3, 2, 2)), (std::vector<int32_t>{2, 2, 2}));
    for (int32_t id : Ids(CardConfigManager::GetStrategyLst(30, 0, 2))) EXPECT_TRUE(id == 1 || id == 2) << id;
    std::vector<int32_t> both = Ids(CardConfigManager::GetStrategyLst(40, 2, 3));
    EXPECT_NE(std::find(both.begin(), both.end(), 4), both.end());  // the upper bound is included

    // No card has a rank from 5 to 9. Asking for none of them is fine and gives an empty list, but
    // asking for one throws, so callers must know that the range holds a card.
    EXPECT_TRUE(CardConfigManager::GetStrategyLst(0, 5, 9).empty());
    EXPECT_ANY_THROW(CardConfigManager::GetStrategyLst(1, 5, 9));
}

TEST_F(CardTablesTest, BaseCardsAddACardOncePerMatchingGroupType) {
    CardTable cards(Docs{{"CardConfig", R"({"data":[
        {"ID":1,"groupType":1},{"ID":2},{"ID":3,"groupType":1},{"ID":4,"groupType":3}]})"}});
    // The result follows the order of the table, not of the types asked for. Healer is asked for
    // twice, so cards 1 and 3 come twice; card 2 has no groupType and matches Melee once; card 4
    // matches neither.
    EXPECT_EQ(Ids(CardConfigManager::GetBaseCard({EBattleAIType::Healer, EBattleAIType::Melee, EBattleAIType::Healer})),
              (std::vector<int32_t>{1, 1, 2, 3, 3}));
    EXPECT_TRUE(CardConfigManager::GetBaseCard({}).empty());
}

// Skill 5 has level steps 2 and 3; only level 2 names a replacement (skill 6).
const char* kLevelRows = R"({"data":[{"ID":1,"skillId":5,"levelUpLst":[
    {"overrideSkillId":6,"overrideLst":[{"index":1,"overrideEffect":
        {"type":3,"key":77,"value":40,"paramId":9,"valueFloat":1.5,"buffDuration":4,"relativeAttr":3}}]},
    {"overrideLst":[]}]},
  {"ID":2,"skillId":8,"levelUpLst":[{"overrideSkillId":404}]}]})";

// The list has no entry for level 1, the skill as it stands, so level n is found at index n - 2:
// level 2 at 0 and level 3 at 1. Levels outside the list give null, negative ones included.
TEST_F(CardTablesTest, LevelItemsStartAtLevelTwo) {
    LevelUpTable levels(Docs{{"SkillLevelUpConfig", kLevelRows}});
    const SkillLevelUpConfig* row = SkillLevelUpConfigManager::GetSkillLevelUpConfig(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetLevelItem(1), nullptr);
    EXPECT_EQ(row->GetLevelItem(-3), nullptr);
    ASSERT_NE(row->GetLevelItem(2), nullptr);
    EXPECT_EQ(row->GetLevelItem(2)->overrideSkillId, 6);
    EXPECT_NE(row->GetLevelItem(3), nullptr);
    EXPECT_EQ(row->GetLevelItem(4), nullptr);
    EXPECT_EQ(SkillLevelUpConfigManager::GetSkillLevelUpConfig(6), nullptr);

    // Overrides are matched by the index field of the entry and not by its place in the list: the
    // only entry stands first but answers to 1.
    EXPECT_NE(row->GetLevelItem(2)->GetSkillLevelUpOverride(1), nullptr);
    EXPECT_EQ(row->GetLevelItem(2)->GetSkillLevelUpOverride(0), nullptr);
}

TEST_F(CardTablesTest, ReplacementSkillStaysInForceAtHigherLevels) {
    SkillTable skills(Docs{{"SkillConfig", R"({"data":[{"ID":5,"Name":"本技"},{"ID":6,"Name":"强化"},{"ID":8}]})"}});
    LevelUpTable levels(Docs{{"SkillLevelUpConfig", kLevelRows}});
    // Turns a missing skill into 0, so found and missing cases compare alike.
    auto at = [](int32_t skill, int32_t level) {
        const SkillConfig* s = SkillLevelUpConfigManager::GetSkillConfigOverride(skill, level);
        return s ? s->ID : 0;
    };
    EXPECT_EQ(at(5, 1), 5);
    EXPECT_EQ(at(5, 2), 6);
    // Level 3 names no replacement of its own, so the one from level 2 still applies. Level 7,
    // past the end of the list, gets the same answer.
    EXPECT_EQ(at(5, 3), 6);
    EXPECT_EQ(at(5, 7), 6);
    // A level below 2 has nothing to look up and gives the base skill.
    EXPECT_EQ(at(5, -1), 5);
    EXPECT_EQ(at(6, 4), 6);     // no level-up row: the skill itself
    EXPECT_EQ(at(8, 2), 0);     // a replacement without a skill row is nothing
    // Skill 404 has neither a level-up row nor a skill row, so falling back to the skill itself
    // finds nothing.
    EXPECT_EQ(at(404, 1), 0);
}

TEST_F(CardTablesTest, EffectOverrideTakesAmountsButKeepsKindSubjectAndParameter) {
    LevelUpTable levels(Docs{{"SkillLevelUpConfig", kLevelRows}});
    BaseSkillEffect effect;
    effect.type = Base::EBaseSkillEffectType::Damage;
    effect.key = 1;
    effect.value = 10;
    effect.paramId = 2;
    effect.valueFloat = 0.5f;
    effect.buffDuration = 1;

    // The override for skill 5, level 2, effect 1 also holds type 3, key 77 and paramId 9. None of
    // these may come through; the amounts, the duration and the related attribute do.
    BaseSkillEffect up = SkillLevelUpConfigManager::GetSkillEffectOverride(5, 2, 1, effect);
    EXPECT_EQ(up.type, Base::EBaseSkillEffectType::Damage);
    EXPECT_EQ(up.key, 1);
    EXPECT_EQ(up.paramId, 2);
    EXPECT_EQ(up.value, 40);
    EXPECT_FLOAT_EQ(up.valueFloat, 1.5f);
    EXPECT_EQ(up.buffDuration, 4);
    // The attribute changes along with the amounts: 3 in the override row is Physique.
    EXPECT_EQ(up.relativeAttr, Base::AbilityType::Physique);

    // Four ways to have no override: an effect index without an entry, a level with an empty list,
    // level 1, and a skill without a row. The second differs from replacement skills: effect 1 is
    // changed at level 2, yet level 3 does not inherit that.
    for (auto [skill, level, index] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {5, 2, 0}, {5, 3, 1}, {5, 1, 1}, {9, 2, 1}}) {
        BaseSkillEffect same = SkillLevelUpConfigManager::GetSkillEffectOverride(skill, level, index, effect);
        EXPECT_EQ(same.value, 10);
        EXPECT_EQ(same.buffDuration, 1);
    }
}

TEST_F(CardTablesTest, LevelUpIndexIsBuiltOnceAndRefusesTwoRowsForOneSkill) {
    {
        // The block limits how long this table lives, so that the second one below can take its
        // place.
        LevelUpTable levels(Docs{{"SkillLevelUpConfig", kLevelRows}});
        const SkillLevelUpConfig* first = SkillLevelUpConfigManager::GetSkillLevelUpConfig(5);
        // One lookup for skill 5 has indexed both rows, the one for skill 8 too.
        EXPECT_EQ(SkillLevelUpConfigManager::skillId2ConfigDic.size(), 2u);
        EXPECT_EQ(SkillLevelUpConfigManager::GetSkillLevelUpConfig(5), first);
    }
    // The index outlives the table it was built from. Left filled, it would answer from the old
    // rows and the duplicate in the new table would go unnoticed.
    SkillLevelUpConfigManager::skillId2ConfigDic.clear();
    LevelUpTable twice(Docs{{"SkillLevelUpConfig", R"({"data":[{"ID":1,"skillId":5},{"ID":2,"skillId":5}]})"}});
    // Loading the table does not fail; the duplicate is found when the first lookup builds the
    // index.
    EXPECT_THROW(SkillLevelUpConfigManager::GetSkillLevelUpConfig(5), std::exception);
}

TEST_F(CardTablesTest, DurationAddsTheTruncatedScaledAbility) {
    BaseSkillEffect e;
    e.buffDuration = 2;
    e.valueFloat = 0.5f;
    EXPECT_EQ(e.GetDuration(7), 5);   // 2 + trunc(3.5)
    EXPECT_EQ(e.GetDuration(-7), -1);  // 2 + trunc(-3.5), toward zero
    e.valueFloat = 0.1f;
    EXPECT_EQ(e.GetDuration(30), 5);  // 30 * 0.1f in single precision is 3

    // Any type with a GetAbility method will do in place of a number. This one gives 40 for
    // Physique and 0 for the rest, so asking for the wrong attribute would leave the duration at
    // 2.
    struct Actor {
        int32_t GetAbility(Base::AbilityType t) const { return t == Base::AbilityType::Physique ? 40 : 0; }
    };
    e.relativeAttr = Base::AbilityType::Physique;
    // 40 * 0.1 is 4, added to the base duration of 2.
    EXPECT_EQ(e.GetDuration(Actor{}), 6);
}

TEST_F(CardTablesTest, PassiveSkillLevelShowsOnlyForAnUpgradableTriggerCard) {
    SkillTable skills(Docs{{"SkillConfig", R"({"data":[
        {"ID":500,"EffectList":[{"type":1,"value":3},{"type":6,"key":0,"value":20},{"type":6,"value":21}]},
        {"ID":501,"EffectList":[{"type":6,"value":21}]},
        {"ID":502,"EffectList":[{"type":3,"key":30}]},
        {"ID":503,"EffectList":[{"type":6,"value":404}]},
        {"ID":30},{"ID":31}]})"}});
    CardTable cards(Docs{{"CardConfig", R"({"data":[)" + CardRow(20, {30}) + "," + CardRow(21, {31}) + "]}"}});
    LevelUpTable levels(Docs{{"SkillLevelUpConfig", R"({"data":[{"ID":1,"skillId":30,"levelUpLst":[{}]}]})"}});

    // The path runs from the effect of type 6 through its value, card 20, to that card's skill 30,
    // which has a level-up row. The first effect, of another type, is passed over, and the later
    // one for card 21 does not undo the match.
    EXPECT_EQ(GetConfig<SkillConfig>(500)->GetPassiveSkillLevel(3), "Lv.3");
    // Card 21 exists, but its skill 31 has no level-up row.
    EXPECT_EQ(GetConfig<SkillConfig>(501)->GetPassiveSkillLevel(3), "");
    // The key 30 is the id of an upgradable skill, but the effect is not of type 6, so it is not
    // followed.
    EXPECT_EQ(GetConfig<SkillConfig>(502)->GetPassiveSkillLevel(3), "");
    // The effect names card 404, which has no row; that gives an empty text and no failure.
    EXPECT_EQ(GetConfig<SkillConfig>(503)->GetPassiveSkillLevel(3), "");
}

TEST_F(CardTablesTest, SkillAndEffectRowsReadTheirFields) {
    SkillTable skills(Docs{{"SkillConfig", R"({"data":[{"ID":4,"Name":"治疗","Desc":"恢复生命","SummonId":3071,
        "ParamType":6,"criticalChance":0.25,"EffectList":[{"type":13,"value":30,"relativeAttr":1}],
        "customLua":"heal"}]})"}});
    const SkillConfig* s = GetConfig<SkillConfig>(4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Desc, "恢复生命");
    EXPECT_EQ(s->SummonId, 3071);
    // Enumerations are stored as numbers: 6 is read as LightLevel here, 13 as Heal and 1 as Magic
    // below. Renumbering an enumerator would change the meaning of existing rows.
    EXPECT_EQ(s->ParamType, Base::ESkillEffectParamType::LightLevel);
    EXPECT_FLOAT_EQ(s->criticalChance, 0.25f);
    ASSERT_EQ(s->EffectList.size(), 1u);
    EXPECT_EQ(s->EffectList[0].type, Base::EBaseSkillEffectType::Heal);
    EXPECT_EQ(s->EffectList[0].relativeAttr, Base::AbilityType::Magic);
    // A list missing from the row is empty, so callers can loop over it without a check.
    EXPECT_TRUE(s->affectSourceEffectList.empty());
    EXPECT_EQ(s->customLua, "heal");

    SkillConfig made(9, "斩", "描述", true);
    EXPECT_EQ(made.ID, 9);
    EXPECT_TRUE(made.IsAttack);
    EffectConfig effect(3, "眩晕", "停顿");
    EXPECT_EQ(effect.Desc, "停顿");
    // The constructor is not given a kind, so this is the default.
    EXPECT_EQ(effect.Kind, Base::ESkillEffectKind::Damage);
}

TEST_F(CardTablesTest, BuffLayersNamesAndDriveMoments) {
    BuffTable buffs(Docs{{"BuffConfig", R"({"data":[
        {"ID":1,"Name":"护盾","attrList":[6],"attrChangeList":[1],"driveType":3,"extraDriveTypeLst":[0,5]},
        {"ID":2,"maxLayer":3},
        {"ID":3,"maxLayer":3,"customLayer":7,"isAttrDrivenByDuration":false,"showBuffLayerTypeOverride":2},
        {"ID":4,"maxLayer":2,"showBuffLayerTypeOverride":1,"iconBuffLayerTypeOverride":2},
        {"ID":5,"maxLayer":1,"attrList":[0],"attrChangeList":[2],"iconBuffLayerTypeOverride":1},
        {"ID":6,"maxLayer":9}]})"}});
    auto buff = [](int32_t id) { return GetConfig<BuffConfig>(id); };
    ASSERT_TRUE(buff(1) && buff(2) && buff(3) && buff(4) && buff(5) && buff(6));

    EXPECT_EQ(buff(1)->GetBuffName(), "【护盾】");
    // The main drive type comes first and the extra ones follow in the row's order: 3, then 0 and
    // 5.
    EXPECT_EQ(buff(1)->GetDriveTypeLst(), (std::vector<Base::EBuffDriveType>{Base::EBuffDriveType::ActorUnderAttack,
                                                                            Base::EBuffDriveType::Turn,
                                                                            Base::EBuffDriveType::ActorTurnEnd}));
    // A row that names no drive type is driven by Turn.
    EXPECT_EQ(buff(2)->GetDriveTypeLst(), (std::vector<Base::EBuffDriveType>{Base::EBuffDriveType::Turn}));
    EXPECT_TRUE(buff(2)->isAttrDrivenByDuration);  // default
    EXPECT_FALSE(buff(3)->isAttrDrivenByDuration);

    // maxLayer selects a rule and is not itself the limit: left out it means 100, 1 means one
    // layer, 2 means 999, and 3 takes the number from customLayer.
    EXPECT_EQ(buff(1)->GetMaxBuffLayer(), 100);
    // A custom limit of 0 is raised to 1, so a buff can hold at least one layer.
    EXPECT_EQ(buff(2)->GetMaxBuffLayer(), 1);  // Custom with customLayer 0
    EXPECT_EQ(buff(3)->GetMaxBuffLayer(), 7);
    EXPECT_EQ(buff(4)->GetMaxBuffLayer(), 999);
    EXPECT_EQ(buff(5)->GetMaxBuffLayer(), 1);
    EXPECT_EQ(buff(6)->GetMaxBuffLayer(), 1);  // not a known limit

    // layer or duration: override first, else whether the buff changes attributes
    EXPECT_TRUE(buff(1)->IsLayerBuff());
    // Buff 2 changes no attributes and has no override, so it shows its duration. In the override
    // 1 stands for layers and 2 for duration, which is why buff 4 shows layers without changing an
    // attribute.
    EXPECT_FALSE(buff(2)->IsLayerBuff());
    EXPECT_FALSE(buff(3)->IsLayerBuff());
    EXPECT_TRUE(buff(4)->IsLayerBuff());
    EXPECT_TRUE(buff(1)->IconIsLayerBuff());
    EXPECT_FALSE(buff(2)->IconIsLayerBuff());
    // The icon has an override of its own: buff 4 shows layers in one place and duration on its
    // icon, so the two answers must not be swapped for each other.
    EXPECT_FALSE(buff(4)->IconIsLayerBuff());
    EXPECT_TRUE(buff(5)->IconIsLayerBuff());
}

}  // namespace
