/*
 * Lays out a stage run as a queue of enemy buildings and turns a bare building into one ready to
 * be fought, traded with or hired from. InitStageWorld fills the queue march by march, while
 * ApplyBuilding works on one building: enemy formation first, then stage equipment, services, a
 * chance event, hidden rewards and the final owner. Hidden rewards take their rate from the
 * player's current world and not from the stage passed in, so StartStageWorld makes the new stage
 * current before generating it and restores the old one on failure. Content is looked up in config
 * rows, and most lookups throw std::invalid_argument when the row is missing.
 */
#include "world/WorldManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/BuildingCustomData.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "config/GameConsts.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "config/StageConfig.h"
#include "config/WorldEventConfig.h"
#include "core/DebugInfo.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/NPCCreature.h"
#include "units/RewardDrop.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base {

namespace {

using Utils::RandomTool;

// Being noreturn, it lets the checks in InitStageWorld carry on without an else branch. The stage
// ID in the message leads back to the row to correct.
[[noreturn]] void StageError(const Config::StageConfig& stage, const std::string& what) {
    throw std::invalid_argument("stage " + std::to_string(stage.ID) + ": " + what);
}

// A chance of 0 or less never hits; its draw is still made so that the draws keep their order.
bool Chance(float rate) { return RandomTool::GetRandomBoolNoSync(rate) && rate > 0.0f; }

// Hands out a reference to the config's own row, which is why GenerateSiegeConfig can keep
// pointers to its templates. A missing row throws, so a wrong pool id ends the draw and is not
// passed over.
const Config::EnemyPoolConfig& PoolRow(int32_t poolId) {
    const auto* row = Config::GetConfig<Config::EnemyPoolConfig>(poolId);
    if (!row) throw std::invalid_argument("enemy pool " + std::to_string(poolId) + " has no row");
    return *row;
}

}  // namespace

// Both listeners have empty handlers. The two knight lists read by GetRandomKnight are left as
// they are; just the two older-map lists are emptied.
void WorldManager::Init() {
    placeEntryEvents.clear();
    battleRecords.clear();
    auto& bus = MsgManager::Instance();
    bus.AddListener(this, EEvent::DateChange, [](const MsgParam&) {}, -1, false);
    bus.AddListener(this, EEvent::TaskRemove, [](const MsgParam&) {}, -1, false);
}

// ---------------------------------------------------------------- stage generation

