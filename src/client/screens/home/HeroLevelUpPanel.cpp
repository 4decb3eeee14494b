/*
 * Runs the hero training screen around two pieces of state, the shown hero and the selected
 * training option. OnOpen picks the hero, and Refresh redraws everything from it and goes back to
 * the profession's first option. A click in the option list changes only the selection and the
 * cost, while a click in the hero list changes the hero and refreshes again. An upgrade pays
 * first, then raises the level and saves. A talent is swapped through two equipment lists opened
 * in turn, whose callbacks first check that this screen still exists.
 */
#include "client/screens/home/HeroLevelUpPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/screens/common/RoleSimpleInfoPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// Null while there is no player data, so the callers test it before use.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Id 0 stands for no option selected and gives no row without asking the config manager.
const Config::RoleLevelUpConfig* TrainRow(int32_t id) {
    return id == 0 ? nullptr : Config::RoleLevelUpConfigManager::Instance().GetConfig(id);
}

// Talents are shown by the equipment widgets, so a talent id is wrapped in a new EquipData;
// ChooseReplacement's callback reads only the id back.
Base::EquipPtr TalentEntry(int32_t equipId) { return std::make_shared<Base::EquipData>(equipId, 1, -1); }

}  // namespace

// ---------------------------------------------------------------- items

void AttrProcessBarItem::DrawToDo(const std::shared_ptr<Base::RoleTrainData>& entry) {
    const auto* row = entry ? TrainRow(entry->id) : nullptr;
    // Without an entry or a config row nothing is set, and the widgets keep what they had.
    if (!row) return;
    using Base::AbilityType;
    const std::string attrName = GameHelper::GetAttrTypeStr(row->abilityType);
    nameText->SetText(attrName);
    // At level 0 only the name and the untrained note appear; at level 3 the text is the name,
    // "Lv.3" and the value LevelToValue gives for 3.
    contentText->SetText(entry->level == 0 ? attrName + "未升级"
                                           : Common::StrFormat("{0}Lv.{1} +{2}", attrName, entry->level,
                                                               row->LevelToValue(entry->level)));
    imgSelect->SetSelectIdx(row->abilityType == AbilityType::Physique ? 2 : row->abilityType == AbilityType::Armor ? 1 : 0);
    const int32_t maximum = row->GetMaxLevel();
    // The casts keep the fraction that integer division would drop: level 3 of 10 fills 0.3. A
    // maximum of 0 leaves the bar empty instead of dividing by zero, and a level above the maximum
    // stops at 1.
    processBar->fillAmount = maximum > 0 ? std::clamp(static_cast<float>(entry->level) / static_cast<float>(maximum), 0.f, 1.f) : 0.f;
    // The hero comes from Setup, which Refresh hands to the list; without one the line is blank.
    // The first number is the ability itself, the green one the part credited to training.
    attrText->SetText(hero ? Common::StrFormat("{0}:{1}(<color=green>+{2}</color>)", attrName, hero->GetAbility(row->abilityType),
                                               hero->GetTrainDataAbility(row->abilityType))
                           : std::string());
}

std::string HeroTalentUnlockItem::GetTalentTypeStr(Base::ETalentPoolType type) {
    switch (type) {
        case Base::ETalentPoolType::FirstCard: return "技能1";
        case Base::ETalentPoolType::SecondCard: return "技能2";
        case Base::ETalentPoolType::ThirdCard: return "技能3";
        default: return {};
    }
}

void HeroTalentUnlockItem::DrawToDo(const Config::HeroTalentUnlockData& unlock) {
    auto entry = TalentEntry(unlock.equipId);
    // The nested item is drawn directly and not through a list of its own, so its data is set here
    // by hand.
    equipItem->data = entry;
    equipItem->DrawToDo(entry);
    const auto* row = Config::EquipConfigManager::GetEquipConfig(unlock.equipId);
    // A talent without an equipment row still shows its level, with an empty slot name.
    levelText->SetText(Common::StrFormat("强化等级:{0} {1}", unlock.level,
                                         row ? GetTalentTypeStr(row->talentPoolType) : std::string()));
    // The required level itself counts: a total of 10 unlocks a talent that asks for 10, a total
    // of 9 does not. Without a hero everything shows as locked.
    stateSelect->SetSelectIdx(hero && hero->GetTrainLevel() >= unlock.level ? 1 : 0);
}

