// What the field reads from the player: at set-up from the start record's player settings (so a
// replay reads what the recorded battle read), or from the live player data for a start record
// saved before the settings existed. In a live battle the switchable members are the player's own
// units, found by guid, so that what a switch writes back reaches them.
#include "units/Adventurer.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "units/UnitPlayerServices.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

const BattlePlayerSettings* CellBattleField::RecordedPlayer() const {
    if (!setting || !setting->battleInitInfo) return nullptr;
    const auto& recorded = setting->battleInitInfo->playerSettings;
    return recorded && recorded->captured ? recorded.get() : nullptr;
}

std::vector<std::shared_ptr<Adventurer>> CellBattleField::PlayerGuildMembers() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    if (!recorded) return BattlePlayerServices().GuildMembers();
    const bool live = !BattleFieldManager::Instance().isReplaying;
    const auto liveMembers = live ? BattlePlayerServices().GuildMembers() : std::vector<std::shared_ptr<Adventurer>>{};
    std::vector<std::shared_ptr<Adventurer>> out;
    for (const auto& role : recorded->guildMembers) {
        if (!role) continue;
        std::shared_ptr<Adventurer> unit;
        for (const auto& member : liveMembers)
            if (member && member->guid == role->guid) unit = member;
        if (!unit) unit = Utils::GetAdventurerFromData(*role);
        if (unit) out.push_back(unit);
    }
    return out;
}

RoleDataPtr CellBattleField::PlayerChessHero() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    return recorded ? recorded->chessHero : BattlePlayerServices().ChessHeroRole();
}

std::vector<RoleDataPtr> CellBattleField::PlayerChessRoles() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    return recorded ? recorded->chessRoles : BattlePlayerServices().ChessRoles();
}

std::shared_ptr<Adventurer> CellBattleField::PlayerShip() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    if (!recorded) return BattlePlayerServices().ShipUnit();
    return recorded->ship ? Utils::GetAdventurerFromData(*recorded->ship) : nullptr;
}

int32_t CellBattleField::PlayerAssistantId() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    return recorded ? recorded->assistantId : BattlePlayerServices().AssistantId();
}

std::vector<int32_t> CellBattleField::PlayerStrategyDeck() const {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    return recorded ? recorded->strategyCardLst : BattlePlayerServices().StrategyCardLst();
}

std::vector<int32_t> CellBattleField::PlayerSpecialStrategyCards() const {
    if (RecordedPlayer()) return setting->battleInitInfo->initStrategyLst;
    return BattlePlayerServices().SPStrategyCardLst();
}

// While a battle runs from captured settings, the units' stats read the hero-wide equipment of the
// start record; the player's own services stay registered for everything else.
void CellBattleField::UseRecordedHeroEquipment() {
    const BattlePlayerSettings* recorded = RecordedPlayer();
    if (!recorded) return;
    _recordedHeroEquip = std::make_shared<const EquipList>(recorded->heroEquipList);
    SetRecordedHeroEquip(_recordedHeroEquip);
}

void CellBattleField::ReleaseRecordedHeroEquipment() {
    if (!_recordedHeroEquip) return;
    if (RecordedHeroEquip() == _recordedHeroEquip) SetRecordedHeroEquip(nullptr);
    _recordedHeroEquip.reset();
}

}  // namespace Varnok::Base