void WorldManager::InitStageWorld(StageWorld& stageWorld) {
    // The work has three stages: sort the pools into per-march lists, turn those into buildings,
    // then fill the visible slots. The queue is appended to and never cleared here, so the stage
    // must arrive with an empty cacheBuildingPool; a second call would put another run's buildings
    // behind the first.
    const auto* stage = stageWorld.GetStageConfig();
    if (!stage) throw std::invalid_argument("stage " + std::to_string(stageWorld.configId) + " has no StageConfig row");
    const int32_t perMarch = stage->GetSelectCountPerMarch();
    if (perMarch <= 0) StageError(*stage, "no building per march");
    // The float casts keep the remainder: size 10 at 3 per march gives ceil(3.33) = 4 marches,
    // where integer division would give 3. The minimum of 1 means a stage of size 0 still enters
    // the loop below and fails there as a march without buildings.
    const int32_t marches = std::max(
        1, static_cast<int32_t>(std::ceil(static_cast<float>(stage->size) / static_cast<float>(perMarch))));
    stageWorld.moveTime = 1;
    stageWorld.maxMoveTime = marches;

    const auto count = static_cast<std::size_t>(marches);
    // One list per march: rated holds buildings with a fixed number of copies, base the choices
    // for fillers, special those bound to a single march.
    std::vector<std::vector<int32_t>> rated(count), base(count), special(count);
    for (const auto& pool : stage->buildingPools) {
        // The cost of a pool is used as the index of the first march it serves, so it has to lie
        // in 0 to marches - 1. This check also guards the unchecked indexing further down.
        if (pool.cost < 0 || pool.cost >= marches)
            StageError(*stage, "a building pool serves march " + std::to_string(pool.cost) + " of " +
                                   std::to_string(marches));
        std::vector<int32_t> served;
        // A pool serves its first march and all later ones: cost 1 of 4 marches gives marches 1, 2
        // and 3.
        for (int32_t m = pool.cost; m < marches; ++m) served.push_back(m);
        for (int32_t m : served) {
            auto& list = base[static_cast<std::size_t>(m)];
            list.insert(list.end(), pool.baseBuildings.begin(), pool.baseBuildings.end());
        }
        for (const auto& info : pool.buildingInfos) {
            // The rate is a number of copies with its fraction cut off: 2.9 gives 2 copies and 0.8
            // gives none. The copies are shared out among the served marches, whereas the base
            // buildings above are offered in full to each of them.
            const auto copies = static_cast<int32_t>(info.rate);
            if (copies < 1 || served.empty()) continue;
            const auto shares = Utils::DivideIntoLst(copies, static_cast<int32_t>(served.size()));
            for (std::size_t k = 0; k < served.size() && k < shares.size(); ++k)
                for (int32_t c = 0; c < shares[k]; ++c)
                    rated[static_cast<std::size_t>(served[k])].push_back(info.buildingId);
        }
        // Special buildings go to the pool's first march alone and are not repeated in later ones.
        auto& sp = special[static_cast<std::size_t>(pool.cost)];
        sp.insert(sp.end(), pool.specialBuildings.begin(), pool.specialBuildings.end());
    }

    // Counts down the buildings the stage may still make, over all marches together, so the queue
    // never grows beyond the stage's size.
    int32_t remaining = stage->size;
    const int32_t alert = WorldPlayerServices().AlertLevel();
    for (int32_t m = 0; m < marches; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        // Later marches and a higher alert raise the level: stage level 3 with alert 2 gives 5 in
        // the first march and 6 in the second.
        const int32_t marchLevel = m + stageWorld.level + alert;
        const int32_t wanted = std::min(remaining, perMarch);
        DebugInfo::Log(Common::StrFormat("生成{0}的数据 buildingLst={1} baseBuildingLst={2} spBuildingLst={3}",
                                         marchLevel, rated[mi].size(), base[mi].size(), special[mi].size()));
        int32_t levelOffset = 0;
        std::vector<CellBuildingPtr> made;
        // Sole place where remaining and levelOffset move, so they stay in step with the buildings
        // made. The offset restarts at 0 in each march and gives its buildings 0, 1, 2 and so on
        // in order of creation.
        auto make = [&](int32_t id) {
            auto building = CellBuilding::Create(id, stageWorld.soldierBaseCount, marchLevel, levelOffset);
            building->owner = GameConsts::EvilGuild;
            made.push_back(building);
            --remaining;
            ++levelOffset;
        };
        // Specials come before rated buildings, so when the stage's size runs short the rated ones
        // are the first to be left out.
        for (int32_t id : special[mi])
            if (remaining > 0) make(id);
        for (int32_t id : rated[mi])
            if (remaining > 0) make(id);
        // Fillers top the march up to its wanted number: 3 wanted with 1 rated and 1 special
        // leaves 1 filler. When the fixed buildings already exceed the wanted number the result is
        // negative and the loop makes none; the march is then longer than perMarch and uses up
        // size meant for later ones.
        const auto fillers = wanted - static_cast<int32_t>(rated[mi].size()) - static_cast<int32_t>(special[mi].size());
        for (int32_t made_ = 0; made_ < fillers && remaining > 0; ++made_) {
            // Base buildings are required just when a filler is really needed; a march filled by
            // special and rated ones may have none.
            if (base[mi].empty()) StageError(*stage, "march " + std::to_string(m) + " needs fillers but has none");
            make(RandomTool::GetRandomListItemNoSync(base[mi]));
        }
        if (made.empty()) StageError(*stage, "march " + std::to_string(m) + " makes no building");

        // The building made last has the march's highest level offset and keeps its place at the
        // end; the ones before it are shuffled. Offsets 0, 1, 2 can come out as 1, 0, 2.
        auto last = made.back();
        made.pop_back();
        auto order = Utils::ShuffList(made);
        order.push_back(last);
        stageWorld.cacheBuildingPool.insert(stageWorld.cacheBuildingPool.end(), order.begin(), order.end());

        // The boss replaces the final building, so the queue keeps its length. Its offset is one
        // above that of the building it replaces: after three buildings with 0, 1 and 2 it gets 3.
        // The break matters when earlier marches used more than their share, as a further march
        // with nothing remaining would throw above.
        if (remaining == 0 && stage->bossBuilding != 0) {
            stageWorld.cacheBuildingPool.back() =
                GetStageWorldBossBuilding(stageWorld, stage->bossBuilding, marchLevel, levelOffset);
            break;
        }
    }

    // The slots must exist before they are filled by index, and the message goes out once all of
    // them have had their turn.
    stageWorld.buildingData.buildings.assign(static_cast<std::size_t>(perMarch), nullptr);
    for (int32_t i = 0; i < perMarch; ++i) stageWorld.GenerateNextBuilding(i);
    MsgManager::Instance().DispatchMsg(EEvent::ChangeNextBuilding, MsgParam());
    stageWorld.curBuilding = nullptr;
}

