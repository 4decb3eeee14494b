/*
 * Runs a city's daily life on the world map: population growth, recruiting, news, its market and
 * the teams it sends out. UpdateDay drives growth, training and news, each against its own day
 * interval. Trained soldiers collect in siegeArmyData and new heroes in tavernHeroLst, and
 * CreateAdventurerTeam draws on both to form a team. Random choices go through WarDraws, so the
 * order of draws affects the outcome. After loading, LoadDatas must run before the warehouse and
 * market are used.
 */
#include "world/older/City.h"

#include <algorithm>
#include <cmath>

#include "config/CityEventConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RecipeConfig.h"
#include "config/WorldMapConfig.h"
#include "core/MsgManager.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMapServices.h"
#include "world/older/WorldMapTeam.h"
#include "world/older/WorldMapUtils.h"

namespace Varnok::Base {

namespace {
constexpr int32_t kStartNormalSoldiers = 50;
constexpr int32_t kStartEliteSoldiers = 20;
constexpr int32_t kSpareAbove = 20;      // an owned entry gives a tenth of itself when above this
// A hero leads at most four soldiers, while a squad without a leader takes up to five.
constexpr int32_t kLeaderSoldiers = 4;
constexpr int32_t kArmySoldiers = 5;
}  // namespace

// ---- market ----

int32_t Market::GetItemNeed(int32_t itemId) const {
    auto it = itemFlowDic.find(itemId);
    return it == itemFlowDic.end() ? 0 : it->second.need;
}

// Need never falls below 0: a need of 3 changed by -5 becomes 0. An unknown item is entered only
// for a change of 0 or more, so a drop in need can't create an entry.
void Market::ItemNeedChange(int32_t itemId, int32_t value) {
    auto it = itemFlowDic.find(itemId);
    if (it != itemFlowDic.end()) {
        it->second.need = std::max(0, it->second.need + value);
    } else if (value >= 0) {
        itemFlowDic[itemId] = {itemId, value};
    }
}

void Market::SaveDatas() {
    warehouse.SaveItems();
    // The list is the saved form of the dictionary and is rebuilt whole, so saving twice doesn't
    // duplicate entries.
    itemFlowList.clear();
    for (const auto& [id, flow] : itemFlowDic) itemFlowList.push_back(flow);
}

void Market::LoadDatas() {
    warehouse.LoadItems();
    itemFlowDic.clear();
    // If the list holds an id twice, the later entry wins.
    for (const ItemFlow& flow : itemFlowList) itemFlowDic[flow.id] = flow;
}

// ---- city ----

City::City(const Config::WorldMapConfig& row, bool isCity) : WorldMapInstance(row) {
    mapType = static_cast<int32_t>(isCity ? EWorldMap::City : EWorldMap::Village);
    kindType = static_cast<int32_t>(row.CityType);
    normalSoldiers = row.NormalSoldiers;
    rareSoldiers = row.RareSoldiers;
    adventurerRate = static_cast<float>(row.AdventurerRate) / 100.0f;
    // Rates are in ten-thousandths, so 500 becomes 0.05, whereas AdventurerRate above is in
    // percent. Positions must match rareSoldiers, because GetGenerateSoldierId uses one index for
    // both.
    for (int32_t rate : row.RareRate) eliteRare.push_back(static_cast<float>(rate) / 10000.0f);
    coord = {row.coordX * WorldPlaneWidth, row.coordY * WorldPlaneHeight};
    owner = row.Owner == OwnerEnemy ? OwnerNeutral : row.Owner;
    for (const auto* recipe : Config::RecipeConfigManager::GetNormalRecipeList(0)) recipeList.push_back(recipe->ID);
    for (int32_t id : normalSoldiers) siegeArmyData.AddSiegeUnit(id, kStartNormalSoldiers);
    for (int32_t id : rareSoldiers) siegeArmyData.AddSiegeUnit(id, kStartEliteSoldiers);
}

// The day passed in is ignored; both steps read the current day from WorldMapServices.
void City::UpdateDay(int32_t) {
    ProcessPopulation();
    ProcessNews();
}

// Splits c into d batches that always add up to c, with the last one taking the remainder: 17 in 4
// gives 4, 4, 4 and 5. Fewer than five soldiers stay in one batch.
std::vector<int32_t> City::TrainingBatches(int32_t c, int32_t d) {
    if (c < 5 || d <= 1) return {c};
    std::vector<int32_t> batches(static_cast<std::size_t>(d - 1), c / d);
    batches.push_back(c - (d - 1) * (c / d));
    return batches;
}

void City::ProcessPopulation() {
    const int32_t today = WorldMapServices::Instance().GetCurDay();
    if (today - lastPopulationDay >= PopulationRefreshDay) {
        // Growth is one percent rounded up, so any positive population gains at least 1: 1001
        // grows by 11. A long gap still brings a single round, since the day is then set to today.
        Population += static_cast<int32_t>(std::ceil(static_cast<double>(Population) * 0.01));
        if (owner != OwnerEnemy && WarDraws::Chance(adventurerRate))
            if (auto hero = GenerateAdventurer(static_cast<float>(adventurerPower) / 10000.0f))
                tavernHeroLst.push_back(std::make_shared<SerializableRoleData>(*hero));
        lastPopulationDay = today;
    }
    if (today - lastTrainingDay >= TrainingRefreshDay) {
        // Training alternates between two due days: one drafts people, the next turns some into
        // soldiers and sends the rest home. At population level 3 the draft is 310; with
        // forcePower 10000, 310 * 0.05 + 1 gives 16 soldiers and 294 return.
        if (TraingSoldier <= 0) {
            const int32_t drafted = Utils::CalcPopulationLevel(Population) * 100 + 10;
            TraingSoldier = drafted;
            Population -= drafted;
        } else {
            const int32_t c =
                static_cast<int32_t>(static_cast<float>(TraingSoldier) * 0.05f * static_cast<float>(forcePower / 10000)) + 1;
            TraingSoldier -= c;
            // The upper bound is exclusive, as the index draws below rely on, so d is 2 to 5. With
            // c at least 5, no batch comes out empty.
            const int32_t d = c >= 5 ? WarDraws::NextRange(2, 6) : 1;
            for (int32_t batch : TrainingBatches(c, d)) {
                // Each batch draws its own soldier kind, so one training can yield several. An id
                // of 0 means no kind was found, and the batch is dropped.
                const int32_t id = GetGenerateSoldierId();
                if (id != 0) siegeArmyData.AddSiegeUnit(id, batch);
            }
            Population += std::max(TraingSoldier, 0);
            TraingSoldier = 0;
        }
        lastTrainingDay = today;
    }
}

void City::ProcessNews() {
    const int32_t today = WorldMapServices::Instance().GetCurDay();
    std::vector<NewsPtr> kept;
    for (const NewsPtr& news : newsLst) {
        if (!news) continue;
        // News leaves the list once it is old enough, and is processed on the way out only if that
        // hasn't happened already.
        if (today - news->date.GetPassedDay() >= NewsProcessDay) {
            if (!news->processed) news->Process();
        } else {
            kept.push_back(news);
        }
    }
    newsLst = std::move(kept);
}

int32_t City::GetGenerateSoldierId() const {
    if (normalSoldiers.empty() && rareSoldiers.empty()) return 0;
    int32_t id = normalSoldiers.empty()
                     ? 0
                     : normalSoldiers[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(normalSoldiers.size())))];
    if (!rareSoldiers.empty()) {
        const auto at = static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(rareSoldiers.size())));
        const float u = WarDraws::NextUnit();
        if (at < eliteRare.size() && u <= eliteRare[at]) id = rareSoldiers[at];
    }
    return id;
}

