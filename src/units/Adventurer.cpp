/*
 * Computes what an adventurer can do in battle and applies the changes that training, breaks and
 * teaching make to it. Skills, cards and abilities are not stored ready-made: the getters derive
 * them on request from the profession row, the unlocked mastery and talent entries, and the
 * equipment worn. Two counters steer the unlocks, soldierBreakCount and professionLevel, so
 * raising either changes later getter results. Several of the methods that change state raise an
 * event once the new value is in place, so listeners can read it back.
 */
#include "units/Adventurer.h"

#include <algorithm>
#include <stdexcept>

#include "units/UnitGeneration.h"
#include "units/UnitPlayerServices.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "core/DebugInfo.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

namespace {

// A slot counts as empty both when it is null and when its piece has equipId 0, so callers need
// this test before using a piece.
bool IsWorn(const EquipPtr& piece) { return piece && piece->equipId != 0; }


// Never returns null: an id without a row throws, so a new adventurer cannot exist without its
// profession.
const Config::ProfessionConfig* RequireProfession(int32_t id) {
    const Config::ProfessionConfig* row = Config::ProfessionConfigManager::Instance().GetConfig(id);
    if (!row) throw std::invalid_argument("Adventurer: no profession row " + std::to_string(id));
    return row;
}

// A list shorter than expected reads as zero past its end, so rows and ability lists may leave out
// trailing values.
template <class T>
T At(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{};
}

}  // namespace

Adventurer::Adventurer(const Config::CreatureConfig* config) : Creature(config) {}

Adventurer::Adventurer(const std::string& name, int32_t profession, int32_t rare, int32_t curExp,
                       const std::string& guid_)
    : Creature(nullptr) {
    // An empty guid asks for a new identity; a given one is kept, so an existing adventurer can be
    // rebuilt under its own.
    guid = guid_.empty() ? Utils::GetGuid() : guid_;
    Rare = rare;
    CurCreatureType = CreatureType::Adventurer;
    ProfessionId = profession;
    professionConfig = RequireProfession(profession);
    Name = name;
    CurExp = curExp;
    isFixed = false;
    Kind = 0;
    // Kind 1 needs a second portrait. With one portrait or none the random draw is not even made
    // and Kind stays 0.
    if (professionConfig->Portraits.size() > 1 && Utils::RandomTool::GetRandomBoolNoSync(0.3f)) Kind = 1;
    SetCommonConfig(professionConfig);
    HPRate = 100;
    BPRate = 100;
    curStamina = Utils::GetMaxStamina(soldierBreakCount);
    career = std::make_shared<RoleCareer>();
}

// Dereferences without a check, so professionConfig must be set before any getter that reads the
// row is called.
const Config::ProfessionConfig& Adventurer::Row() const { return *professionConfig; }

void Adventurer::ChangeProfession(int32_t id) {
    ProfessionId = id;
    professionConfig = Config::ProfessionConfigManager::Instance().GetConfig(id);
    SetCommonConfig(RequireProfession(id));
}

// Abilities are taken by position, and missing ones become 0: {5, 3} sets Strength 5, Magic 3 and
// the other four to 0. Earlier values are replaced, not added to.
void Adventurer::Init(int32_t level, const std::vector<int32_t>& abilitys) {
    Level = level;
    Strength = At(abilitys, 0);
    Magic = At(abilitys, 1);
    Armor = At(abilitys, 2);
    Physique = At(abilitys, 3);
    BP = At(abilitys, 4);
    Speed = At(abilitys, 5);
}

void Adventurer::SetName(const std::string& name) {
    Name = name;
    Raise(EEvent::RoleChangeName, MsgParam::Of(guid));
}

