// Weather, technology, home-base building, career, stage building and other small texts.
#include "battle/BattleBuilding.h"
#include "battle/BattleInitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "client/texts/TextPlayerServices.h"
#include "client/texts/TextRows.h"
#include "config/AdventureSkillConfig.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "config/WeatherConfig.h"
#include "config/GameConsts.h"
#include "platform/base/Format.h"
#include "player/ShipData.h"
#include "defs/WorldEnums.h"

namespace Varnok::Client::GameHelper {

std::string GetAdventureSkillStr() {
    std::string text;
    // Walks the whole adventure skill table and asks the player services for the team's level in
    // each row, so lines follow the table's order. Skills at level 0 or below are left out, and a
    // team without skills gets the empty text.
    Config::ConfigManager<Config::AdventureSkillConfig>::Instance().Foreach([&](const Config::AdventureSkillConfig& row) {
        const int32_t level = TextPlayerServices().TeamAdventureSkillLevel(row.ID);
        if (level > 0)
            text += Common::StrFormat("【{0}】lv.{1} {2}\n", row.Name, level, Common::StrFormat(row.Desc, level));
    });
    return text;
}

// A maximum of 0 marks a fixed change, given by the minimum alone; otherwise the text shows a
// range.
std::string GetWeatherDesc(int32_t weatherId) {
    const auto* weather = Config::GetConfig<Config::WeatherConfig>(weatherId);
    if (!weather) return TextRows::Missing("神祇", weatherId);
    int32_t min = weather->changeMin;
    int32_t max = weather->changeMax;
    // Dark weather pulls the balance the other way, so both bounds change sign: 1 and 3 read
    // "随机-1~-3". Zero stays zero, so the test for a fixed change below still works after this
    // step.
    if (weather->weatherType == Base::EWeatherType::Dark) {
        min = -min;
        max = -max;
    }
    return "下回合" + (max != 0 ? Common::StrFormat("随机{0}~{1}", min, max) : GetSignStr(min));
}

// The description is a template filled in one of two ways: a CityAttr room takes one value per
// city attribute from its level row, and other types take the single value a Technology computes
// for the level.
std::string GetTechnologyDesc(int32_t techId) {
    const auto* room = Config::GetConfig<Config::RoomConfig>(techId);
    if (!room) return TextRows::Missing("科技", techId);
    // A technology the player services report no level for is described at level 0.
    const int32_t level = TextPlayerServices().TechnologyLevel(techId).value_or(0);
    if (room->type != Base::ETechnologyType::CityAttr)
        return Common::StrFormat(room->Desc, Base::Technology(techId, level).GetSelfAttrValue());

    // The level is used directly as an index, so entry 0 belongs to the unbuilt state. A saved
    // level that the table does not reach gets the missing marker instead of a read past the end.
    if (level < 0 || level >= static_cast<int32_t>(room->levelLst.size()))
        return TextRows::Missing("科技等级", techId);
    const auto& values = room->levelLst[static_cast<std::size_t>(level)].cityValueChangeLst;
    std::vector<Common::FormatArg> args;
    // The loop follows the attributes, not the values, so the template gets one argument per
    // attribute even when the level row is short. With three attributes and two values, the third
    // argument is the missing marker; surplus values are ignored.
    for (std::size_t i = 0; i < room->cityAttrLst.size(); ++i)
        args.push_back(i < values.size() ? Common::MakeFormatArg(values[i])
                                         : Common::MakeFormatArg(TextRows::Missing("科技属性值", techId)));
    return Common::FormatArgs(room->Desc, args);
}

std::string GetHQBuildingDesc(int32_t buildingId) {
    const auto* building = Config::GetConfig<Config::HQBuildingConfig>(buildingId);
    if (!building) return TextRows::Missing("建筑", buildingId);
    std::string text = "【" + building->Name + "】";
    // An id of 0 means the building has no main technology. An id without a row costs no more than
    // its own line, since GetTechnologyDesc then returns the marker.
    if (building->MainTechnologyId != 0) text += "\r\n" + GetTechnologyDesc(building->MainTechnologyId);
    for (int32_t techId : building->TechnologyLst) text += "\r\n" + GetTechnologyDesc(techId);
    return text;
}

std::string GetCareerStr(const Base::RoleCareer& career) {
    return Common::StrFormat("{0}战{1}胜{2}败{3}退", career.battleTime, career.winTime, career.loseTime,
                             career.retreatTime);
}

std::string GetBuildingName(const Base::BattleBuilding& building) {
    const auto* row = building.GetBuildingConfig();
    return row ? row->Name : TextRows::Missing("建筑", building.id);
}

// Counts the building's non-battle roles as guards, prisoners and treasures, then shows as much as
// the scouted level allows. Null entries and other kinds of role are not counted.
std::string GetBuildingInfo(const Base::BattleBuilding& cellBuilding, int32_t scoutedLevel) {
    int32_t guards = 0;
    int32_t prisoners = 0;
    int32_t treasures = 0;
    for (const Base::RoleDataPtr& role : cellBuilding.nonBattleRoles) {
        if (!role) continue;
        // This test comes first, so a role it accepts counts as a guard and its actor type is not
        // looked at again.
        if (Base::Utils::IsBattleActorType(*role)) ++guards;
        else if (role->actorType == Base::EActorType::Prisoner) ++prisoners;
        else if (role->actorType == Base::EActorType::Chest) ++treasures;
    }
    int32_t level = scoutedLevel;
    // The player's own building is lifted to level 3, so a scouted level of 0 still shows the
    // three counts.
    if (cellBuilding.owner == Base::GameConsts::PlayerGuild && level < 4) level = 3;
    switch (level) {
        case 3: return Common::StrFormat("有{0}个卫兵,{1}个囚犯,{2}个宝物", guards, prisoners, treasures);
        case 2: return Common::StrFormat("有{0}个卫兵,{1}个囚犯", guards, prisoners);
        // At this level guards and prisoners cannot be told apart: 2 guards and 1 prisoner read
        // "有3个人". Treasures are not mentioned.
        case 1: return Common::StrFormat("有{0}个人", guards + prisoners);
        default: return "暂无情报";
    }
}

std::string GetNPCName(const std::string& name) {
    // The exact name "Player" is a placeholder for the user's own name; other names pass through
    // unchanged.
    if (name != "Player") return name;
    const std::string userName = TextPlayerServices().UserName();
    return userName.empty() ? "迷失的灵魂" : userName;
}

// Void cells and numbers without a case both end in the empty text.
std::string GetAreaTypeName(int32_t type) {
    switch (static_cast<Base::CellType>(type)) {
        case Base::CellType::Plain: return "平原";
        case Base::CellType::Sand: return "沙漠";
        case Base::CellType::Mountain: return "山岭";
        case Base::CellType::Forest: return "森林";
        case Base::CellType::Void: break;
    }
    return {};
}

SPSkillIconInfo GetLockedSpSkillIconInfo(const Config::MaterSkillData& skillData, bool isProfession,
                                         int32_t unlockLevel) {
    using Base::EMasterSkillType;
    SPSkillIconInfo info;
    info.id = skillData.id;
    info.unlockLevel = unlockLevel;
    info.isLocked = true;
    info.isProfession = isProfession;
    // The two flags overlap: a charge skill sets both, an attack skill sets isCard alone and a
    // passive skill isPrintCard alone. An attack skill also keeps the default slot 0 and an empty
    // type name.
    info.isPrintCard = skillData.skillType != EMasterSkillType::AttackSkill;
    info.isCard = skillData.skillType != EMasterSkillType::PassiveSkill;
    // The charge and passive skills sit in the unit's special slot.
    if (skillData.skillType == EMasterSkillType::ChargeSkill) {
        info.spSkillIndex = 4;
        info.typeName = "蓄力";
    } else if (skillData.skillType == EMasterSkillType::PassiveSkill) {
        info.spSkillIndex = 4;
        info.typeName = "被动";
    }
    return info;
}

}  // namespace Varnok::Client::GameHelper
