// The factories through which the game makes new units (generated adventurers with a random name,
// growth modifies and three talent pools; NPC units; monsters; random modifies) and a few small
// unit queries. Every draw comes from the shared unseeded generator.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "units/UnitRecords.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {
struct MapNPCConfig;
struct MonsterConfig;
struct NPCConfig;
struct ProfessionConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Adventurer;
class Monster;
class NPCCreature;

namespace Utils {

std::shared_ptr<NPCCreature> GetNPCCreature(const Config::NPCConfig& npc);
// Level 0 makes a level-1 unit.
std::shared_ptr<NPCCreature> GetNPCCreature(const Config::NPCConfig& npc, int32_t level);
// Throws std::invalid_argument when the placement has no NPC row linked.
std::shared_ptr<NPCCreature> GetNPCCreature(const Config::MapNPCConfig& m);
// Throws std::invalid_argument for a profession without a row.
std::shared_ptr<Adventurer> GetSpecialRole(int32_t professionId, int32_t level, int32_t rare, bool isHire);
std::shared_ptr<Adventurer> GetAdventurer(const Config::ProfessionConfig& p, int32_t level, int32_t rare,
                                          bool isHire);
std::shared_ptr<Adventurer> GenerateAdventurer(int32_t level, const Config::ProfessionConfig& p, int32_t rare);
// Nine zeros: generated units start without own abilities.
std::vector<int32_t> GetAbility(int32_t level, int32_t rare);
// Appends the growth modify of that break (drops 50, 205, then the row's override or 206).
void AddLockedGrowthSkill(Adventurer& a, int32_t breakCount);
// The three talent pools: attributes (drop 209), charge card, passive skill.
void SetupLockedProfessionSkill(Adventurer& a);
std::shared_ptr<Monster> GetMonster(const Config::MonsterConfig& m, int32_t level);
std::shared_ptr<Monster> GenerateMonster(int32_t level, const Config::MonsterConfig& row, int32_t rare);
// A level-1 piece of a random row of that modify type and rank (any rank for -1).
EquipPtr GenerateRandomModify(EModifyType type, int32_t rank);
// Gives the player the experience item back for a dismissed unit.
void ReturnExpItem(const Adventurer& a);
// How many experience items (item 33) a dismissed unit gives back: 30 for the experience fodder
// profession (3132), 1 for any other.
int32_t ReturnedExpItemCount(const Adventurer& a);
int32_t CalcLeaderShipNeed(const std::vector<std::shared_ptr<Adventurer>>& units);
// Guild 3 (the toolsmen) or the toolsman flag.
bool IsToolman(const Adventurer& a);

}  // namespace Utils
}  // namespace Varnok::Base