// The enum's value is the index into both row lists, so the order of AbilityType must match the
// order of the columns.
int32_t Adventurer::BaseAbility(AbilityType t) const {
    auto i = static_cast<std::size_t>(t);
    // Level 1 has no growth. The fraction is dropped only after multiplying, so it builds up over
    // levels: growth 1.5 at level 4 is 4.5, cut to 4; with an own value of 2 and a row value of 10
    // the result is 16.
    float grow = At(Row().Grows, i) * static_cast<float>(Level - 1);
    return OwnAbility(t) + At(Row().Abilitys, i) + static_cast<int32_t>(grow);
}

EBattleAIType Adventurer::getAIType() const { return Row().GroupType; }
std::string Adventurer::getModelName() const { return Row().Model; }
std::vector<int32_t> Adventurer::getLPSkills() const { return Row().LPCards; }

std::vector<int32_t> Adventurer::getAttackSkills() const {
    std::vector<int32_t> cards = Row().BaseCards;
    for (int32_t id : GetMasterSkillLst(EMasterSkillType::AttackSkill)) cards.push_back(id);
    return cards;
}

// ---------------------------------------------------------------- master unlocks

std::vector<Config::MasterUnlockData> Adventurer::GetMasterUnlockLst() const {
    // Works on a copy, because the row is shared configuration. Talents from pools 2 and 3 are
    // added as ordinary unlock entries, so GetMasterSkillLst can put them through the same test as
    // the row's own.
    std::vector<Config::MasterUnlockData> result = Row().masterUnlockLst;
    auto pool2 = GetRoleTalentPool(2);
    if (pool2 && !pool2->talentLst.empty()) {
        int32_t charge = pool2->GetChargeSkill(*this);
        if (charge != 0) {
            Config::MasterUnlockData entry;
            entry.isProfession = true;
            // Together with isProfession this keeps the talent's charge skill locked until
            // professionLevel is 2; the passives below need 3.
            entry.breakTime = 2;
            entry.unlockLst.push_back({EMasterSkillType::ChargeSkill, charge});
            result.push_back(std::move(entry));
        }
    }
    auto pool3 = GetRoleTalentPool(3);
    if (pool3 && !pool3->talentLst.empty()) {
        std::vector<int32_t> passives = pool3->GetPassiveSkillLst(*this);
        if (!passives.empty()) {
            Config::MasterUnlockData entry;
            entry.isProfession = true;
            entry.breakTime = 3;
            for (int32_t id : passives) entry.unlockLst.push_back({EMasterSkillType::PassiveSkill, id});
            result.push_back(std::move(entry));
        }
    }
    return result;
}

std::vector<int32_t> Adventurer::GetMasterSkillLst(EMasterSkillType type) const {
    std::vector<int32_t> ids;
    for (const auto& entry : GetMasterUnlockLst()) {
        // Each entry is measured against one counter only. With professionLevel 1 and
        // soldierBreakCount 3, an entry with breakTime 2 is locked if isProfession is set and open
        // if it is not.
        bool unlocked = entry.isProfession ? entry.breakTime <= professionLevel : entry.breakTime <= soldierBreakCount;
        if (!unlocked) continue;
        for (const auto& skill : entry.unlockLst)
            if (skill.skillType == type) ids.push_back(skill.id);
    }
    return ids;
}

std::vector<int32_t> Adventurer::GetSkillCardLst(bool isNormal) const {
    std::vector<int32_t> ids;
    for (int32_t id : AttackSkills()) {
        const auto* row = Config::GetConfig<Config::CardConfig>(id);
        // A card without a row lands in neither the normal nor the other list.
        if (row && row->isBattleBaseAction == isNormal) ids.push_back(id);
    }
    return ids;
}

// ---------------------------------------------------------------- skills and special cards

