/*
 * Trains the adventure skills of one soldier with books from the player's store. Drawing runs
 * downwards: RedrawRole rebuilds the skill slots, which rebuilds the book list, so a change at one
 * level refreshes what hangs below it. The chosen counts live in selectItemLst, which the count
 * panel fills through SetChosenCount and ClickLearn spends. The unit in selected is built from a
 * stored record, so whatever it learns has to be written back by RefreshSelectedRole before the
 * records are read again.
 */
#include "client/screens/home/RoleAdskillTrainPanel.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/ItemSelectCountPanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/screens/home/SoldierTrainPanel.h"
#include "config/ItemConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// Null while no player data is loaded, so callers test it before use.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

}  // namespace

// An empty datum leaves the item as it was drawn before. The count text is set after resItem draws
// itself, so that "chosen/owned" is what stays: two chosen out of a stack of five reads "2/5".
void AdSkillBookSelectItem::DrawToDo(const std::shared_ptr<Base::SelectItemData>& datum) {
    if (!datum || !datum->itemData) return;
    resItem->data = datum->itemData;
    resItem->DrawToDo(datum->itemData);
    if (resItem->resText) resItem->resText->SetText(Common::StrFormat("{0}/{1}", datum->selectedCount, datum->itemData->count));
    selectedObj->SetActive(datum->selectedCount > 0);
}

void RoleAdskillTrainPanel::Awake() {
    UIPanel::Awake();
    roleLst_ = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(roleLstRoot, true);
    adSkillLst_ = UIList<std::shared_ptr<Base::AdventureSkillData>, AdSkillItem>::Create(adSkillLstRoot, true);
    bookSelectLst_ = UIList<std::shared_ptr<Base::SelectItemData>, AdSkillBookSelectItem>::Create(adSkillSelectRoot, false);
}

// Starts with the first trainable soldier and no slot chosen, so the book list stays empty until a
// slot is clicked. SelectRole, by contrast, goes straight to slot 0.
void RoleAdskillTrainPanel::OnOpen() {
    selectItemLst.clear();
    selectedSlot_ = -1;
    const auto roles = GetTrainableRoles();
    selected = roles.empty() ? nullptr : Base::Utils::GetAdventurerFromData(*roles.front());
    RefreshRoleLst();
    RedrawRole();
}

void RoleAdskillTrainPanel::OnClose() {
    selected = nullptr;
    selectItemLst.clear();
}

// The row to mark is found by guid, because selected is a unit made from a record and not the
// record itself. Without a match the default, empty datum is passed as the selection.
void RoleAdskillTrainPanel::RefreshRoleLst() {
    std::vector<SimpleUnitInfoData> roles;
    SimpleUnitInfoData current;
    for (const auto& record : GetTrainableRoles()) {
        roles.emplace_back(record);
        if (selected && record->guid == selected->guid) current = roles.back();
    }
    roleLst_->Init(roles, nullptr, [this](const SimpleUnitInfoData& datum, SimpleUnitInfo*) { SelectRole(datum.roleData); });
    roleLst_->SetSingleSelected(current);
}

// The books and the slot belong to the former soldier, so both are reset before anything is drawn.
// SelectSlot comes last because it needs the slots_ that RedrawRole has just rebuilt for the new
// one.
void RoleAdskillTrainPanel::SelectRole(const Base::RoleDataPtr& record) {
    selected = record ? Base::Utils::GetAdventurerFromData(*record) : nullptr;
    selectItemLst.clear();
    selectedSlot_ = -1;
    RedrawRole();
    if (selected && selected->GetMaxAdSkillCount() > 0) SelectSlot(0);
}

void RoleAdskillTrainPanel::RedrawRole() {
    const auto unit = selected;
    name->SetText(unit ? unit->Name : std::string());
    if (unit) shadowPortrait->Init(unit);
    RefreshAdSkillSelectLst();
}

// A null result means that there is no such slot, -1 included. An existing but empty slot gives a
// blank skill object, which the rest of the panel recognises by skillId 0.
std::shared_ptr<Base::AdventureSkillData> RoleAdskillTrainPanel::SlotSkill(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= slots_.size()) return nullptr;
    return slots_[static_cast<std::size_t>(index)];
}