// ---------------------------------------------------------------- the screen

void HeroLevelUpPanel::Awake() {
    // The lists are built here because Refresh and ClickTalentLst use them without a null test.
    UIPanel::Awake();
    levelUpLst_ = UIList<std::shared_ptr<Base::RoleTrainData>, AttrProcessBarItem>::Create(levelUpLstRoot, true);
    heroSelectLst_ = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(heroSelectLstRoot, true);
    allTalentLst_ = UIList<Config::HeroTalentUnlockData, HeroTalentUnlockItem>::Create(allTalentLstRoot, false);
}

void HeroLevelUpPanel::OnOpen() {
    auto* player = Player();
    // The first hero is the fallback; with no heroes the screen has none and Refresh returns at
    // once.
    adventurer = player && !player->GetHeroLst().empty() ? player->GetHeroLst().front() : nullptr;
    if (player && args.hero) {
        const auto& heroes = player->GetHeroLst();
        // The requested hero is taken only if the player's list holds that same object, since
        // pointers are compared, not names or ids.
        if (std::find(heroes.begin(), heroes.end(), args.hero) != heroes.end()) adventurer = args.hero;
    }
    Refresh();
    talentRoot->SetActive(false);
}

void HeroLevelUpPanel::AddListeners() {
    using Base::EEvent;
    AddListener(EEvent::RoleTrainDataChanged, [this](const Base::MsgParam&) { Refresh(); });
    AddListener(EEvent::RoleChangeName, [this](const Base::MsgParam&) { Refresh(); });
    // Only the slot is redrawn, so a change of equipment keeps the selected option, which a full
    // Refresh would reset.
    AddListener(EEvent::AdventurerEquipChange, [this](const Base::MsgParam&) { RefreshEquipment(); });
}

// With no hero, Refresh, RefreshEquipment and the upgrade, rename and talent clicks do nothing; it
// also lets go of this screen's share of the hero.
void HeroLevelUpPanel::OnClose() { adventurer = nullptr; }

void HeroLevelUpPanel::Refresh() {
    const auto& hero = adventurer;
    auto* player = Player();
    if (!hero || !player) return;
    name->SetText(hero->Name);
    const auto* row = hero->GetCreatureConfig();
    professionName->SetText(row ? row->Name : std::string());
    shadowPortrait->Init(hero);
    // A hero without a creature row is treated like a profession without options: both give an
    // empty list.
    const std::vector<int32_t> options = row ? row->levelUpDataLst : std::vector<int32_t>{};
    // The selection restarts at the first option on every Refresh, also on one raised by a
    // training event; 0 means there is none.
    selectedId = options.empty() ? 0 : options.front();
    std::vector<std::shared_ptr<Base::RoleTrainData>> entries;
    // Entries follow the order of the options, so the first entry is the one selectedId names.
    for (int32_t id : options) entries.push_back(hero->GetTrainData(id));
    std::shared_ptr<Base::RoleTrainData> selectedEntry = entries.empty() ? nullptr : entries.front();
    // The hero is captured by value, so the item setup holds its own share of it whatever the
    // member changes to later.
    levelUpLst_->Init(
        entries, [hero](AttrProcessBarItem* item) { item->Setup(hero); },
        [this](const std::shared_ptr<Base::RoleTrainData>& entry, AttrProcessBarItem*) {
            if (entry) SelectOption(entry->id);
        });
    levelUpLst_->SetSingleSelected(selectedEntry);
    // Must come after selectedId is set, as the cost is looked up through it.
    RefreshCost();
    std::vector<SimpleUnitInfoData> heroes;
    for (const auto& unit : player->GetHeroLst()) heroes.emplace_back(unit);
    heroSelectLst_->Init(heroes, nullptr, [this](const SimpleUnitInfoData& datum, SimpleUnitInfo*) {
        // The new hero is taken from the datum before Refresh fills this same list again.
        adventurer = datum.ad;
        Refresh();
    });
    heroSelectLst_->SetSingleSelected(SimpleUnitInfoData(hero));
    RefreshEquipment();
    trainLevelText->SetText(Common::StrFormat("强化总等级:{0}", hero->GetTrainLevel()));
}

