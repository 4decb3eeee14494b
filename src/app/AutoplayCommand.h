// `varnok --headless --autoplay [--seed N]`: the main road played by the model alone. It continues
// the save (or makes a new game), collects at the home base, starts an expedition, walks the stage
// run building by building, takes every hostile building in a whole card battle (the automatic
// player against the enemy's AI), beats the boss or falls, ends the expedition, comes home and
// saves, printing each step.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace Varnok::App {

struct RoadResult {
    bool walked = false;   // the road was walked to the saved return home
    bool bossBeaten = false;  // the boss of the stage the road ended in
    int32_t bosses = 0;       // stage bosses beaten on the way
    bool fell = false;     // the guild lost a battle and the expedition ended in defeat
    int32_t battles = 0;
    int32_t wins = 0;
    int64_t carriedHome = 0;   // items the end of the expedition added to the global store
    int64_t globalItems = 0;   // the global store's item count when saved
    int32_t marches = 0;       // marches made (each collecting the stage production)
    int32_t supplies = 0;      // supplies bought before battles
    int32_t influencePaid = 0; // what they cost, in influence from the ship building's store
    int32_t goodsBought = 0;   // shop entries bought on the way
    int32_t heals = 0;         // full heals bought at healers
    int32_t hires = 0;         // recruits hired at recruiting posts
};

// Plays the road once on the current data folder; the services must be registered.
RoadResult PlayRoad(std::optional<int32_t> seed, std::FILE* out);
// 0 when the road was walked, 1 (after a message on err) otherwise.
int RunAutoplayCommand(std::optional<int32_t> seed, std::FILE* out, std::FILE* err);

}  // namespace Varnok::App