// Rebuilds slots_ to exactly GetMaxAdSkillCount entries, padding with blank skills. A soldier with
// two slots and one learned skill gets that skill at index 0 and a blank at index 1.
void RoleAdskillTrainPanel::RefreshAdSkillSelectLst() {
    slots_.clear();
    if (selected) {
        const auto& learned = selected->AcquiredAdventureSkillDatas;
        for (int32_t i = 0; i < selected->GetMaxAdSkillCount(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            slots_.push_back(index < learned.size() && learned[index] ? learned[index]
                                                                       : std::make_shared<Base::AdventureSkillData>());
        }
    }
    // The rebuilt list may be shorter: with index 1 chosen and only one slot left, the choice
    // falls back to none.
    if (SlotSkill(selectedSlot_) == nullptr) selectedSlot_ = -1;
    adSkillLst_->Init(slots_, nullptr, [this](const std::shared_ptr<Base::AdventureSkillData>& skill, AdSkillItem* item) {
        if (item) SelectSlot(item->Index);
        (void)skill;
    });
    adSkillLst_->SetSingleSelected(SlotSkill(selectedSlot_));
    RefreshBookSelectLst();
}

void RoleAdskillTrainPanel::SelectSlot(int32_t index) {
    if (!SlotSkill(index)) return;
    // Books chosen for one slot do not carry over to another.
    if (index != selectedSlot_) selectItemLst.clear();
    selectedSlot_ = index;
    RefreshAdSkillSelectLst();
}

// Each redraw makes new display data from the store's stacks and copies the chosen counts back in
// by item id, so selectItemLst remains the one place where a choice is kept. The experience
// preview appears only for a filled slot, since an empty one learns a skill instead.
void RoleAdskillTrainPanel::RefreshBookSelectLst() {
    auto* player = Player();
    const auto skill = SlotSkill(selectedSlot_);
    std::vector<std::shared_ptr<Base::SelectItemData>> books;
    if (player && skill)
        for (const auto& stack : player->GetAdSkillItemDataLst(skill->skillId)) {
            auto datum = std::make_shared<Base::SelectItemData>(stack);
            for (const auto& chosen : selectItemLst)
                if (chosen.itemData && chosen.itemData->ID() == stack->ID()) datum->selectedCount = chosen.selectedCount;
            books.push_back(datum);
        }
    bookSelectLst_->Init(books, nullptr, [this](const std::shared_ptr<Base::SelectItemData>& datum, AdSkillBookSelectItem*) {
        ClickBook(datum);
    });
    expText->SetText(skill && skill->skillId != 0 ? "Exp:+" + Common::ToText(Base::Utils::CalcAdskillExp(selectItemLst))
                                                  : std::string());
}

void RoleAdskillTrainPanel::ClickBook(const std::shared_ptr<Base::SelectItemData>& datum) {
    const auto skill = SlotSkill(selectedSlot_);
    if (!skill || !datum || !datum->itemData) return;
    const int32_t itemId = datum->itemData->ID();
    const bool otherChosen = std::any_of(selectItemLst.begin(), selectItemLst.end(), [itemId](const Base::SelectItemData& c) {
        return c.itemData && c.itemData->ID() != itemId;
    });
    // An empty slot takes one kind of book, because ClickLearn reads only the first entry.
    // Clicking the same book again is allowed, to change its count. A filled slot may mix several
    // kinds.
    if (skill->skillId == 0 && otherChosen) {
        GameHelper::ShowHint("已选择其他指南!");
        return;
    }
    // The callback may run after this panel is gone, so it checks the weak handle before it
    // touches the captured this.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    SelectCountAction chosen = [this, self, itemId](const Base::SelectItemData& result) {
        if (StillStanding(self)) SetChosenCount(itemId, result);
    };
    // The count panel gets its own copy of the datum, so editing the count there does not alter
    // the one shown in this list.
    UIManager::Instance().OpenPanel(UIPanelType::ItemSelectCountPanel, std::make_shared<Base::SelectItemData>(*datum), chosen);
}