void HeroLevelUpPanel::SelectOption(int32_t id) {
    selectedId = id;
    // The caller passes only an id, while the list selects by entry, so the entry is searched
    // among the items shown.
    for (auto* item : levelUpLst_->GetShowItems())
        if (item->data && item->data->id == id) levelUpLst_->SetSingleSelected(item->data);
    RefreshCost();
}

const Config::RoleLevelUpConfig* HeroLevelUpPanel::SelectedRow() const { return TrainRow(selectedId); }

void HeroLevelUpPanel::RefreshCost() {
    const auto* row = SelectedRow();
    // A profession without training options has nothing to pay for or raise.
    if (upgradeRoot) upgradeRoot->SetActive(row != nullptr);
    // The level is asked for only when a row exists, so id 0 never reaches GetTrainData.
    const int32_t level = row && adventurer ? adventurer->GetTrainData(selectedId)->level : 0;
    // The step is the one that starts at the current level: for a hero at level 2 it is what the
    // next upgrade costs. Without a step the cost is hidden.
    const auto* step = row ? row->GetCurLevelConfig(level) : nullptr;
    costRoot->gameObject()->SetActive(step != nullptr);
    if (step) costRoot->RefreshItemLst(step->costItemLst);
}

void HeroLevelUpPanel::RefreshEquipment() {
    if (adventurer) DrawRoleEquipmentSlot(*roleEquipmentItem, adventurer, true);
}

// Charges and raises the selected option by one level. Each refusal shows a hint and returns
// before the level is touched. The screen is not redrawn here; the listener for
// RoleTrainDataChanged does that.
void HeroLevelUpPanel::ClickUpgrade() {
    const auto hero = adventurer;
    const auto* row = SelectedRow();
    if (!hero) return;
    if (!row) {
        GameHelper::ShowHint("没有可训练的项目!");
        return;
    }
    const int32_t level = hero->GetTrainData(selectedId)->level;
    const auto* step = row->GetCurLevelConfig(level);
    // Both tests are needed: the level may be at its maximum, or the table may hold no step for
    // it, and the cost below is read from the step.
    if (level >= row->GetMaxLevel() || !step) {
        GameHelper::ShowHint("已满级");
        return;
    }
    // Payment comes before the raise, so a failed payment leaves the level as it was.
    if (!GameHelper::CostScoreItem(step->costItemLst)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    hero->AddTrainData(selectedId, 1);
    // Saved last, so the payment and the new level are stored together.
    ClientCore::Instance().SavePlayerData();
}

void HeroLevelUpPanel::ClickRename() {
    if (adventurer) UIManager::Instance().OpenPanel(UIPanelType::ChangeNamePanel, adventurer);
}

void HeroLevelUpPanel::ClickTalentLst() {
    talentRoot->SetActive(true);
    std::vector<Config::HeroTalentUnlockData> unlocks;
    const auto* row = adventurer ? adventurer->GetCreatureConfig() : nullptr;
    if (row && row->heroTalentUnlockId != 0)
        if (const auto* table = Config::GetConfig<Config::HeroTalentUnlockConfig>(row->heroTalentUnlockId))
            unlocks = table->unlockDataLst;
    const auto hero = adventurer;
    // Init also runs with an empty list, so a profession without talents does not show those of
    // the hero viewed before.
    allTalentLst_->Init(unlocks, [hero](HeroTalentUnlockItem* item) { item->Setup(hero); });
}

void HeroLevelUpPanel::ClickCloseTalentLst() { talentRoot->SetActive(false); }

void HeroLevelUpPanel::ClickTalent() {
    const auto hero = adventurer;
    if (!hero) return;
    // The list may call back after this screen is gone. The weak pointer does not keep the screen
    // alive, and it is tested before anything is reached through the captured this.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    EquipSelectAction chosen = [this, self](const Base::EquipPtr& current) {
        if (StillStanding(self)) ChooseReplacement(current);
    };
    auto* list = dynamic_cast<EquipListPanel*>(UIManager::Instance().OpenPanel(
        UIPanelType::EquipListPanel, hero->GetHeroTalentData(), std::shared_ptr<Base::Creature>(), int32_t{0}, chosen));
    // The cast gives null if no panel of this type came back, and then there is no helper text to
    // set.
    if (list) list->SetSelectHelperText("请选择想要修改的天赋");
}

