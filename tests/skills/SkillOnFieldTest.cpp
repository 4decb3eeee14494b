// The battle's own skills on a real battle field: the field widens a step's first target into its
// group, the skill's records are applied, and a summoning skill gets its unit from the battle
// manager for the cell's side.

#include "battle/BaseSkill.h"
#include "field/FieldFixture.h"

namespace Varnok::Testing {
namespace {

// The actors' skills plus 600, which summons an archer.
inline const char* kFieldSkills = R"({"data":[
  {"ID":100,"Name":"伤害","EffectList":[{"type":1,"value":5}]},
  {"ID":101,"Name":"治疗","skillFriendly":true,"EffectList":[{"type":13,"value":3}]},
  {"ID":102,"Name":"重击","EffectList":[{"type":1,"value":9}]},
  {"ID":500,"Name":"坚守","skillFriendly":true,"EffectList":[{"type":3,"key":30,"buffDuration":2}]},
  {"ID":600,"Name":"召唤弓手","SummonId":2001}
]})";

class SkillOnFieldTest : public FieldTest {
protected:
    // Set before the field starts, so the units it places use the battle's skills.
    bool battleSkills = (Base::Utils::SetActorSkillMaker(Base::Utils::MakeBaseSkill), true);
    FixtureTables<Config::ConfigManager<Config::SkillConfig>> fieldSkills{Docs{{"SkillConfig", kFieldSkills}}};
    // Attacker a0 on (-1,-1); defenders d1 on (1,-1) and d2 on (1,0), one row.
    std::shared_ptr<CellBattleField> field = Start(MakeInfo(50, {{0, 2000}}, {{0, 2001}, {1, 2001}}));
};

TEST_F(SkillOnFieldTest, AStepHitsTheFieldsTargetGroupAndSummonsComeFromTheManager) {
    const ActorPtr user = field->Attackers().at(0);
    user->baseLucky = -100;  // no critical
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(100, 1));
    ASSERT_TRUE(skill);
    skill->targetSelectResult = std::make_shared<Base::TargetSelectResult>(field->Defenders().at(0));
    skill->targetData.targetRedirect = Base::ETargetRedirect::Row;
    auto info = std::make_shared<Base::BattleAttackInfo>(user, 100, "Attack1", false, false);
    skill->DoSkill(*info);
    ASSERT_EQ(info->receiverDatas.size(), 2u);
    std::vector<int32_t> before;
    for (const auto& r : info->receiverDatas) before.push_back(r->receiver->CurrentHp);
    field->DoAttackInfo(info, false);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(info->receiverDatas[i]->receiver->CurrentHp, before[i] - 5);

    auto summon = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(600, 1));
    summon->targetSelectResult = std::make_shared<Base::TargetSelectResult>(Base::Coordinate{-2, 1});
    summon->targetData = Base::TargetData();
    auto summoning = std::make_shared<Base::BattleAttackInfo>(user, 600, "Attack1", false, false);
    summon->DoSkill(*summoning);
    ASSERT_EQ(summoning->summonDatas.size(), 1u);
    const auto& made = summoning->summonDatas[0];
    EXPECT_EQ(made.coord, (Base::Coordinate{-2, 1}));
    EXPECT_EQ(made.summon->curTeam, EBattleTeamType::Attacker);
    EXPECT_EQ(made.summon->creature->GetCreatureConfig()->ID, 2001);
}

}  // namespace
}  // namespace Varnok::Testing
