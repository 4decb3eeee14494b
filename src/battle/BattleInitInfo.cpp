#include "battle/BattleInitInfo.h"

#include <algorithm>

#include "battle/BattleActor.h"
#include "battle/BattlePlayerServices.h"
#include "battle/Creature.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/WeatherConfig.h"
#include "core/MsgManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Json.h"

namespace Varnok::Base {

void EmbattleData::CopyFrom(const EmbattleData& other) {
    index = other.index;
    role = other.role ? std::make_shared<SerializableRoleData>(*other.role) : nullptr;
}

bool ReinforceData::HasRole(const std::string& guid) const {
    return std::any_of(roleLst.begin(), roleLst.end(), [&](const RoleDataPtr& r) { return r && r->guid == guid; });
}

RoleDataPtr ReinforceData::GetRole(const std::string& guid) const {
    for (const auto& r : roleLst)
        if (r && r->guid == guid) return r;
    return nullptr;
}

void ReinforceData::RemoveRole(const std::string& guid) {
    auto it = std::find_if(roleLst.begin(), roleLst.end(), [&](const RoleDataPtr& r) { return r && r->guid == guid; });
    if (it != roleLst.end()) roleLst.erase(it);
}

const Config::BuildingConfig* BattleBuilding::GetBuildingConfig() const {
    return Config::GetConfig<Config::BuildingConfig>(id);
}

RoleDataPtr BattleBuilding::GetRoleData(const std::string& guid) const {
    for (const auto& r : nonBattleRoles)
        if (r && r->guid == guid) return r;
    for (const auto& e : embattleConfigs)
        if (e && e->role && e->role->guid == guid) return e->role;
    return nullptr;
}

void BattleBuilding::RemoveRole(const std::string& guid, bool kill) {
    RoleDataPtr role = GetRoleData(guid);
    if (!role) return;
    nonBattleRoles.erase(std::remove_if(nonBattleRoles.begin(), nonBattleRoles.end(),
                                        [&](const RoleDataPtr& r) { return r && r->guid == guid; }),
                         nonBattleRoles.end());
    auto slot = std::find_if(embattleConfigs.begin(), embattleConfigs.end(),
                             [&](const EmbattlePtr& e) { return e && e->role && e->role->guid == guid; });
    if (slot != embattleConfigs.end()) embattleConfigs.erase(slot);
    if (kill) deathRoles.push_back(role);
    NotifyActorChange();
}

void BattleBuilding::NotifyActorChange() {
    MsgManager::Instance().DispatchMsg(EEvent::BuildingActorChange, MsgParam::Of(weak_from_this().lock()));
}

std::shared_ptr<ReinforceData> BattleBuilding::GetReinforceData(const std::string& guid) const {
    for (const auto& d : reinforceDatas)
        if (d && d->HasRole(guid)) return d;
    return nullptr;
}

void BattleBuilding::RemoveReinforceData(const std::shared_ptr<ReinforceData>& data) {
    reinforceDatas.erase(std::remove(reinforceDatas.begin(), reinforceDatas.end(), data), reinforceDatas.end());
}

BattleInitInfo::BattleInitInfo() : attackerHero(std::make_shared<SerializableRoleData>()) {}

BattleInitInfo::BattleInitInfo(BuildingPtr building)
    : attackerHero(std::make_shared<SerializableRoleData>()), battleBuilding(std::move(building)) {
    // Two battles made within one clock tick share their seed; only the low bits vary enough.
    seed = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Common::DateTime::Now().ticks)));
    const auto* row = battleBuilding ? battleBuilding->GetBuildingConfig() : nullptr;
    battleMode = row && row->isBattleField ? EBattleFieldMode::BattleField : EBattleFieldMode::Normal;
    InitData();
}

void BattleInitInfo::InitData() {
    godIdLst.clear();
    const auto completed = BattlePlayerServices().CompletedWarzoneLst();
    Config::ConfigManager<Config::WeatherConfig>::Instance().Foreach([&](const Config::WeatherConfig& row) {
        if (row.rare < 0 || row.rare > 2) return;
        if (row.requireWarzoneId != 0 &&
            std::find(completed.begin(), completed.end(), row.requireWarzoneId) == completed.end())
            return;
        godIdLst.push_back(row.ID);
    });
    initStrategyLst = BattlePlayerServices().SPStrategyCardLst();
    baseStrategyLst = BattlePlayerServices().StrategyCardLst();
}

void BattleInitInfo::SetActor(EBattleTeamType team, const std::vector<EmbattlePtr>& embattles) {
    if (team == EBattleTeamType::Defender) defenderEmbattles = NewEmbattle(embattles);
    else if (team == EBattleTeamType::Attacker) attackerEmbattles = NewEmbattle(embattles);
}

std::vector<EmbattlePtr> BattleInitInfo::NewEmbattle(const std::vector<EmbattlePtr>& embattles) {
    std::vector<EmbattlePtr> out;
    for (const auto& e : embattles) {
        auto copy = std::make_shared<EmbattleData>();
        if (e) copy->CopyFrom(*e);
        out.push_back(copy);
    }
    return out;
}

std::string BattleReplayInfo::ToJson() const { return Json::ToJson(*this); }

std::shared_ptr<BattleReplayInfo> BattleReplayInfo::FromJson(const std::string& text) {
    auto info = std::make_shared<BattleReplayInfo>();
    Json::FromJson(text, *info);
    return info;
}

namespace Utils {

Coordinate EmbattleIndexToCoord(int32_t index, EBattleTeamType team) {
    const int32_t y = index % 3 - 1;
    return team == EBattleTeamType::Attacker ? Coordinate(-1 - index / 3, y) : Coordinate(1 + index / 3, y);
}

int32_t CoordToEmbattleIndex(Coordinate cell, EBattleTeamType team) {
    return team == EBattleTeamType::Attacker ? cell.y - 3 * cell.x - 2 : cell.y + 3 * cell.x - 2;
}

std::vector<EmbattlePtr> GetOutsidePosLst(EBattleTeamType /*side*/, const std::vector<EmbattlePtr>& embattles) {
    std::vector<EmbattlePtr> out;
    for (int32_t index : {0, 3, 4, 7, 8, 9, 10, 11}) {
        const bool used = std::any_of(embattles.begin(), embattles.end(),
                                      [index](const EmbattlePtr& e) { return e && e->index == index; });
        if (!used) out.push_back(std::make_shared<EmbattleData>(index, nullptr));
    }
    return out;
}

std::vector<EmbattlePtr> GetOutsidePosLst() { return GetOutsidePosLst(EBattleTeamType::Attacker, {}); }

bool IsBattleActorType(EActorType type) {
    return type == EActorType::Actor || type == EActorType::Boss || type == EActorType::HQ;
}
bool IsBattleActorType(const SerializableRoleData& role) { return IsBattleActorType(role.actorType); }
bool IsBattleActorType(const BattleActor& actor) {
    return actor.creature && IsBattleActorType(actor.creature->actorType);
}

}  // namespace Utils

}  // namespace Varnok::Base