// Second step of the swap: offers the unlocked talents of the same slot as the picked one. With A
// and B unlocked for the first slot and A picked, only B is offered.
void HeroLevelUpPanel::ChooseReplacement(const Base::EquipPtr& current) {
    const auto hero = adventurer;
    const auto* currentRow = current ? current->GetEquipConfig() : nullptr;
    if (!hero || !currentRow) return;
    const Base::ETalentPoolType type = currentRow->talentPoolType;
    Base::EquipList candidates;
    for (const auto* row : hero->GetUnlockHeroTalentConfig())
        if (row && row->talentPoolType == type && row->ID != currentRow->ID) candidates.push_back(TalentEntry(row->ID));
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    // Hero and slot are captured by value, so the choice goes to the hero the candidates were
    // collected for, even if another is shown by then.
    EquipSelectAction replace = [this, self, hero, type](const Base::EquipPtr& next) {
        auto* player = Player();
        if (!StillStanding(self) || !player || !next) return;
        player->ChangeHeroTalentSelected(hero, type, next->equipId);
        ClientCore::Instance().SavePlayerData();
        Refresh();
    };
    auto* list = dynamic_cast<EquipListPanel*>(UIManager::Instance().OpenPanel(
        UIPanelType::EquipListPanel, candidates, std::shared_ptr<Base::Creature>(), int32_t{0}, replace));
    if (list) list->SetSelectHelperText("请选择想要替换成的新天赋");
}

VARNOK_CLASSES(HeroLevelUpPanel) {
    using Engine::Registry;
    Registry::Register<AttrProcessBarItem>("AttrProcessBarItem", "BaseUIItem")
        .Field("nameText", &AttrProcessBarItem::nameText).Required()
        .Field("contentText", &AttrProcessBarItem::contentText).Required()
        .Field("attrText", &AttrProcessBarItem::attrText).Required()
        .Field("imgSelect", &AttrProcessBarItem::imgSelect).Required()
        .Field("processBar", &AttrProcessBarItem::processBar).Required();
    Registry::Register<HeroTalentUnlockItem>("HeroTalentUnlockItem", "BaseUIItem")
        .Field("equipItem", &HeroTalentUnlockItem::equipItem).Required()
        .Field("levelText", &HeroTalentUnlockItem::levelText).Required()
        .Field("stateSelect", &HeroTalentUnlockItem::stateSelect).Required();
}

VARNOK_SCREEN(HeroLevelUpPanel) {
    // upgradeRoot is the one field not marked Required, which is why RefreshCost tests it for
    // null; the others are used without such a test.
    screen.Arg("hero", &HeroLevelUpPanel::Args::hero)
        .Field("levelUpLstRoot", &HeroLevelUpPanel::levelUpLstRoot).Required()
        .Field("heroSelectLstRoot", &HeroLevelUpPanel::heroSelectLstRoot).Required()
        .Field("allTalentLstRoot", &HeroLevelUpPanel::allTalentLstRoot).Required()
        .Field("name", &HeroLevelUpPanel::name).Required()
        .Field("professionName", &HeroLevelUpPanel::professionName).Required()
        .Field("trainLevelText", &HeroLevelUpPanel::trainLevelText).Required()
        .Field("shadowPortrait", &HeroLevelUpPanel::shadowPortrait).Required()
        .Field("roleEquipmentItem", &HeroLevelUpPanel::roleEquipmentItem).Required()
        .Field("costRoot", &HeroLevelUpPanel::costRoot).Required()
        .Field("talentRoot", &HeroLevelUpPanel::talentRoot).Required()
        .Field("upgradeRoot", &HeroLevelUpPanel::upgradeRoot)
        .Bind("ClickUpgrade", &HeroLevelUpPanel::ClickUpgrade)
        .Bind("ClickRename", &HeroLevelUpPanel::ClickRename)
        .Bind("ClickTalentLst", &HeroLevelUpPanel::ClickTalentLst)
        .Bind("ClickCloseTalentLst", &HeroLevelUpPanel::ClickCloseTalentLst)
        .Bind("ClickTalent", &HeroLevelUpPanel::ClickTalent)
        .Bind("ClickClose", &HeroLevelUpPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