CellBuildingPtr WorldManager::GetStageWorldBossBuilding(const StageWorld& stageWorld, int32_t buildingId,
                                                        int32_t level, int32_t levelOffset) {
    // Created with the same soldier base and enemy owner as the other buildings of the march,
    // since it stands in for one of them.
    auto boss = CellBuilding::Create(buildingId, stageWorld.soldierBaseCount, level, levelOffset);
    boss->owner = GameConsts::EvilGuild;
    return boss;
}

// The id -1 is passed as the object id. InitWorld is not called here, so the caller receives a
// stage without buildings.
std::shared_ptr<StageWorld> WorldManager::GetRandomWorld() {
    const int32_t areaId = WorldPlayerServices().AreaId();
    const auto* area = Config::GetConfig<Config::AreaConfig>(areaId);
    if (!area) throw std::invalid_argument("area " + std::to_string(areaId) + " has no AreaConfig row");
    if (area->stageLst.empty()) throw std::invalid_argument("area " + std::to_string(areaId) + " has no stage");
    const int32_t stageId = RandomTool::GetRandomListItemNoSync(area->stageLst);
    const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
    if (!stage) throw std::invalid_argument("stage " + std::to_string(stageId) + " has no StageConfig row");
    return std::make_shared<StageWorld>(-1, stageId, stage->baseLightCount, areaId);
}

// ---------------------------------------------------------------- building preparation

