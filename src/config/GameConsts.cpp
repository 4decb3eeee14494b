/*
 * Reads advert codes from the settings and tuned numbers from the constants table on each call,
 * and implements the rank colours and the capped counter.
 */
#include "config/GameConsts.h"

#include "config/ConstConfig.h"
#include "platform/base/Settings.h"

namespace Varnok::Base {

namespace {
int32_t ConstValue(int32_t id) {
    const Config::ConstConfig* row = Config::GetConfig<Config::ConstConfig>(id);
    return row ? row->value : 0;
}
}  // namespace

std::string AdsConst::GemGet() { return Common::Settings::Get(GemGetSetting); }

std::string AdsConst::ServerHelp() { return Common::Settings::Get(ServerHelpSetting); }

int32_t ConstUtils::GetConstLevelPerMove() { return ConstValue(ConstID_LevelPerMove); }

int32_t ConstUtils::GetConstMissionHelpCount() { return ConstValue(ConstID_MissionHelp); }

Color Utils::GetRankColor(int32_t rank) {
    // Tested before the cast below, which would turn a negative rank into a huge index.
    if (rank < 0) return rareColorLst[4];
    if (rank >= static_cast<int32_t>(rareColorLst.size())) return rareColorLst.back();
    return rareColorLst[static_cast<std::size_t>(rank)];
}

void DLimitValue::AddValue(int32_t v) {
    curValue += v;
    // Only additions are capped: 8/5 plus -1 becomes 7/5, not 5/5.
    if (v > 0 && curValue > maxValue) curValue = maxValue;
}

std::string DLimitValue::DisplayStr() const { return std::to_string(curValue) + "/" + std::to_string(maxValue); }

}  // namespace Varnok::Base
