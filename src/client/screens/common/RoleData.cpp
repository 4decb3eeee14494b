/*
 * Builds and runs the character sheet of one unit: attributes, talents, skills with their
 * descriptions, buffs and adventure skills. Free functions turn an Adventurer into plain rows,
 * small list items draw those rows, and RoleData::Init feeds them into the lists and shows the
 * first skill. The one change made here is the choice of a profession talent, which passes from
 * the talent list through a confirm box to ConfirmProfessionTalent. That step pays, changes the
 * unit, copies it back into the player's records with WriteBackRoleRecord, saves and redraws the
 * sheet.
 */
#include "client/screens/common/RoleData.h"

#include <algorithm>

#include "battle/Card.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/AdventureSkillConfig.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerRecords.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// Swaps the first record with the unit's guid for a new one built from the unit. The pointer in
// the list is replaced and the old record is not changed, so anyone still holding the old pointer
// keeps the old values.
bool ReplaceRecord(std::vector<Base::RoleDataPtr>& records, const Base::Adventurer& unit) {
    for (auto& r : records)
        if (r && r->guid == unit.guid) {
            r = std::make_shared<Base::SerializableRoleData>(unit);
            return true;
        }
    return false;
}

const Config::CardConfig* CardRow(int32_t id) { return Config::GetConfig<Config::CardConfig>(id); }

// The skill a passive icon stands for at its level.
const Config::SkillConfig* SkillRow(const SPSkillIconInfo& info) {
    // A level below 1 is looked up as level 1.
    return Config::SkillLevelUpConfigManager::GetSkillConfigOverride(info.id, std::max(1, info.level));
}

// Makes the icon of a card the unit plays on an event and not by choice. isPrintCard keeps the
// action cost out of its description.
SPSkillIconInfo SpecialCard(int32_t id, int32_t frame, const char* typeName) {
    SPSkillIconInfo info;
    info.id = id;
    info.isCard = true;
    info.isPrintCard = true;
    info.spSkillIndex = frame;
    info.typeName = typeName;
    return info;
}

}  // namespace

// Copies a unit's present state into the player's record of it. Changes made to an Adventurer do
// not reach those records by themselves, so this has to run before saving. It returns false when
// there is no player or none of the places searched holds the guid.
bool WriteBackRoleRecord(const Base::Adventurer& unit) {
    auto& player = Base::MainGame::playerData;
    if (!player) return false;
    // City roles have their own update and end the search here.
    if (player->IsCityRole(unit.guid)) {
        player->UpdateCityRoleData(unit);
        return true;
    }
    // The lists are tried in order and the search stops at the first one that holds the guid.
    bool written = ReplaceRecord(player->tavernRoleLst, unit) || ReplaceRecord(player->heroRoleLst, unit) ||
                   (player->chessData && player->chessData->UpdateRoleData(unit)) ||
                   (player->shipData && ReplaceRecord(player->shipData->toolsmanLst, unit));
    // The line-up is checked apart from the lists above, because an embattled unit may also be in
    // one of them and both copies must then be updated.
    if (player->IsMemberEmbattle(unit.guid)) {
        player->UpdateRoleDataIfEmbattled(unit);
        written = true;
    }
    return written;
}

// ---------------------------------------------------------------- what the sheet shows

std::vector<RoleAttrData> GetRoleAttrRows(const Base::Adventurer& unit) {
    using Base::AbilityType;
    const int32_t maxHp = unit.GetFixedMaxHP();
    const int32_t maxBp = unit.GetFixedMaxBP();
    // The order here is the order on the sheet. Only the first two rows fill maxValue, which makes
    // RoleAttrItem print "current/maximum"; the others leave it empty and show a single value.
    return {
        {AbilityType::Physique, Common::ToText(Base::Formulas::GetCurHP(maxHp, unit.HPRate)), Common::ToText(maxHp)},
        {AbilityType::BP, Common::ToText(Base::Formulas::GetCurHP(maxBp, unit.BPRate)), Common::ToText(maxBp)},
        {AbilityType::Armor, Common::ToText(unit.FixedArmor()), {}},
        {AbilityType::Strength, Common::ToText(unit.FixedStrength()), {}},
        {AbilityType::CriticalEffect, Common::ToText(unit.FixedCriticalEffect()) + "%", {}},
        {AbilityType::Speed, Common::ToText(unit.FixedSpeed()) + "%", {}},
        {AbilityType::Technique, Common::ToText(unit.FixedTechnique()), {}},
    };
}

