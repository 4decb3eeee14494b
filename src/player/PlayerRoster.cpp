// Where the player's units stand and how they move between places: formation, guild members,
// camp, toolsmen, barracks, tavern, heroes and gundams.
#include <algorithm>
#include <stdexcept>

#include "units/Adventurer.h"
#include "battle/UnitFormulas.h"
#include "units/UnitGeneration.h"
#include "config/AreaConfig.h"
#include "config/ChessBattleMissionConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "config/WarUnitConfig.h"
#include "core/DebugInfo.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// Formation entries, toolsmen and barracks hold records, while shipMembers holds live units.
// RecordOf and UnitOf convert between the two forms, and a change made to a rebuilt unit is kept
// only when a new record is stored.
RoleDataPtr RecordOf(const Adventurer& unit) { return std::make_shared<SerializableRoleData>(unit); }
AdventurerPtr UnitOf(const RoleDataPtr& r) { return r ? Utils::GetAdventurerFromData(*r) : nullptr; }
bool IsMelee(const Adventurer& unit) { return unit.professionConfig && unit.professionConfig->isMelee; }
}  // namespace

// ---- joining ----

void PlayerData::MemberJoin(const AdventurerPtr& member, bool dispatchMsg) {
    // Entry point for units joining the run. In order it tries the camp when the room is full, the
    // toolsmen, the waiting members in a Test area, and last the formation.
    member->isPlayerTeam = true;
    if (IsRoomFull()) {
        // This path returns early: the unit takes no formation slot, and RewardExchange stands in
        // for the MemberJoin and MemberChange events.
        shipData->campBuilding->AddNonBattleRole(*member);
        Raise(EEvent::RewardExchange, member);
        return;
    }
    // Gundams are made with the HQ type by AddGundam and must keep it; other types become Actor.
    if (member->actorType != EActorType::HQ) member->actorType = EActorType::Actor;
    const auto* area = Config::ConfigManager<Config::AreaConfig>::Instance().GetConfig(areaId);
    if (Utils::IsToolman(*member)) {
        // The ship keeps one toolsman for each profession. Another of the same profession is not
        // stored but gives the present one experience through AddExp(1).
        auto same = std::find_if(shipData->toolsmanLst.begin(), shipData->toolsmanLst.end(),
                                 [&](const RoleDataPtr& r) { return r->profession == member->ProfessionId; });
        if (same != shipData->toolsmanLst.end()) {
            auto present = UnitOf(*same);
            present->AddExp(1);
            // The experience went to a unit rebuilt from the record, so it would be lost without
            // this write-back.
            UpdateToolsmanRoleData(*present);
        } else if (shipData->toolsmanLst.size() < static_cast<std::size_t>(shipData->MaxPopulation())) {
            shipData->toolsmanLst.push_back(RecordOf(*member));
        } else {
            // The ship has no room: the caller hears of it (TakeRefusedToolsmen) instead of the
            // toolsman vanishing unseen.
            refusedToolsmen_.push_back(RecordOf(*member));
            DebugInfo::Warning("船上已满, 工匠未能加入: " + member->guid);
        }
    } else if (member->IsHire && area && area->areaRule == ESpecialAreaRule::Test) {
        // Hired units in a Test area wait as live members instead of taking a formation slot.
        shipMembers.push_back(member);
    } else {
        // The slot is chosen before the entry is added. GetPlayerEmbattlePos throws when no slot
        // is free, which leaves the formation unchanged.
        embattleConfigs.push_back(std::make_shared<EmbattleData>(GetPlayerEmbattlePos(*member), RecordOf(*member)));
        Raise(EEvent::EmbattleChaned);
    }
    if (dispatchMsg) Raise(EEvent::MemberJoin, member);
    Raise(EEvent::MemberChange, member);
}

// A record from which no unit can be built is ignored, without an event.
void PlayerData::MemberJoin(const SerializableRoleData& role, bool dispatchMsg) {
    if (auto unit = Utils::GetAdventurerFromData(role)) MemberJoin(unit, dispatchMsg);
}

