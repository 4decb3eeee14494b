// Check of the shipped world and story tables: areas, stages and their marches, buildings, enemy
// pools, rooms, warzones, story events, world events and story tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataCheck.h"

using namespace Varnok;
using namespace Varnok::Testing::DataCheck;

namespace {

template <class I>
std::string N(I n) {
    return std::to_string(n);
}

// Checks one list of pool entries. Item adds the index to the path, so a fault points at the
// single entry that is wrong.
void CheckPools(Faults& f, const std::string& at, const std::vector<EnemyPoolKVP>& pools) {
    for (std::size_t i = 0; i < pools.size(); ++i) f.Ref<EnemyPoolConfig>(Item(at, i) + ".poolId", pools[i].poolId);
}

// A stage run is cut into marches; each pool serves the marches from its `cost` on, and every
// march fills its slots from the base buildings of the pools that serve it.
void CheckMarches(Faults& f, const StageConfig& s) {
    const std::string at = At(s);
    // The fault is only recorded and the checks go on, so the march count below must still be
    // usable for a size of 0.
    f.Expect(s.size >= 1, at + " size", "must be 1 or more");
    const int32_t perMarch = s.GetSelectCountPerMarch();
    // The division is done in floats and rounded up so that a last, partly filled march counts as
    // well: size 10 with 4 per march gives 2.5, hence 3 marches numbered 0 to 2. A size of 0 would
    // give no march, and the max turns that into 1.
    const int32_t marches =
        std::max(1, static_cast<int32_t>(std::ceil(static_cast<float>(s.size) / static_cast<float>(perMarch))));
    // One flag per march, set once some pool with base buildings serves it. Special buildings and
    // buildingInfos do not set it.
    std::vector<bool> fillers(marches, false);
    for (std::size_t i = 0; i < s.buildingPools.size(); ++i) {
        const auto& p = s.buildingPools[i];
        const std::string w = at + " " + Item("buildingPools", i);
        // The cost is used as a march index, so with 3 marches only 0, 1 and 2 are accepted. A
        // pool with cost 3 would serve no march at all.
        f.Expect(p.cost >= 0 && p.cost < marches, w + ".cost", N(p.cost) + " is no march (the stage has " + N(marches) + ")");
        f.Refs<BuildingConfig>(w + ".baseBuildings", p.baseBuildings);
        f.Refs<BuildingConfig>(w + ".specialBuildings", p.specialBuildings);
        for (std::size_t j = 0; j < p.buildingInfos.size(); ++j)
            f.Ref<BuildingConfig>(w + "." + Item("buildingInfos", j) + ".buildingId", p.buildingInfos[j].buildingId);
        // A pool serves its own march and every later one: with 3 marches, cost 1 marks marches 1
        // and 2. A negative cost has been reported above and is raised to 0 here, which keeps the
        // index inside the vector; a cost past the end leaves the loop without a step.
        if (!p.baseBuildings.empty())
            for (int32_t m = std::max(0, p.cost); m < marches; ++m) fillers[m] = true;
    }
    // Since pools serve through to the last march, the gaps reported here lie before the lowest
    // cost of the pools with base buildings. If that cost is 2, marches 0 and 1 are named, each in
    // a fault of its own.
    for (int32_t m = 0; m < marches; ++m)
        f.Expect(fillers[m], at + " buildingPools", "no pool with baseBuildings serves march " + N(m));
}

// The guides a row can name: battle guides join a building's battle, the others join the home
// scene when a stage opens, a building appears or a refresh event brings one.
const std::set<std::string> kBattleGuides = {"Guide_1001", "Guide_1002", "Guide_1003", "Guide_1004", "Guide_1005",
                                             "Guide_1006", "Guide_1101", "Guide_1102", "Guide_1103", "Guide_1104",
                                             "Guide_1105", "Guide_1106", "Guide_1107"};
// Guides of the home scene. The two sets share no name, so a battle guide placed in a home field
// is reported, and the other way round.
const std::set<std::string> kHomeGuides = {"Guide_Stage_Newbie", "Guide_2001", "Guide_2101", "Guide_2102", "Guide_2103",
                                           "Guide_2104", "Guide_2105", "Guide_2106", "Guide_2107"};

// An empty name means no guide and passes. The caller picks the set, which decides the kind of
// guide the field may hold.
void CheckGuide(Faults& f, const std::string& where, const std::string& name, const std::set<std::string>& known) {
    f.Expect(name.empty() || known.count(name), where, "\"" + name + "\" is no guide of its kind");
}

// The first building of a stage run when generation always puts the same one first, else 0. The
// first march's specials come first, then fillers from its base buildings; all but the march's
// last building are shuffled.
int32_t FixedFirstBuilding(const StageConfig& s) {
    // Builds the first march as far as the table fixes it, writing 0 for a place whose building is
    // drawn. The result is an ID only if every place that the shuffle can move to the front holds
    // that same ID.
    const int32_t perMarch = s.GetSelectCountPerMarch();
    std::vector<int32_t> specials;
    std::set<int32_t> base;
    for (const auto& p : s.buildingPools) {
        // Only pools of cost 0 serve march 0; the others start later and cannot affect the first
        // building.
        if (p.cost != 0) continue;
        // Specials keep their order and repeats, as each takes a place. Base buildings go into a
        // set, because all that matters is whether there is just one distinct building to draw.
        specials.insert(specials.end(), p.specialBuildings.begin(), p.specialBuildings.end());
        base.insert(p.baseBuildings.begin(), p.baseBuildings.end());
        for (const auto& info : p.buildingInfos)
            if (info.rate >= 1) return 0;  // rated copies land in drawn marches
    }
    // Number of places in the first march: a run of 2 with 3 per march has only 2 to fill.
    const int32_t count = std::min(s.size, perMarch);
    // Specials are cut to the size of the run, not to the size of a march, so this list can be
    // longer than count; the filler loop then adds nothing.
    std::vector<int32_t> march(specials.begin(), specials.begin() + std::min<std::size_t>(specials.size(), s.size));
    // Fillers take the places the specials leave. A single distinct base building is certain to be
    // drawn and is written as its ID; with several, or none, the place stays 0.
    for (int32_t i = static_cast<int32_t>(specials.size()); i < count; ++i)
        march.push_back(base.size() == 1 ? *base.begin() : 0);
    // Happens for a run of size 0, where there is no first building to name.
    if (march.empty()) return 0;
    // The boss takes the last place when the whole run fits in this march. It must be set before
    // the next check, because in a run of one building the boss is also the first.
    if (s.bossBuilding != 0 && s.size <= static_cast<int32_t>(march.size())) march.back() = s.bossBuilding;
    // With one place there is nothing to shuffle.
    if (march.size() == 1) return march[0];
    // Compares the shuffled places, which leave out the last one. The march {27, 8} gives 27, as 8
    // stays at the end; {27, 8, 8} gives 0, since the 8 in the middle may come first. A drawn
    // first place is 0 itself, so the function then returns 0 either way.
    for (std::size_t i = 1; i + 1 < march.size(); ++i)
        if (march[i] != march[0]) return 0;
    return march[0];
}

// Gathers faults from all the tables in one Faults object and reports them at the end, so a single
// run shows every broken reference. Order matters in places: the chess, terrain and loot sets are
// filled before the checks that read them.
TEST(WorldReferencesTest, WorldTables) {
    Faults f;
    f.Fixed<AreaConfig>({{"first area of a new game", {1}},
                         {"opening expedition", {-2}},
                         {"GM/VR area", {-5}},
                         {"tactical academy", {-6}},
                         {"debug", {11}}});
    // The negative IDs are ordinary rows. Stage -1 is looked up again further down, where its
    // first building is checked.
    f.Fixed<StageConfig>({{"tutorial stages", {-1, -4}}});
    f.Fixed<BuildingConfig>({{"camp, ship, dead end, first newbie building", {1, 9, 18, 27}},
                             {"carts", {130, 131, 132, 134, 157}},
                             {"GM battle tests", {71, 72}}});
    f.Fixed<WarzoneConfig>({{"completed by a new game", {-1}}});
    f.Fixed<ChessBattleMissionConfig>({{"first chess mission", {1}}});
    f.Fixed<EnemyPoolConfig>({{"camp professions", {14}}});

    for (const auto& a : Rows<AreaConfig>()) {
        const std::string at = At(a);
        // Only the presence of a first stage is tested here; the next line checks the IDs in the
        // list.
        f.Expect(!a.stageLst.empty(), at + " stageLst", "is empty (an expedition starts at its first stage)");
        f.Refs<StageConfig>(at + " stageLst", a.stageLst);
        f.RefOr<AreaConfig>(at + " prepositionAreaId", a.prepositionAreaId);
        for (std::size_t i = 0; i < a.initRes.size(); ++i) f.Ref<ItemConfig>(Item(at + " initRes", i) + ".itemId", a.initRes[i].itemId);
        for (std::size_t i = 0; i < a.tickets.size(); ++i) f.Ref<ItemConfig>(Item(at + " tickets", i) + ".itemId", a.tickets[i].itemId);
        // A starting strategy is one ID used in two tables: it must be a strategy card in
        // CardConfig and also have a StrategyConfig row. Either half can fail alone, so both are
        // checked.
        for (std::size_t i = 0; i < a.initStrategy.size(); ++i) {
            const std::string w = Item(at + " initStrategy", i);
            f.Expect(IsStrategyCard(a.initStrategy[i]), w, "CardConfig " + N(a.initStrategy[i]) + " is no strategy card");
            f.Ref<StrategyConfig>(w, a.initStrategy[i]);
        }
        f.Refs<ProfessionConfig>(at + " initUnitLst", a.initUnitLst);
        f.Expect(a.moveNeedExplorePoint >= 1, at + " moveNeedExplorePoint", "must be 1 or more (the march bar divides by it)");
        f.RefOr<RewardPoolConfig>(at + " searchRewardPoolId", a.searchRewardPoolId);
        // Looks up the pool only for a nonzero ID. The rule on rates holds just for pools that an
        // area searches, so it sits here and not in a loop over RewardPoolConfig. The fault names
        // the pool's row and item, and its text names the area; a pool shared by two areas is
        // reported for both.
        if (const auto* search = a.searchRewardPoolId ? Find<RewardPoolConfig>(a.searchRewardPoolId) : nullptr)
            for (std::size_t i = 0; i < search->items.size(); ++i)
                f.Expect(search->items[i].rate > 0, At(*search) + " " + Item("items", i) + ".rate",
                         "must be above 0 (search pool of AreaConfig " + N(a.ID) + ")");
    }

    for (const auto& s : Rows<StageConfig>()) {
        const std::string at = At(s);
        // Covers the building pools of the stage; the loops below check the other lists nested in
        // its row.
        CheckMarches(f, s);
        CheckGuide(f, at + " stageGuideName", s.stageGuideName, kHomeGuides);
        f.RefOr<BuildingConfig>(at + " bossBuilding", s.bossBuilding);
        f.RefOr<EventConfig>(at + " startEventId", s.startEventId);
        f.RefOr<StoryTaskConfig>(at + " completeStoryId", s.completeStoryId);
        f.RefOr<WorldEventPoolConfig>(at + " eventPoolId", s.eventPoolId);
        f.RefOr<CommonRewardConfig>(at + " baseRewardId", s.baseRewardId);
        f.Refs<EquipConfig>(at + " modifyLst", s.modifyLst);
        // Each hard template has enemy pools of its own, so the path carries both the template's
        // index and the pool's.
        for (std::size_t i = 0; i < s.HardTemplates.size(); ++i)
            CheckPools(f, at + " " + Item("HardTemplates", i) + ".enemyPoolLst", s.HardTemplates[i].enemyPoolLst);
        // An override names the building it changes and carries a pool list in place of a plain
        // ID, so both levels need a check.
        for (std::size_t i = 0; i < s.stageBuildingOverrides.size(); ++i) {
            const std::string w = at + " " + Item("stageBuildingOverrides", i);
            f.Ref<BuildingConfig>(w + ".buildingId", s.stageBuildingOverrides[i].buildingId);
            CheckPools(f, w + ".buildingOverride.enemyPoolLst", s.stageBuildingOverrides[i].buildingOverride.enemyPoolLst);
        }
    }

    // Indexes the chess missions by building, because the link is stored on the mission while the
    // soldier rule below is checked on the building.
    std::set<int32_t> chessBuildings;
    for (const auto& c : Rows<ChessBattleMissionConfig>()) chessBuildings.insert(c.buildingId);
    std::set<Base::ETerrainType> terrains;
    // Terrains that have at least one simple building, for the check of the room draw below.
    for (const auto& r : Rows<SimpleBuildingConfig>()) terrains.insert(r.terrainType);
    std::set<int32_t> loot;  // drops that buildings and fallen enemies hand out
    // IDs of 0 go into the set as they are and are skipped when the set is read.
    for (const auto& s : Rows<StageConfig>()) loot.insert(s.baseRewardId);
    for (const auto& p : Rows<ProfessionConfig>()) loot.insert(p.rewardPoolId);

    for (const auto& b : Rows<BuildingConfig>()) {
        const std::string at = At(b);
        f.RefOr<CommonRewardConfig>(at + " rewardPoolId", b.rewardPoolId);
        f.RefOr<CommonRewardConfig>(at + " hiddenRewardPoolId", b.hiddenRewardPoolId);
        f.RefOr<CommonRewardConfig>(at + " goodRewardId", b.goodRewardId);
        f.RefOr<CommonRewardConfig>(at + " memberRewardId", b.memberRewardId);
        // Only these two reward fields of a building count as loot. The shop's goodRewardId and
        // the hire's memberRewardId stay out, so explore points offered there would not satisfy
        // the check on item 81.
        loot.insert(b.rewardPoolId);
        loot.insert(b.hiddenRewardPoolId);
        for (std::size_t i = 0; i < b.bossDataLst.size(); ++i) {
            const std::string w = at + " " + Item("bossDataLst", i);
            f.Ref<ProfessionConfig>(w + ".id", b.bossDataLst[i].id);
            f.Refs<EquipConfig>(w + ".modifyLst", b.bossDataLst[i].modifyLst);
        }
        CheckPools(f, at + " enemyPoolLst", b.enemyPoolLst);
        CheckPools(f, at + " reinforcePoolLst", b.reinforcePoolLst);
        // A building without enemy pools is accepted, but one that has them needs at least one
        // with costPerScore 0. Pools costing 0 and 5 pass; pools costing 1 and 5 fail.
        if (!b.enemyPoolLst.empty()) {
            bool free = false;
            for (const auto& p : b.enemyPoolLst) free = free || p.costPerScore == 0;
            f.Expect(free, at + " enemyPoolLst", "has no pool of costPerScore 0 (nothing is affordable at world score 1)");
        }
        f.RefOr<WeatherConfig>(at + " initGod", b.initGod);
        CheckGuide(f, at + " guideName", b.guideName, kBattleGuides);
        CheckGuide(f, at + " appearGuideName", b.appearGuideName, kHomeGuides);
        f.Refs<WorldEventConfig>(at + " worldEventLst", b.worldEventLst);
        f.Refs<RefreshEventConfig>(at + " refresEventLst", b.refresEventLst);
        f.Refs<MessageConfig>(at + " msgLst", b.msgLst);
        f.RefOr<EventConfig>(at + " openingStoryId", b.openingStoryId);
        f.RefOr<StoryTaskConfig>(at + " storyTask", b.storyTask);
        for (std::size_t i = 0; i < b.extraGoodItemLst.size(); ++i)
            f.Ref<ItemConfig>(Item(at + " extraGoodItemLst", i) + ".itemId", b.extraGoodItemLst[i].itemId);
        // The count matters only to a building that has a goods drop. With goodRewardId 0, a
        // goodCount of 0 is no fault.
        if (b.goodRewardId != 0) f.Expect(b.goodCount >= 1, at + " goodCount", "is 0, so its shop draws no goods");
        // A special hire needs both a number of members and a drop that lists some. A
        // memberRewardId whose row is missing fails here too, because hire is then null.
        if (b.buildingEvent == Base::EBuildingEvent::HireSP) {
            f.Expect(b.memberCount >= 1, at + " memberCount", "is 0, so its special hire offers nobody");
            const auto* hire = Find<CommonRewardConfig>(b.memberRewardId);
            f.Expect(hire && !hire->memberRewardLst.empty(), at + " memberRewardId", "names no drop of members for its special hire");
        }
        // Extra goods alone are not enough: the building must also name a goods drop.
        if (!b.extraGoodItemLst.empty())
            f.Expect(b.goodRewardId != 0, at + " goodRewardId", "is 0, so its goods are drawn from reward drop 0");
        f.RefOr<WorldEventPoolConfig>(at + " extraWorldEventPoolId", b.extraWorldEventPoolId);
        f.RefOr<WarzoneConfig>(at + " completeWarzoneId", b.completeWarzoneId);
        // Warzone and chess battles build their row with no soldiers of their own.
        if (b.completeWarzoneId != 0 || chessBuildings.count(b.ID))
            f.Expect(!b.bossDataLst.empty() || b.overrideSoldierCount != 0, at,
                     "a warzone or chess battle needs bossDataLst or overrideSoldierCount");
        // The room draw is checked only if both rates are above 0. It then needs a simple building
        // for each of the four terrains listed, and a missing one is reported by its number.
        if (b.terrainRate > 0 && b.easyBuildingRate > 0)
            for (auto t : {Base::ETerrainType::Normal, Base::ETerrainType::Forest, Base::ETerrainType::Mountain,
                           Base::ETerrainType::Special})
                f.Expect(terrains.count(t), at + " easyBuildingRate",
                         "no SimpleBuildingConfig of terrain " + N(static_cast<int32_t>(t)) + " for its room draw");
        // Runs for each building with the GM event, so the fault text carries that building's ID.
        // Rows 71 and 72 are also listed at the top of the test under a general label.
        if (b.buildingEvent == Base::EBuildingEvent::GM) {
            f.Fixed<CommonRewardConfig>({{"trades and advert of the GM building " + N(b.ID), {67, 72, 73, 45}}});
            f.Fixed<BuildingConfig>({{"battle tests of the GM building " + N(b.ID), {71, 72}}});
        }
        // Enemies that call reinforcements need pools to call them from.
        if (b.reinforcePoolLst.empty()) {
            // Collects enemy IDs from three places: the bosses, the weighted lists of the enemy
            // pools and the pools' templates. Repeats are kept, so an enemy found in two of them
            // gives the same fault twice.
            std::vector<int32_t> enemies;
            for (const auto& boss : b.bossDataLst) enemies.push_back(boss.id);
            for (const auto& kvp : b.enemyPoolLst)
                if (const auto* pool = Find<EnemyPoolConfig>(kvp.poolId)) {
                    for (const auto& e : pool->enemyLst) enemies.push_back(e.configId);
                    for (const auto& t : pool->templateLst)
                        enemies.insert(enemies.end(), t.templateEnemyLst.begin(), t.templateEnemyLst.end());
                }
            // Unknown enemy IDs are passed over, as the reference checks on bosses and enemy pools
            // report them.
            for (int32_t id : enemies)
                if (const auto* p = Find<ProfessionConfig>(id))
                    for (int32_t card : CardsOf(*p))
                        for (auto flag : {Base::EBattleActionFlag::CallReinforce, Base::EBattleActionFlag::CallOneReinforce}) {
                            // A fresh set for each card and flag, so that no search starts with
                            // entries left by another.
                            std::set<int32_t> seen;
                            if (CardAddsActionFlag(card, flag, seen))
                                f.Add(at + " reinforcePoolLst is empty, but ProfessionConfig " + N(id) + " plays CardConfig " +
                                      N(card) + ", which calls reinforcements");
                        }
        }
    }
    // Row 9 is in the fixed list above, so its absence is not reported a second time here.
    if (const auto* ship = Find<BuildingConfig>(9))
        f.Expect(ship->buildingEvent == Base::EBuildingEvent::Ship, "BuildingConfig 9 buildingEvent", "must be 11 (Ship)");

    // The march needs explore points (item 81), which come from building loot and fallen enemies.
    bool explore = false;
    // One source anywhere is enough. A drop can hold item 81 directly in fixedItemReward or
    // through a reward pool it names. The rate of a pool item is not looked at, so a listed item
    // counts whatever its chance.
    for (int32_t id : loot)
        if (const auto* r = id ? Find<CommonRewardConfig>(id) : nullptr) {
            for (const auto& kvp : r->fixedItemReward) explore = explore || kvp.itemId == 81;
            for (int32_t pool : r->itemRewardLst)
                if (const auto* p = Find<RewardPoolConfig>(pool))
                    for (const auto& i : p->items) explore = explore || i.itemKvp.itemId == 81;
        }
    f.Expect(explore, "BuildingConfig", "no building reward, stage base reward or enemy drop gives item 81 (explore points)");

    for (const auto& p : Rows<EnemyPoolConfig>()) {
        const std::string at = At(p);
        for (std::size_t i = 0; i < p.enemyLst.size(); ++i) {
            const std::string w = at + " " + Item("enemyLst", i);
            f.Ref<ProfessionConfig>(w + ".configId", p.enemyLst[i].configId);
            // Stricter than the rule for world event results, where only the sum has to be above
            // 0: here each enemy needs a rate of its own.
            f.Expect(p.enemyLst[i].rate > 0, w + ".rate", "must be above 0");
        }
        for (std::size_t i = 0; i < p.templateLst.size(); ++i)
            f.Refs<ProfessionConfig>(at + " " + Item("templateLst", i) + ".templateEnemyLst", p.templateLst[i].templateEnemyLst);
        // Row 14 may be empty; the fixed list above names it for the camp professions.
        f.Expect(!p.enemyLst.empty() || !p.templateLst.empty() || p.ID == 14, at, "has neither enemies nor templates");
    }
    for (const auto& r : Rows<RefreshEventConfig>()) {
        f.Ref<BuildingConfig>(At(r) + " overrideBuildingId", r.overrideBuildingId);
        // Refresh events bring buildings into the home scene, so their guide is checked against
        // the home set.
        CheckGuide(f, At(r) + " guideName", r.guideName, kHomeGuides);
    }
    // The newbie guide starts only when the tutorial stage's first building is the crash site 27.
    if (const auto* tutorial = Find<StageConfig>(-1))
        f.Expect(FixedFirstBuilding(*tutorial) == 27, "StageConfig -1 buildingPools",
                 "the run does not always start with BuildingConfig 27 (Guide_Stage_Newbie waits for it)");
    for (const auto& r : Rows<SimpleBuildingConfig>()) {
        f.RefOr<GameplayTagConfig>(At(r) + " func", r.func);
        f.RefOr<CommonRewardConfig>(At(r) + " reward", r.reward);
        for (std::size_t i = 0; i < r.attrLst.size(); ++i)
            f.Ref<GameplayTagConfig>(At(r) + " " + Item("attrLst", i) + ".func", r.attrLst[i].func);
    }
    // These tags are looked up by their text and not by row ID, so renumbering a row is harmless
    // here while renaming its tagStr is a fault.
    std::set<std::string> tags;
    for (const auto& t : Rows<GameplayTagConfig>()) tags.insert(t.tagStr);
    for (const char* tag : {"Func.Healing", "Func.ChangeRole", "EasyBuilding.Attr.RolePower", "EasyBuilding.Attr.ModifyPower",
                            "EasyBuilding.Attr.CardPower"})
        f.Expect(tags.count(tag), "GameplayTagConfig", std::string("no row with tagStr \"") + tag + "\"");
    f.Expect(Rows<ChessBattleMissionConfig>().size() >= 3, "ChessBattleMissionConfig", "needs row 1 and at least two more");
    for (const auto& c : Rows<ChessBattleMissionConfig>()) {
        f.RefOr<WarzoneConfig>(At(c) + " needWarzoneId", c.needWarzoneId);
        f.Ref<BuildingConfig>(At(c) + " buildingId", c.buildingId);
        f.RefOr<CommonRewardConfig>(At(c) + " rewardId", c.rewardId);
        // Rejects only negative values; a cost of 0 passes.
        f.Expect(c.costOverride >= 0, At(c), "a chess mission needs its stamina cost (costOverride)");
    }
    // Collects the farm areas that warzones list, then checks each farm area against them. The
    // warzone loop below tests the other direction, that a listed area really is a farm.
    std::set<int32_t> farmsListed;
    for (const auto& w : Rows<WarzoneConfig>()) farmsListed.insert(w.farmAreaLst.begin(), w.farmAreaLst.end());
    for (const auto& a : Rows<AreaConfig>())
        if (a.areaType == Base::AreaType::Farm)
            f.Expect(farmsListed.count(a.ID), At(a), "a farm area that no warzone's farmAreaLst lists is never shown");
    // Area selection opens warzone -1 first; after the opening expedition one of its areas must be open.
    if (const auto* first = Find<WarzoneConfig>(-1)) {
        // An area counts as open if it is enabled, is a story area and requires either no earlier
        // area or area -2, the opening expedition. One such area is enough; an area that waits for
        // any other one does not count.
        bool open = false;
        for (int32_t id : first->areaLst)
            if (const auto* a = Find<AreaConfig>(id))
                open = open || (a->isEnable && a->areaType == Base::AreaType::Story &&
                                (a->prepositionAreaId == 0 || a->prepositionAreaId == -2));
        f.Expect(open, "WarzoneConfig -1 areaLst", "lists no enabled story area open after the opening expedition");
    }
    for (const auto& w : Rows<WarzoneConfig>()) {
        const std::string at = At(w);
        f.Refs<AreaConfig>(at + " areaLst", w.areaLst);
        f.Refs<AreaConfig>(at + " farmAreaLst", w.farmAreaLst);
        // IDs without a row are skipped, since the Refs call above covers them.
        for (int32_t id : w.farmAreaLst)
            if (const auto* a = Find<AreaConfig>(id))
                f.Expect(a->areaType == Base::AreaType::Farm, at + " farmAreaLst", "AreaConfig " + N(id) + " is no farm area");
        f.RefOr<AreaConfig>(at + " appearRequireAreaId", w.appearRequireAreaId);
        f.Refs<GuildTaskConfig>(at + " tradeTaskLst", w.tradeTaskLst);
        f.Refs<GuildTaskConfig>(at + " shopTaskLst", w.shopTaskLst);
        // Warzone -1 is completed by every new game and never fought.
        if (w.ID != -1) f.Expect(w.GetBattleBuilding() != nullptr, at, "no BuildingConfig has it as completeWarzoneId");
    }
    VARNOK_EXPECT_NO_FAULTS(f);
}

// The steps each guide answers; a Guide node of a story waits until the guide attached to the
// scene answers its step, so a story's Guide nodes must name steps of the guide that plays it.
const std::map<std::string, std::set<std::string>> kGuideSteps = {
    {"Guide_1001", {"ClickBuff", "CloseBuff", "ClickCard", "ClickTarget", "ClickEndTurn", "ClickAction"}},
    {"Guide_1002", {"ClickPortrait", "ClickSPSkill"}},
    {"Guide_1003", {"ClickGodSkill", "ClickGod", "ClickClose", "ClickPortrait", "ClickDetail"}},
    {"Guide_1004", {"ClickEnemyInfo"}},
    {"Guide_1005", {"Element1"}},
    {"Guide_1006", {"ClickHero", "ClickArcher", "ClickPos", "ClickBigGun", "ClickTarget"}},
    {"Guide_1102", {"ClickSwitch"}},
    {"Guide_Stage_Newbie", {"ClickMarch"}},
};
// The stories each guide raises.
const std::map<int32_t, std::string> kGuideStories = {
    {5, "Guide_1001"},  {6, "Guide_1001"},  {11, "Guide_1002"}, {16, "Guide_1003"}, {20, "Guide_1004"},
    {25, "Guide_1005"}, {26, "Guide_1005"}, {27, "Guide_1005"}, {32, "Guide_1006"}, {37, "Guide_1101"},
    {38, "Guide_1101"}, {40, "Guide_1102"}, {41, "Guide_1102"}, {45, "Guide_1103"}, {50, "Guide_1104"},
    {55, "Guide_1105"}, {60, "Guide_1106"}, {65, "Guide_1107"}, {66, "Guide_1107"}, {10, "Guide_Stage_Newbie"},
    {30, "Guide_2001"}, {31, "Guide_2001"}, {70, "Guide_2102"},
};

// First works out which guides can play each story, then checks every story node against the steps
// those guides answer. World events, their pools and the story tasks follow, with all faults
// reported together at the end.
TEST(WorldReferencesTest, StoryTables) {
    Faults f;
    // The battle and home guide lists together hold the same IDs as kGuideStories, so a story
    // added to that map belongs here as well.
    f.Fixed<EventConfig>({{"role creation", {82, 83, 84, 85}},
                          {"story", {108}},
                          {"battle guides", {5, 6, 11, 16, 20, 25, 26, 27, 32, 37, 38, 40, 41, 45, 50, 55, 60, 65, 66}},
                          {"home guides", {10, 30, 31, 70}}});
    f.Fixed<StoryTaskConfig>({{"first city task", {1}}, {"card-draw gate", {3, 5}}, {"strong soldier", {29}}});

    // A building's opening story plays in its battle, under the building's battle guide.
    std::map<int32_t, std::set<std::string>> storyGuides;
    // Turns the map into sets, because a story may be played by more than one guide: the one that
    // raises it and those of the buildings that open with it.
    for (const auto& [story, guide] : kGuideStories) storyGuides[story].insert(guide);
    // Needs both fields: a building with no story or no guide adds no pairing.
    for (const auto& b : Rows<BuildingConfig>())
        if (b.openingStoryId != 0 && !b.guideName.empty()) storyGuides[b.openingStoryId].insert(b.guideName);

    using Node = Base::EStoryNodeType;
    for (const auto& e : Rows<EventConfig>()) {
        const std::string at = At(e);
        // Union of the steps answered by the story's guides. Story 11 gets ClickPortrait and
        // ClickSPSkill from Guide_1002. A guide without an entry in kGuideSteps adds nothing, so
        // if a story has only such guides, or none, any Guide node in it is a fault.
        std::set<std::string> steps;
        for (const auto& guide : storyGuides[e.ID])
            if (auto it = kGuideSteps.find(guide); it != kGuideSteps.end()) steps.insert(it->second.begin(), it->second.end());
        f.RefOr<CommonRewardConfig>(at + " rewardId", e.rewardId);
        for (std::size_t i = 0; i < e.eventNodes.size(); ++i) {
            const auto& n = e.eventNodes[i];
            const std::string w = at + " " + Item("eventNodes", i);
            // Cast to a number so that a value outside the enum can be compared and printed. Kinds
            // 0 to 10 pass, with ScriptPlay refused by name.
            const int32_t type = static_cast<int32_t>(n.nodeType);
            f.Expect(type >= 0 && type <= 10 && n.nodeType != Node::ScriptPlay, w + ".nodeType",
                     N(type) + " stalls the story (ScriptPlay and unknown kinds never end)");
            if (n.nodeType == Node::Guide)
                f.Expect(steps.count(n.strParam), w + ".strParam",
                         "no guide that plays this story answers the step \"" + n.strParam + "\", so the story waits forever");
            // The same speaker field points into two tables, and isProfession decides which one
            // applies.
            if (n.nodeType == Node::Dialog) {
                if (n.isProfession)
                    f.Ref<ProfessionConfig>(w + ".speaker", n.speaker);
                else
                    f.Ref<NPCConfig>(w + ".speaker", n.speaker);
            }
            for (std::size_t j = 0; j < n.actorSceneInfoLst.size(); ++j)
                f.Refs<NPCConfig>(w + "." + Item("actorSceneInfoLst", j) + ".npcLst", n.actorSceneInfoLst[j].npcLst);
            // The first node has no predecessor, and the test on i keeps i - 1 from wrapping
            // around.
            if (i > 0 && n.nodeType == Node::Guide)
                f.Expect(e.eventNodes[i - 1].nodeType != Node::Guide, w, "two Guide nodes need a waiting node between them");
        }
    }
    for (const auto& t : Rows<EventTagConfig>()) f.Ref<RefreshEventConfig>(At(t) + " (event tags are refresh events)", t.ID);

    for (const auto& w : Rows<WorldEventConfig>()) {
        const std::string at = At(w);
        f.Expect(!w.worldEventOptionList.empty(), at + " worldEventOptionList", "is empty");
        for (std::size_t i = 0; i < w.worldEventOptionList.size(); ++i) {
            const auto& o = w.worldEventOptionList[i];
            const std::string ow = at + " " + Item("worldEventOptionList", i);
            f.Refs<ProfessionConfig>(ow + ".requireProfessionLst", o.requireProfessionLst);
            for (std::size_t j = 0; j < o.requireItemLst.size(); ++j)
                f.Ref<ItemConfig>(ow + "." + Item("requireItemLst", j) + ".itemId", o.requireItemLst[j].itemId);
            // Summed per option, so a single result may have rate 0 as long as another has more:
            // rates 0 and 0.5 pass, 0 and 0 fail. An empty list also leaves the sum at 0 and is
            // reported the same way.
            float weight = 0;
            for (std::size_t j = 0; j < o.effectResultList.size(); ++j) {
                const auto& r = o.effectResultList[j];
                const std::string rw = ow + "." + Item("effectResultList", j);
                weight += r.rate;
                f.RefOr<EventTagConfig>(rw + ".addEventTag", r.addEventTag);
                f.RefOr<CommonRewardConfig>(rw + ".rewardId", r.rewardId);
                f.RefOr<BuildingConfig>(rw + ".battleBuilidngId", r.battleBuilidngId);
                f.RefOr<BuildingConfig>(rw + ".traderBuildingId", r.traderBuildingId);
                f.RefOr<BuildingConfig>(rw + ".recruitBuildingId", r.recruitBuildingId);
                f.RefOr<EventConfig>(rw + ".eventId", r.eventId);
                f.Refs<WorldEventConfig>(rw + ".addWorldEventIdLst", r.addWorldEventIdLst);
                using End = Base::ESpecialEndEffectType;
                // These two effects apply a modification, so they use the stricter Ref; for other
                // effects RefOr is used.
                if (r.endEffectType == End::AllTeamModify || r.endEffectType == End::OneMemberModify)
                    f.Ref<EquipConfig>(rw + ".modifyId", r.modifyId);
                else
                    f.RefOr<EquipConfig>(rw + ".modifyId", r.modifyId);
                for (std::size_t k = 0; k < r.rateModifies.size(); ++k)
                    f.Ref<AdventureSkillConfig>(rw + "." + Item("rateModifies", k) + ".skillId", r.rateModifies[k].skillId);
            }
            f.Expect(weight > 0, ow + ".effectResultList", "its results weigh 0 together (or there are none)");
        }
    }
    for (const auto& p : Rows<WorldEventPoolConfig>()) {
        // The same rule as for option results, applied to a whole pool: events of rate 0 are
        // accepted beside one with a positive rate, while an empty pool fails.
        float weight = 0;
        for (std::size_t i = 0; i < p.worldEventLst.size(); ++i) {
            f.Ref<WorldEventConfig>(At(p) + " " + Item("worldEventLst", i) + ".worldEventId", p.worldEventLst[i].worldEventId);
            weight += p.worldEventLst[i].rate;
        }
        f.Expect(weight > 0, At(p) + " worldEventLst", "its events weigh 0 together (or there are none)");
    }
    for (const auto& t : Rows<StoryTaskConfig>()) {
        const std::string at = At(t);
        f.RefOr<StoryTaskConfig>(at + " needStoryId", t.needStoryId);
        f.RefOr<ProfessionConfig>(at + " heroId", t.heroId);
        f.RefOr<HQBuildingConfig>(at + " buildingId", t.buildingId);
        f.RefOr<EventConfig>(at + " storyId", t.storyId);
        for (std::size_t i = 0; i < t.rewardLst.size(); ++i) f.Ref<ItemConfig>(Item(at + " rewardLst", i) + ".itemId", t.rewardLst[i].itemId);
        f.Refs<ProfessionConfig>(at + " cityAddRoleLst", t.cityAddRoleLst);
        f.RefOr<WarzoneConfig>(at + " completeWarzoneId", t.completeWarzoneId);
    }
    // Checked only if row 1 exists; the fixed list at the top of the test already asks for it.
    if (const auto* first = Find<StoryTaskConfig>(1))
        f.Expect(first->buildingId == 2, "StoryTaskConfig 1 buildingId", "should give HQ building 2 (the shop the settings repair restores)");
    for (const auto& m : Rows<MessageConfig>()) f.Refs<WorldEventConfig>(At(m) + " eventLst", m.eventLst);
    // Must stay last: faults added after this point would not be reported.
    VARNOK_EXPECT_NO_FAULTS(f);
}

}  // namespace
