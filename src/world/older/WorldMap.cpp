/*
 * Fills the world with places from the map rows and moves it on hour by hour. In each hour the
 * teams walk or report their arrival to their AI, and then the battles and city entries queued in
 * WorldMapServices are settled. Teams refer to their targets by guid or id, which are looked up
 * again before a team walks. The action flag and enterMapId decide whether a team walks at all.
 */
#include "world/older/WorldMap.h"

#include <algorithm>
#include <cstdlib>

#include "config/CityEventConfig.h"
#include "config/WorldMapConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeamAI.h"

namespace Varnok::Base {

namespace {

constexpr int32_t kHoursPerDay = 4;

// Counts steps along the axes: (2,3) to (4,4) is 3. A diagonal neighbour is at 2, so it is outside
// the range of 1 in which enemies meet.
int32_t Distance(Coordinate a, Coordinate b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// One cell toward the goal, x first.
void StepToward(WorldMapTeam& team, Coordinate goal) {
    // Overwrites the team's previous targetPos, so a chase follows its target when called again
    // with the new cell.
    team.targetPos = goal;
    team.MoveToTargetPos();
}

// A handler the team's AI does not have stops the team where it stands instead of the world.
template <class F>
void RunAI(WorldMapTeam& team, F&& f) {
    // Other exception types pass through and end the hour for the whole world.
    try {
        f();
    } catch (const NotSupported& e) {
        DebugInfo::Error(team.name + ": " + e.what());
        team.ChangeStrategy(EWorldTeamStrategy::Stationed);
    }
}

}  // namespace

// Cuts the plane into GridSize cells per axis. With a plane 100 wide and 10 cells, 37 falls in
// cell 3, while 100 would give 10 and is clamped to 9, the last valid index.
Coordinate WorldMap::CellOf(CoordFloat coord) {
    auto cell = [](float v, float size) {
        return std::clamp(static_cast<int32_t>(v / (size / GridSize)), 0, GridSize - 1);
    };
    return {cell(coord.x, WorldPlaneWidth), cell(coord.y, WorldPlaneHeight)};
}

void WorldMap::Setup() {
    auto& services = WorldMapServices::Instance();
    services.sizeX = GridSize;
    services.sizeY = GridSize;
    Config::WorldMapConfigManager::Instance().Foreach([&](const Config::WorldMapConfig& row) {
        WorldMapInstancePtr place;
        switch (row.MapType) {
            case EWorldMap::City:
            case EWorldMap::Village: {
                auto city = std::make_shared<City>(row, row.MapType == EWorldMap::City);
                townLst.push_back(city);
                place = city;
                break;
            }
            case EWorldMap::BossLand: {
                auto boss = std::make_shared<BossLand>(row);
                boss->coord = {row.coordX * WorldPlaneWidth, row.coordY * WorldPlaneHeight};
                bossLst.push_back(boss);
                place = boss;
                break;
            }
            default: {
                place = std::make_shared<WorldMapInstance>(row);
                place->mapType = static_cast<int32_t>(row.MapType);
                place->coord = {row.coordX * WorldPlaneWidth, row.coordY * WorldPlaneHeight};
                otherLst.push_back(place);
                break;
            }
        }
        // Each case above has set place, the default included, so it is not null here.
        if (row.Owner == OwnerEnemy) place->initEvilArmyOccupied();
    });
    // Has to follow the map rows, because GetCity finds only towns already listed. Events that
    // require a story, or whose mapId is no city or village, are left out.
    Config::ConfigManager<Config::CityEventConfig>::Instance().Foreach([&](const Config::CityEventConfig& row) {
        if (row.RequiredStoryId != 0) return;
        if (CityPtr city = GetCity(row.mapId)) city->AddCityEvent(row);
    });
}

// Towns are searched first, then boss lands, then the rest; an unknown id gives null.
WorldMapInstancePtr WorldMap::GetWorldMap(int32_t id) const {
    for (const auto& t : townLst)
        if (t->id == id) return t;
    for (const auto& b : bossLst)
        if (b->id == id) return b;
    for (const auto& o : otherLst)
        if (o->id == id) return o;
    return nullptr;
}

CityPtr WorldMap::GetCity(int32_t id) const {
    for (const auto& t : townLst)
        if (t->id == id) return t;
    return nullptr;
}

WorldMapTeamPtr WorldMap::GetTeam(const std::string& guid) const {
    for (const auto& t : allTeamLst)
        if (t->guid == guid) return t;
    return nullptr;
}

// Home and position are set before ResetAI, so the AI starts from a placed team, and AddTeam comes
// last so that listeners receive a finished one. belongededMapId is what later marks this city as
// home.
WorldMapTeamPtr WorldMap::SendCityTeam(const CityPtr& city, const std::string& name, EWorldTeamAI ai) {
    auto team = city->CreateAdventurerTeam(name, static_cast<int32_t>(ai));
    team->belongededMapId = city->id;
    team->belongType = EEnterPlaceType::City;
    team->pos = team->targetPos = team->patrolAroundPos = CellOf(city->coord);
    if (team->GetTeamAI()) team->GetTeamAI()->ResetAI(*team);
    AddTeam(team);
    return team;
}

void WorldMap::AddTeam(WorldMapTeamPtr team) {
    allTeamLst.push_back(team);
    MsgManager::Instance().DispatchMsg(EEvent::TeamAppear, MsgParam::Of(team));
}

void WorldMap::RemoveTeam(const WorldMapTeamPtr& team) {
    auto it = std::find(allTeamLst.begin(), allTeamLst.end(), team);
    if (it == allTeamLst.end()) return;
    // UpdateHours walks a copy of the list, so this mark is what makes it skip a team removed
    // during the same hour.
    team->isDisband = true;
    allTeamLst.erase(it);
    if (team->enterMapId == 0) MsgManager::Instance().DispatchMsg(EEvent::TeamDisappear, MsgParam::Of(team));
}

// A target team that has left the list resolves to null instead of staying as an old pointer.
// Event places are looked up among resourcePlaces only.
void WorldMap::ResolveTargets(WorldMapTeam& team) const {
    WorldEventPlacePtr place;
    for (const auto& r : resourcePlaces)
        if (!team.targetEventPlaceGuid.empty() && r->guid == team.targetEventPlaceGuid) place = r;
    team.SetTargets(team.targetTeamGuid.empty() ? nullptr : GetTeam(team.targetTeamGuid),
                    team.targetMapId == 0 ? nullptr : GetWorldMap(team.targetMapId), place);
}

void WorldMap::WalkAndArrive(const WorldMapTeamPtr& team) {
    WorldMapTeamAI* ai = team->GetTeamAI();
    if (!ai || team->enterMapId != 0 || team->GetActionFlag()) return;
    ResolveTargets(*team);
    RunAI(*team, [&] { team->Update(1); });
    // Update may itself have set the flag, which ends the team's hour. The strategy is read
    // afterwards because Update may have changed that too.
    if (team->GetActionFlag()) return;
    const auto strategy = team->strategy;
    if (strategy == EWorldTeamStrategy::Move || strategy == EWorldTeamStrategy::Search) {
        // The first enemy in list order is met, not the nearest, and at most one per hour.
        for (const auto& other : allTeamLst)
            if (other != team && other->enterMapId == 0 && team->IsEnemy(*other) && Distance(team->pos, other->pos) <= 1) {
                RunAI(*team, [&] { ai->MeetEnemy(*team, other->guid); });
                break;
            }
        return;
    }
    if (strategy == EWorldTeamStrategy::Catch) {
        const auto target = team->GetTargetTeam();
        if (!target) return;
        // A catch needs the same cell, not just a neighbouring one. Stepping and arriving take
        // separate hours: a team that steps onto the target now reports it in the next hour at the
        // earliest.
        if (team->pos == target->pos) RunAI(*team, [&] { ai->MoveTeamDone(*team); });
        else StepToward(*team, target->pos);
        return;
    }
    if (strategy == EWorldTeamStrategy::MoveMap || strategy == EWorldTeamStrategy::Back ||
        strategy == EWorldTeamStrategy::Enter) {
        // Without a target map the team falls through to the event place below.
        if (const auto map = team->GetTargetMap()) {
            const Coordinate goal = CellOf(map->coord);
            if (team->pos != goal) {
                StepToward(*team, goal);
                return;
            }
            RunAI(*team, [&] { ai->MoveMapDone(*team); });
            // A team back at its home city goes in even when its AI leaves that to the world.
            if (!team->GetActionFlag() && team->strategy == EWorldTeamStrategy::Back &&
                map->id == team->belongededMapId) {
                team->NonPlayerEnterMapItem(map);
                team->SetActionFlag(true);
            }
            return;
        }
    }
    if (const auto place = team->GetTargetEventPlace()) {
        const Coordinate goal = CellOf(place->coord);
        if (team->pos == goal) RunAI(*team, [&] { ai->MoveEventPlaceDone(*team); });
        else StepToward(*team, goal);
    }
}

void WorldMap::SettleQueues() {
    auto& services = WorldMapServices::Instance();
    // The queue is taken out before the loop, so a battle queued while these are settled waits for
    // the next pass and cannot disturb the iteration.
    auto battles = std::move(services.battleInfos);
    services.battleInfos.clear();
    for (BattleInfo& info : battles) {
        const auto attacker = info.attackTeam;
        if (!attacker) continue;
        if (info.type == EBattleInfoType::TeamVsCity) {
            // The outcome is left to the city; the attacker is sent home either way, even if the
            // place is not a City.
            if (auto city = std::dynamic_pointer_cast<City>(info.city)) city->AttackByTeam(*attacker);
            attacker->ActionDone();
            attacker->SetBackToCity();
            continue;
        }
        const auto defender = info.defendTeam;
        attacker->ActionDone();
        // The defender may have been removed by an earlier battle in this same queue; the attacker
        // then drops its target and stays where it is.
        if (!defender || defender->isDisband) {
            attacker->targetTeamGuid.clear();
            attacker->ChangeStrategy(EWorldTeamStrategy::Stationed);
            continue;
        }
        defender->ActionDone();
        // A tie goes to the defender: 500 against 500 removes the attacker. The loser leaves the
        // world whole, whatever the margin.
        const bool attackerWins = attacker->GetTotalPower() > defender->GetTotalPower();
        const auto& winner = attackerWins ? attacker : defender;
        const auto& loser = attackerWins ? defender : attacker;
        auto news = std::make_shared<News>(ENewsType::WorldBattle);
        news->BattleHappened(attacker->name, defender->name, attackerWins);
        winner->AddNews(news);
        RemoveTeam(loser);
        winner->targetTeamGuid.clear();
        winner->SetBackToCity();
    }
    auto entries = std::move(services.enterCityEvents);
    services.enterCityEvents.clear();
    for (EnterPlaceEvent& entry : entries) {
        const auto team = entry.self;
        if (!team) continue;
        team->ActionDone();
        // Entries of other types, or without a place, end with ActionDone alone.
        if (entry.type != EEnterPlaceType::City || !entry.mapItem) continue;
        auto city = std::dynamic_pointer_cast<City>(entry.mapItem);
        if (city && city->id == team->belongededMapId) {
            // Home again: the city takes back its soldiers and what they carry.
            city->TeamBack(*team);
            RemoveTeam(team);
        } else {
            // A nonzero enterMapId keeps the team out of WalkAndArrive and out of other teams'
            // enemy checks.
            team->SetEnterMapId(entry.mapItem->id);
        }
    }
}

void WorldMap::SaveDatas() {
    for (const auto& city : townLst) city->SaveDatas();
    for (const auto& team : allTeamLst) team->SaveDatas();
}

// Loads into the towns and teams already listed and creates none, so both lists must be filled
// beforehand.
void WorldMap::LoadDatas() {
    for (const auto& city : townLst) city->LoadDatas();
    for (const auto& team : allTeamLst) team->LoadDatas();
}

void WorldMap::UpdateHours(int32_t hours) {
    for (int32_t h = 0; h < hours; ++h) {
        // The copy keeps the loop valid and the teams alive while handlers change allTeamLst. A
        // team added during the walk first moves in the next hour.
        const auto teams = allTeamLst;
        for (const auto& team : teams)
            if (!team->isDisband) WalkAndArrive(team);
        SettleQueues();
        ++hour;
        // The hour is raised first, so counting from 0 the cities update after hours 4, 8 and 12,
        // once that hour's queues are settled.
        if (hour % kHoursPerDay == 0)
            for (const auto& city : townLst) city->UpdateDay(1);
    }
}

}  // namespace Varnok::Base
