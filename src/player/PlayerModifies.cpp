// Modifies handed to members: blessings for the run, boosts for one battle, immediate health.
#include <algorithm>
#include <optional>

#include "units/Adventurer.h"
#include "config/EquipConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// The health amount of an immediate modify: the row's first base attribute of sub-type 3.
std::optional<int32_t> HealthAmount(int32_t modifyId) {
    const auto* row = Config::EquipConfigManager::GetEquipConfig(modifyId);
    if (!row) return std::nullopt;
    for (const auto& a : row->BaseAttrLst)
        if (a.SubType == 3) return a.Value;
    // No config row and no such attribute give the same empty result, on which the callers leave
    // health alone.
    return std::nullopt;
}
}  // namespace

void PlayerData::AddModify(const EquipPtr& equipData) {
    if (!equipData) return;
    modifyList.push_back(equipData);
    MsgManager::Instance().DispatchMsg(EEvent::EquipmentChanged, MsgParam::Of(equipData));
}

// Drops each entry that points to this same object; a different piece with equal contents stays.
// The event is sent even if nothing was removed.
void PlayerData::RemoveModify(const EquipPtr& equipData) {
    std::erase(modifyList, equipData);
    MsgManager::Instance().DispatchMsg(EEvent::EquipmentChanged);
}

// The unit may have been built from a formation record, so the change is passed on to that record
// after the modify is added.
void PlayerData::EmbattleAddMissionModify(const AdventurerPtr& ad, const EquipPtr& modifyData) {
    ad->AddModify(modifyData, true);
    UpdateRoleDataIfEmbattled(*ad);
}

// Looks for the guid in the formation first, then in the reinforcements, and stops at the first
// match. When nobody matches, the piece keeps its life type and its place in modifyList.
bool PlayerData::GiveMissionModify(const std::string& guid, const EquipPtr& piece) {
    if (!piece) return false;
    for (auto* entries : {&embattleConfigs, &reinforceConfigs})
        for (auto& e : *entries) {
            if (!e || !e->role || e->role->guid != guid) continue;
            auto unit = Utils::GetAdventurerFromData(*e->role);
            piece->lifeType = EModifyLifeType::Mission_Bless;
            // The piece leaves the player's list before the member gets it, so it is not held in
            // both places.
            RemoveModify(piece);
            unit->AddModify(piece, true);
            e->role = std::make_shared<SerializableRoleData>(*unit);
            return true;
        }
    return false;
}

// Replaces the modify found for this index, or adds the new one if there is none.
void PlayerData::RoleAddModify(const AdventurerPtr& adventurer, int32_t equipIdx, const EquipPtr& equipData) {
    if (auto present = adventurer->GetMissionModify(EModifyLifeType::None, equipIdx))
        adventurer->UpdateModify(present, equipData, true);
    else
        adventurer->AddModify(equipData, true);
    UpdateRoleDataIfEmbattled(*adventurer);
}

void PlayerData::OneMemberModify(int32_t modifyId, EModifyLifeType lifeType) {
    if (embattleConfigs.empty()) return;
    // The draw comes before the check for id 0, so an empty modify still uses up one random draw.
    // Swapping the two lines would change how many draws are made.
    auto entry = Utils::RandomTool::GetRandomListItemNoSync(embattleConfigs);
    if (modifyId == 0) return;
    // Kept from before the change, so the event names the chosen record even if the entry is given
    // a new one below.
    auto before = entry->role;
    auto piece = Utils::GenerateEquip(modifyId, 1, -1);
    auto unit = Utils::GetAdventurerFromData(*entry->role);
    if (lifeType == EModifyLifeType::Immediately) {
        // Here the amount is a number of health points, while AllTeamModify reads the same
        // attribute as a percentage. A value of 20 asks for 20 points here, but for 50 there on a
        // member with 250 maximum health.
        if (auto amount = HealthAmount(modifyId)) ChangeRoleHP(unit, *amount);
    } else {
        // Apart from Immediately, handled above, each life type other than OneBattle is stored as
        // Mission_Bless.
        piece->lifeType = lifeType == EModifyLifeType::OneBattle ? EModifyLifeType::OneBattle : EModifyLifeType::Mission_Bless;
        EmbattleAddMissionModify(unit, piece);
    }
    MsgManager::Instance().DispatchMsg(EEvent::ApplyEventModify, MsgParam::Of(before, piece, lifeType));
}

void PlayerData::AllTeamModify(int32_t modifyId, EModifyLifeType lifeType) {
    if (modifyId == 0) return;
    auto piece = Utils::GenerateEquip(modifyId, 1, -1);
    // A copy of the list, so the loops stay valid even if the formation changes while members are
    // being updated.
    std::vector<EmbattlePtr> formation = embattleConfigs;
    if (lifeType == EModifyLifeType::Immediately) {
        if (auto percent = HealthAmount(modifyId))
            for (const auto& e : formation) {
                auto unit = Utils::GetAdventurerFromData(*e->role);
                // The product is formed in 64 bits because health times percentage may exceed 32.
                // Division drops the fraction: 10 percent of 255 is 25.
                ChangeRoleHP(unit, static_cast<int32_t>(static_cast<int64_t>(unit->GetFixedMaxHP()) * *percent / 100));
            }
    } else {
        piece->lifeType = lifeType == EModifyLifeType::OneBattle ? EModifyLifeType::OneBattle : EModifyLifeType::Mission_Bless;
        // The piece is generated once and the same pointer is handed to each member.
        for (const auto& e : formation) EmbattleAddMissionModify(Utils::GetAdventurerFromData(*e->role), piece);
    }
    // An empty role in the event stands for the whole team, where OneMemberModify names one
    // record.
    MsgManager::Instance().DispatchMsg(EEvent::ApplyEventModify, MsgParam::Of(RoleDataPtr(), piece, lifeType));
}

// Formation and toolsman records are edited in place, and ship members clear their own. Only
// OneBattle pieces go; blessings for the run stay.
void PlayerData::CleanOneBattleModify() {
    auto clean = [](const RoleDataPtr& r) {
        if (r && r->missionEquipLst)
            std::erase_if(*r->missionEquipLst,
                          [](const EquipPtr& p) { return p && p->lifeType == EModifyLifeType::OneBattle; });
    };
    for (const auto& e : embattleConfigs) clean(e->role);
    for (const auto& r : shipData->toolsmanLst) clean(r);
    for (const auto& m : shipMembers) m->ClearOneBattleModify();
}

}  // namespace Varnok::Base