std::vector<SkillStruct> Adventurer::getPassiveSkills() const {
    std::vector<SkillStruct> result;
    // Skills from the row and from mastery enter at level 1, those from equipment at the level of
    // their piece. Duplicates are kept: one skill from two sources gives two entries.
    for (int32_t id : Row().PassiveSkills)
        if (id != 0) result.emplace_back(id, 1);
    for (int32_t id : GetMasterSkillLst(EMasterSkillType::PassiveSkill)) result.emplace_back(id, 1);
    for (const EquipPtr& piece : AllEquipDatas()) {
        if (!IsWorn(piece)) continue;
        for (int32_t id : piece->GetPassiveSkill(*this)) result.emplace_back(id, piece->level);
    }
    for (const EquipPtr& piece : HeroEquipInForce()) {
        if (!IsWorn(piece)) continue;
        for (int32_t id : piece->GetPassiveSkill(*this)) result.emplace_back(id, piece->level);
    }
    return result;
}

namespace {

// The replacement card of the first worn piece whose row names one, else the fallback.
template <class Field>
int32_t FirstReplacement(const EquipList& pieces, Field field, int32_t fallback) {
    for (const EquipPtr& piece : pieces) {
        if (!IsWorn(piece)) continue;
        const Config::EquipConfig* row = piece->GetEquipConfig();
        // The field is a pointer to member, so one loop serves the counterattack, kill and strike
        // cards. A 0 in the row means it replaces nothing.
        if (row && row->*field != 0) return row->*field;
    }
    return fallback;
}

}  // namespace

// This card, the kill card and the strike card look through AllEquipDatas() alone, while the death
// and enter cards also ask HeroEquipInForce().
int32_t Adventurer::getCounterAttackSkill() const {
    return FirstReplacement(AllEquipDatas(), &Config::EquipConfig::counterAttackReplace, Row().CounterattackSkill);
}

int32_t Adventurer::getKillCard() const {
    return FirstReplacement(AllEquipDatas(), &Config::EquipConfig::killCardReplace, Row().KillCard);
}

int32_t Adventurer::getStrikeCard() const {
    return FirstReplacement(AllEquipDatas(), &Config::EquipConfig::strikeCardReplace, Row().StrikeCard);
}

// Here the last piece with a skill wins, not the first: pieces giving 11, 0 and 12 yield 12. Hero
// equipment is read afterwards and so overrides the rest; the row's card is used only when nothing
// was found.
int32_t Adventurer::getDeathCard() const {
    int32_t card = 0;
    for (const EquipPtr& piece : AllEquipDatas())
        if (IsWorn(piece))
            if (int32_t id = piece->GetDeathSkill(*this); id != 0) card = id;
    for (const EquipPtr& piece : HeroEquipInForce())
        if (IsWorn(piece))
            if (int32_t id = piece->GetDeathSkill(*this); id != 0) card = id;
    return card != 0 ? card : Row().DeathCard;
}

// The order of the steps is the priority, as each overwrites the one before: worn equipment, then
// the mastery charge skill, then hero equipment. The row's card is the fallback.
int32_t Adventurer::getEnterCard() const {
    int32_t card = 0;
    for (const EquipPtr& piece : AllEquipDatas())
        if (IsWorn(piece))
            if (int32_t id = piece->GetEnterSkill(*this); id != 0) card = id;
    std::vector<int32_t> master = GetMasterSkillLst(EMasterSkillType::ChargeSkill);
    // Only the first unlocked charge skill counts. The row's entries stand before the talent ones
    // in the list, so an unlocked one from the row beats the talent pool.
    if (!master.empty()) card = master.front();
    for (const EquipPtr& piece : HeroEquipInForce())
        if (IsWorn(piece))
            if (int32_t id = piece->GetEnterSkill(*this); id != 0) card = id;
    return card != 0 ? card : Row().EnterCard;
}

// ---------------------------------------------------------------- training

const Config::RoleLevelUpConfig* Adventurer::GetLevel(AbilityType t) const {
    // The first matching row wins and ids without a row are skipped. The result is null when the
    // profession has no row for the ability, so callers must check it.
    for (int32_t id : Row().levelUpDataLst) {
        const auto* row = Config::GetConfig<Config::RoleLevelUpConfig>(id);
        if (row && row->abilityType == t) return row;
    }
    return nullptr;
}

