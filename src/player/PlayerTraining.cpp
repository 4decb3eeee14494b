// Training by sacrifice, profession levels, talents, adventure skills, leaders and LP cards.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "units/Adventurer.h"
#include "config/AdventureSkillConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// Items whose experience any adventure skill takes.
constexpr int32_t AnyAdSkill = 14;

// The pointer is borrowed from the unit and holds only as long as the unit keeps that pool. Null
// means the unit has no pool with this id.
const RoleTalentPool* PoolOf(const Adventurer& unit, int32_t id) {
    if (!unit.talentPoolLst) return nullptr;
    for (const auto& p : *unit.talentPoolLst)
        if (p && p->id == id) return p.get();
    return nullptr;
}

// The key a talent is told apart by in its pool: the piece's row, its charge card, its first passive.
int32_t TalentKey(int32_t poolId, const RoleTalentModifyData& talent, const Adventurer& owner) {
    // 0 stands for no key: a talent without a piece, an unknown pool or a piece without passives.
    // Talents without a key therefore count as equal to each other.
    if (!talent.modify) return 0;
    switch (poolId) {
        case 1: return talent.modify->equipId;
        case 2: return talent.modify->GetEnterSkill(owner);
        case 3: {
            auto passives = talent.modify->GetPassiveSkill(owner);
            return passives.empty() ? 0 : passives.front();
        }
        default: return 0;
    }
}
}  // namespace

// Only works out what the training would give and changes nothing, so it can also serve as a
// preview. TrainSoldier applies the same result.
TrainResult PlayerData::GetTrainResult(const Adventurer& selected, const std::vector<DogFoodData>& dogFoodLst) const {
    TrainResult result;
    bool selectedHasPools = selected.talentPoolLst && !selected.talentPoolLst->empty();
    for (const auto& food : dogFoodLst) {
        const auto& unit = food.adventurer;
        if (!unit) throw std::invalid_argument("a training entry holds no unit");
        if (unit->ProfessionId != selected.ProfessionId) {
            // A unit of another profession is worth its rank plus 1, so rank 2 gives 3 points, and
            // a unit without a profession row gives 1. It passes on no talents.
            result.exp += (unit->professionConfig ? unit->professionConfig->Rank : 0) + 1;
            continue;
        }
        // The same profession is worth a flat 5 points whatever the rank, and only such a unit can
        // hand over talents. If the trained unit has no pools, the points are all it gains.
        result.exp += 5;
        if (!selectedHasPools || !unit->talentPoolLst) continue;
        for (const auto& pool : *unit->talentPoolLst) {
            if (!pool) continue;
            // Pools 1, 2 and 3 each feed their own list in the result; other pools are skipped.
            // TrainSoldier repeats this mapping when it hands the talents out, so the two must
            // agree.
            auto* out = pool->id == 1 ? &result.attrLst : pool->id == 2 ? &result.chargeSkillLst
                      : pool->id == 3 ? &result.passiveSkillLst : nullptr;
            if (!out) continue;
            // Holds the keys the trained unit owns and those gathered from earlier sacrifices. If
            // two sacrifices both offer key 7, the second finds it here and does not add it.
            std::set<int32_t> known;
            if (const auto* own = PoolOf(selected, pool->id))
                for (const auto& t : own->talentLst)
                    if (t) known.insert(TalentKey(pool->id, *t, selected));
            // A gathered talent does not remember whose it was, so its key is worked out with the
            // current sacrifice as owner, the same one used for the talents compared with it.
            for (const auto& t : *out) known.insert(TalentKey(pool->id, *t, *unit));
            for (const auto& t : pool->talentLst)
                if (t && !known.contains(TalentKey(pool->id, *t, *unit))) out->push_back(t);
        }
    }
    return result;
}

// Everything is checked before anything is spent, so a return of false leaves the unit and all
// sacrifices as they were.
bool PlayerData::TrainSoldier(const AdventurerPtr& adventurer, const std::vector<DogFoodData>& dogFoodLst) {
    // Every sacrifice must be where it is taken from: a tavern recruit, a city role or a loose piece.
    for (const auto& food : dogFoodLst) {
        if (!food.adventurer && !food.equip) return false;
        if (!food.adventurer) {
            if (std::find(modifyList.begin(), modifyList.end(), food.equip) == modifyList.end()) return false;
            continue;
        }
        const auto& guid = food.adventurer->guid;
        // A unit cannot be fed to itself; it would be disbanded and then trained.
        if (guid == adventurer->guid) return false;
        bool inTavern = std::any_of(tavernRoleLst.begin(), tavernRoleLst.end(),
                                    [&](const RoleDataPtr& r) { return r->guid == guid; });
        // isTavern decides where the unit has to be found, and the loop that disbands the units
        // follows the same flag.
        if (food.isTavern ? !inTavern : !IsCityRole(guid)) return false;
    }
    // Worked out before the sacrifices are disbanded, while their professions and talents can
    // still be read.
    TrainResult result = GetTrainResult(*adventurer, dogFoodLst);
    for (const auto& food : dogFoodLst) {
        if (food.adventurer && food.isTavern)
            DisbandTavernRole(*food.adventurer);
        else if (food.adventurer)
            DisbandRole(food.adventurer);
        else
            RemoveModify(food.equip);
    }
    adventurer->ChangeProfessionPoint(result.exp);
    if (adventurer->talentPoolLst)
        for (auto& pool : *adventurer->talentPoolLst) {
            if (!pool) continue;
            const auto* gained = pool->id == 1 ? &result.attrLst : pool->id == 2 ? &result.chargeSkillLst
                               : pool->id == 3 ? &result.passiveSkillLst : nullptr;
            // New talents go to the end, so selectedIndex still points to the same talent as
            // before.
            if (gained) pool->talentLst.insert(pool->talentLst.end(), gained->begin(), gained->end());
        }
    // The trained unit is written back to its city record and, if it stands in the formation, to
    // that record as well, so the two do not drift apart.
    UpdateCityRoleData(*adventurer);
    UpdateRoleDataIfEmbattled(*adventurer);
    MsgManager::Instance().DispatchMsg(EEvent::SoldierTrained);
    return true;
}

