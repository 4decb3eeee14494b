// The tavern of the home base: carts that stop at it (a soldier cart every twelve hours, a trade
// cart, and by chance a score-trade merchant, a gem enchanter, a smith, a slot opener and a
// diviner, each staying three hours) and travellers (a messenger with a guild task, a traveller
// with a reward or one offering a member; at most three). The carts are buildings of the world,
// so the tavern's rules live here over the player data.
#pragma once

#include <memory>

#include "player/PlayerData.h"

namespace Varnok::Base::Tavern {

// Refreshes the carts when their time has come (true then) and sends expired special carts away.
bool UpdateTavern(PlayerData& player);
// The regular carts, then the special carts.
std::vector<std::shared_ptr<TavernEventData>> GetTavernEventLst(const PlayerData& player);
// The record as a tavern role on a new soldier cart.
void AddCartRole(PlayerData& player, const RoleDataPtr& roleData);
// A trade task of a completed warzone's list; none when no list has any.
GuildTaskPtr GenerateTradeTask(const PlayerData& player);
// A traveller of that type (All: one of Task, Reward and Member); a fourth pushes out the oldest.
void AddTraveller(PlayerData& player, ETravellerType type);
void RemoveTraller(PlayerData& player, const std::shared_ptr<TravellerData>& traveller);
// Recruits bought with food: pays reward pool 53 from the global store (false, nothing changed,
// when it cannot), then up to three recruits of pool 120 join the tavern; raises FoodAddTavern.
bool FoodAddTavernRole(PlayerData& player);
// The player takes the traveller up: a member becomes a soldier cart, a reward goes to the home
// base, a task joins the guild's list; then the traveller leaves and the player data is saved.
// False, nothing changed, for a traveller who is not at the tavern or a task the full list cannot
// take (the messenger waits).
bool AcceptTraveller(PlayerData& player, const std::shared_ptr<TravellerData>& traveller);
// One special cart of its kind, staying three hours (the tavern's chance draws, and the developer
// console's refresh).
void GenerateScoreTradeCart(PlayerData& player);
void GenerateGemCart(PlayerData& player);
void GenerateCraftCart(PlayerData& player);
void GenerateOpenSlot(PlayerData& player);
void GenerateTalentCart(PlayerData& player);

}  // namespace Varnok::Base::Tavern
