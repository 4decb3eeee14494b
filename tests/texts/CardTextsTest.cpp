// Skill, target and card texts, the glossary and the prefixes of triggered cards: rows in, text out.

#include "texts/TextsFixture.h"

#include "battle/BaseSkill.h"
#include "battle/BattleActor.h"
#include "client/texts/GameHelperTexts.h"

namespace Varnok::Testing {
namespace {

namespace GameHelper = Client::GameHelper;
using Base::ESkillTargetStrategy;
using Client::CreatureDataProxy;
using Client::GameTerm;

const std::string kAttack = "<color=#FF4500>攻击</color>";

TEST(SkillTexts, MainSelfSummonCriticalAndChance) {
    TextTables tables;
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {100, "造成(2+" + kAttack + ")伤害。(幸运修正5%)"},
        {102, "造成3伤害。并对自身回复5生命。"},
        {103, "召唤【图腾】。"},
        {104, "造成4伤害。[暴击]施加2层【X】。(幸运修正10%)"},
    };
    for (const auto& [skillId, text] : cases) {
        SCOPED_TRACE(skillId);
        CreatureDataProxy proxy(TextTables::Swordsman());
        std::string target = "对近战目标";
        EXPECT_EQ(GameHelper::GetAutoSkillDesc(skillId, proxy, target), text);
        // The target goes in as a string the call could change, and these skills must leave it as
        // it was. It is built afresh in each round, so a change in one case cannot spill into the
        // next.
        EXPECT_EQ(target, "对近战目标");
    }
}

TEST(SkillTexts, ALevelStepChangesTheNumbers) {
    TextTables tables;
    CreatureDataProxy proxy;
    std::string target;
    EXPECT_EQ(GameHelper::GetAutoSkillDesc(113, proxy, target), "造成1伤害。");
    // The level is read from the proxy at each call, so the same proxy gives 1 damage at its
    // starting level and 6 at level 2.
    proxy.skillLevel = 2;
    EXPECT_EQ(GameHelper::GetAutoSkillDesc(113, proxy, target), "造成6伤害。");
}

TEST(TargetTexts, StrategiesRedirectsFiltersSortsAndCounts) {
    TextTables tables;
    using Base::ETargetRedirect;
    auto step = [](ETargetRedirect redirect) {
        Config::SkillScenarioInfo info;
        info.targetRedirect = redirect;
        return info;
    };
    // Sets the optional parts together to pin their order in the sentence: buff filter, side, the
    // other characters, random sort, then the count of 2.
    Config::SkillScenarioInfo full = step(ETargetRedirect::Self);
    full.filterBuffId = 7;
    full.targetIgnoreSelf = true;
    full.skillTargetSort.sortType = Base::ESkillTargetSort::Random;
    full.targetCount = 2;
    Config::SkillScenarioInfo excluding = step(ETargetRedirect::Team);
    excluding.filterBuffId = 7;
    // Turns the same filter round: buff 7 now reads as 没有【X】 (without it) rather than 带有【X】 (with
    // it).
    excluding.isExcludeBuff = true;

    struct Case {
        int32_t targetType;
        ESkillTargetStrategy strategy;
        Config::SkillScenarioInfo info;
        std::string text;
    };
    // Type 0 builds the text from strategy and info. Types 1 and 2 give a fixed phrase and type 3
    // an empty one, even with the fully filled info. A redirect is relative to the strategy:
    // EnemyTeam turns Self into the enemy side but CounterAttack into the own side.
    const std::vector<Case> cases = {
        {0, ESkillTargetStrategy::ArcherRandom, full, "对带有【X】的敌方其他角色随机2名"},
        {0, ESkillTargetStrategy::Melee, step(ETargetRedirect::Row), "对近战目标所在行"},
        {0, ESkillTargetStrategy::Melee, step(ETargetRedirect::Impale), "对近战目标所在列"},
        {0, ESkillTargetStrategy::SelfTeam, excluding, "使没有【X】的友军全体"},
        {0, ESkillTargetStrategy::Melee, step(ETargetRedirect::Area), "对近战目标全体"},
        {0, ESkillTargetStrategy::Self, step(ETargetRedirect::AllTeam), "对敌我全体"},
        {0, ESkillTargetStrategy::Melee, step(ETargetRedirect::Cross), "对近战目标周围全体"},
        {0, ESkillTargetStrategy::Self, step(ETargetRedirect::EnemyTeam), "敌方全体"},
        {0, ESkillTargetStrategy::CounterAttack, step(ETargetRedirect::EnemyTeam), "己方全体"},
        {0, ESkillTargetStrategy::God, step(ETargetRedirect::Self), "使神祇"},
        {0, ESkillTargetStrategy::EnemyHQ, step(ETargetRedirect::Self), "使敌方核心单位"},
        {0, ESkillTargetStrategy::Ship, step(ETargetRedirect::Self), ""},
        {1, ESkillTargetStrategy::Melee, full, "在目标空点"},
        {2, ESkillTargetStrategy::Melee, full, "在目标点"},
        {3, ESkillTargetStrategy::Melee, full, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameHelper::GetTargetDesc(c.targetType, c.strategy, c.info), c.text);
    }
}

TEST(CardTexts, GroupsConditionsNumbersAndRequirements) {
    TextTables tables;
    // Step numbers start again at 1 in each condition group. With ties to even, 12.5 becomes 12
    // and 37.5 becomes 38; rounding halves up would give 13 for the first.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {200, "1.对攻击者造成(2+" + kAttack + ")伤害。(幸运修正5%)\n"},
        {201, "1.使自身施加1层【X】。\n"},
        // two groups: the last one, without conditions, reads as the other case; steps without a
        // skill or hidden by "#" take no number
        {202, "若目标带有X\r\n1.对近战目标造成(2+" + kAttack + ")伤害。(幸运修正5%)\n其他情况\r\n"
              "1.对近战目标造成3伤害。并对自身回复5生命。(不视为行动)\n"},
        // a weather change has no target, so the clause of the user goes
        {203, "【非攻击行为】\n需求自身拥有:【X】3层\n需要消耗光暗值<color=#871F78>[暗2]</color>\n"
              "1.替换神祇为【晴空】\n2.自定义描述\n"},
        // chances are whole percents, ties to even; the last group has conditions of its own
        {204, "若12%概率\r\n1.对近战目标造成1伤害。\n若38%概率\r\n1.对近战目标造成1伤害。\n"},
    };
    for (const auto& [cardId, text] : cases) {
        SCOPED_TRACE(cardId);
        EXPECT_EQ(GameHelper::GetCardConfigDesc(tables.Card(cardId), std::shared_ptr<Base::Creature>()), text);
    }
}

