// The supplies offered before a stage's battles: strategy cards and one-battle modifications for
// the whole formation or for the toolsmen only.
#include <algorithm>

#include "config/CardConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"

namespace Varnok::Base {

namespace {
// Each unit gets its own piece: one shared piece would tie the members' modifications together.
EquipPtr Copy(const EquipPtr& piece) { return std::make_shared<EquipData>(*piece); }
}  // namespace

// Replaces the whole offer, so supplies not taken before are gone. It asks for strategy cards
// first and then adds three modifications, at costs 2, 3 and 4.
void PlayerData::GenerateSupplyLst() {
    auto& offer = shipData->selectableSupplyLst;
    offer.clear();
    for (const auto* card : Config::CardConfigManager::GetStrategyLst(2, 0, 2))
        offer.push_back(std::make_shared<CommonSingleReward>(card->ID));
    for (int32_t cost = 2; cost <= 4; ++cost) {
        auto modify = std::make_shared<RoleModify>();
        // Cost 4 is for the whole formation in every case; costs 2 and 3 draw between everyone and
        // toolsmen only.
        modify->modifyOnly = cost == 4 ? ERoleModifyType::All
                                       : Utils::RandomTool::GetRandomListItemNoSync(
                                             std::vector<ERoleModifyType>{ERoleModifyType::All, ERoleModifyType::Toolsman});
        // A piece limited to toolsmen is one rank higher for the same price: at cost 3 it has rank
        // 3, while one for everybody has rank 2.
        int32_t rank = modify->modifyOnly == ERoleModifyType::All ? cost - 1 : cost;
        modify->modifyData = Utils::GenerateRandomModify(EModifyType::MissionModify, rank);
        modify->modifyData->lifeType = EModifyLifeType::OneBattle;
        modify->cost = cost;
        offer.push_back(std::make_shared<CommonSingleReward>(modify));
    }
}

// Hands out a chosen supply and takes it off the offer. The cost is not read here, so charging for
// it is up to the caller.
void PlayerData::ApplySelectableSupply(const std::shared_ptr<CommonSingleReward>& reward) {
    if (reward->type == ECommonRewardType::Modify && reward->roleModify && reward->roleModify->modifyData) {
        const auto& piece = reward->roleModify->modifyData;
        const bool all = reward->roleModify->modifyOnly == ERoleModifyType::All;
        for (const auto& slot : embattleConfigs) {
            if (!slot || !slot->role) continue;
            auto unit = Utils::GetAdventurerFromData(*slot->role);
            if (!all && !Utils::IsToolman(*unit)) continue;
            EmbattleAddMissionModify(unit, Copy(piece));
            // A toolsman in the formation is written to his own record here, because the loop over
            // toolsmanLst skips him.
            if (Utils::IsToolman(*unit)) UpdateToolsmanRoleData(*unit);
        }
        // Needs no check of modifyOnly: toolsmen are covered by both kinds of modification.
        for (const auto& record : shipData->toolsmanLst) {
            if (IsMemberEmbattle(record->guid)) continue;  // given above with its slot
            auto unit = Utils::GetAdventurerFromData(*record);
            // The piece goes on a unit built from the record, and the update that follows writes
            // that unit back.
            unit->AddModify(Copy(piece), true);
            UpdateToolsmanRoleData(*unit);
        }
    } else if (reward->type == ECommonRewardType::Card) {
        AddSPStrategy(reward->cardId);
    }
    std::erase(shipData->selectableSupplyLst, reward);
    MsgManager::Instance().DispatchMsg(EEvent::SelectableModifyChanged);
}

}  // namespace Varnok::Base