std::shared_ptr<RoleTrainData> Adventurer::GetTrainData(int32_t id) const {
    for (const auto& entry : trainDataLst)
        if (entry && entry->id == id) return entry;
    // This level 0 record is not added to the list: changing it has no lasting effect, while a
    // found entry is the stored one. AddTrainData is the way to record progress.
    return std::make_shared<RoleTrainData>(id, 0);
}

// The level is an increment, not a target: adding 2 to an entry at 3 makes 5, and an id not yet
// trained starts at 2.
void Adventurer::AddTrainData(int32_t id, int32_t level) {
    auto it = std::find_if(trainDataLst.begin(), trainDataLst.end(),
                           [id](const auto& entry) { return entry && entry->id == id; });
    if (it != trainDataLst.end())
        (*it)->level += level;
    else
        trainDataLst.push_back(std::make_shared<RoleTrainData>(id, level));
    Raise(EEvent::RoleTrainDataChanged, MsgParam::Of(static_cast<Creature*>(this)));
}

// ---------------------------------------------------------------- modifies

namespace {

const Config::EquipConfig* RowOf(const EquipPtr& piece) { return IsWorn(piece) ? piece->GetEquipConfig() : nullptr; }

}  // namespace

EquipPtr Adventurer::GetModify(EModifyType type, int32_t index) const {
    if (index < 0) return nullptr;
    int32_t seen = 0;
    for (const EquipPtr& piece : EquipDatas) {
        const Config::EquipConfig* row = RowOf(piece);
        // The index counts matching pieces only, since seen grows only after the type has matched.
        // Among types A, B, A, index 1 of type A is the third piece.
        if (row && row->modifyType == type && seen++ == index) return piece;
    }
    return nullptr;
}

EquipPtr Adventurer::GetToolsmanModify(int32_t index) const {
    for (const EquipPtr& piece : EquipDatas) {
        const Config::EquipConfig* row = RowOf(piece);
        // Here the index is compared with the row's toolsmanModifyType, so a piece's place in the
        // list does not matter.
        if (row && row->modifyType == EModifyType::ToolsmanModify &&
            static_cast<int32_t>(row->toolsmanModifyType) == index)
            return piece;
    }
    return nullptr;
}

EquipPtr Adventurer::GetMissionModify(EModifyLifeType lifeType, int32_t index) const {
    if (index < 0 || !MissionEquipDatas) return nullptr;
    int32_t seen = 0;
    for (const EquipPtr& piece : *MissionEquipDatas)
        if (piece && piece->lifeType == lifeType && seen++ == index) return piece;
    return nullptr;
}

void Adventurer::UpdateModify(const EquipPtr& prev, EquipPtr next, bool isMission) {
    EquipList* list = &EquipDatas;
    if (isMission) {
        // The mission list is made on first need; until then the other methods take null as having
        // no mission pieces.
        if (!MissionEquipDatas) MissionEquipDatas = std::make_shared<EquipList>();
        list = MissionEquipDatas.get();
    }
    // Pieces are compared by identity, and the new one takes over the old one's place, so the
    // others keep their positions. A null prev finds the first null slot.
    auto it = std::find(list->begin(), list->end(), prev);
    if (it != list->end()) *it = next;
    Raise(EEvent::AdventurerEquipChange, MsgParam::Of(static_cast<Creature*>(this), next));
}

void Adventurer::ClearMissionModify() {
    // The list is emptied, not replaced, so whoever shares it sees it empty too.
    if (MissionEquipDatas) MissionEquipDatas->clear();
}

void Adventurer::ClearOneBattleModify() {
    if (!MissionEquipDatas) return;
    // Null slots and pieces with another lifeType stay, but later entries move up, so positions do
    // not survive this call.
    std::erase_if(*MissionEquipDatas,
                  [](const EquipPtr& piece) { return piece && piece->lifeType == EModifyLifeType::OneBattle; });
}

// ---------------------------------------------------------------- profession progression