std::shared_ptr<Adventurer> City::GenerateAdventurer(float rare) {
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(GetGenerateSoldierId());
    // Without a profession row there is no hero, and ProcessPopulation then adds nobody to the
    // tavern.
    if (!profession) return nullptr;
    return Utils::GetAdventurer(*profession, level, static_cast<int32_t>(rare), true);
}

float City::GetFixedAdventurerRate() const {
    return adventurerRate + 0.05f * static_cast<float>(Utils::CalcPopulationLevel(Population));
}

std::shared_ptr<WorldMapTeam> City::CreateAdventurerTeam(const std::string& teamName, int32_t teamAI) {
    // Spare soldiers: a tenth of every entry above twenty.
    std::map<int32_t, int32_t> pool;
    // The spare soldiers are taken out of the garrison here: 60 gives 6 and leaves 54, 21 gives 2,
    // and 20 gives none. Entries of the same kind are summed in the pool.
    for (SiegeUnit& unit : siegeArmyData.ownedSiegeUnits)
        if (unit.ownedNum > kSpareAbove) {
            const int32_t spare = unit.ownedNum / 10;
            unit.ownedNum -= spare;
            pool[unit.soldierID] += spare;
        }
    std::vector<SiegeArmyPtr> sieges;
    std::vector<RoleDataPtr> members;
    const std::size_t heroes = tavernHeroLst.size();
    // The count is taken beforehand because each round removes the front hero. Heroes left over
    // when the pool runs out stay in the tavern.
    for (std::size_t i = 0; i < heroes && !tavernHeroLst.empty() && !pool.empty(); ++i) {
        RoleDataPtr hero = tavernHeroLst.front();
        tavernHeroLst.erase(tavernHeroLst.begin());
        auto it = pool.begin();
        std::advance(it, WarDraws::NextRange(0, static_cast<int32_t>(pool.size())));
        int32_t n = std::min(it->second, kLeaderSoldiers);
        // The kind and the number are copied before the erase, which invalidates the iterator.
        // Erasing used-up entries keeps empty kinds out of the next draw.
        const int32_t kind = it->first;
        if (it->second <= kLeaderSoldiers) pool.erase(it);
        else it->second -= kLeaderSoldiers;
        sieges.push_back(std::make_shared<SiegeArmy>(hero ? hero->guid : std::string(), kind, n));
        if (hero) members.push_back(hero);
    }
    // What the heroes didn't take forms squads without a leader, marked by an empty guid: 14
    // soldiers become 5, 5 and 4, and 6 become 5 and 1.
    for (auto& [kind, left] : pool) {
        int32_t n = left;
        while (n > kLeaderSoldiers) {
            const int32_t take = std::min(n, kArmySoldiers);
            sieges.push_back(std::make_shared<SiegeArmy>("", kind, take));
            n -= take;
        }
        if (n > 0) sieges.push_back(std::make_shared<SiegeArmy>("", kind, n));
    }
    auto army = std::make_shared<SiegeArmyConfig>(sieges, EArmyType::Adventurer, members);
    auto team = Utils::CreateAdventurerTeam(level, {army}, coord, teamName, EWorldTeamType::Kindom,
                                            static_cast<EWorldTeamAI>(teamAI));
    team->targetEventPlaceGuid.clear();
    return team;
}