void WorldManager::ApplyBuilding(StageWorld* stageWorld, CellBuilding& building) {
    // The formation has to come first: the loop below gives stage equipment to the roles standing
    // in embattleConfigs at that moment. Units that later steps add get none.
    GenerateSiegeConfig(building);
    if (stageWorld) {
        if (const auto* stage = stageWorld->GetStageConfig()) {
            for (int32_t equipId : stage->modifyLst) {
                auto equip = Utils::GenerateEquip(equipId, 1, -1);
                // Every role wears its own record of the piece, so that levelling or removing one
                // never changes the others'.
                for (const auto& slot : building.embattleConfigs) {
                    // Empty formation slots are skipped, and the equipment list is created on
                    // first use because a role may come without one.
                    if (!slot || !slot->role) continue;
                    if (!slot->role->missionEquipLst) slot->role->missionEquipLst = std::make_shared<EquipList>();
                    auto own = std::make_shared<EquipData>(*equip);
                    own->guid = Utils::GetGuid();
                    slot->role->missionEquipLst->push_back(own);
                }
            }
        }
    }
    // From here on each service may set the owner again, so the last one that applies wins. A
    // building with both Trader and Hire ends on the player's side, while one with Hire and Train
    // ends neutral.
    if (building.HasBuildingEvent(EBuildingEvent::GM)) building.owner = GameConsts::PlayerGuild;
    if (building.HasBuildingEvent(EBuildingEvent::Trader)) building.owner = 0;
    building.RefreshConfigGoodsLst();
    if (building.HasBuildingEvent(EBuildingEvent::Blacksmith)) {
        building.owner = 0;
        building.RefreshGoodsLst(EShopType::Smith);
    }
    if (building.HasBuildingEvent(EBuildingEvent::Hire)) {
        building.owner = GameConsts::PlayerGuild;
        building.RefreshHire();
    }
    if (building.HasBuildingEvent(EBuildingEvent::HireSP)) building.RefreshHireSP();
    if (building.HasBuildingEvent(EBuildingEvent::HireOtherPlayer)) building.RefreshOtherPlayer();
    if (building.HasBuildingEvent(EBuildingEvent::HireEx)) building.RefreshHireEx();
    const std::pair<EBuildingEvent, int32_t> serviceItems[] = {
        {EBuildingEvent::Divination, GameConsts::CostItem_DrawCard1},
        {EBuildingEvent::Advertisement, 46},
        {EBuildingEvent::Task, 80},
    };
    // Each of these services puts one piece of its item in the warehouse; a building with two of
    // them gets both items.
    for (const auto& [service, itemId] : serviceItems) {
        if (!building.HasBuildingEvent(service)) continue;
        building.warehouse.AddItem(ItemData(itemId, 1));
        building.warehouse.SaveItems();
    }
    // RefreshTrain empties goodsLst and nonBattleRoles before filling them, so on a training post
    // it replaces whatever the steps above put there.
    if (building.HasBuildingEvent(EBuildingEvent::Train)) {
        building.owner = 0;
        RefreshTrain(building);
    }
    if (building.HasBuildingEvent(EBuildingEvent::Healer)) {
        building.warehouse.AddItem(ItemData(2, RandomTool::GetRandomIncludeMax(1, 2)));
        building.warehouse.SaveItems();
    }
    const auto* row = building.GetBuildingConfig();
    // An override of exactly -1 means that none is set and counts as a rate of 0, so such a
    // building gets no event from this step. Chance is still called, which keeps the sequence of
    // random draws the same.
    const float eventRate = row->eventRateOverride == -1.0f ? 0.0f : row->eventRateOverride;
    if (Chance(eventRate)) {
        const int32_t poolId = building.GetWorldEventPooldId();
        if (poolId != 0) {
            const auto* pool = Config::GetConfig<Config::WorldEventPoolConfig>(poolId);
            if (!pool) throw std::invalid_argument("world event pool " + std::to_string(poolId) + " has no row");
            // A pool may yield no event, in which case the building simply goes without one.
            if (const auto* worldEvent = pool->GetRandomEventConfig()) building.AddTriggerEvent(worldEvent->ID);
        }
    }
    if (row->hiddenRewardPoolId != 0) {
        auto& player = WorldPlayerServices();
        // Without player data the drop is drawn for level 0. The reward rate comes from the
        // current stage and falls back to 1 when there is none, as for a building prepared outside
        // a stage run.
        auto drop = Utils::GetRewardDrop(row->hiddenRewardPoolId, player.HasPlayerData() ? building.level : 0);
        auto world = player.CurWorld();
        const auto* stage = world ? world->GetStageConfig() : nullptr;
        if (drop) {
            drop->ApplyRewardRate(stage ? stage->rewardRate : 1.0f);
            building.normalReward->Merge(*drop);
        }
    }
    // Runs after the services, so it overrides whatever owner they chose.
    if (row->forceFriendly) building.Occupy(GameConsts::PlayerGuild);
    if (!row->appearGuideName.empty())
        MsgManager::Instance().DispatchMsg(EEvent::SetUpGuide, MsgParam::Of(row->appearGuideName));
    // Called last so that the listener sees the building with its owner, goods and rewards
    // settled.
    if (buildingPrepared) buildingPrepared(building);
}

