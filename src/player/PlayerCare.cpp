// Health outside battle, the hospital and the city roles' stamina.
#include <algorithm>
#include <stdexcept>

#include "units/Adventurer.h"
#include "battle/UnitFormulas.h"
#include "core/MsgManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// The rate of hp out of max; a unit without health (max 0) has none to keep.
int32_t RateOf(int32_t hp, int32_t max) { return max <= 0 ? 0 : Formulas::GetHPRate(std::max(0, hp), max); }
}  // namespace

// Ship members are matched by pointer, not guid; any other unit must have a formation record under
// its guid, or this throws before anything has changed. MemberHeal is raised for damage as well as
// healing.
void PlayerData::ChangeRoleHP(const AdventurerPtr& ad, int32_t change) {
    bool member = std::find(shipMembers.begin(), shipMembers.end(), ad) != shipMembers.end();
    if (member) {
        MemberHPChanged(ad, change);
    } else {
        auto role = GetEmbattleActor(ad->guid);
        if (!role) throw std::invalid_argument("no member or formation entry " + ad->guid);
        RoleDataHPChanged(role, change);
    }
    MsgManager::Instance().DispatchMsg(EEvent::MemberHeal, MsgParam::Of(ad));
}

// The rate is stored before the check, so a member who is removed leaves with rate 0.
void PlayerData::MemberHPChanged(const AdventurerPtr& member, int32_t change) {
    int32_t hp = UnitFormulas::GetCurHP(*member) + change;
    member->HPRate = RateOf(hp, member->GetFixedMaxHP());
    if (hp <= 0) RemoveMemberWithRetreat(member);
}

// The record holds only a rate, so a unit is built from it to work in hit points and the result
// goes back as a rate. Only hired units can die here: at 30 hp, a change of -50 gives max(0, -20)
// = 0 and removal for a hired unit, but max(1, -20) = 1 for the others.
void PlayerData::RoleDataHPChanged(const RoleDataPtr& role, int32_t change) {
    auto unit = Utils::GetAdventurerFromData(*role);
    int32_t hp = std::max(unit->IsHire ? 0 : 1, UnitFormulas::GetCurHP(*unit) + change);
    role->hpRate = RateOf(hp, unit->GetFixedMaxHP());
    if (hp == 0) RemoveMemberWithRetreat(unit);
}

void PlayerData::HealAll(int32_t change) {
    // Both loops run over copies, since a lethal change removes units and could alter the lists
    // being walked.
    for (const auto& m : AdventurerList(shipMembers)) MemberHPChanged(m, change);
    std::vector<EmbattlePtr> formation = embattleConfigs;
    for (const auto& e : formation) RoleDataHPChanged(e->role, change);
    MsgManager::Instance().DispatchMsg(EEvent::EmbattleChaned);
}

// Adds percentage points of health, not hit points, capped at 100: a rate of 85 healed by 30
// becomes 100. Hired units get nothing.
void PlayerData::HealHero(int32_t hpRate) {
    for (const auto& e : embattleConfigs)
        if (!e->role->isHire) e->role->hpRate = std::min(100, e->role->hpRate + hpRate);
    for (const auto& m : shipMembers)
        if (!m->IsHire) m->HPRate = std::min(100, m->HPRate + hpRate);
}

AdventurerList PlayerData::GetNeedHealAdventurers() const {
    AdventurerList out;
    for (const auto& m : shipMembers)
        if (m->HPRate != 100) out.push_back(m);
    // Formation entries also count when bpRate is below or above 100, while ship members are
    // judged by health alone.
    for (const auto& e : embattleConfigs)
        if (e->role->hpRate != 100 || e->role->bpRate != 100) out.push_back(Utils::GetAdventurerFromData(*e->role));
    return out;
}

AdventurerList PlayerData::GetNeedHealCityAdventurers() const {
    AdventurerList out;
    for (const auto& r : cityRoleLst)
        if (r->curStamina != r->GetMaxStamina()) out.push_back(Utils::GetAdventurerFromData(*r));
    return out;
}

void PlayerData::RoleStaminaChange(const std::string& guid, int32_t stamina) {
    auto role = GetCityRole(guid);
    if (!role) throw std::invalid_argument("no city role " + guid);
    role->ChangeStamina(stamina);
}

void PlayerData::RecoveryStamina(int32_t stamina) {
    // Roles entered for a mission or out on a task do not recover.
    for (const auto& r : cityRoleLst)
        if (!r->enterMission && !IsRoleUnderTask(r->guid)) r->ChangeStamina(stamina);
}

void PlayerData::HospitalHeal(const std::string& guid) {
    auto it = std::find_if(hospitalRoleLst.begin(), hospitalRoleLst.end(),
                           [&](const RoleDataPtr& r) { return r->guid == guid; });
    if (it != hospitalRoleLst.end()) {
        // Holds the record across the erase, which invalidates the iterator and drops the list's
        // own reference.
        auto role = *it;
        hospitalRoleLst.erase(it);
        CityRoleRecovery(role);
        return;
    }
    // A role that is not in hospital is healed in place; an unknown guid changes nothing.
    for (const auto& r : cityRoleLst)
        if (r->guid == guid) r->hpRate = 100;
}

void PlayerData::CityRoleRecovery(const RoleDataPtr& role) {
    role->hpRate = 100;
    AddCityRole(role, false);
}

}  // namespace Varnok::Base
