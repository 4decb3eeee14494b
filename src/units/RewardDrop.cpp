/*
 * Turns reward definitions into a CommonReward bundle. GetRewardDrop looks up the rows, merges
 * them when there are several, and hands the result to DropOf. A definition marked isAll goes
 * through GenerateAllDrop, which works through every category; any other gives its fixed items
 * plus one category picked by weight. Items are added through AddRewardItem, so equal ids share a
 * stack, while members are built as live units and stored as records. The draws share one random
 * source, so adding, dropping or reordering a draw shifts the results of those after it.
 */
#include "units/RewardDrop.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/CardConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/Random.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base::Utils {

namespace {

// The category ids of a drop's one pick.
constexpr int32_t ItemCategory = 0;
constexpr int32_t EquipmentCategory = 1;
constexpr int32_t StrategyCategory = 2;
constexpr int32_t MemberCategory = 3;

// A chance test on the shared source. The draw is always made; a chance of 0 or less never hits.
bool Chance(float rate) {
    bool hit = RandomTool::GetRandomBoolNoSync(rate);
    return rate > 0 && hit;
}

// The score shifts the base rate in a straight line: rate 0.1, score rate 0.02 and score 5 give
// 0.2. A negative score rate can push the result below 0, which Chance treats as never.
float ScoreWeight(float rate, float scoreRate, int32_t score) { return rate + scoreRate * static_cast<float>(score); }

const Config::CommonRewardConfig& RewardRow(int32_t rewardId) {
    const auto* row = Config::GetConfig<Config::CommonRewardConfig>(rewardId);
    if (!row) throw std::invalid_argument("reward drop: no reward definition " + std::to_string(rewardId));
    return *row;
}

// A level-1 piece of the category's equipment, whose rank offset picks the rank table.
EquipPtr CategoryEquip(int32_t equipId, const Config::EquipmentPoolItem& category) {
    // Offsets 0, 1 and 2 become ranks -1, -2 and -3, the values by which EquipData's constructor
    // names its rank tables.
    return GenerateEquip(equipId, 1, -1 - category.rankOffset);
}

int32_t PickEquipmentId(const Config::EquipmentPoolItem& category) {
    std::vector<int32_t> ids = category.GetAllEquipmentLst();
    if (ids.empty()) throw std::invalid_argument("reward drop: an equipment category has no equipment");
    return RandomTool::GetRandomListItemNoSync(ids);
}

// The strategy cards of the category's ranks, then those of its list that pass their chance.
std::vector<int32_t> StrategyCandidates(const Config::StrategyPoolItem& category) {
    std::vector<int32_t> ids;
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const Config::CardConfig& card) {
        // The rank range includes its start and excludes its end: 2 to 4 takes ranks 2 and 3.
        if (card.strategyFlag && category.startRank <= card.rank && card.rank < category.endRank)
            ids.push_back(card.ID);
    });
    // The chance is tested before the search for a duplicate, so a listed card costs a draw even
    // when its rank has already brought it in. Because of these draws, two calls for the same
    // category can return different lists.
    for (const Config::StrategyKVP& entry : category.limitIdLst)
        if (Chance(entry.rate) && std::find(ids.begin(), ids.end(), entry.id) == ids.end()) ids.push_back(entry.id);
    if (ids.empty()) throw std::invalid_argument("reward drop: a strategy category has no card");
    return ids;
}