void WorldManager::GenerateSiegeConfig(CellBuilding& building) {
    // Bosses are placed before any other unit, so the free slots searched for below are those they
    // leave. They take nothing from leftScore.
    building.GenerateBoss(building.level);
    int32_t count = building.soldierCount;
    int32_t leftScore = GetCurWorldScore() - 1;
    // Recorded before the early return, so a building without enemy config reports its own budget
    // with 0 spent and not the figures of the building before it.
    lastSiegeBudget = {leftScore, 0};
    if (!building.HasEnemyConfig()) return;
    const auto pools = building.GetEnemyPoolLst();

    auto place = [&](const std::shared_ptr<Adventurer>& unit) {
        // A unit for which no slot is found (-1) is dropped. It still counts as one of the drawn
        // units, and any score paid for it stays spent.
        const int32_t slot = Utils::FilterEmptyPos(*unit->professionConfig, building);
        if (slot != -1) building.AddRole(*unit, slot);
    };

    std::vector<const Config::EnemyTemplate*> available;
    for (const auto& kvp : pools)
        for (const auto& tmpl : PoolRow(kvp.poolId).templateLst) {
            // A template fits when its whole group does, in number and in score: 3 units from a
            // pool of cost 2 need a count of at least 3 and a leftScore of at least 6.
            const auto n = static_cast<int32_t>(tmpl.templateEnemyLst.size());
            if (count >= n && leftScore >= n * kvp.costPerScore) available.push_back(&tmpl);
        }
    if (!available.empty()) {
        const auto* tmpl = RandomTool::GetRandomListItemNoSync(available);
        for (int32_t professionId : tmpl->templateEnemyLst)
            place(Utils::GetSpecialRole(professionId, building.level, 1, true));
        // Template units reduce the number still to draw but not leftScore: with a count of 5 and
        // a template of 3, two more units are drawn with the full budget. The spent figure below
        // therefore covers just the units drawn by GenerateRole.
        count -= static_cast<int32_t>(tmpl->templateEnemyLst.size());
    }
    for (int32_t i = 0; i < count; ++i)
        if (auto unit = GenerateRole(building, leftScore, building.level)) place(unit);
    lastSiegeBudget.spent = lastSiegeBudget.budget - leftScore;
}

std::shared_ptr<Adventurer> WorldManager::GenerateRole(const CellBuilding& building, int32_t& leftScore,
                                                       int32_t level) {
    // Draws in two steps, first a pool and then a unit in it. leftScore is a reference, so each
    // call in GenerateSiegeConfig's loop sees what the earlier ones left.
    const auto pools = building.GetEnemyPoolLst();
    const auto* row = building.GetBuildingConfig();
    std::vector<int32_t> candidates;
    std::vector<float> weights;
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].costPerScore > leftScore) continue;
        float weight = 0.0f;
        // A pool weighs as much as the rates of its entries together, so choosing the pool first
        // does not favour entries of small pools. Pools summing to 30 and 10 are picked 3 times to
        // 1.
        for (const auto& entry : PoolRow(pools[i].poolId).enemyLst) weight += entry.rate;
        candidates.push_back(static_cast<int32_t>(i));
        weights.push_back(weight);
    }
    // A pool of cost 0 stays affordable as long as leftScore is not negative, so this is reached
    // when no such pool is configured or the budget started below 0. The caller then gets no unit
    // and goes on with its loop.
    if (candidates.empty()) {
        DebugInfo::Error(row->Name + "没有配置0费怪");
        return nullptr;
    }
    // The candidates are indexes into pools, so the result can be used as one directly. A negative
    // result returns before any score is taken.
    const int32_t pick = RandomTool::GetRoundTableRandomNoSync(candidates, weights);
    if (pick < 0) return nullptr;
    const auto& kvp = pools[static_cast<std::size_t>(pick)];
    leftScore -= kvp.costPerScore;

    int32_t professionId = 0;
    // For this pool the unit comes from the camp's professions with equal chances, and the pool's
    // own entries matter for its weight alone.
    if (kvp.poolId == GameConsts::GMAdventurerRefreshPool) {
        const auto camp = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst();
        professionId = RandomTool::GetRandomListItemNoSync(camp)->ID;
    } else {
        std::vector<int32_t> ids;
        std::vector<float> rates;
        for (const auto& entry : PoolRow(kvp.poolId).enemyLst) {
            ids.push_back(entry.configId);
            rates.push_back(entry.rate);
        }
        professionId = RandomTool::GetRoundTableRandomNoSync(ids, rates);
    }
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!profession) {
        const std::string message = Common::StrFormat("{0} generate role null id={1}!", row->Name, professionId);
        DebugInfo::Error(message);
        throw std::invalid_argument(message);
    }
    // The cost is paid in levels as well as in score: at level 8 a unit from a pool of cost 2
    // joins at level 6.
    return Utils::GetAdventurer(*profession, level - kvp.costPerScore, 1, true);
}