// Roles busy with a task are left out. The list is the same for every unit and can contain the
// unit to be trained, which TrainSoldier then refuses.
std::vector<RoleDataPtr> PlayerData::GetTrainRoleLst(const Adventurer& /*adventurer*/) const {
    std::vector<RoleDataPtr> out;
    for (const auto& r : cityRoleLst)
        if (!IsRoleUnderTask(r->guid)) out.push_back(r);
    return out;
}

// Gains one level per call. A unit at the maximum, or short of points, is left unchanged; having
// exactly the cost is enough.
bool PlayerData::TryProfessionLevelUp(const AdventurerPtr& ad) {
    if (ad->IsProfessionLevelMax()) return false;
    // Read before the level rises, so the price is that of the step being taken and not of the
    // next one.
    int32_t cost = ad->GetProfessionLevelUpPointCost();
    if (ad->professionMasterPoint < cost) return false;
    ad->ChangeProfessionPoint(-cost);
    ad->AddProfessionLevel();
    UpdateCityRoleData(*ad);
    return true;
}

bool PlayerData::ChangeRoleTalentPoolSelected(const AdventurerPtr& ad, RoleTalentPool& pool, int32_t newIndex,
                                              bool useProfessionPoint) {
    constexpr int32_t ChangeCost = TalentSwitchProfessionPoints;
    // A choice that is not a talent of the pool, or that the unit cannot pay for, costs nothing.
    if (newIndex < 0 || static_cast<std::size_t>(newIndex) >= pool.talentLst.size()) return false;
    // Without this flag the switch is free. With it, the points are checked before they are taken,
    // so a refusal changes neither the points nor the choice.
    if (useProfessionPoint) {
        if (ad->professionMasterPoint < ChangeCost) return false;
        ad->ChangeProfessionPoint(-ChangeCost);
    }
    pool.selectedIndex = newIndex;
    MsgManager::Instance().DispatchMsg(EEvent::AdventurerTalentSelectChanged, MsgParam::Of(ad));
    return true;
}

// Keeps one choice per talent type and creates the list on the first choice.
void PlayerData::ChangeHeroTalentSelected(const AdventurerPtr& ad, ETalentPoolType type, int32_t newId) {
    if (!ad->talentSelectInfoLst) ad->talentSelectInfoLst = std::make_shared<TalentSelectList>();
    auto info = std::make_shared<HeroTalentSelectInfo>(type, newId);
    auto& list = *ad->talentSelectInfoLst;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->type == type; });
    if (it != list.end())
        *it = info;
    else
        list.push_back(info);
    UpdateCityRoleData(*ad);
}

// Replaces the card learned last and leaves the earlier ones. Only the unit passed in changes; no
// stored record is updated and no message is sent.
void PlayerData::ChangeRoleTalent(Adventurer& ad, int32_t talentId) {
    if (ad.AcquiredCards.empty()) throw std::invalid_argument("the unit has learned no card");
    ad.AcquiredCards.back() = talentId;
}

// Collects one level for each match among the formation's roles and the ship's members. Someone in
// both lists counts twice, which makes no difference to the maximum taken from it.
std::vector<int32_t> PlayerData::GetAdventureSkillLevelList(int32_t skillType) const {
    std::vector<int32_t> out;
    auto add = [&](int32_t professionId) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
        if (!row) return;
        for (std::size_t i = 0; i < row->AdventureSkills.size(); ++i)
            if (row->AdventureSkills[i] == skillType && i < row->AdventureSkillLevels.size())
                out.push_back(row->AdventureSkillLevels[i]);
    };
    for (const auto& e : embattleConfigs)
        if (e->role) add(e->role->profession);
    for (const auto& m : shipMembers) add(m->ProfessionId);
    return out;
}

// The best member counts, not the sum. Levels 2, 5 and 3 with a MaxLevel of 4 give 4; if nobody
// has the skill the result is 0, and without a config row there is no cap.
int32_t PlayerData::GetTeamAdventureSkillLevel(int32_t skillId) const {
    auto levels = GetAdventureSkillLevelList(skillId);
    int32_t best = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    if (const auto* row = Config::ConfigManager<Config::AdventureSkillConfig>::Instance().GetConfig(skillId))
        best = std::min(best, row->MaxLevel);
    return best;
}