void Adventurer::AddBreakCount() {
    // The count before the increase picks the reward: the first break, 0 to 1, gives
    // AcquiredCards[0]. Past the end of the list the count still rises, without a reward.
    auto i = static_cast<std::size_t>(soldierBreakCount);
    soldierBreakCount += 1;
    if (i < AcquiredCards.size()) AddModify(Utils::GenerateEquip(AcquiredCards[i], 1, -1), false);
}

void Adventurer::BreakLevel() {
    // The break itself is shared with ApplyRolePower and TeachBy, which thus neither try a
    // level-up nor write a log event.
    AddBreakCount();
    TryLevelUp();
    if (isPlayerTeam && soldierBreakCount >= 1 && soldierBreakCount <= 4)
        UnitPlayerServices().AddLogEvent(ELogActionType::Break1 + soldierBreakCount - 1, "");
}

void Adventurer::ApplyRolePower(int32_t power) {
    // Goes through AddBreakCount, so each step also hands out its card; the random EquipTemp piece
    // at the end comes on top of these.
    for (int32_t i = 0; i < power; ++i) AddBreakCount();
    std::vector<const Config::EquipConfig*> candidates =
        Config::EquipConfigManager::GetModifyByType(EModifyType::EquipTemp, -1);
    professionLevel = power;
    const Config::EquipConfig* row = Utils::RandomTool::GetRandomListItemNoSync(candidates);
    int32_t level = Utils::RandomTool::GetRandom(1, 6);
    int32_t rank = Utils::RandomTool::GetRandom(-3, 0);
    AddModify(Utils::GenerateEquip(row->ID, level, rank), false);
}

// The teacher must be another adventurer, as the pupil's skill list is cleared before the
// teacher's is read. Level, profession level and points are overwritten even when the pupil's were
// higher, but breaks only ever rise. A pupil at 1 with a teacher at 3 earns its own
// AcquiredCards[1] and [2].
void Adventurer::TeachBy(const Adventurer& teacher) {
    Level = teacher.Level;
    while (soldierBreakCount < teacher.soldierBreakCount) AddBreakCount();
    professionLevel = teacher.professionLevel;
    professionMasterPoint = teacher.professionMasterPoint;
    // Copies: experience the pupil gains must not flow back into the teacher's skills.
    AcquiredAdventureSkillDatas.clear();
    for (const auto& entry : teacher.AcquiredAdventureSkillDatas)
        if (entry) AcquiredAdventureSkillDatas.push_back(std::make_shared<AdventureSkillData>(*entry));
}

void Adventurer::ChangeProfessionPoint(int32_t change) {
    // Held between 0 and MaxProfessionPoint: 10 points with a change of -30 leave 0, not a debt.
    professionMasterPoint = std::min(MaxProfessionPoint, std::max(0, professionMasterPoint + change));
    Raise(EEvent::RoleProfessionPointChanged);
}

// Takes no points itself, so the caller must charge GetProfessionLevelUpPointCost, and must read
// it before this call, since the cost depends on the current level. At the maximum nothing changes
// and no event is raised.
void Adventurer::AddProfessionLevel() {
    if (professionLevel >= MaxProfessionLevel) return;
    professionLevel += 1;
    Raise(EEvent::RoleProfessionLevelChanged);
}

int32_t Adventurer::GetProfessionLevelUpPointCost() const {
    // Keyed by the level being left: 0 to 1 costs 25, and reaching 3 from 0 costs 25 + 75 + 200 =
    // 300.
    switch (professionLevel) {
        case 0: return 25;
        case 1: return 75;
        case 2: return 200;
        default: return 8888;
    }
}

int32_t Adventurer::GetMaxAdSkillCount() const { return Row().Rank < 3 ? 1 : 2; }

// Puts a new list in place instead of clearing the old one, so anyone still sharing the old list
// keeps its selections.
void Adventurer::ResetHero() { talentSelectInfoLst = std::make_shared<TalentSelectList>(); }

}  // namespace Varnok::Base
