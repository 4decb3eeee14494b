// What the older world map's places, teams and AI need of the world manager and the player data:
// the queues of team battles and place entries that the world settles, the cells around a patrol
// centre, and the player's day, stories and city events. Until the player data registers its
// answers, the defaults give day 0, no completed story and complete nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "core/Singleton.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class WorldMapTeam;
class WorldMapInstance;
class WorldEventPlace;
class ResourcePlace;

enum class EBattleInfoType : int32_t { TeamVsTeam = 0, TeamVsCity = 1 };
enum class EEnterPlaceType : int32_t { City = 0, Fort = 1 };

// A battle queued by a team's AI for the world to settle.
struct BattleInfo {
    std::string attackerGuid;
    std::string defenderGuid;
    int32_t curTurn = 0;
    int32_t maxTurn = 0;
    EBattleInfoType type = EBattleInfoType::TeamVsTeam;
    // Live references, not saved.
    std::shared_ptr<WorldMapTeam> attackTeam;
    std::shared_ptr<WorldMapTeam> defendTeam;
    std::shared_ptr<WorldMapInstance> city;

    BattleInfo() = default;
    // Team against team: both guids, 5 to 10 turns.
    BattleInfo(std::shared_ptr<WorldMapTeam> attacker, std::shared_ptr<WorldMapTeam> defender);
    // Team against a city: no guids, no turns.
    BattleInfo(std::shared_ptr<WorldMapTeam> attacker, std::shared_ptr<WorldMapInstance> city);

    VARNOK_REFLECT(BattleInfo, Varnok::Reflect::NoBase, attackerGuid, defenderGuid, curTurn, maxTurn, type)
};

// A team arriving at a place, queued for the world to let it in.
struct EnterPlaceEvent {
    std::shared_ptr<WorldMapTeam> self;
    EEnterPlaceType type = EEnterPlaceType::City;
    std::shared_ptr<WorldMapInstance> mapItem;
    std::shared_ptr<WorldEventPlace> eventPlace;
};

class WorldMapServices : public Singleton<WorldMapServices> {
public:
    // The cells a patrol may walk to: every cell within this Manhattan distance of the centre but
    // the centre itself, inside the world's bounds.
    static constexpr int32_t PatrolDistance = 2;

    std::vector<BattleInfo> battleInfos;
    std::vector<EnterPlaceEvent> enterCityEvents;
    // The grid of the world map (cells 0 .. size - 1 each way); the world sets it.
    int32_t sizeX = 32;
    int32_t sizeY = 32;

    void Init() override;
    void AddBattleInfo(BattleInfo info) { battleInfos.push_back(std::move(info)); }
    void AddEnterCityEvent(EnterPlaceEvent event) { enterCityEvents.push_back(std::move(event)); }
    bool InBounds(Coordinate c) const { return c.x >= 0 && c.y >= 0 && c.x < sizeX && c.y < sizeY; }
    std::vector<Coordinate> GetAroundCoords(Coordinate coord, int32_t maxDistance) const;
    // A resource place ran out; the world decides what follows (nothing yet).
    void ResourcePlaceRunout(ResourcePlace&) {}

    // ---- the player's side ----
    std::function<int32_t()> curDay;
    std::function<bool(int32_t storyId)> isStoryCompleted;
    std::function<void(int32_t eventId)> completeCityEvent;

    int32_t GetCurDay() const { return curDay ? curDay() : 0; }
    bool IsStoryCompleted(int32_t id) const { return isStoryCompleted && isStoryCompleted(id); }
    void CompleteCityEvent(int32_t id) const {
        if (completeCityEvent) completeCityEvent(id);
    }
};

}  // namespace Varnok::Base