void WorldManager::GenerateSpecialSiegeConfig(CellBuilding&, int32_t, StageWorld*) { DebugInfo::Error("未实现"); }

void WorldManager::RefreshTrain(CellBuilding& building) {
    // Cleared first so that a repeated refresh replaces the recruits and does not add six more.
    building.nonBattleRoles.clear();
    // The unlocked extra professions are taken as they are; the filter on locked ones applies to
    // the guild's ranks 2 and 3 below.
    std::vector<int32_t> candidates = WorldPlayerServices().UnlockedExProfessionLst();
    const auto locked = Config::RoomConfigManager::GetLockedProfession();
    auto& professions = Config::ProfessionConfigManager::Instance();
    for (int32_t rank : {2, 3})
        for (const auto* row : professions.GetConfigsByGuild(GameConsts::PlayerGuild, rank))
            if (std::find(locked.begin(), locked.end(), row->ID) == locked.end()) candidates.push_back(row->ID);
    // A post with nothing the player may train offers its goods alone.
    if (!candidates.empty())
        for (int i = 0; i < 6; ++i) {
            // Drawn anew each time from the full list, so the same profession can appear more than
            // once among the six.
            const int32_t id = RandomTool::GetRandomListItemNoSync(candidates);
            const auto* row = professions.GetConfig(id);
            if (!row) throw std::invalid_argument("trainable profession " + std::to_string(id) + " has no row");
            building.AddNonBattleRole(*Utils::GetAdventurer(*row, 1, 1, true));
        }

    building.goodsLst.clear();
    // The two draws are independent, and each hit takes the place of one small blessing, which
    // keeps the total at three. Both hitting leaves one small, one middle and one big; neither
    // hitting leaves three small.
    const bool big = RandomTool::GetRandomBoolNoSync(0.15f);
    const bool middle = RandomTool::GetRandomBoolNoSync(0.4f);
    auto sell = [&](int32_t equipId) {
        building.goodsLst.push_back(std::make_shared<GoodsData>(Utils::GenerateEquip(equipId, 1, -1)));
    };
    for (int32_t i = 0; i < 3 - int32_t{big} - int32_t{middle}; ++i) sell(GameConsts::EXP_Bless_Small);
    if (middle) sell(GameConsts::EXP_Bless_Middle);
    if (big) sell(GameConsts::EXP_Bless_Big);
    building.warehouse.SaveItems();
}

std::vector<KnightReward> WorldManager::GetRandomKnight() const {
    // Works on a joined copy, so drawing leaves both stored lists unchanged. The empty case
    // returns before the random draw is asked for anything.
    std::vector<KnightReward> all = knightRewardLst;
    all.insert(all.end(), rankKnightLst.begin(), rankKnightLst.end());
    if (all.empty()) return {};
    return RandomTool::GetRandomListItemListNoSync(all, 3);
}

void WorldManager::OverwriteBuilding(CellBuilding& building, const Config::BuildingCustomData& customData) {
    // Has to come before the loop, which adds to the building; clearing later would remove the
    // authored roles again.
    building.ClearConfig();
    for (const auto& roleData : customData.roleDataLst) {
        // An id of 0 marks an entry without a role.
        if (roleData.id == 0) continue;
        std::shared_ptr<Adventurer> unit;
        if (roleData.isNPC) {
            const auto* npc = Config::NPCConfigManager::Instance().GetConfig(roleData.id);
            if (!npc) throw std::invalid_argument("authored role: NPC " + std::to_string(roleData.id) + " has no row");
            unit = Utils::GetNPCCreature(*npc, roleData.level);
        } else {
            unit = Utils::GetSpecialRole(roleData.id, roleData.level, 1, true);
        }
        unit->SetHPRate(roleData.hpRate);
        unit->SetBPRate(roleData.bpRate);
        unit->SetActorType(roleData.actorType);
        // Each unit gets newly made buff records, so a change to them during play does not reach
        // the authored data.
        auto buffs = std::make_shared<BuffDataList>();
        for (const auto& buff : roleData.buffDataLst) buffs->push_back(std::make_shared<BuffData>(buff));
        unit->SetBuffData(buffs);
        // The authored position is used directly, without the search for a free slot that
        // GenerateSiegeConfig makes. The unit is added once its rates, actor type and buffs are
        // set.
        building.AddRole(*unit, roleData.pos);
    }
    for (int32_t e : customData.buildEventIdLst) building.events.push_back(static_cast<EBuildingEvent>(e));
    for (int32_t s : customData.storyIdLst) building.storyIdLst.push_back(s);
}

