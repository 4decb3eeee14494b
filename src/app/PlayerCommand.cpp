/*
 * Opens the saved game, settles on a player according to the outcome, writes the game back and
 * prints what it holds. The write comes before the summary, so an exception while saving ends in
 * the handler with status 1 and no summary is printed. A game read from a backup or started anew
 * is thereby stored at once.
 */
#include "app/PlayerCommand.h"

#include <cstdio>
#include <exception>
#include <string>

#include "units/Adventurer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"

namespace Varnok::App {

namespace {

using Base::PlayerData;

void PrintRoles(const char* title, const std::vector<Base::RoleDataPtr>& roles) {
    std::printf("%s: %zu\n", title, roles.size());
    for (const auto& r : roles) std::printf("  %s (profession %d, level %d)\n", r->name.c_str(), r->profession, r->level);
}

// Reads the ship and both stores through their pointers without a test, so the player must be
// complete by the time it gets here.
void PrintSummary(const PlayerData& p) {
    std::printf("heroes: %zu\n", p.heroLst.size());
    for (const auto& h : p.heroLst) std::printf("  %s (profession %d, level %d)\n", h->Name.c_str(), h->ProfessionId, h->Level);
    std::printf("members: %zu in the formation, %zu on board\n", p.embattleConfigs.size(), p.shipMembers.size());
    PrintRoles("city roles", p.cityRoleLst);
    // An empty tavern is left out altogether, while the city roles always get their line, even
    // with a count of 0.
    if (!p.tavernRoleLst.empty()) PrintRoles("tavern", p.tavernRoleLst);
    std::printf("run store: %zu stacks; global store: %zu stacks\n", p.warehouse->CarriedItems.size(),
                p.scoreWarehouse->CarriedItems.size());
    const auto& ship = *p.shipData;
    std::printf("ship: %s, %zu rooms, population %d, barracks %d, tavern %d, strategy bag %d\n",
                ship.GetShipStr().c_str(), ship.technologyLst.size(), ship.MaxPopulation(), ship.MaxBarracksRoleCount(),
                ship.MaxTavernRoleCount(), ship.MaxStrategyCount());
    std::printf("home base: %zu buildings; date %d/%d/%d hour %d; story %d\n", p.buildingLst.size(),
                p.CurrentGameDate.Year, p.CurrentGameDate.Month, p.CurrentGameDate.Day, p.CurrentGameDate.Hour, p.storyId);
}

}  // namespace

int RunPlayerCommand() {
    using Base::SaveLoadResult;
    try {
        Base::SaveStore store;
        auto result = store.Open();
        // Dereferenced after the switch, so every outcome has to set it; a new outcome needs a
        // case of its own that does.
        std::shared_ptr<PlayerData> player;
        switch (result.outcome) {
            case SaveLoadResult::Outcome::NoSave:
                player = result.player;
                // Done before the write, so whatever it changes in the player goes into the save
                // as well.
                player->FixShipData();
                std::printf("new game (no save in %s)\n", store.SavePath().string().c_str());
                break;
            case SaveLoadResult::Outcome::Loaded:
            case SaveLoadResult::Outcome::LoadedBackup:
                player = result.player;
                player->FixShipData();
                // Both kinds of load share this branch, and the store's message is what tells them
                // apart in the output.
                std::printf("%s (%s)\n", result.message.c_str(), store.SavePath().string().c_str());
                break;
            case SaveLoadResult::Outcome::Broken:
                // The reason goes to stderr and the consequence to stdout. An unreadable save is
                // not an error of the command: the new game is written and the status is 0 unless
                // something throws.
                std::fprintf(stderr, "varnok: %s\n", result.message.c_str());
                std::printf("the saved game could not be read and was kept aside; starting a new game\n");
                player = Base::StartNewGame();
                break;
        }
        for (const auto& s : result.skipped) std::printf("left out of the save: %s\n", s.c_str());
        store.Write(*player);
        PrintSummary(*player);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varnok: %s\n", e.what());
        return 1;
    }
}

}  // namespace Varnok::App
