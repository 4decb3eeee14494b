// Leaders, siege soldiers, army compositions and news of the older modes.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "core/MsgManager.h"
#include "core/NameManager.h"
#include "player/LeaderData.h"
#include "player/News.h"
#include "player/SiegeArmy.h"
#include "units/Adventurer.h"

namespace Varnok::Base {

// ---- leaders ----

void SoldierData::ChangeWarUnit(int32_t warUnitId) {
    soldierId = warUnitId;
    soldierLevel = 0;
    morale = 0;
}

const Config::WarUnitConfig* SoldierData::GetConfig() const {
    return Config::WarUnitConfigManager::Instance().GetConfig(soldierId);
}

const Config::WarUnitAttr& SoldierData::GetUnitAttr() const {
    const auto* row = GetConfig();
    if (!row) throw std::out_of_range("no war unit row " + std::to_string(soldierId));
    // Valid levels run from 0 to the list size minus 1: with three entries, level 2 is the last
    // and 3 throws.
    if (soldierLevel < 0 || static_cast<std::size_t>(soldierLevel) >= row->attrLst.size())
        throw std::out_of_range("war unit " + std::to_string(soldierId) + " has no level index " +
                                std::to_string(soldierLevel));
    return row->attrLst[static_cast<std::size_t>(soldierLevel)];
}

LeaderData::LeaderData(int32_t leaderConfigId) : configId(leaderConfigId) {
    const auto* row = GetConfig();
    // Checked before a name is requested, so a failed construction takes none.
    if (!row) throw std::invalid_argument("no leader row " + std::to_string(leaderConfigId));
    name = NameManager::Instance().PopRandomName(NameType::PersonName, true);
    attack = row->baseAttack;
    hp = row->baseHP;
    leaderShip = row->baseLeaderShip;
    charm = row->baseCharm;
    maxMorale = row->baseMorale;
    // Starts with soldierId 0 and level 0 until ChangeSoldier picks a unit.
    soldierData = std::make_shared<SoldierData>();
}

const Config::LeaderConfig* LeaderData::GetConfig() const {
    return Config::LeaderConfigManager::Instance().GetConfig(configId);
}

const Config::WarUnitConfig* LeaderData::GetWarUnitConfig() const {
    return soldierData ? soldierData->GetConfig() : nullptr;
}

int32_t LeaderData::GetSoldierCount() const {
    const auto* unit = GetWarUnitConfig();
    if (!unit || unit->leaderShipPerUnit == 0) return 0;
    // Whole division drops the remainder: leadership 50 at 8 a soldier gives 6.
    return leaderShip / unit->leaderShipPerUnit;
}

void LeaderData::ChangeSoldier(int32_t warUnitId, int32_t level) {
    // A leader built by the default constructor has no soldier record yet, so one is made before
    // its fields are written.
    if (!soldierData) soldierData = std::make_shared<SoldierData>();
    soldierData->soldierId = warUnitId;
    soldierData->soldierLevel = level;
    soldierData->morale = 0;
    // Sent last, so a listener that reads the leader finds the new unit, level and morale.
    MsgManager::Instance().DispatchMsg(EEvent::LeaderData_ChangeSoldier);
}

void LeaderData::RecoveryHP(int32_t recovery) {
    if (!soldierData) soldierData = std::make_shared<SoldierData>();
    // Recovery goes to morale and stops at maxMorale: 80 plus 30 with a maximum of 100 gives 100.
    soldierData->morale = std::min(maxMorale, soldierData->morale + recovery);
}

// ---- siege soldiers ----

void SiegeArmyData::AddSiegeUnit(int32_t soldierId, int32_t num) {
    // Adding to the existing entry keeps one entry an id, which the lookups rely on because they
    // stop at the first match.
    for (SiegeUnit& unit : ownedSiegeUnits)
        if (unit.soldierID == soldierId) {
            unit.ownedNum += num;
            return;
        }
    ownedSiegeUnits.push_back({soldierId, num});
}

void SiegeArmyData::CostSiegeUnit(int32_t soldierId, int32_t num) {
    for (SiegeUnit& unit : ownedSiegeUnits)
        if (unit.soldierID == soldierId) {
            // Nothing stops the number going below 0 here, hence the caller's check. A fully spent
            // entry stays in the list at 0, which OwnedSiegeUnit reports just like a missing one.
            unit.ownedNum -= num;
            return;
        }
}

int32_t SiegeArmyData::OwnedSiegeUnit(int32_t soldierId) const {
    for (const SiegeUnit& unit : ownedSiegeUnits)
        if (unit.soldierID == soldierId) return unit.ownedNum;
    return 0;
}

std::map<int32_t, int32_t> SiegeArmyData::GetSiegeUnitDic() const {
    std::map<int32_t, int32_t> dic;
    for (const SiegeUnit& unit : ownedSiegeUnits) dic[unit.soldierID] = unit.ownedNum;
    return dic;
}

void SiegeArmyData::AddSigeArmies(const std::vector<SiegeArmyConfigPtr>& configs) {
    // Null configs and null armies are skipped. The configs are only read, so adding the same ones
    // twice would count their soldiers twice.
    for (const auto& config : configs)
        if (config)
            for (const auto& army : config->siegeArmies)
                if (army) AddSiegeUnit(army->soldierID, army->soldierNum);
}

// ---- army compositions ----

void SiegeArmyConfig::SetLeaders() {
    std::map<std::string, RoleDataPtr> byGuid;
    for (const auto& member : memberDatas) {
        if (!member) continue;
        // emplace refuses a key already present, so a repeated guid throws before any leader is
        // set. Two members with empty guids count as a repeat too.
        if (!byGuid.emplace(member->guid, member).second)
            throw std::invalid_argument("two army members share the guid " + member->guid);
    }
    for (const auto& army : siegeArmies) {
        // An army that names no leader is left as it is.
        if (!army || army->leaderUID.empty()) continue;
        auto it = byGuid.find(army->leaderUID);
        // Armies earlier in the list already have their leaders when this throws.
        if (it == byGuid.end()) throw std::invalid_argument("no army member leads as " + army->leaderUID);
        army->SetLeader(Utils::GetAdventurerFromData(*it->second));
    }
}

RoleDataPtr SiegeArmyConfig::GetAndRemoveRole(const std::string& guid) {
    auto it = std::find_if(memberDatas.begin(), memberDatas.end(),
                           [&](const RoleDataPtr& m) { return m && m->guid == guid; });
    if (it == memberDatas.end()) return nullptr;
    // The pointer is copied before the erase, which destroys the list's own reference and would
    // otherwise leave nothing to return.
    RoleDataPtr role = *it;
    memberDatas.erase(it);
    return role;
}

// ---- news ----

namespace {
News::DateSource& DateSourceSlot() {
    // A static inside the function is built at first use, so a source can be registered even while
    // other files' globals are still being set up.
    static News::DateSource source;
    return source;
}
News::ResourceFinder& FinderSlot() {
    static News::ResourceFinder finder;
    return finder;
}
}  // namespace

void News::SetDateSource(DateSource source) { DateSourceSlot() = std::move(source); }
void News::SetResourceFinder(ResourceFinder finder) { FinderSlot() = std::move(finder); }

News::News(ENewsType type) : newsType(type) {
    // The date is taken once, at creation, so a source registered later does not change existing
    // news.
    if (DateSourceSlot()) date = DateSourceSlot()();
}

std::string News::ParseDiscoveryRes() const { return guidList.empty() ? std::string() : guidList.front(); }

// Appends without clearing. A second battle on the same news would be stored, but
// ParseBattleHappened reads only the first.
void News::BattleHappened(const std::string& attackTeam, const std::string& defendTeam, bool isAttackerWin) {
    nameList.push_back(attackTeam);
    nameList.push_back(defendTeam);
    boolList.push_back(isAttackerWin);
}

std::tuple<std::string, std::string, bool> News::ParseBattleHappened() const {
    if (nameList.size() < 2 || boolList.empty()) throw std::out_of_range("a news without a battle");
    return {nameList[0], nameList[1], boolList[0]};
}

void News::Process() {
    // Set before the lookup, so a resource that is not found still counts as processed although no
    // message goes out.
    processed = true;
    if (newsType == ENewsType::DiscoveryRes) {
        const auto& finder = FinderSlot();
        // Without a guid the finder is asked about the empty text.
        if (!finder || !finder(ParseDiscoveryRes())) return;
    }
    // Locking the weak pointer gives null for a news not held by a shared_ptr, where
    // shared_from_this would throw.
    MsgManager::Instance().DispatchMsg(EEvent::NewsProcessed, MsgParam::Of(weak_from_this().lock()));
}

}  // namespace Varnok::Base