// Decides in one place whether a unit has growth talents. It governs the talent rows, the locked
// skills in the icon list and whether profession talents can be clicked.
bool RoleData::HasGrowthTalents(const Base::Adventurer& unit) { return unit.isCitySoldier || unit.IsTavern; }

// Gives one row for each entry in AcquiredCards, in order, whether the talent is unlocked or not.
// A null unit or one without growth talents gives no rows.
std::vector<RoleTalentData> GetRoleTalentRows(const std::shared_ptr<Base::Adventurer>& unit) {
    std::vector<RoleTalentData> rows;
    if (!unit || !RoleData::HasGrowthTalents(*unit)) return rows;
    for (std::size_t i = 0; i < unit->AcquiredCards.size(); ++i) {
        const auto position = static_cast<int32_t>(i);
        // Levels are counted from 1 for the player: the entry at index 2 has talentLevel 3, and
        // while it is locked a click on it says that breakthrough 3 unlocks it.
        RoleTalentData row{unit, unit->GetModify(Base::EModifyType::Growth, position), false, position + 1};
        if (!row.equip) {
            // Nothing is fitted at this position yet, so a piece is generated from the card id
            // just to show what the talent will be. It is not added to the unit.
            row.equip = Base::Utils::GenerateEquip(unit->AcquiredCards[i], 1, -1);
            row.isLocked = true;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Collects the icons in display order: attack cards, passives, the event cards the unit has, and
// last the skills still locked. Init describes the first entry at once, so the order also decides
// which text the sheet opens with.
std::vector<SPSkillIconInfo> GetRoleSkillIcons(const Base::Adventurer& unit) {
    std::vector<SPSkillIconInfo> icons;
    for (int32_t id : unit.AttackSkills()) {
        SPSkillIconInfo info;
        info.id = id;
        info.isCard = true;
        icons.push_back(info);
    }
    for (const auto& skill : unit.PassiveSkills()) {
        SPSkillIconInfo info;
        info.id = skill.skillId;
        info.isPrintCard = true;
        info.spSkillIndex = 4;
        info.typeName = "被动";
        info.level = skill.level;
        icons.push_back(info);
    }
    const std::pair<int32_t, const char*> specials[] = {
        {unit.CounterAttackSkill(), "反击"}, {unit.KillCard(), "击杀"}, {unit.DeathCard(), "亡语"},
        {unit.ChargeCard(), "蓄力"}, {unit.StrikeCard(), "突袭"}};
    // The frame number is the place in the table counted from 1, so reordering the table changes
    // the frame each card gets. An id of 0 means the unit has no such card.
    for (int32_t frame = 1; frame <= 5; ++frame) {
        const auto& [id, name] = specials[frame - 1];
        if (id != 0) icons.push_back(SpecialCard(id, frame, name));
    }
    if (RoleData::HasGrowthTalents(unit)) {
        for (const auto& entry : unit.GetMasterUnlockLst()) {
            // Profession unlocks are measured by profession level and all others by breakthrough
            // count.
            const int32_t attained = entry.isProfession ? unit.professionLevel : unit.soldierBreakCount;
            // Unlocks already reached are left out. With breakTime 3, a soldier at 2 breakthroughs
            // sees the locked icon, and at 3 it is gone from this part of the list.
            if (attained >= entry.breakTime) continue;
            for (const auto& skill : entry.unlockLst)
                icons.push_back(GameHelper::GetLockedSpSkillIconInfo(skill, entry.isProfession, entry.breakTime));
        }
    }
    return icons;
}

// Builds the description of a skill icon and fills terms with the game terms it mentions. A
// missing config row gives a visible placeholder with the id in place of a description, and terms
// stays empty.
std::string GetRoleSkillText(const SPSkillIconInfo& info, const std::shared_ptr<Base::Adventurer>& unit,
                             std::vector<GameTerm>& terms) {
    // Cleared first because two of the ways out below do not assign it.
    terms.clear();
    std::string text;
    // A locked skill gets a red line ahead of its normal text; a profession unlock at level 3
    // reads "【职业等级-3】解锁".
    if (info.isLocked)
        text = Common::StrFormat("<color=red>【{0}-{1}】解锁</color>", info.isProfession ? "职业等级" : "突破",
                                 info.unlockLevel) +
               "\r\n";
    if (info.isCard) {
        const auto* card = CardRow(info.id);
        if (!card) return text + Common::StrFormat("[缺少卡牌:{0}]", info.id);
        text += "【" + card->Name + "】";
        // The action cost shown is read from the card's rare field. Passive and event cards set
        // isPrintCard and show no cost.
        if (!info.isPrintCard) text += Common::StrFormat(" 行动力:{0}", card->rare);
        text += "\n" + GameHelper::GetCardConfigDesc(*card, std::shared_ptr<Base::Creature>(unit));
        terms = GameHelper::GetCardConfigTerms(*card);
        return text;
    }
    const auto* skill = SkillRow(info);
    if (!skill) return text + Common::StrFormat("[缺少技能:{0}]", info.id);
    // info.level is passed on as it is here; only the row lookup in SkillRow raises it to at least
    // 1.
    text += "【" + skill->Name + "】" + skill->GetPassiveSkillLevel(info.level) + "\n" +
            GameHelper::GetPassiveSkillDesc(info.id, unit, info.level);
    terms = GameHelper::GetSkillConfigTerms(*skill);
    return text;
}

// ---------------------------------------------------------------- list items

void RoleAttrItem::DrawToDo(const RoleAttrData& row) {
    valueText->SetText(row.maxValue.empty() ? row.curValue : row.curValue + "/" + row.maxValue);
    // The attribute type doubles as the index of the picture. A type beyond the selector's range
    // leaves the present picture.
    if (attrSelect && static_cast<int32_t>(row.type) < attrSelect->MaxIdx()) attrSelect->SetSelectIdx(static_cast<int32_t>(row.type));
    nameText->SetText(GameHelper::GetAttrTypeStr(row.type));
}

// The tooltip is set after the equipment is drawn, this time with the unit at hand. A locked
// talent is drawn like any other, with the lock laid over it.
void TalentItem::DrawToDo(const RoleTalentData& row) {
    equipItem->DrawToDo(row.equip);
    equipItem->RefreshTooltipText(row.equip, row.ad);
    lockedObj->SetActive(row.isLocked);
}

// Shows the talent now chosen from a pool and how many the pool offers. A null pool draws an empty
// slot with a count of 0.
void ProfessionTalentItem::DrawToDo(const std::shared_ptr<Base::RoleTalentPool>& pool) {
    const auto current = pool ? pool->GetCurrentTalent() : nullptr;
    const Base::EquipPtr equip = current ? current->modify : nullptr;
    equipItem->DrawToDo(equip);
    equipItem->RefreshTooltipText(equip, ad);
    // The lock shows only when both the pool and the unit are known and the unit has not unlocked
    // the pool.
    lockedObj->SetActive(pool && ad && !ad->IsTalentPoolUnlocked(*pool));
    if (countRoot) countRoot->SetActive(true);
    countText->SetText(Common::ToText(pool ? pool->talentLst.size() : 0));
}

// Draws the picture and name for a card or a passive skill and keeps a copy of the entry in info.
// The frame goes back to 0 each time, so a caller that wants another frame must set it afterwards.
void RoleSkillIcon::Draw(const SPSkillIconInfo& entry) {
    info = entry;
    if (frameSelect) frameSelect->SetSelectIdx(0);
    const Config::CardConfig* card = nullptr;
    std::string name;
    if (entry.isCard) {
        card = CardRow(entry.id);
        if (card) name = card->Name;
    } else if (const auto* skill = SkillRow(entry)) {
        name = skill->Name;
        // A passive has a name of its own but borrows its picture from the first card related to
        // it.
        card = CardRow(Base::Utils::GetFirstRelativeCard(*skill));
    }
    if (icon) icon->SetSprite(ResourceManager::Instance().GetSkillSprite(card ? card->icon : std::string()));
    if (nameText) nameText->SetText(name);
}

void RoleSPSkillItem::DrawToDo(const SPSkillIconInfo& entry) {
    // Has to come before the frame is chosen, because Draw resets the frame to 0.
    skillIcon->Draw(entry);
    if (skillIcon->frameSelect && entry.spSkillIndex < skillIcon->frameSelect->MaxIdx())
        skillIcon->frameSelect->SetSelectIdx(entry.spSkillIndex);
    typeText->SetText(entry.typeName);
    // An attack card carries no type: its empty label is not shown.
    if (auto* holder = typeText->gameObject()->parent(); holder && holder != gameObject())
        holder->SetActive(!entry.typeName.empty());
    lockRoot->SetActive(entry.isLocked);
}

void BuffDataItem::DrawToDo(const std::shared_ptr<Base::BuffData>& buff) {
    const auto* row = buff ? Config::GetConfig<Config::BuffConfig>(buff->buffId) : nullptr;
    // Without a config row the icon keeps its present sprite; the duration is still written.
    if (row) icon->SetSprite(ResourceManager::Instance().GetBuffImage(row->spritePath));
    durationText->SetText(buff ? Common::ToText(buff->duration) : std::string());
}

void GameTermItem::DrawToDo(const GameTerm& term) {
    nameText->SetText(term.term);
    descText->SetText(term.desc);
}

void AdSkillItem::DrawToDo(const std::shared_ptr<Base::AdventureSkillData>& skill) {
    const auto* row = skill && skill->skillId != 0 ? Config::GetConfig<Config::AdventureSkillConfig>(skill->skillId) : nullptr;
    // Two cases end here: an empty slot (null or id 0) reads "无技能", while an id without a config
    // row shows that id. The other two texts are cleared so that a reused row keeps nothing old.
    if (!skill || skill->skillId == 0 || !row) {
        nameText->SetText(skill && skill->skillId != 0 ? Common::StrFormat("[缺少冒险技能:{0}]", skill->skillId) : "无技能");
        expText->SetText({});
        descText->SetText({});
        return;
    }
    nameText->SetText(Common::StrFormat("{0} Lv.{1}", row->Name, skill->level));
    // Experience is shown for the unit's own role skills only.
    expText->SetText(skill->isRoleSkill ? Common::StrFormat("Exp:{0}/{1}", skill->curExp, skill->GetCurLevelMaxExp())
                                        : std::string());
    // Desc is a format string from the config, and the skill level fills its first placeholder.
    descText->SetText(Common::StrFormat(row->Desc, skill->level));
}

// ---------------------------------------------------------------- the sheet

void RoleData::Awake() { CreateLists(); }

// Called from both Awake and Init, so the sheet can be filled whichever comes first. roleAttrLst_
// stands for all seven lists: once it exists, none is created again.
void RoleData::CreateLists() {
    if (roleAttrLst_) return;
    roleAttrLst_ = UIList<RoleAttrData, RoleAttrItem>::Create(attrRoot, false);
    talentLst_ = UIList<RoleTalentData, TalentItem>::Create(talentLstRoot, false);
    professionTalentLst_ = UIList<std::shared_ptr<Base::RoleTalentPool>, ProfessionTalentItem>::Create(professionTalentLstRoot, false);
    buffDataLst_ = UIList<std::shared_ptr<Base::BuffData>, BuffDataItem>::Create(buffRoot, false);
    termLst_ = UIList<GameTerm, GameTermItem>::Create(termLstRoot, false);
    spCardLst_ = UIList<SPSkillIconInfo, RoleSPSkillItem>::Create(spCardLstRoot, false);
    adSkillLst_ = UIList<std::shared_ptr<Base::AdventureSkillData>, AdSkillItem>::Create(adSkillRoot, false);
}

Engine::GameObject* RoleData::TermRoot() const { return termLstRoot ? termLstRoot->gameObject() : nullptr; }

// Fills the whole sheet for one unit and can be called again for another unit or after a change.
// The unit is taken by value, so passing the adventurer member itself, as ConfirmProfessionTalent
// does, works. A null unit is stored, but the lists keep their old rows.
void RoleData::Init(std::shared_ptr<Base::Adventurer> ad) {
    CreateLists();
    adventurer = std::move(ad);
    if (!adventurer) return;
    if (roleAttrLst_) roleAttrLst_->Init(GetRoleAttrRows(*adventurer));
    if (talentLst_)
        talentLst_->Init(GetRoleTalentRows(adventurer), nullptr, [](const RoleTalentData& row, TalentItem*) {
            // Only locked rows react to a click, with a hint naming the breakthrough that unlocks
            // them.
            if (row.isLocked) GameHelper::ShowHint(Common::StrFormat("突破{0}解锁!", row.talentLevel));
        });
    if (professionTalentLst_) {
        Base::TalentPoolList pools;
        if (adventurer->talentPoolLst) pools = *adventurer->talentPoolLst;
        // The callback captures its own shared pointer, so the items get the unit this Init was
        // called for even if the member changes later.
        const auto unit = adventurer;
        professionTalentLst_->Init(
            pools, [unit](ProfessionTalentItem* item) { item->SetupAdventurer(unit); },
            [this](const std::shared_ptr<Base::RoleTalentPool>& pool, ProfessionTalentItem*) { ClickProfessionTalent(pool); });
    }
    const auto icons = GetRoleSkillIcons(*adventurer);
    if (spCardLst_) {
        const auto unit = adventurer;
        spCardLst_->Init(
            icons, [unit](RoleSPSkillItem* item) { item->SetupAdventurer(unit); },
            [this](const SPSkillIconInfo& info, RoleSPSkillItem*) { HandleClickSkillInfo(info); });
    }
    if (icons.empty()) {
        // A unit without skills still goes through the click handler, with id -1, which hides the
        // description left from the unit before.
        SPSkillIconInfo none;
        none.id = -1;
        HandleClickSkillInfo(none);
    } else {
        HandleClickSkillInfo(icons.front());
    }
    if (buffDataLst_) buffDataLst_->Init(adventurer->BuffDataLst ? *adventurer->BuffDataLst : Base::BuffDataList{});
    RefreshAdskillLst();
}

// Shows the text of one skill. Id -1 means no skill: the text is hidden and nothing else is
// touched.
void RoleData::HandleClickSkillInfo(const SPSkillIconInfo& info) {
    skillText->gameObject()->SetActive(info.id != -1);
    if (info.id == -1) return;
    std::vector<GameTerm> terms;
    skillText->SetText(GetRoleSkillText(info, adventurer, terms));
    if (termLst_) termLst_->Init(terms);
    // Unless showTermAway is set, each newly chosen skill starts with its terms folded away until
    // ToggleGameTerm opens them. The button for that appears only when there are terms.
    if (!showTermAway && TermRoot()) TermRoot()->SetActive(false);
    if (gameTermBtnObj) gameTermBtnObj->SetActive(!terms.empty());
}

// Describes the unit's first skill: an attack card if it has one, then a passive, then the first
// of the counter, kill and death cards whose id is not 0. Without a unit or any of these the id
// stays -1 and the text is hidden.
void RoleData::ShowFirstSkillDesc() {
    SPSkillIconInfo info;
    info.id = -1;
    if (adventurer) {
        const auto attacks = adventurer->AttackSkills();
        const auto passives = adventurer->PassiveSkills();
        if (!attacks.empty()) {
            info.id = attacks.front();
            info.isCard = true;
        } else if (!passives.empty()) {
            info.id = passives.front().skillId;
            info.level = passives.front().level;
            info.isPrintCard = true;
        } else {
            for (int32_t id : {adventurer->CounterAttackSkill(), adventurer->KillCard(), adventurer->DeathCard()})
                if (id != 0) {
                    // The frame 0 and the empty type name do not matter here, since only the
                    // description is shown and no icon is drawn.
                    info = SpecialCard(id, 0, "");
                    break;
                }
        }
    }
    HandleClickSkillInfo(info);
}

void RoleData::ToggleGameTerm() {
    if (auto* root = TermRoot()) root->SetActive(!root->activeSelf());
}

void RoleData::RefreshAdskillLst() {
    if (adSkillLst_ && adventurer) adSkillLst_->Init(adventurer->AdventureSkillDatas());
}

// Opens the equipment list with the pool's talents and goes on in ChooseProfessionTalent when one
// is picked.
void RoleData::ClickProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool) {
    if (!pool || !adventurer || !HasGrowthTalents(*adventurer)) return;
    Base::EquipList talents;
    // Empty entries are skipped, so a place in this list may differ from the index in the pool.
    // That is why the choice comes back as a pointer and its index is looked up again.
    for (const auto& talent : pool->talentLst)
        if (talent) talents.push_back(talent->modify);
    // The answer comes from another screen and the sheet may be destroyed by then. The weak
    // pointer lets the callback check for that before it uses this.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    EquipSelectAction choose = [this, self, pool](const Base::EquipPtr& chosen) {
        if (!StillStanding(self)) return;
        ChooseProfessionTalent(pool, chosen);
    };
    UIManager::Instance().OpenPanel(UIPanelType::EquipListPanel, talents, std::shared_ptr<Base::Creature>(),
                                    int32_t{0}, choose);
}

void RoleData::ChooseProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool, const Base::EquipPtr& chosen) {
    if (!pool || !chosen) return;
    // Compares pointers and not contents, so the list has to return the same object it was given.
    // Anything else is not found and is ignored.
    const auto it = std::find_if(pool->talentLst.begin(), pool->talentLst.end(),
                                 [&](const auto& talent) { return talent && talent->modify == chosen; });
    if (it == pool->talentLst.end()) return;
    const auto newIndex = static_cast<int32_t>(it - pool->talentLst.begin());
    // The talent the unit has already is kept for free.
    if (newIndex == std::max(0, pool->selectedIndex)) {
        GameHelper::ShowHint("已是当前专精!");
        return;
    }
    const Config::ItemKVP cost{Base::SpecialItem::DestinyItem, 1};
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    GameHelper::ShowConfirmMessageBox(
        "使用" + GameHelper::GetItemCountStr(cost) + "来切换新专精？" +
            GameHelper::GetEquipAttrStr(*(*it)->modify, nullptr),
        [this, self, pool, newIndex] {
            if (!StillStanding(self)) return;
            ConfirmProfessionTalent(pool, newIndex);
        });
}