TEST(CardTexts, AnActorsExtraAttackEffectsJoinItsOwnAttackCardsAtTheirLevel) {
    TextTables tables;
    auto actor = std::make_shared<Base::BattleActor>(Base::Coordinate{-1, 0}, TextTables::Swordsman(),
                                                     Base::EBattleTeamType::Attacker);
    // Pairs of skill id and level. Skill 113 gives 1 at its starting level and 6 at level 2, so
    // the 6 below shows that the level given here is used.
    actor->ExtraAttackSkillLst = {{112, 1}, {113, 2}};
    // The swordsman holds card 206, so the extra effects go in front of its numbered steps and
    // take no number themselves.
    const std::string own = GameHelper::GetCardConfigDesc(tables.Card(206), actor, nullptr);
    EXPECT_EQ(own, "【额外效果】造成1伤害。造成6伤害。\n1.对近战目标造成1伤害。\n");
    // a card the actor does not hold gets none
    EXPECT_EQ(GameHelper::GetCardConfigDesc(tables.Card(200), actor, nullptr),
              "1.对攻击者造成(2+" + kAttack + ")伤害。(幸运修正5%)\n");
}

TEST(CardTexts, TheProxyAnswersForItsUnitOrWithDefaults) {
    TextTables tables;
    // A proxy without a unit still answers: false for strike card 201 and 1 for attack, where the
    // swordsman gives true and 10.
    CreatureDataProxy none;
    EXPECT_FALSE(none.IsStrikeCard(201));
    EXPECT_EQ(none.GetAttack(), 1);
    auto unit = TextTables::Swordsman();
    CreatureDataProxy proxy(unit);
    EXPECT_TRUE(proxy.IsStrikeCard(201));
    EXPECT_TRUE(proxy.HasCard(206));
    EXPECT_EQ(proxy.GetAttack(), 10);
}

TEST(CardTexts, MissingRowsSayWhatIsMissingAndWarn) {
    TextTables tables;
    // Has to stand before the calls, since the warnings checked at the end are logged while the
    // texts are built.
    LogCapture log;
    // a card whose skill is missing cannot be told to attack
    EXPECT_EQ(GameHelper::GetCardConfigDesc(tables.Card(205), std::shared_ptr<Base::Creature>()),
              "【非攻击行为】\n1.对近战目标[缺少技能:999]\n");
    CreatureDataProxy proxy;
    std::string target;
    // A missing row leaves a marker with its id where its name would be, and the text around it
    // stays whole; the same id goes into the warning.
    EXPECT_EQ(GameHelper::GetAutoSkillDesc(114, proxy, target), "施加1层[缺少Buff:998]。");
    EXPECT_EQ(GameHelper::GetStrategyDesc(997), "[缺少卡牌:997]");
    EXPECT_TRUE(log.Contains("描述文本缺少技能:999"));
    EXPECT_TRUE(log.Contains("描述文本缺少Buff:998"));
    EXPECT_TRUE(log.Contains("描述文本缺少卡牌:997"));
}

