/*
 * Computes what the ship's rooms give by combining each room's level with the rows of the room
 * tables, and keeps the ship's combat values and home-base building lookups. The saved
 * technologyLst is the source of truth; technologyDic_ is an unsaved index over the same shared
 * objects, so LoadDatas must rebuild it after reading, before lookups by room id work. Ship-wide
 * sums walk the room table rather than the built rooms, because unbuilt rooms count too. Changes
 * to rooms are stored first and announced through MsgManager afterwards.
 */
#include "player/ShipData.h"

#include <algorithm>
#include <stdexcept>

#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "config/ShipUnitConfig.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerWorldServices.h"

namespace Varnok::Base {

namespace {
const Config::ConfigManager<Config::RoomConfig>& Rooms() { return Config::ConfigManager<Config::RoomConfig>::Instance(); }

// The entry of the level row's city values at the attribute's position in the room's list.
int32_t CityValue(const Config::RoomConfig& room, const Config::TechnologyLevelData& row, ECityAttr cityAttr) {
    // The two lists run in parallel and the first match decides: attributes {A, B} with values {5}
    // give 5 for A and 0 for B.
    for (std::size_t i = 0; i < room.cityAttrLst.size(); ++i)
        if (room.cityAttrLst[i] == cityAttr) return i < row.cityValueChangeLst.size() ? row.cityValueChangeLst[i] : 0;
    return 0;
}
}  // namespace

std::shared_ptr<ShipBattleData> ShipBattleData::FromConfig() { return FromConfig(1); }

std::shared_ptr<ShipBattleData> ShipBattleData::FromConfig(int32_t unitRow) {
    const auto* row = Config::ShipUnitConfigManager::Instance().GetConfig(unitRow);
    if (!row) throw std::invalid_argument("no ship unit row " + std::to_string(unitRow));
    auto d = std::make_shared<ShipBattleData>();
    d->Attack = row->Attack;
    // HP starts full, as the shield does below.
    d->HP = d->MaxHP = row->MaxHP;
    d->ReloadSpeed = row->ReloadSpeed;
    d->Shield = d->MaxShield = row->MaxShield;
    d->Defense = row->Defense;
    d->Dodge = row->Dodge;
    return d;
}

// With MaxHP 100, HP 30 becomes 0 after -50 and 100 after +90. The sum is formed before clamping,
// so it must fit int32_t, and the maximum must not be negative. The same holds for the shield.
void ShipBattleData::HPChange(int32_t change) { HP = std::clamp(HP + change, 0, MaxHP); }
void ShipBattleData::ShieldChange(int32_t change) { Shield = std::clamp(Shield + change, 0, MaxShield); }

const Config::RoomConfig& Technology::GetConfig() const {
    // The row is looked up once and kept, so roomId must not change after the first call.
    if (!config_) config_ = Rooms().GetConfig(roomId);
    if (!config_) throw std::invalid_argument("no room row " + std::to_string(roomId));
    return *config_;
}

const std::string& Technology::GetName() const { return GetConfig().Name; }

int32_t Technology::GetMaxLevel() const { return GetConfig().GetMaxLevel(); }

float Technology::GetAttr(ETechnologyAttr attr) const {
    const auto& room = GetConfig();
    if (room.technologyAttr != attr) return 0.0f;
    float sum = 0.0f;
    // Level rows add up, row 0 included: rows giving 10, 5 and 5 make 20 at level 2. A level past
    // the last row counts all rows.
    for (int32_t i = 0; i <= level && i < static_cast<int32_t>(room.levelLst.size()); ++i)
        sum += room.levelLst[static_cast<std::size_t>(i)].GetAttrValue(room.type);
    return sum;
}

int32_t Technology::GetAdSkill(int32_t adSkillId) const {
    const auto& room = GetConfig();
    if (room.adSkillId != adSkillId || level < 0) return 0;
    int32_t sum = 0;
    // Each row's value is cut to a whole number before adding, so 1.5 and 1.5 give 2, not 3.
    for (int32_t i = 0; i <= level && i < static_cast<int32_t>(room.levelLst.size()); ++i)
        sum += static_cast<int32_t>(room.levelLst[static_cast<std::size_t>(i)].GetAttrValue(room.type));
    return sum;
}

int32_t Technology::GetCityAttr(ECityAttr cityAttr) const {
    const auto& room = GetConfig();
    // Unlike GetAttr, only the current level's row counts: rows of 100, 150 and 200 give 200 at
    // level 2. A level without a row gives 0.
    if (level < 0 || level >= static_cast<int32_t>(room.levelLst.size())) return 0;
    return CityValue(room, room.levelLst[static_cast<std::size_t>(level)], cityAttr);
}

float Technology::GetSelfAttrValue() const {
    const auto& room = GetConfig();
    switch (room.type) {
        case ETechnologyType::Attr: return GetAttr(room.technologyAttr);
        case ETechnologyType::AdSkill: return static_cast<float>(GetAdSkill(room.adSkillId));
        default: return -1.0f;
    }
}

std::vector<int32_t> Technology::GetAttrValueLst() const {
    const auto& room = GetConfig();
    // The result is as long as cityAttrLst whatever the row holds; missing values stay 0.
    std::vector<int32_t> out(room.cityAttrLst.size(), 0);
    if (level < 0 || level >= static_cast<int32_t>(room.levelLst.size())) return out;
    const auto& values = room.levelLst[static_cast<std::size_t>(level)].cityValueChangeLst;
    for (std::size_t i = 0; i < out.size() && i < values.size(); ++i) out[i] = values[i];
    return out;
}

std::vector<int32_t> Technology::GetUnlockProfessionLst() const {
    const auto& room = GetConfig();
    std::vector<int32_t> out;
    for (int32_t i = 0; i <= level && i < static_cast<int32_t>(room.levelLst.size()); ++i) {
        const auto& unlocked = room.levelLst[static_cast<std::size_t>(i)].unlockUnitLst;
        // Repeats are kept: an entry listed at two levels appears twice.
        out.insert(out.end(), unlocked.begin(), unlocked.end());
    }
    return out;
}

void Technology::Upgrade() {
    if (level >= GetMaxLevel()) return;
    ++level;
    // Sent after the level has risen, so listeners read the new one.
    MsgManager::Instance().DispatchMsg(EEvent::TechnologyChange, MsgParam::Of(this));
}

HQBuilding::HQBuilding(int32_t buildingId) : id(buildingId), guid(Utils::GetGuid()) {}

const Config::HQBuildingConfig* HQBuilding::GetConfig() const {
    return Config::HQBuildingConfigManager::Instance().GetConfig(id);
}

int32_t HQBuilding::GetPosIndex() const {
    // -1 means no position was chosen and the row's InitPos applies; a missing row also yields -1.
    if (customPosIndex != -1) return customPosIndex;
    const auto* row = GetConfig();
    return row ? row->InitPos : -1;
}

int32_t HQBuilding::GetLevel() const {
    const auto* row = GetConfig();
    const auto& player = CurrentPlayerSlot();
    if (!row || row->MainTechnologyId == 0 || !player || !player->shipData) return 0;
    return player->shipData->GetTechnologyCurLevel(row->MainTechnologyId);
}

ShipData::ShipData(int32_t /*size*/, int32_t speed)
    : baseSpeed(speed), battleData(ShipBattleData::FromConfig()), moveData(std::make_shared<MoveData>()) {
    // Gives a new ship an empty JSON list to save.
    stageWorlds.text = "[]";
}

void ShipData::InitShipData() {
    // Only these three are reset; rooms, combat values and the stored worlds stay.
    toolsmanLst.clear();
    selectableSupplyLst.clear();
    curStudyIdx = 0;
}

TechnologyPtr ShipData::GetTechnology(int32_t roomId) const {
    // Searches the index, so a room put straight into technologyLst is not found until LoadDatas
    // runs.
    auto it = technologyDic_.find(roomId);
    return it == technologyDic_.end() ? nullptr : it->second;
}

int32_t ShipData::GetTechnologyCurLevel(int32_t roomId) const {
    auto t = GetTechnology(roomId);
    return t ? t->level : 0;
}

TechnologyPtr ShipData::AddRoom(int32_t roomId) {
    // The caller must make sure the ship does not hold this room yet: a second entry would stay in
    // the list and make LoadDatas throw. List and index are both updated before the message, so
    // listeners can find the room.
    auto t = std::make_shared<Technology>(roomId, 1);
    technologyLst.push_back(t);
    technologyDic_[roomId] = t;
    MsgManager::Instance().DispatchMsg(EEvent::TechnologyChange, MsgParam::Of(t.get()));
    return t;
}

void ShipData::RemoveRoom(const TechnologyPtr& technology) {
    // The list matches by pointer and the index by room id, so pass the ship's own object, as
    // GetTechnology returns it.
    std::erase(technologyLst, technology);
    if (technology) technologyDic_.erase(technology->roomId);
}

float ShipData::GetAttr(ETechnologyAttr attr) const {
    float sum = 0.0f;
    Rooms().Foreach([&](const Config::RoomConfig& room) {
        if (room.type != ETechnologyType::Attr) return;
        // A room whose rows 0 and 1 give 3 and 2 adds 3 while unbuilt and 5 at level 1. The sum
        // stays a float; Count later cuts its fraction, 4.9 becoming 4.
        if (auto t = GetTechnology(room.ID))
            sum += t->GetAttr(attr);
        else if (room.technologyAttr == attr && !room.levelLst.empty())
            sum += room.levelLst[0].valueChange;
    });
    return sum;
}

int32_t ShipData::GetTopLimit(ETechnologyAttr attr) const {
    float sum = 0.0f;
    Rooms().Foreach([&](const Config::RoomConfig& room) {
        if (room.type == ETechnologyType::Attr) sum += room.GetAllLevelData(attr);
    });
    return static_cast<int32_t>(sum);
}

AdSkillList ShipData::GetAdSkillLst() const {
    AdSkillList out;
    Rooms().Foreach([&](const Config::RoomConfig& room) {
        if (room.type != ETechnologyType::AdSkill || room.adSkillId == 0) return;
        int32_t lv = 0;
        if (auto t = GetTechnology(room.ID))
            lv = t->GetAdSkill(room.adSkillId);
        else if (!room.levelLst.empty())
            lv = static_cast<int32_t>(room.levelLst[0].GetAttrValue(room.type));
        // One entry per room, not merged by skill: two rooms with the same skill give two entries.
        // Rooms giving 0 are left out.
        if (lv != 0) out.push_back(std::make_shared<AdventureSkillData>(room.adSkillId, lv, 0, true));
    });
    return out;
}

int32_t ShipData::GetCityAttr(ECityAttr cityAttr) const {
    int32_t sum = 0;
    Rooms().Foreach([&](const Config::RoomConfig& room) {
        if (room.type != ETechnologyType::CityAttr) return;
        // Unbuilt rooms count here as well, with their row 0.
        if (auto t = GetTechnology(room.ID))
            sum += t->GetCityAttr(cityAttr);
        else if (!room.levelLst.empty())
            sum += CityValue(room, room.levelLst[0], cityAttr);
    });
    return sum;
}

// Both an empty text and a saved JSON null mean that there is no stage run.
bool ShipData::HasCurWorld() const { return !curWorld.text.empty() && curWorld.text != "null"; }

void ShipData::ChangeHelpCount(int32_t change) {
    missionHelpCount += change;
    MsgManager::Instance().DispatchMsg(EEvent::MissionHelpCountChanged);
}

std::string ShipData::GetShipStr() const {
    return Common::StrFormat("飞船血量:{0}/{1}", battleData ? battleData->HP : 0, battleData ? battleData->MaxHP : 0);
}

void ShipData::LoadDatas() {
    // Built apart and moved in only when complete, so a repeated room leaves the old index as it
    // was. Null entries are skipped.
    std::map<int32_t, TechnologyPtr> index;
    for (const auto& t : technologyLst) {
        if (!t) continue;
        if (!index.emplace(t->roomId, t).second)
            throw std::invalid_argument("the ship holds room " + std::to_string(t->roomId) + " twice");
    }
    technologyDic_ = std::move(index);
    if (shipBuilding) shipBuilding->LoadDatas();
}

void ShipData::SaveDatas() {
    // Lets the world write its live run into this ship; the do-nothing services leave curWorld as
    // it was loaded.
    PlayerWorldServices().StoreCurWorld(*this);
    if (shipBuilding) shipBuilding->SaveDatas();
}

}  // namespace Varnok::Base