// Carries out the change once the player has agreed. The player, the unit and the index are
// checked before anything is paid, so a stale index costs nothing.
void RoleData::ConfirmProfessionTalent(const std::shared_ptr<Base::RoleTalentPool>& pool, int32_t newIndex) {
    auto& player = Base::MainGame::playerData;
    if (!player || !adventurer || !pool) return;
    if (newIndex < 0 || static_cast<std::size_t>(newIndex) >= pool->talentLst.size()) return;
    // Payment comes before the change; when it fails, the talent stays as it was and the player
    // gets a hint.
    if (!GameHelper::CostScoreItem(Config::ItemKVP{Base::SpecialItem::DestinyItem, 1})) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    player->ChangeRoleTalentPoolSelected(adventurer, *pool, newIndex, false);
    // The order matters: the change is made on the unit, copied into the player's records and only
    // then saved. Saving before the copy would store the old choice.
    WriteBackRoleRecord(*adventurer);
    ClientCore::Instance().SavePlayerData();
    // Rebuilds the whole sheet, since a different talent can also alter attributes and skills.
    Init(adventurer);
}

VARNOK_CLASSES(RoleData) {
    using Engine::Registry;
    Registry::Register<RoleAttrItem>("RoleAttrItem", "BaseUIItem")
        .Field("nameText", &RoleAttrItem::nameText).Required()
        .Field("valueText", &RoleAttrItem::valueText).Required()
        .Field("attrSelect", &RoleAttrItem::attrSelect);
    Registry::Register<TalentItem>("TalentItem", "BaseUIItem")
        .Field("equipItem", &TalentItem::equipItem).Required()
        .Field("lockedObj", &TalentItem::lockedObj).Required();
    Registry::Register<ProfessionTalentItem>("ProfessionTalentItem", "BaseUIItem")
        .Field("equipItem", &ProfessionTalentItem::equipItem).Required()
        .Field("lockedObj", &ProfessionTalentItem::lockedObj).Required()
        .Field("countRoot", &ProfessionTalentItem::countRoot)
        .Field("countText", &ProfessionTalentItem::countText).Required();
    Registry::Register<RoleSkillIcon>("RoleSkillIcon")
        .Field("icon", &RoleSkillIcon::icon).Required()
        .Field("nameText", &RoleSkillIcon::nameText)
        .Field("frameSelect", &RoleSkillIcon::frameSelect);
    Registry::Register<RoleSPSkillItem>("RoleSPSkillItem", "BaseUIItem")
        .Field("skillIcon", &RoleSPSkillItem::skillIcon).Required()
        .Field("typeText", &RoleSPSkillItem::typeText).Required()
        .Field("lockRoot", &RoleSPSkillItem::lockRoot).Required();
    Registry::Register<BuffDataItem>("BuffDataItem", "BaseUIItem")
        .Field("icon", &BuffDataItem::icon).Required()
        .Field("durationText", &BuffDataItem::durationText).Required();
    Registry::Register<GameTermItem>("GameTermItem", "BaseUIItem")
        .Field("nameText", &GameTermItem::nameText).Required()
        .Field("descText", &GameTermItem::descText).Required();
    Registry::Register<AdSkillItem>("AdSkillItem", "BaseUIItem")
        .Field("nameText", &AdSkillItem::nameText).Required()
        .Field("expText", &AdSkillItem::expText).Required()
        .Field("descText", &AdSkillItem::descText).Required();
    // Fields without Required may be missing from a layout, which is why the code checks
    // termLstRoot and gameTermBtnObj before using them but uses skillText directly.
    Registry::Register<RoleData>("RoleData")
        .Field("talentLstRoot", &RoleData::talentLstRoot).Required()
        .Field("professionTalentLstRoot", &RoleData::professionTalentLstRoot).Required()
        .Field("buffRoot", &RoleData::buffRoot).Required()
        .Field("termLstRoot", &RoleData::termLstRoot)
        .Field("spCardLstRoot", &RoleData::spCardLstRoot).Required()
        .Field("attrRoot", &RoleData::attrRoot).Required()
        .Field("adSkillRoot", &RoleData::adSkillRoot)
        .Field("skillText", &RoleData::skillText).Required()
        .Field("gameTermBtnObj", &RoleData::gameTermBtnObj)
        .Field("showTermAway", &RoleData::showTermAway)
        .Bind("ShowFirstSkillDesc", &RoleData::ShowFirstSkillDesc)
        .Bind("ToggleGameTerm", &RoleData::ToggleGameTerm);
}

}  // namespace Varnok::Client