// Keeps at most one entry for an item id, with a count above zero. Choosing 3 and then 5 of a book
// leaves one entry of 5, and choosing 0 removes it, so an empty list means that nothing is chosen.
void RoleAdskillTrainPanel::SetChosenCount(int32_t itemId, const Base::SelectItemData& chosen) {
    auto it = std::find_if(selectItemLst.begin(), selectItemLst.end(),
                           [itemId](const Base::SelectItemData& c) { return c.itemData && c.itemData->ID() == itemId; });
    if (chosen.selectedCount <= 0) {
        if (it != selectItemLst.end()) selectItemLst.erase(it);
    } else if (it != selectItemLst.end()) {
        it->selectedCount = chosen.selectedCount;
    } else {
        selectItemLst.push_back(chosen);
    }
    RefreshBookSelectLst();
}

void RoleAdskillTrainPanel::ClickLearn() {
    auto* player = Player();
    const auto unit = selected;
    const auto skill = SlotSkill(selectedSlot_);
    if (!player || !unit || !skill) return;
    if (selectItemLst.empty()) {
        GameHelper::ShowHint("需要指南书或卷轴!");
        return;
    }
    // What is learned lives in the soldier's barracks record; one no record holds is left alone.
    if (!player->IsCityRole(unit->guid)) {
        RedrawRole();
        return;
    }
    if (skill->skillId != 0) {
        if (skill->IsMaxLevel()) {
            GameHelper::ShowHint("该技能已满级");
            return;
        }
        // The books are paid in full before any experience is given; a short store gives none.
        if (!player->FeedAdventureSkill(unit, skill->skillId, selectItemLst)) {
            GameHelper::ShowHint("物资不足!");
            RedrawRole();
            return;
        }
        RefreshSelectedRole();
        return;
    }
    // This is a reference into selectItemLst, which RefreshSelectedRole empties by way of
    // SelectRole, so it must not be used after that call.
    const auto& book = selectItemLst.front();
    const auto* row = book.itemData ? Config::ItemConfigManager::GetConfig(book.itemData->ID()) : nullptr;
    if (!row || row->unlockAdSkill == 0) return;
    if (unit->FindAdSkill(row->unlockAdSkill)) {
        GameHelper::ShowHint("已学会该技能!");
        return;
    }
    // Learning costs a single book whatever count was chosen. The check for an already known skill
    // stands before the payment so that no book is spent on it.
    if (player->CostScoreItem(Config::ItemKVP{book.itemData->ID(), 1})) {
        unit->AddAdSkill(row->unlockAdSkill, 1);
        RefreshSelectedRole();
        return;
    }
    RedrawRole();
}

// The order matters: the records are updated first, because SelectRole then replaces selected with
// a unit built from its record and would otherwise drop the change. It also clears the chosen
// books and returns to slot 0.
void RoleAdskillTrainPanel::RefreshSelectedRole() {
    auto* player = Player();
    if (!player || !selected) return;
    player->UpdateCityRoleData(*selected);
    player->UpdateRoleDataIfEmbattled(*selected);
    const std::string guid = selected->guid;
    RefreshRoleLst();
    for (const auto& record : GetTrainableRoles())
        if (record->guid == guid) {
            roleLst_->SetSingleSelected(SimpleUnitInfoData(record));
            SelectRole(record);
            return;
        }
}

VARNOK_CLASSES(RoleAdskillTrainPanel) {
    Engine::Registry::Register<AdSkillBookSelectItem>("AdSkillBookSelectItem", "BaseUIItem")
        .Field("resItem", &AdSkillBookSelectItem::resItem).Required()
        .Field("selectedObj", &AdSkillBookSelectItem::selectedObj).Required();
}

// The methods above use these widgets without null checks and so rely on the fields being
// required. The preview passes no arguments because OnOpen picks its soldier by itself.
VARNOK_SCREEN(RoleAdskillTrainPanel) {
    screen.Field("roleLstRoot", &RoleAdskillTrainPanel::roleLstRoot).Required()
        .Field("adSkillLstRoot", &RoleAdskillTrainPanel::adSkillLstRoot).Required()
        .Field("adSkillSelectRoot", &RoleAdskillTrainPanel::adSkillSelectRoot).Required()
        .Field("shadowPortrait", &RoleAdskillTrainPanel::shadowPortrait).Required()
        .Field("name", &RoleAdskillTrainPanel::name).Required()
        .Field("expText", &RoleAdskillTrainPanel::expText).Required()
        .Bind("ClickLearn", &RoleAdskillTrainPanel::ClickLearn)
        .Bind("ClickClose", &RoleAdskillTrainPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
