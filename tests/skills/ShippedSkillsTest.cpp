// The shipped skills on shipped units: every row folds for each of its groups (its buffs exist,
// its triggers find the trigger row) and every summoning skill names a profession.

#include "skills/SkillFixture.h"

namespace Varnok::Testing {
namespace {

TEST(ShippedSkills, EverySkillFoldsAndEverySummonNamesAProfession) {
    TempDataDir data;
    LogCapture log;  // parameters that read a card's argument complain when there is none
    SkillTestField field;
    auto user = field.Place(2000, {-1, 0});
    auto target = field.Place(3014, {1, 0});
    int rows = 0;
    Config::ConfigManager<Config::SkillConfig>::Instance().Foreach([&](const Config::SkillConfig& row) {
        SCOPED_TRACE(row.ID);
        ++rows;
        auto effect = Base::Utils::CreateActionEffect(user, row);
        for (auto group : {Base::ESkillInfoGroupType::Target, Base::ESkillInfoGroupType::CriticalTarget,
                           Base::ESkillInfoGroupType::Source})
            EXPECT_NO_THROW(effect->GetSimpleInfo(target, group));
        if (row.SummonId != 0) {
            EXPECT_TRUE(Config::ProfessionConfigManager::Instance().GetConfig(row.SummonId));
        }
    });
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace Varnok::Testing