// The level is added to what is there: a skill at 2 with a change of 1 goes to 3. A skill not in
// the list is added with the given level as its start.
void PlayerData::AdventurerSkillChange(int32_t id, int32_t level) {
    bool found = false;
    for (auto& s : skillLst)
        if (s->skillId == id) {
            s->level += level;
            found = true;
            MsgManager::Instance().DispatchMsg(EEvent::AdventurerSkillChanged);
        }
    if (found) return;
    skillLst.push_back(std::make_shared<AdventurerSkill>(id, level));
    MsgManager::Instance().DispatchMsg(EEvent::AdventurerSkillChanged);
}

bool PlayerData::LeaderTrain(LeaderData& leaderData, int32_t id) {
    // The switch only chooses which value to raise and by how much. Nothing is changed until the
    // item has been found in the warehouse, so a failed call costs nothing.
    int32_t* attr = nullptr;
    int32_t step = 0;
    switch (id) {
        case Config::ItemConfigManager::ItemAttack: attr = &leaderData.attack; step = GameConsts::LeaderAttackUpgrade; break;
        case Config::ItemConfigManager::ItemHP: attr = &leaderData.hp; step = GameConsts::LeaderHpUpgrade; break;
        case Config::ItemConfigManager::ItemLeaderShip:
            attr = &leaderData.leaderShip;
            step = GameConsts::LeaderLeaderShipUpgrade;
            break;
        case Config::ItemConfigManager::ItemCharm: attr = &leaderData.charm; step = GameConsts::LeaderCharmUpgrade; break;
        // Raises the upper limit of morale and not the current morale.
        case Config::ItemConfigManager::ItemMorale: attr = &leaderData.maxMorale; step = GameConsts::LeaderMoraleUpgrade; break;
        default: return false;  // an item the training does not know is never taken
    }
    if (warehouse->GetItemCount(id) <= 0) return false;
    warehouse->RemoveItem(id, 1);
    *attr += step;
    MsgManager::Instance().DispatchMsg(EEvent::LeaderData_AttrChange);
    return true;
}

// Cards are added without looking for duplicates, so the same id can be held more than once.
void PlayerData::AddLPCard(int32_t cardId) {
    lpCardLst.push_back(cardId);
    MsgManager::Instance().DispatchMsg(EEvent::LPCardChange);
}

// At the top level experience is ignored. If a gain carries the skill to or past it, the level is
// cut to MaxLevel and the remaining experience dropped: with a maximum of 5, a result of 6 becomes
// 5 with 0. Without a config row no cap is applied here.
void PlayerData::AddAdventureSkillExp(AdventureSkillData& skill, int32_t exp) {
    const auto* row = skill.GetSkillConfig();
    if (row && skill.level >= row->MaxLevel) return;
    skill.AddExp(exp);
    if (row && skill.level >= row->MaxLevel) {
        skill.level = row->MaxLevel;
        skill.curExp = 0;
    }
}

bool PlayerData::FeedAdventureSkill(const AdventurerPtr& unit, int32_t skillId, const std::vector<SelectItemData>& items) {
    AdventureSkillData* skill = nullptr;
    for (auto& s : unit->AcquiredAdventureSkillDatas)
        if (s && s->skillId == skillId) skill = s.get();
    // A skill at its maximum is refused before payment, so no items are used up for nothing.
    if (!skill || skill->IsMaxLevel()) return false;
    std::vector<Config::ItemKVP> cost;
    for (const auto& i : items) {
        if (!i.itemData || i.selectedCount <= 0) return false;
        const auto* row = Config::ItemConfigManager::GetConfig(i.itemData->ID());
        // An item without a row counts as feeding skill 0, so it is refused for a skill with any
        // other id.
        int32_t feeds = row ? row->addAdSkillExp.AdSkillId : 0;
        if (feeds != skillId && feeds != AnyAdSkill) return false;
        cost.push_back({i.itemData->ID(), i.selectedCount});
    }
    // The items are paid for in one call after all of them have passed, and the experience is
    // given only if that payment succeeds.
    if (!CostScoreItem(cost)) return false;
    AddAdventureSkillExp(*skill, Utils::CalcAdskillExp(items));
    MsgManager::Instance().DispatchMsg(EEvent::AdSkillExpChanged);
    return true;
}

// Three items worth 20 and two worth 50 give 160. Entries without an item or a config row add
// nothing. Whether an item suits the skill is not looked at here; FeedAdventureSkill tests that
// before it pays.
int32_t Utils::CalcAdskillExp(const std::vector<SelectItemData>& items) {
    int32_t sum = 0;
    for (const auto& i : items) {
        const auto* row = i.itemData ? Config::ItemConfigManager::GetConfig(i.itemData->ID()) : nullptr;
        if (row) sum += row->addAdSkillExp.Exp * i.selectedCount;
    }
    return sum;
}

}  // namespace Varnok::Base