// The exchange empties the list as it is read, so each refused toolsman is reported once.
std::vector<RoleDataPtr> PlayerData::TakeRefusedToolsmen() { return std::exchange(refusedToolsmen_, {}); }

// Clearing IsHire is what marks the hero: GetHeroGuid and RemoveHeroActor look for the unit that
// is not hired. The join goes to CurrentPlayer(), not necessarily to this object.
void PlayerData::HeroJoin(const AdventurerPtr& member) {
    member->IsHire = false;
    CurrentPlayer().MemberJoin(member, false);
}

// The position is taken as given. The caller must make sure that the slot is free and that the
// unit is not already placed.
void PlayerData::AddEmbattleConfig(int32_t pos, const Adventurer& ad) {
    embattleConfigs.push_back(std::make_shared<EmbattleData>(pos, RecordOf(ad)));
    Raise(EEvent::EmbattleChaned);
}

// The flags are written to the caller's own record. Returns false when the barracks were full and
// the role went to the tavern; forceFlag skips that limit.
bool PlayerData::AddCityRole(const RoleDataPtr& selectedRole, bool forceFlag) {
    selectedRole->isCitySoldier = true;
    // A role entering the barracks now is already in the current form; left unmarked, the next load
    // would take it for an old record and reset its profession level to its break count.
    selectedRole->isFixed = true;
    if (!forceFlag && IsCityRoleFull()) {
        // isCitySoldier is already set at this point, which keeps AddTavernRole from counting or
        // dropping this role as a recruit.
        AddTavernRole(selectedRole);
        return false;
    }
    cityRoleLst.push_back(selectedRole);
    Raise(EEvent::CityRoleChanged);
    return true;
}

