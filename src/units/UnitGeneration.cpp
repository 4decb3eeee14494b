/*
 * Turns config rows into live units. The adventurer factories funnel into GenerateAdventurer,
 * which initialises the unit and then gives it three growth cards and three talent pools; the NPC
 * and monster factories make and initialise theirs without either. A talent is an equipment piece
 * inside a RoleTalentPool, so the reward drops and the equipment generator supply what a pool
 * holds. Missing config rows or empty drops that would leave a unit half made end in an exception.
 */
#include "units/UnitGeneration.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "units/Adventurer.h"
#include "units/Monster.h"
#include "units/NPCCreature.h"
#include "units/UnitPlayerServices.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/MonsterConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "config/WeaponCardPoolConfig.h"
#include "config/GameConsts.h"
#include "core/NameManager.h"
#include "core/Random.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"

namespace Varnok::Base::Utils {

namespace {

// The reward constants are ids for GetRewardDrop, while the two Equip constants below are
// equipment rows for GenerateEquip; the two kinds of id are not interchangeable.
constexpr int32_t kGrowthReward0 = 50;
constexpr int32_t kGrowthReward1 = 205;
constexpr int32_t kGrowthReward2 = 206;
constexpr int32_t kAttributeTalentReward = 209;
constexpr int32_t kChargeTalentEquip = 153;
constexpr int32_t kPassiveTalentEquip = 93;
constexpr int32_t kExpItem = 33;
constexpr int32_t kExpFodderProfession = 3132;

// The first piece of one drop of that reward; a reward that yields none cannot make a talent.
EquipPtr FirstEquipOfDrop(int32_t rewardId) {
    // Further pieces of the drop are discarded. The result is never null, so callers use it
    // unchecked.
    std::shared_ptr<CommonReward> drop = GetRewardDrop(rewardId, 0);
    if (!drop || drop->equipDatas.empty() || !drop->equipDatas.front())
        throw std::runtime_error("unit generation: reward " + std::to_string(rewardId) + " yields no equipment");
    return drop->equipDatas.front();
}

// A talent piece of a row, with the attributes it rolled dropped: the talent's one attribute is
// chosen apart.
EquipPtr BareTalentPiece(int32_t equipId) {
    EquipPtr piece = GenerateEquip(equipId, 1, -1);
    piece->baseAttrs = {};
    return piece;
}

// Wraps one piece as a pool with a single locked talent. With selectedIndex at -1,
// GetCurrentTalent still returns that talent, because it does not look at the unlocked flag.
std::shared_ptr<RoleTalentPool> PoolOf(int32_t id, EquipPtr talent) {
    auto pool = std::make_shared<RoleTalentPool>();
    pool->id = id;
    auto entry = std::make_shared<RoleTalentModifyData>();
    entry->modify = std::move(talent);
    entry->unlocked = false;
    pool->talentLst.push_back(std::move(entry));
    pool->selectedIndex = -1;
    return pool;
}

}  // namespace

// Uses the row's own starting level; a starting level of 0 becomes 1 in the overload below.
std::shared_ptr<NPCCreature> GetNPCCreature(const Config::NPCConfig& npc) { return GetNPCCreature(npc, npc.InitLevel); }

std::shared_ptr<NPCCreature> GetNPCCreature(const Config::NPCConfig& npc, int32_t level) {
    auto unit = std::make_shared<NPCCreature>(&npc, npc.Rare, 0, "");
    unit->SetHireFlag(false);
    unit->Init(level == 0 ? 1 : level, npc.Abilitys);
    return unit;
}

// An OverrideLevel of 0 means "not set". With InitLevel 8, an override of 0 gives a level-8 unit
// and an override of 12 gives level 12; if both are 0, the unit starts at level 1.
std::shared_ptr<NPCCreature> GetNPCCreature(const Config::MapNPCConfig& m) {
    const Config::NPCConfig* npc = m.GetNPCConfig();
    if (!npc) throw std::invalid_argument("GetNPCCreature: map NPC " + std::to_string(m.ID) + " has no NPC row");
    return GetNPCCreature(*npc, m.OverrideLevel != 0 ? m.OverrideLevel : npc->InitLevel);
}

// Looks the profession up by id for callers that hold no row, then takes the same path as
// GetAdventurer.
std::shared_ptr<Adventurer> GetSpecialRole(int32_t professionId, int32_t level, int32_t rare, bool isHire) {
    const Config::ProfessionConfig* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    if (!row) throw std::invalid_argument("GetSpecialRole: no profession row " + std::to_string(professionId));
    return GetAdventurer(*row, level, rare, isHire);
}

std::shared_ptr<Adventurer> GetAdventurer(const Config::ProfessionConfig& p, int32_t level, int32_t rare,
                                          bool isHire) {
    // GenerateAdventurer leaves the hire flag alone, so a caller that goes to it directly has to
    // set the flag itself.
    std::shared_ptr<Adventurer> unit = GenerateAdventurer(level, p, rare);
    unit->SetHireFlag(isHire);
    return unit;
}

// Init comes before the growth cards and talent pools, which are added to a unit that already has
// its level and abilities. The two setup helpers read the unit's professionConfig, not the row
// passed in here.
std::shared_ptr<Adventurer> GenerateAdventurer(int32_t level, const Config::ProfessionConfig& p, int32_t rare) {
    std::string name = NameManager::Instance().PopRandomName(NameType::PersonName, true);
    auto unit = std::make_shared<Adventurer>(name, p.ID, rare, 0, "");
    unit->SetGuild(GameConsts::PlayerGuild);
    unit->Init(level, GetAbility(level, rare));
    AddLockedGrowthSkill(*unit, 0);
    AddLockedGrowthSkill(*unit, 1);
    AddLockedGrowthSkill(*unit, 2);
    SetupLockedProfessionSkill(*unit);
    if (p.IsBoss) unit->SetActorType(EActorType::Boss);
    // Checked after IsBoss, so a row with both flags ends up as HQ.
    if (p.IsHQ) unit->SetActorType(EActorType::HQ);
    return unit;
}

// Level and rare have no influence on the result; the parameters keep the signature callers use.
std::vector<int32_t> GetAbility(int32_t /*level*/, int32_t /*rare*/) { return std::vector<int32_t>(9, 0); }

// The drop is rolled for its equipment id alone: the piece itself is thrown away and the id joins
// the unit's cards. A breakCount other than 0 or 1 takes the last branch, where a profession
// override of 0 means "use the default reward".
void AddLockedGrowthSkill(Adventurer& a, int32_t breakCount) {
    int32_t reward = kGrowthReward2;
    if (breakCount == 0)
        reward = kGrowthReward0;
    else if (breakCount == 1)
        reward = kGrowthReward1;
    else if (a.professionConfig && a.professionConfig->talentSkillPoolOverride != 0)
        reward = a.professionConfig->talentSkillPoolOverride;
    int32_t equipId = FirstEquipOfDrop(reward)->equipId;
    // Works on a copy and hands the whole list back, so the change goes through SetAcquiredCards
    // instead of altering the unit's list directly.
    std::vector<int32_t> cards = a.AcquiredCards;
    cards.push_back(equipId);
    a.SetAcquiredCards(cards);
}

// Needs a unit whose professionConfig is set, since it is dereferenced at once. The unit gets new
// list objects, so a record that shared the old lists keeps them unchanged.
void SetupLockedProfessionSkill(Adventurer& a) {
    const Config::ProfessionConfig& p = *a.professionConfig;

    // The attribute talent keeps the attributes its drop rolled, unlike the two pieces below,
    // which start bare and receive one chosen attribute.
    auto pool1 = PoolOf(1, FirstEquipOfDrop(kAttributeTalentReward));

    EquipPtr piece2 = BareTalentPiece(kChargeTalentEquip);
    std::vector<int32_t> cards;
    // Keeps a card listed by several pools from entering the draw more than once: pools {7, 9} and
    // {9, 12} with the extra card 7 give 7, 9, 12.
    auto addCard = [&cards](int32_t id) {
        if (std::find(cards.begin(), cards.end(), id) == cards.end()) cards.push_back(id);
    };
    for (int32_t poolId : p.WeaponCardPoolLst)
        if (const auto* pool = Config::GetConfig<Config::WeaponCardPoolConfig>(poolId))
            for (int32_t id : pool->cardLst) addCard(id);
    for (int32_t id : p.ExtraWeaponCardLst) addCard(id);
    // A profession without weapon cards still gets pool 2, with a piece that carries no attribute.
    if (!cards.empty()) {
        int32_t card = RandomTool::GetRandomListItemNoSync(cards);
        piece2->baseAttrs.emplace_back(EEquipAttrType::ChargeCard, card, 0, 0, EEquipAttrLimitAreaType::None, 0);
    }
    auto pool2 = PoolOf(2, piece2);

    a.talentPoolLst = std::make_shared<TalentPoolList>();
    a.talentSelectInfoLst = std::make_shared<TalentSelectList>();

    // Unlike the charge card, the passive skill is mandatory: a missing pool row or a draw without
    // skills throws.
    EquipPtr piece3 = BareTalentPiece(kPassiveTalentEquip);
    const auto* skillPool = Config::GetConfig<Config::TalentSkillPoolConfig>(p.GetTalentSkillPoolId());
    if (!skillPool)
        throw std::runtime_error("unit generation: no talent skill pool " + std::to_string(p.GetTalentSkillPoolId()));
    std::vector<Config::TalentSkillPoolKVP> entries = skillPool->poolLst;
    entries.insert(entries.end(), p.talentSkillPoolLst.begin(), p.talentSkillPoolLst.end());
    std::vector<int32_t> ids;
    std::vector<float> weights;
    // The weighted draw picks an entry's index, not a skill, because the rate belongs to the whole
    // entry. The profession's own entries follow the pool's: with two pool entries and one of the
    // profession, index 2 is the profession's.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ids.push_back(static_cast<int32_t>(i));
        weights.push_back(entries[i].rate);
    }
    int32_t picked = entries.empty() ? -1 : RandomTool::GetRoundTableRandomNoSync(ids, weights);
    if (picked < 0 || entries[static_cast<std::size_t>(picked)].skillIdLst.empty())
        throw std::runtime_error("unit generation: talent skill pool " + std::to_string(p.GetTalentSkillPoolId()) +
                                 " gives no passive skill");
    // A second draw then chooses one skill inside the picked entry.
    int32_t skill = RandomTool::GetRandomListItemNoSync(entries[static_cast<std::size_t>(picked)].skillIdLst);
    piece3->baseAttrs.emplace_back(EEquipAttrType::PassiveEffect, skill, 0, 0, EEquipAttrLimitAreaType::None, 0);
    auto pool3 = PoolOf(3, piece3);