void FillOneCategory(CommonReward& bundle, const Config::CommonRewardConfig& definition, int32_t category,
                     int32_t score) {
    switch (category) {
        case ItemCategory:
            // Picking the item category does not narrow it to one pool: every item pool of the
            // definition is rolled, each by its own rule.
            for (int32_t poolId : definition.itemRewardLst) GenerateRewardPoolDrop(bundle, score, poolId);
            break;
        case EquipmentCategory: {
            std::vector<int32_t> ids;
            std::vector<float> weights;
            ids.reserve(definition.equipmentPoolLst.size());
            weights.reserve(definition.equipmentPoolLst.size());
            for (std::size_t i = 0; i < definition.equipmentPoolLst.size(); ++i) {
                // The wheel works on positions in the pool list, not on equipment ids, so the
                // picked number can index the list directly below.
                ids.push_back(static_cast<int32_t>(i));
                weights.push_back(definition.equipmentPoolLst[i].GetRate());
            }
            int32_t picked = RandomTool::GetRoundTableRandomNoSync(ids, weights);
            // A negative result means that the wheel picked nothing; the bundle then gets no
            // piece, and the index below is never negative.
            if (picked < 0) break;
            const Config::EquipmentPoolItem& pool = definition.equipmentPoolLst[static_cast<std::size_t>(picked)];
            bundle.equipDatas.push_back(CategoryEquip(PickEquipmentId(pool), pool));
            break;
        }
        case StrategyCategory: {
            // Strategy pools carry no weight here: a pool is drawn from the list, then a single
            // card from its candidates. The list must not be empty, which DropOf ensures by
            // offering only filled categories.
            const Config::StrategyPoolItem& pool = RandomTool::GetRandomListItemNoSync(definition.strategyPoolLst);
            bundle.strategyLst.push_back(RandomTool::GetRandomListItemNoSync(StrategyCandidates(pool)));
            break;
        }
        case MemberCategory: {
            std::vector<int32_t> ids;
            std::vector<float> weights;
            for (std::size_t i = 0; i < definition.memberRewardLst.size(); ++i) {
                const Config::MemberRewardPoolItem& member = definition.memberRewardLst[i];
                ids.push_back(static_cast<int32_t>(i));
                // Unlike the equipment weights, a member's weight moves with the score, so the
                // same definition can favour different members at different levels.
                weights.push_back(ScoreWeight(member.rate, member.scoreRate, score));
            }
            int32_t picked = RandomTool::GetRoundTableRandomNoSync(ids, weights);
            if (picked < 0) break;
            GenerateOneMember(bundle, definition.memberRewardLst[static_cast<std::size_t>(picked)], score);
            break;
        }
        // Also takes the negative category that the wheel in DropOf yields when it picks nothing,
        // leaving just the fixed items.
        default:
            break;
    }
}

}  // namespace

namespace {

// One drop of the definition (one row, or several merged).
std::shared_ptr<CommonReward> DropOf(const Config::CommonRewardConfig& definition, int32_t score) {
    auto bundle = std::make_shared<CommonReward>();
    // A full drop must return here: GenerateAllDrop adds the fixed items itself, and falling
    // through would add them a second time.
    if (definition.isAll) {
        GenerateAllDrop(*bundle, definition, score);
        return bundle;
    }
    for (const Config::ItemKVP& stack : definition.fixedItemReward) AddRewardItem(bundle->items, stack);

    std::vector<int32_t> categories;
    std::vector<float> weights;
    categories.reserve(4);
    weights.reserve(4);
    // Leaves empty categories off the wheel, so that their weight cannot win a pick that has
    // nothing to give.
    auto offer = [&](bool present, int32_t category, float weight) {
        if (!present) return;
        categories.push_back(category);
        weights.push_back(weight);
    };
    offer(!definition.itemRewardLst.empty(), ItemCategory, definition.GetItemTypeRate());
    offer(!definition.equipmentPoolLst.empty(), EquipmentCategory, definition.GetEquipmentTypeRate());
    offer(!definition.strategyPoolLst.empty(), StrategyCategory, definition.GetStrategyTypeRate());
    offer(!definition.memberRewardLst.empty(), MemberCategory, definition.GetMemberTypeRate());
    // A definition with nothing but fixed items ends here, without a draw.
    if (categories.empty()) return bundle;

    FillOneCategory(*bundle, definition, RandomTool::GetRoundTableRandomNoSync(categories, weights), score);
    return bundle;
}

}  // namespace

std::shared_ptr<CommonReward> GetRewardDrop(const std::vector<int32_t>& rewardIds, int32_t score) {
    // One row merged into an empty definition is that row: it is read where it is (units draw
    // several of these as they are made).
    if (rewardIds.size() == 1) return DropOf(RewardRow(rewardIds.front()), score);
    Config::CommonRewardConfig definition;
    for (int32_t id : rewardIds) definition.MergeConfig(RewardRow(id));
    return DropOf(definition, score);
}

std::shared_ptr<CommonReward> GetRewardDrop(int32_t rewardId, int32_t score) { return DropOf(RewardRow(rewardId), score); }

std::shared_ptr<CommonReward> GetMergedRewardDrop(int32_t rewardId, int32_t count) {
    auto bundle = std::make_shared<CommonReward>();
    // Each round is a complete drop with its own picks, so the rounds may land in different
    // categories. A count of 0 or less returns an empty bundle.
    for (int32_t i = 0; i < count; ++i) bundle->Merge(*GetRewardDrop(rewardId, 0));
    return bundle;
}

