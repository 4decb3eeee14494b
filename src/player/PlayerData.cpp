// The player data record, its constructor and the new game.
#include "player/PlayerData.h"

#include <stdexcept>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/ProfessionConfig.h"
#include "config/GameConsts.h"
#include "units/EquipData.h"

namespace Varnok::Base {

namespace {
// A level-1, rarity-1 hired unit of the profession. Throws std::invalid_argument for a missing row.
AdventurerPtr NewUnit(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) throw std::invalid_argument("no profession row " + std::to_string(professionId));
    return Utils::GetAdventurer(*row, 1, 1, true);
}
}  // namespace

// Returns the slot itself by reference, so assigning to it replaces the current player. It starts
// empty.
std::shared_ptr<PlayerData>& CurrentPlayerSlot() {
    static std::shared_ptr<PlayerData> current;
    return current;
}

// The reference does not keep the player alive: do not hold it across a replacement of the slot.
PlayerData& CurrentPlayer() {
    auto& current = CurrentPlayerSlot();
    if (!current) throw std::logic_error("there is no current player data");
    return *current;
}

PlayerData::PlayerData() = default;

PlayerData::~PlayerData() {
    // The global store's listeners point back here; a store outliving its player must not call them.
    if (scoreWarehouse) {
        scoreWarehouse->ItemAddEvent = nullptr;
        scoreWarehouse->ItemRemoveEvent = nullptr;
    }
}

// Adds the -1 profession and four starting city roles to the common setup; NewDemoData has
// neither. A missing profession row throws midway, with the earlier roles already added.
void PlayerData::NewPlayerData() {
    playerProfession = -1;
    InitPlayerData();
    for (int32_t id : {2000, 2004, 2006, 2017}) {
        auto unit = NewUnit(id);
        AddCityRole(std::make_shared<SerializableRoleData>(*unit), false);
    }
}

void PlayerData::NewDemoData() { InitPlayerData(); }

// Can run on a record already in use: the global store is kept if there is one, while the run
// store and the ship are made anew. Fields not set here are not reset by these steps.
void PlayerData::InitPlayerData() {
    strategyCardLst.clear();
    spStrategyCardLst.clear();
    teamTemplateLst.clear();
    InitHQActor(false);
    heroEquipList.clear();
    // Three blank pieces, so slots 0 to 2 hold an object rather than null.
    for (int i = 0; i < 3; ++i) heroEquipList.push_back(std::make_shared<EquipData>());
    AssistantId = NewAssistantId;
    // Dates count from 1, matching the 1..period range that AddDate keeps.
    CurrentGameDate = GameDate(1, 1, 1, 1);
    warehouse = std::make_shared<Warehouse>();
    if (!scoreWarehouse)
        scoreWarehouse = std::make_shared<Warehouse>();
    else
        scoreWarehouse->SaveItems();  // the load step below rebuilds the kept store from its saved list
    // The ship must exist before the two resets below, which write through shipData without a null
    // check.
    shipData = std::make_shared<ShipData>(3, 5);
    ResetCampBuilding();
    ResetShipBuilding();
    buildingLst.clear();
    modifyList.clear();
    skillLst.clear();
    lpCardLst.clear();
    completedWarzoneLst = {-1};
    storyId = 1;
    shipMembers.clear();
    unlockSystemLst.clear();
    completedStoryLst.clear();
    chessData = ChessData::New();
    NewSiegeArmyData();
    NewLeaderData();
    guildTaskLst.clear();
    taskList.clear();
    embattleConfigs.clear();
    reinforceConfigs.clear();
    easyStill = std::make_shared<MilkBook>();
    // Comes last because it rebuilds live state from the saved fields, which must all be set by
    // then.
    LoadDatas();
}

void PlayerData::InitHQActor(bool /*isFirst*/) {
    // The live unit and its saved twin are set together so that they agree.
    HQActor = NewUnit(GameConsts::ShipId);
    HQActorData = std::make_shared<SerializableRoleData>(*HQActor);
}

// Replaces the whole building, so roles and goods waiting in the old camp go with it.
void PlayerData::ResetCampBuilding() {
    shipData->campBuilding = std::make_shared<PlayerBuilding>(CampBuildingId, GameConsts::PlayerGuild);
}

void PlayerData::ResetShipBuilding() {
    shipData->shipBuilding = std::make_shared<PlayerBuilding>(ShipBuildingId, GameConsts::PlayerGuild);
}

void PlayerData::NewSiegeArmyData() { siegeArmy = std::make_shared<SiegeArmyData>(); }

void PlayerData::NewLeaderData() {
    auto leader = std::make_shared<LeaderData>(FirstLeaderId);
    leader->ChangeSoldier(FirstLeaderUnit, 0);
    leader->RecoveryAll();
    // Replaces the list, leaving this leader as its only entry.
    leaderLst = {leader};
}

}  // namespace Varnok::Base