Coordinate WorldManager::FastMove(Coordinate teamPos, Coordinate target) {
    // Moves one coordinate by at most 1. y changes only once x matches: from (2, 5) to (4, 4) the
    // calls give (3, 5), (4, 5), (4, 4), and at the target the position stays the same.
    auto step = [](int32_t from, int32_t to) { return from < to ? from + 1 : from > to ? from - 1 : from; };
    if (teamPos.x != target.x) return Coordinate(step(teamPos.x, target.x), teamPos.y);
    return Coordinate(teamPos.x, step(teamPos.y, target.y));
}

CoordFloat WorldManager::GetWorldRandomPos() {
    // Drawing x and y in separate statements fixes their order; as constructor arguments the order
    // of the two draws would be unspecified.
    const auto x = static_cast<float>(RandomTool::GetRandomIncludeMax(100, 8091));
    const auto y = static_cast<float>(RandomTool::GetRandomIncludeMax(100, 6043));
    return CoordFloat(x, y);
}

CoordFloat WorldManager::GetCoordAround(CoordFloat pos) {
    // The clamp applies after the shift: 102 moved by -5 gives 97 and becomes 100. A position that
    // starts far outside the plane is therefore pulled in by more than 5.
    const float x = std::clamp(pos.x + RandomTool::GetRandomNoSync(-5.0f, 5.0f), 100.0f, 8092.0f);
    const float y = std::clamp(pos.y + RandomTool::GetRandomNoSync(-5.0f, 5.0f), 100.0f, 6044.0f);
    return CoordFloat(x, y);
}

namespace Utils {

void StartBuildingBattle(int32_t buildingId) {
    // Works without a current stage too: the soldier base is then 0 and ApplyBuilding receives a
    // null stage, which makes it skip the stage equipment. The world's score serves as the
    // building's level.
    auto world = WorldPlayerServices().CurWorld();
    const int32_t score = GetCurWorldScore();
    auto building = CellBuilding::Create(buildingId, world ? world->soldierBaseCount : 0, score);
    WorldManager::Instance().ApplyBuilding(world.get(), *building);
    MsgManager::Instance().DispatchMsg(EEvent::PreBattleStart, MsgParam::Of(BattleBuildingPtr(building)));
}

std::shared_ptr<StageWorld> StartStageWorld(int32_t objId, int32_t configId, int32_t areaId) {
    // The row is checked before the current world is replaced, so an unknown stage changes
    // nothing.
    const auto* stage = Config::GetConfig<Config::StageConfig>(configId);
    if (!stage) throw std::invalid_argument("stage " + std::to_string(configId) + " has no StageConfig row");
    auto& player = WorldPlayerServices();
    auto previous = player.CurWorld();
    auto world = std::make_shared<StageWorld>(objId, configId, stage->baseLightCount, areaId);
    // The buildings read the stage they are made for as the current one while it is generated.
    player.SetCurWorld(world);
    // Catches everything and rethrows it unchanged, so the player is not left in a half-generated
    // stage whatever the error was.
    try {
        world->InitWorld();
    } catch (...) {
        player.SetCurWorld(previous);
        throw;
    }
    world->enginePoint = PlayerData::MaxEnginePoint;
    return world;
}

}  // namespace Utils

}  // namespace Varnok::Base