// Replaces the garrison and the tavern rather than adding to them; both are cleared first, so
// nothing from before remains.
void City::Refresh(const std::vector<SiegeArmyConfigPtr>& armies) {
    tavernHeroLst.clear();
    siegeArmyData.ownedSiegeUnits.clear();
    for (const auto& army : armies) {
        if (!army) continue;
        for (const auto& member : army->memberDatas) tavernHeroLst.push_back(member);
    }
    siegeArmyData.AddSigeArmies(armies);
}

void City::AttackByTeam(WorldMapTeam& attacker) {
    // The loss is a tenth of the attackers' power, capped at the population so it can't push it
    // below 0. Power 5000 against 300 people costs all 300, of whom the team carries off 150.
    const int32_t loss = std::min(Population, Utils::CalcTotalPower(attacker.armies) / 10);
    attacker.carryPopulation += loss / 2;
    Population -= loss;
}

void City::TeamBack(WorldMapTeam& team) {
    warehouse.AddWarhouse(team.warehouse);
    siegeArmyData.AddSigeArmies(team.armies);
}

void City::GetTrophies(Warehouse& other) { warehouse.AddWarhouse(other); }

void City::AddCityEvent(const Config::CityEventConfig& config) {
    cityEventLst.push_back({config.posType, config.eventId});
}

// Fires at most one event per call, the earliest added for that position; a second one there waits
// for the next call.
void City::TriggerCityEvent(ECityEventPos posType) {
    auto it = std::find_if(cityEventLst.begin(), cityEventLst.end(),
                           [&](const CityEvent& e) { return e.posType == posType; });
    if (it == cityEventLst.end()) return;
    const int32_t eventId = it->eventId;
    // The id is copied first because erase invalidates the iterator. Removing the event before the
    // message goes out keeps a handler that triggers the same position from firing it twice.
    cityEventLst.erase(it);
    WorldMapServices::Instance().CompleteCityEvent(eventId);
    MsgManager::Instance().DispatchMsg(EEvent::TriggerEvent, MsgParam::Of(eventId));
}

void City::SaveDatas() {
    warehouse.SaveItems();
    market.SaveDatas();
}

void City::LoadDatas() {
    warehouse.LoadItems();
    market.LoadDatas();
    // Leaders are set again on each mission team after loading; empty entries are skipped.
    for (const auto& team : missionTeamConfigs)
        if (team) team->SetLeaders();
}

}  // namespace Varnok::Base