    *a.talentPoolLst = {pool1, pool2, pool3};
}

// Monsters made this way have rare 1; call GenerateMonster for another value.
std::shared_ptr<Monster> GetMonster(const Config::MonsterConfig& m, int32_t level) { return GenerateMonster(level, m, 1); }

std::shared_ptr<Monster> GenerateMonster(int32_t level, const Config::MonsterConfig& row, int32_t rare) {
    auto unit = std::make_shared<Monster>(level, &row, rare);
    unit->Init(row.Name);
    return unit;
}

// Needs at least one equipment row of that type and rank, as the drawn row is used directly.
EquipPtr GenerateRandomModify(EModifyType type, int32_t rank) {
    std::vector<const Config::EquipConfig*> rows = Config::EquipConfigManager::GetModifyByType(type, rank);
    const Config::EquipConfig* row = RandomTool::GetRandomListItemNoSync(rows);
    return GenerateEquip(row->ID, 1, -1);
}

// The reward goes to whichever player services are registered; with the do-nothing ones it has no
// effect.
void ReturnExpItem(const Adventurer& a) {
    auto reward = std::make_shared<CommonReward>();
    reward->AddItem(kExpItem, ReturnedExpItemCount(a));
    UnitPlayerServices().AddGlobalReward(reward);
}

int32_t ReturnedExpItemCount(const Adventurer& a) { return a.ProfessionId == kExpFodderProfession ? 30 : 1; }

// Each unit needs one point and empty places need none: {unit, null, unit} gives 2.
int32_t CalcLeaderShipNeed(const std::vector<std::shared_ptr<Adventurer>>& units) {
    return static_cast<int32_t>(std::count_if(units.begin(), units.end(), [](const auto& u) { return u != nullptr; }));
}

// A unit without a profession row is judged by its flag alone.
bool IsToolman(const Adventurer& a) {
    return (a.professionConfig && a.professionConfig->GuildId == GameConsts::ToolmanGuild) || a.IsToolsman;
}

}  // namespace Varnok::Base::Utils