// The limit covers only recruits, meaning roles that are not city soldiers. Past it, one random
// recruit is dropped, possibly the newcomer itself.
void PlayerData::AddTavernRole(const RoleDataPtr& role) {
    role->isTavern = true;
    tavernRoleLst.push_back(role);
    // Holds positions in tavernRoleLst. With a city soldier at 1 and recruits at 0, 2 and 3, it is
    // {0, 2, 3}; under a limit of 2 one of those positions is erased.
    std::vector<std::size_t> recruits;
    for (std::size_t i = 0; i < tavernRoleLst.size(); ++i)
        if (!tavernRoleLst[i]->isCitySoldier) recruits.push_back(i);
    if (recruits.size() > static_cast<std::size_t>(shipData->MaxTavernRoleCount())) {
        std::size_t drop = Utils::RandomTool::GetRandomListItemNoSync(recruits);
        tavernRoleLst.erase(tavernRoleLst.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

// A profession id can be held once; a repeated unlock returns false and raises no event.
bool PlayerData::AddHero(int32_t configHeroId) {
    bool held = std::any_of(heroLst.begin(), heroLst.end(),
                            [&](const AdventurerPtr& h) { return h && h->ProfessionId == configHeroId; });
    if (held) return false;
    auto hero = Utils::GetSpecialRole(configHeroId, 1, 1, true);
    hero->IsHire = false;
    hero->SetGuild(GameConsts::PlayerGuild);
    hero->ResetHero();
    heroLst.push_back(hero);
    Raise(EEvent::HeroUnlock, hero);
    return true;
}

// Unlike AddHero, this does not look for one already held, so calling it twice adds two.
void PlayerData::AddGundam(int32_t configGundamId) {
    auto gundam = Utils::GetSpecialRole(configGundamId, 1, 1, true);
    gundam->IsHire = false;
    gundam->actorType = EActorType::HQ;
    gundam->SetGuild(GameConsts::PlayerGuild);
    gundamLst.push_back(gundam);
    Raise(EEvent::AddGundam, gundam);
}

// ---- formation ----

int32_t PlayerData::GetPlayerEmbattlePos(const Adventurer& ad) const {
    std::vector<int32_t> front{0, 1, 2}, back{3, 4, 5}, used;
    for (const auto& e : embattleConfigs) {
        used.push_back(e->index);
        std::erase(front, e->index);
        std::erase(back, e->index);
    }
    bool melee = IsMelee(ad);
    const auto& preferred = melee ? front : back;
    // A full preferred row falls back to the other one; pairing is ignored there and a free slot
    // is picked at random.
    const auto& row = preferred.empty() ? (melee ? back : front) : preferred;
    if (!preferred.empty()) {
        std::vector<int32_t> candidates;
        for (int32_t slot : preferred) {
            // For a melee unit with slots 1 and 3 taken, the free front slots are 0 and 2. Slot 0
            // has its partner 3 in use and slot 2 has 5 empty, so 0 is chosen.
            int32_t partner = melee ? slot + 3 : slot - 3;
            if (std::find(used.begin(), used.end(), partner) != used.end()) candidates.push_back(slot);
        }
        if (!candidates.empty()) return Utils::RandomTool::GetRandomListItemNoSync(candidates);
    }
    // Both rows are full here, and the random pick below needs at least one entry.
    if (row.empty()) throw std::logic_error("the formation has no free slot");
    return Utils::RandomTool::GetRandomListItemNoSync(row);
}

// Lays the reinforcements over the formation by slot: entries at 0 and 1 with reinforcements at 1
// and 4 give 0, the reinforcement at 1, and 4. The stored lists are not changed, but the entries
// themselves are shared with the result.
std::vector<EmbattlePtr> PlayerData::EmbattleConfigs() const {
    std::vector<EmbattlePtr> out = embattleConfigs;
    for (const auto& r : reinforceConfigs) {
        auto it = std::find_if(out.begin(), out.end(), [&](const EmbattlePtr& e) { return e->index == r->index; });
        if (it != out.end())
            *it = r;
        else
            out.push_back(r);
    }
    return out;
}

// Returns the stored record, not a copy, so edits through it change the formation; ChangeRoleName
// relies on this.
RoleDataPtr PlayerData::GetEmbattleActor(const std::string& guid) const {
    for (const auto& e : embattleConfigs)
        if (e->role && e->role->guid == guid) return e->role;
    return nullptr;
}

// The new record takes over the slot of the old one. An unknown guid changes nothing.
void PlayerData::ReplaceEmbattleActor(const std::string& guid, RoleDataPtr newRole) {
    for (auto& e : embattleConfigs)
        if (e->role && e->role->guid == guid) {
            e->role = std::move(newRole);
            return;
        }
}

// Does nothing when the unit is not in the formation, so callers need not check first;
// UpdateToolsmanRoleData throws in the same case.
void PlayerData::UpdateRoleDataIfEmbattled(const Adventurer& adventurer) {
    for (auto& e : embattleConfigs)
        if (e->role && e->role->guid == adventurer.guid) {
            e->role = RecordOf(adventurer);
            return;
        }
}

void PlayerData::EmbattledRoleUnembattle(const std::string& guid) {
    auto removed = RemoveEmbattledRole(guid, true);
    if (!removed) throw std::invalid_argument("no formation entry holds " + guid);
    // The record turns into a live unit as it moves to the waiting members.
    shipMembers.push_back(UnitOf(removed));
    // RemoveEmbattledRole already raised this event, but before the unit was in shipMembers;
    // listeners here see the finished move.
    Raise(EEvent::EmbattleChaned);
}

// Rebuilds each unit from its record on every call, so the cost grows with the formation. Empty
// entries add nothing.
int32_t PlayerData::CalcCurEmbattleLeaderShip() const {
    int32_t sum = 0;
    for (const auto& e : embattleConfigs)
        if (auto unit = UnitOf(e->role)) sum += UnitFormulas::CalcLeadShipNeed(*unit);
    return sum;
}

// ---- removing ----

bool PlayerData::RemoveGuildMember(const std::string& guid, bool leaveNotice) {
    auto it = std::find_if(shipMembers.begin(), shipMembers.end(), [&](const AdventurerPtr& m) { return m->guid == guid; });
    if (it == shipMembers.end()) return false;
    // This copy keeps the unit alive after the erase, because the events below still pass it on.
    auto unit = *it;
    shipMembers.erase(it);
    unit->isPlayerTeam = false;
    if (leaveNotice) Raise(EEvent::MemberLeave, unit);
    Raise(EEvent::MemberChange, unit);
    return true;
}

// Returns the removed record, or none. It leaves isPlayerTeam set, which RemoveMember then clears
// and EmbattledRoleUnembattle keeps.
RoleDataPtr PlayerData::RemoveEmbattledRole(const std::string& guid, bool removeNotice) {
    auto it = std::find_if(embattleConfigs.begin(), embattleConfigs.end(),
                           [&](const EmbattlePtr& e) { return e->role && e->role->guid == guid; });
    if (it == embattleConfigs.end()) return nullptr;
    auto role = (*it)->role;
    embattleConfigs.erase(it);
    if (removeNotice) Raise(EEvent::MemberLeave, UnitOf(role));
    Raise(EEvent::EmbattleChaned);
    return role;
}

bool PlayerData::RemoveToolsman(const std::string& guid) {
    return std::erase_if(shipData->toolsmanLst, [&](const RoleDataPtr& r) { return r->guid == guid; }) > 0;
}

// Tries the waiting members, then the formation, then the toolsmen, and stops at the first match.
// Toolsmen leave without an event.
bool PlayerData::RemoveMember(const std::string& guid, bool leaveNotice) {
    if (RemoveGuildMember(guid, leaveNotice)) return true;
    if (auto role = RemoveEmbattledRole(guid, leaveNotice)) {
        role->isPlayerTeam = false;
        return true;
    }
    return RemoveToolsman(guid);
}

// The result tells whether the unit was a city soldier and so retreated, not whether a member was
// removed.
bool PlayerData::RemoveMemberWithRetreat(const AdventurerPtr& ad) {
    RemoveMember(ad->guid, true);
    if (!ad->isCitySoldier) return false;
    RoleRetreat(ad);
    return true;
}

// The reset acts on the live unit, while the stamina loss goes to the barracks record with the
// same guid.
bool PlayerData::RoleRetreat(const AdventurerPtr& ad) {
    GameEndResetRole(*ad);
    RoleInjured(ad->guid);
    return true;
}

void PlayerData::GameEndResetRole(Adventurer& guildMember) {
    guildMember.HPRate = 100;
    guildMember.BPRate = 100;
    guildMember.ClearMissionModify();
}

// A guid without a barracks record is ignored, so units from elsewhere lose no stamina.
void PlayerData::RoleInjured(const std::string& guid) {
    if (auto role = GetCityRole(guid)) role->ChangeStamina(-1);
}

bool PlayerData::RemoveCityRole(const std::string& guid) {
    std::erase_if(cityRoleLst, [&](const RoleDataPtr& r) { return r->guid == guid; });
    Raise(EEvent::CityRoleChanged);
    return true;
}

void PlayerData::DisbandRole(const AdventurerPtr& ad) {
    // Comes before RemoveCityRole, while the barracks still hold the role's record.
    AdventurerUnequip(ad, EModifyType::EquipTemp, 0);
    RemoveCityRole(ad->guid);
    Raise(EEvent::DisbandRole);
}

void PlayerData::DisbandTavernRole(const Adventurer& ad) {
    std::erase_if(tavernRoleLst, [&](const RoleDataPtr& r) { return r->guid == ad.guid; });
    Raise(EEvent::DisbandTavernRole);
}

// Passing true keeps roles that have entered a mission. Those on a guild task, without stamina or
// locked are left out.
std::vector<RoleDataPtr> PlayerData::GetDisbandableCityRoles() const {
    std::vector<RoleDataPtr> out;
    for (const auto& role : GetFreeCityRoleLst(true))
        if (role && !role->isLocked) out.push_back(role);
    return out;
}

namespace {
// Goes through AddGlobalReward, so a batch is paid to the home store as one reward with one
// GetReward.
void GiveExpItems(PlayerData& player, int32_t count) {
    auto reward = std::make_shared<CommonReward>();
    reward->AddItem(SpecialItem::ExpItem, count);
    player.AddGlobalReward(reward);
}
}  // namespace

void PlayerData::DisbandCityRoles(const std::vector<AdventurerPtr>& chosen) {
    int32_t total = 0;
    for (const auto& unit : chosen) {
        if (!unit) continue;
        DisbandRole(unit);
        // The refund is computed from the caller's unit, which stays valid after its record has
        // left the barracks.
        total += Utils::ReturnedExpItemCount(*unit);
    }
    GiveExpItems(*this, total);
}

void PlayerData::DisbandTavernRoles(const std::vector<AdventurerPtr>& chosen) {
    int32_t total = 0;
    for (const auto& unit : chosen) {
        if (!unit) continue;
        DisbandTavernRole(*unit);
        // Tavern roles return one item each, whatever they are: disbanding three gives 3.
        ++total;
    }
    GiveExpItems(*this, total);
}

// The guid is copied first because RemoveMember erases from the very lists searched here. An empty
// guid means no hero was found.
void PlayerData::RemoveHeroActor() {
    std::string guid;
    for (const auto& m : shipMembers)
        if (!m->IsHire) {
            guid = m->guid;
            break;
        }
    if (guid.empty())
        for (const auto& e : embattleConfigs)
            if (e->role && !e->role->isHire) {
                guid = e->role->guid;
                break;
            }
    if (!guid.empty()) RemoveMember(guid, true);
}

// One call takes one step off the life of each ageing unit and removes those that reach 0. A unit
// with life 2 stays at 1 after the first call and leaves at the second.
void PlayerData::ClearToolman() {
    AdventurerList gone;
    // City soldiers and the hero do not age unless they are toolsmen.
    auto ages = [](const Adventurer& u) { return Utils::IsToolman(u) || (u.IsHire && !u.isCitySoldier); };
    for (auto it = embattleConfigs.begin(); it != embattleConfigs.end();) {
        auto unit = UnitOf((*it)->role);
        // The life is counted down on the stored record, since the rebuilt unit is discarded. The
        // order of the tests keeps units that do not age from losing any.
        if (unit && ages(*unit) && --(*it)->role->ToolsmanLife <= 0) {
            gone.push_back(unit);
            // erase already yields the next entry; advancing as well would skip one.
            it = embattleConfigs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = shipMembers.begin(); it != shipMembers.end();) {
        if (ages(**it) && --(*it)->ToolsmanLife <= 0) {
            gone.push_back(*it);
            it = shipMembers.erase(it);
        } else {
            ++it;
        }
    }
    Raise(EEvent::MemberChange);
    // Raised even when nobody left, with an empty list.
    Raise(EEvent::ToolsmanLeave, gone);
}

// ---- heroes, toolsmen, renaming ----

const AdventurerList* PlayerData::GetMissionHeroLst(EMissionHeroType heroType) const {
    if (heroType == EMissionHeroType::Hero) return &heroLst;
    if (heroType == EMissionHeroType::Gundam) return &gundamLst;
    return nullptr;
}

void PlayerData::UpdateToolsmanRoleData(const Adventurer& adventurer) {
    for (auto& r : shipData->toolsmanLst)
        if (r->guid == adventurer.guid) {
            r = RecordOf(adventurer);
            return;
        }
    throw std::invalid_argument("no toolsman " + adventurer.guid);
}

// Looks in the barracks, then the chess roles, then the hero records, and replaces the first
// match. A guid found nowhere throws, so a lost update does not pass unnoticed.
void PlayerData::UpdateCityRoleData(const Adventurer& adventurer) {
    for (auto& r : cityRoleLst)
        if (r->guid == adventurer.guid) {
            r = RecordOf(adventurer);
            return;
        }
    if (chessData && chessData->UpdateRoleData(adventurer)) return;
    for (auto& r : heroRoleLst)
        if (r->guid == adventurer.guid) {
            r = RecordOf(adventurer);
            return;
        }
    // A live hero's record is rewritten at the next save; nothing else holds the unit.
    if (std::any_of(heroLst.begin(), heroLst.end(), [&](const AdventurerPtr& h) { return h->guid == adventurer.guid; }))
        return;
    throw std::invalid_argument("no city role, chess role or hero " + adventurer.guid);
}

// Formation and barracks records are edited in place and announced here; a waiting member is live
// and goes through SetName instead. An unknown guid changes nothing.
void PlayerData::ChangeRoleName(const std::string& adventurerGuid, const std::string& newName) {
    if (auto role = GetEmbattleActor(adventurerGuid)) {
        role->name = newName;
        Raise(EEvent::RoleChangeName, adventurerGuid);
        return;
    }
    for (const auto& m : shipMembers)
        if (m->guid == adventurerGuid) {
            m->SetName(newName);
            return;
        }
    if (auto role = GetCityRole(adventurerGuid)) {
        role->name = newName;
        Raise(EEvent::RoleChangeName, adventurerGuid);
    }
}

bool PlayerData::RoleChangeProfession(const AdventurerPtr& adventurer, int32_t professionId) {
    // A profession without a row is refused before the item is paid.
    if (!Config::ProfessionConfigManager::Instance().GetConfig(professionId))
        throw std::invalid_argument("no profession row " + std::to_string(professionId));
    // The item is the one named by the unit's present profession, so it has to be read before
    // ChangeProfession.
    int32_t item = adventurer->professionConfig ? adventurer->professionConfig->ProfessionItem : 0;
    // A profession row that names no item changes for nothing.
    if (item != 0 && !CostItem(item, 1)) {
        DebugInfo::Error("转职物品不足" + std::to_string(professionId) + "|itemId:" + std::to_string(item));
        return false;
    }
    adventurer->ChangeProfession(professionId);
    MsgManager::Instance().DispatchMsg(EEvent::AdventurerChangeProfession, MsgParam::Of(adventurer, professionId));
    return true;
}

std::vector<int32_t> PlayerData::GetUnlockedExProfessionLst() const {
    std::vector<int32_t> out;
    Config::ConfigManager<Config::RoomConfig>::Instance().Foreach([&](const Config::RoomConfig& room) {
        if (room.type != ETechnologyType::Unit) return;
        auto tech = shipData->GetTechnology(room.ID);
        // A room with no stored technology is read through a temporary one made with 0, so
        // professions unlocked at that stage are still included.
        const auto unlocked = (tech ? *tech : Technology(room.ID, 0)).GetUnlockProfessionLst();
        out.insert(out.end(), unlocked.begin(), unlocked.end());
    });
    return out;
}

// The unlock item is taken only when the row exists and names one; the soldier is changed in
// either case.
void PlayerData::ChangeLeaderUnitId(LeaderData& leaderData, int32_t unitId) {
    const auto* row = Config::ConfigManager<Config::WarUnitConfig>::Instance().GetConfig(unitId);
    if (row && row->unlockItemId != 0) warehouse->RemoveItem(row->unlockItemId, 1);
    leaderData.ChangeSoldier(unitId, 0);
}

void PlayerData::SetRoleEnterMission(const Adventurer& ad) {
    auto role = GetCityRole(ad.guid);
    if (!role) throw std::invalid_argument("no city role " + ad.guid);
    role->enterMission = true;
}

// ---- queries ----

AdventurerList PlayerData::GetUnEmbattleMembers() const {
    AdventurerList out;
    for (const auto& m : shipMembers)
        if (!IsMemberEmbattle(m->guid)) out.push_back(m);
    return out;
}

// Formation members are rebuilt from records, so changes to them last only after
// UpdateRoleDataIfEmbattled. The waiting members are the live units themselves.
AdventurerList PlayerData::GetAllMember() const {
    AdventurerList out;
    for (const auto& e : embattleConfigs)
        if (auto u = UnitOf(e->role)) out.push_back(u);
    out.insert(out.end(), shipMembers.begin(), shipMembers.end());
    return out;
}

// With remove set the unit is taken out quietly: no events are raised and isPlayerTeam stays set,
// unlike RemoveGuildMember.
AdventurerPtr PlayerData::GetGuildMember(const std::string& guid, bool remove) {
    auto it = std::find_if(shipMembers.begin(), shipMembers.end(), [&](const AdventurerPtr& m) { return m->guid == guid; });
    if (it == shipMembers.end()) return nullptr;
    auto unit = *it;
    if (remove) shipMembers.erase(it);
    return unit;
}

// The formation is searched first, so it wins when a waiting member has the same profession.
AdventurerPtr PlayerData::GetMember(int32_t professionId) const {
    for (const auto& e : embattleConfigs)
        if (e->role && e->role->profession == professionId) return UnitOf(e->role);
    for (const auto& m : shipMembers)
        if (m->ProfessionId == professionId) return m;
    return nullptr;
}

// Only a formation member comes back as a separate unit; for a waiting member this is the live
// unit, and changing it changes the member.
AdventurerPtr PlayerData::GetRoleCopy(const std::string& guid) const {
    if (auto role = GetEmbattleActor(guid)) return UnitOf(role);
    for (const auto& m : shipMembers)
        if (m->guid == guid) return m;
    return nullptr;
}

// Reads the record directly and so avoids rebuilding a unit; 0 means that no member has the guid.
int32_t PlayerData::GetRoleProfessionId(const std::string& guid) const {
    if (auto role = GetEmbattleActor(guid)) return role->profession;
    for (const auto& m : shipMembers)
        if (m->guid == guid) return m->ProfessionId;
    return 0;
}

// Looks in the formation first, then among the waiting members; an empty string means there is no
// hero.
std::string PlayerData::GetHeroGuid() const {
    for (const auto& e : embattleConfigs)
        if (e->role && !e->role->isHire) return e->role->guid;
    for (const auto& m : shipMembers)
        if (!m->IsHire) return m->guid;
    return {};
}

RoleDataPtr PlayerData::GetCityRole(const std::string& guid) const {
    for (const auto& r : cityRoleLst)
        if (r->guid == guid) return r;
    return nullptr;
}

AdventurerList PlayerData::GetCityAdventurers() const { return Utils::RoleDataLstToAdventurerLst(cityRoleLst); }

bool PlayerData::IsCityRoleFull() const {
    // Without the max, a negative limit would turn into a huge unsigned number and the barracks
    // would never be full.
    return cityRoleLst.size() >= static_cast<std::size_t>(std::max(0, shipData->MaxBarracksRoleCount()));
}

bool PlayerData::IsRoleUnderTask(const std::string& roleGuid) const {
    return std::any_of(guildTaskLst.begin(), guildTaskLst.end(), [&](const GuildTaskPtr& t) {
        return t && std::find(t->RoleLst.begin(), t->RoleLst.end(), roleGuid) != t->RoleLst.end();
    });
}

// Free means on no guild task, with stamina left and, unless includeEnterMission is set, not yet
// marked by SetRoleEnterMission.
bool PlayerData::IsRoleFree(bool includeEnterMission, const SerializableRoleData& cityRole) const {
    return !IsRoleUnderTask(cityRole.guid) && cityRole.curStamina > 0 && (includeEnterMission || !cityRole.enterMission);
}

std::vector<RoleDataPtr> PlayerData::GetFreeCityRoleLst(bool includeEnterMission) const {
    std::vector<RoleDataPtr> out;
    for (const auto& r : cityRoleLst)
        if (IsRoleFree(includeEnterMission, *r)) out.push_back(r);
    return out;
}

// Lists the missions open to the player: a row needing warzone 0 is open from the start, others
// once that warzone is completed. Row 1 is left out. The pointers refer to the manager's own rows.
std::vector<const Config::ChessBattleMissionConfig*> PlayerData::GetAllConfigLst() const {
    std::vector<const Config::ChessBattleMissionConfig*> out;
    Config::ConfigManager<Config::ChessBattleMissionConfig>::Instance().Foreach(
        [&](const Config::ChessBattleMissionConfig& row) {
            if (row.ID == 1) return;
            if (row.needWarzoneId == 0 || std::find(completedWarzoneLst.begin(), completedWarzoneLst.end(),
                                                    row.needWarzoneId) != completedWarzoneLst.end())
                out.push_back(&row);
        });
    return out;
}

}  // namespace Varnok::Base
