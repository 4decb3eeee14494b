/*
 * Fills the settings by cloning roles and equipment into new objects and copying plain values
 * directly. Each list is cleared first, so a repeated capture replaces the earlier one instead of
 * adding to it.
 */
#include "battle/BattlePlayerSettings.h"

#include "units/Adventurer.h"
#include "battle/BattlePlayerServices.h"
#include "units/UnitPlayerServices.h"
#include "units/EquipData.h"

namespace Varnok::Base {

namespace {
RoleDataPtr RecordOf(const std::shared_ptr<Adventurer>& unit) {
    return unit ? std::make_shared<SerializableRoleData>(*unit) : nullptr;
}
RoleDataPtr CopyOf(const RoleDataPtr& role) { return role ? std::make_shared<SerializableRoleData>(*role) : nullptr; }
}  // namespace

void BattlePlayerSettings::Capture() { Capture(BattlePlayerServices()); }

void BattlePlayerSettings::Capture(const IBattlePlayerServices& player) {
    captured = true;
    guildMembers.clear();
    for (const auto& member : player.GuildMembers())
        if (member) guildMembers.push_back(RecordOf(member));
    chessHero = CopyOf(player.ChessHeroRole());
    chessRoles.clear();
    for (const auto& role : player.ChessRoles())
        if (role) chessRoles.push_back(CopyOf(role));
    ship = RecordOf(player.ShipUnit());
    assistantId = player.AssistantId();
    strategyCardLst = player.StrategyCardLst();
    heroEquipList.clear();
    // Unlike the member and role lists above, which drop null entries, an empty piece stays as
    // null so the others keep their index in the list.
    for (const auto& piece : HeroEquipInForce())
        heroEquipList.push_back(piece ? std::make_shared<EquipData>(*piece) : nullptr);
}

}  // namespace Varnok::Base