void GenerateAllDrop(CommonReward& bundle, const Config::CommonRewardConfig& definition, int32_t score) {
    for (const Config::ItemKVP& stack : definition.fixedItemReward) AddRewardItem(bundle.items, stack);
    for (int32_t poolId : definition.itemRewardLst) GenerateRewardPoolDrop(bundle, score, poolId);
    for (const Config::EquipmentPoolItem& pool : definition.equipmentPoolLst) {
        // The piece is chosen before its chance is tested, so the choice takes its draw even when
        // the test fails, and a category without equipment throws whatever its rate.
        int32_t equipId = PickEquipmentId(pool);
        if (Chance(pool.GetRate())) bundle.equipDatas.push_back(CategoryEquip(equipId, pool));
    }
    // A full drop adds every candidate card rather than one. Duplicates are removed within a pool
    // only, so a card that two pools share is added twice.
    for (const Config::StrategyPoolItem& pool : definition.strategyPoolLst)
        for (int32_t card : StrategyCandidates(pool)) bundle.strategyLst.push_back(card);
    // Members of a full drop take their chances at score 0.
    GenerateRewardMember(bundle, definition, 0);
}

void GenerateRewardPoolDrop(CommonReward& bundle, int32_t score, int32_t poolId) {
    const auto* pool = Config::GetConfig<Config::RewardPoolConfig>(poolId);
    if (!pool) throw std::invalid_argument("reward drop: no reward pool " + std::to_string(poolId));
    if (pool->onlyOneItem) {
        // The indices are positions in pool->items, with weights already worked out for this
        // score.
        auto [indices, weights] = pool->GetRoundTableIndex(score);
        int32_t picked = RandomTool::GetRoundTableRandomNoSync(indices, weights);
        if (picked >= 0)
            AddRewardItem(bundle.items, pool->items[static_cast<std::size_t>(picked)].itemKvp.GenerateRandomDrop());
        return;
    }
    // Here the items do not compete: each passes or fails alone, so the pool can give several
    // items or none.
    for (const Config::RewardPoolItem& item : pool->items)
        if (Chance(ScoreWeight(item.rate, item.scoreRate, score)))
            AddRewardItem(bundle.items, item.itemKvp.GenerateRandomDrop());
}

void GenerateRewardMember(CommonReward& bundle, const Config::CommonRewardConfig& definition, int32_t score) {
    for (const Config::MemberRewardPoolItem& category : definition.memberRewardLst)
        if (Chance(ScoreWeight(category.rate, category.scoreRate, score))) GenerateOneMember(bundle, category, score);
}

void GenerateOneMember(CommonReward& bundle, const Config::MemberRewardPoolItem& category, int32_t score) {
    std::vector<const Config::ProfessionConfig*> candidates =
        Config::ProfessionConfigManager::Instance().GetConfigsByConfig(category);
    // Leaves before any draw is taken, so a category without professions adds no member and does
    // not disturb the shared source.
    if (candidates.empty()) return;
    const Config::ProfessionConfig* profession = RandomTool::GetRandomListItemNoSync(candidates);

    // A life of 99 marks a member of drawn power, whose level follows from the power.
    constexpr int32_t PowerLife = 99;
    int32_t power = 0;
    int32_t level = 1;
    if (category.life == PowerLife) {
        power = RandomTool::GetRoundTableRandomNoSync({1, 2, 3}, std::vector<float>{0.3f, 0.25f, 0.1f});
        // Power 1, 2 or 3 gives level 4, 7 or 10; the score plays no part in it.
        level = 3 * power + 1;
    } else if (category.life > 0) {
        // Any other positive life follows the score: score 4 gives level 5. A life of 0 or less
        // keeps level 1.
        level = score + 1;
    }

    std::shared_ptr<Adventurer> unit = GetAdventurer(*profession, level, 1, true);
    unit->ToolsmanLife = category.life;
    // The power has to be applied before the record is made on the next line, because the record
    // copies the unit's values as they stand at that moment.
    if (category.life == PowerLife) unit->ApplyRolePower(power);
    bundle.members.push_back(std::make_shared<SerializableRoleData>(*unit));
}

void AddRewardItem(std::vector<Config::ItemKVP>& stacks, const Config::ItemKVP& stack) {
    for (Config::ItemKVP& entry : stacks) {
        if (entry.itemId == stack.itemId) {
            // Returns at the first match; a list built only through this function therefore holds
            // each id once.
            entry.count = MergedCount(entry.count, stack.count);
            return;
        }
    }
    stacks.push_back(stack);
}

int32_t MergedCount(int32_t a, int32_t b) {
    // The sum is taken in 64 bits, since a 32-bit sum could overflow before the clamp saw it:
    // 2147483647 + 1 stays 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The draw runs from 0 to 9999, so a rate of 2500 hits on 0 to 2499, a quarter of the draws. A
// negative rate never hits.
bool DropRateHit(int32_t rate) { return RandomTool::GetRandom(0, 10000) < rate; }

}  // namespace Varnok::Base::Utils