// Keeps order and repeats, so comparing the names also proves that no term came twice.
std::vector<std::string> TermNames(const std::vector<GameTerm>& terms) {
    std::vector<std::string> names;
    for (const GameTerm& t : terms) names.push_back(t.term);
    return names;
}

TEST(Glossary, CardTermsListMeleeSkillBuffsAndConditionBuffsOnce) {
    TextTables tables;
    const auto terms = GameHelper::GetCardConfigTerms(tables.Card(202));
    EXPECT_EQ(TermNames(terms), (std::vector<std::string>{"近战", "X"}));
    EXPECT_EQ(terms[0].desc, "该技能会触发目标的反击技能。");
    EXPECT_EQ(terms[1].desc, "【X】");
    EXPECT_EQ(TermNames(GameHelper::GetSkillConfigTerms(tables.Skill(104))), (std::vector<std::string>{"X"}));
}

TEST(Glossary, CardsThatTriggerEachOtherAreDescribedOnce) {
    TextTables tables;
    // 210 -> skill 110 -> card 211 -> skill 111 -> card 210 again, which is not followed
    EXPECT_EQ(TermNames(GameHelper::GetCardConfigTerms(tables.Card(210))),
              (std::vector<std::string>{"近战", "眩晕", "X"}));
    // Starting from a skill enters the same ring at another point: skill 111, card 210, skill 110,
    // card 211 and back. The terms and their order stay the same; without a stop at what was
    // already seen the walk would not end.
    EXPECT_EQ(TermNames(GameHelper::GetSkillConfigTerms(tables.Skill(111))),
              (std::vector<std::string>{"近战", "眩晕", "X"}));
}

TEST(Glossary, AddTermsKeepsTheFirstOfOneText) {
    std::vector<GameTerm> list{{"A", "first"}};
    // The first text wins against the list already there and also within the added one: A stays
    // "first" and B keeps "b", so three incoming terms add one.
    GameHelper::AddTerms(list, std::vector<GameTerm>{{"A", "second"}, {"B", "b"}, {"B", "c"}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].desc, "first");
    EXPECT_EQ(list[1].desc, "b");
}

TEST(Prefixes, SpecialCardsAndSourceSkills) {
    TextTables tables;
    // A second argument of -1 stands for no source skill. It matters for card -4, which has a
    // prefix with skill 100 and an empty text without, while card -1 has its prefix without one.
    EXPECT_EQ(GameHelper::GetSpCardPrefix(-6, 100, false), "突袭");
    EXPECT_EQ(GameHelper::GetSpCardPrefix(-1, -1, false), "反击");
    EXPECT_EQ(GameHelper::GetSpCardPrefix(-4, -1, false), "");
    EXPECT_EQ(GameHelper::GetSpCardPrefix(-4, 100, false), "斩");
    EXPECT_EQ(GameHelper::GetSpCardPrefix(0, 100, true), "被动");
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

// The battle's own skills make the actors' skills while it lives.
struct BattleSkills {
    BattleSkills() { Base::Utils::SetActorSkillMaker(Base::Utils::MakeBaseSkill); }
    // The maker is global state, so it is cleared again before other tests run.
    ~BattleSkills() { Base::Utils::SetActorSkillMaker(nullptr); }
};

TEST(CardPreview, TheFirstSkillOfASingleGroupCardWithTheCardsMagicOverride) {
    TextTables tables;
    // Declared before the actors, so the maker is set when they are built and, as locals go in
    // reverse order, cleared after this function has let go of them.
    BattleSkills skills;
    auto actor = std::make_shared<Base::BattleActor>(Base::Coordinate{-1, 0}, TextTables::Swordsman(),
                                                     Base::EBattleTeamType::Attacker);
    auto target = std::make_shared<Base::BattleActor>(Base::Coordinate{1, 0}, TextTables::Swordsman(),
                                                      Base::EBattleTeamType::Defender);
    // A copy, so the override set below does not reach the table's row.
    Config::CardConfig card = tables.Card(200);
    const Base::CardEffectSimpleInfo plain = Client::GameHelper::GetCardEffectSimpleInfo(card, actor, target);
    // 12 is the 2 of the card's formula plus the swordsman's attack of 10.
    EXPECT_EQ(plain.damage, 12);
    EXPECT_FALSE(plain.isMagic);
    card.overrideIsMagic = Base::EMagicOverrideType::Magic;
    EXPECT_TRUE(Client::GameHelper::GetCardEffectSimpleInfo(card, actor, target).isMagic);
    // several groups give nothing
    EXPECT_EQ(Client::GameHelper::GetCardEffectSimpleInfo(tables.Card(202), actor, target).damage, 0);
}

}  // namespace
}  // namespace Varnok::Testing
