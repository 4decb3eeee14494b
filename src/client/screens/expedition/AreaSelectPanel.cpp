/*
 * Lets the player choose an area, a hero and soldiers, shows what the run costs and promises, and
 * starts the expedition. ChangeWarzone picks the warzone and its first area, ChangeArea stores the
 * choice in selectedData, and RefreshCampaignLst rebuilds the area list, hero and soldier slots
 * from it. The slots live in unitInfoDataLst, which the cost display, the start and the team
 * templates read. Both start buttons go through DoStartArea, which checks first, starts the run
 * and then takes the costs. Choices made in other panels come back through callbacks that fetch
 * the player again.
 */
#include "client/screens/expedition/AreaSelectPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/GuildTaskConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/StageConfig.h"
#include "config/StoryTaskConfig.h"
#include "config/WarzoneConfig.h"
#include "core/MsgParam.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

// Item id under which GetCostLst enters the food.
constexpr int32_t kFood = 56;
constexpr int32_t kAcademyArea = -6;  // the tactics school takes no veterans

// Fetched anew at each use and not kept: a callback runs later, and a failed start replaces the
// player object, which would leave a held pointer dangling.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

const Config::AreaConfig* Area(int32_t id) { return Config::GetConfig<Config::AreaConfig>(id); }

// Rewards a stage's boss row promises, scaled for score items as the stage scales them.
int32_t Scaled(int32_t itemId, int32_t count, float rewardRate) {
    const auto* item = Config::ItemConfigManager::GetConfig(itemId);
    const float rate = item && item->Type == Base::ItemType::Score ? rewardRate : 1.0f;
    // The cast drops the fraction: 3 score items at a rate of 1.5 make 4.5 and show as 4. Items of
    // other types, and ids without a config row, keep their count.
    return static_cast<int32_t>(rate * static_cast<float>(count));
}

// GetRewardStr returns an empty text for items that are not to be shown; leaving those out keeps
// Join from adding stray spaces.
void AddShown(std::vector<std::string>& parts, const std::string& text) {
    if (!text.empty()) parts.push_back(text);
}

// Lists the fixed rewards first, then the pool items. The result is empty without a boss, a pool
// id or a reward row, and GetStageInfo then prints the label with nothing behind it.
std::string BossRewardText(const Config::StageConfig& stage, const Config::BuildingConfig* boss) {
    if (!boss || boss->hiddenRewardPoolId == 0) return "";
    const auto* reward = Config::CommonRewardConfigManager::Instance().GetConfig(boss->hiddenRewardPoolId);
    if (!reward) return "";
    std::vector<std::string> parts;
    for (const auto& entry : reward->fixedItemReward)
        AddShown(parts, AreaSelectPanel::GetRewardStr(entry.itemId, Scaled(entry.itemId, entry.count, stage.rewardRate)));
    for (int32_t poolId : reward->itemRewardLst) {
        const auto* pool = Config::RewardPoolConfigManager::Instance().GetConfig(poolId);
        if (!pool) continue;
        for (const auto& item : pool->items) {
            // An item with a rate of 1 or more shows its scaled count. One below that is uncertain
            // and gets -1, which GetRewardStr prints as "?".
            const int32_t count = item.rate >= 1.0f ? Scaled(item.itemKvp.itemId, item.itemKvp.count, stage.rewardRate) : -1;
            AddShown(parts, AreaSelectPanel::GetRewardStr(item.itemKvp.itemId, count));
        }
    }
    return Common::Join(parts, " ");
}

// Empty once the story task is complete. The text opens with its own line break because
// GetStageInfo appends it directly to the boss line, and the counts are shown unscaled, unlike the
// boss rewards.
std::string FirstClearText(const Base::PlayerData& player, const Config::BuildingConfig* boss) {
    if (!boss || boss->storyTask == 0) return "";
    const auto* task = Config::GetConfig<Config::StoryTaskConfig>(boss->storyTask);
    if (!task || player.IsStoryComplete(task->ID)) return "";
    std::vector<std::string> parts;
    for (const auto& entry : task->rewardLst) AddShown(parts, AreaSelectPanel::GetRewardStr(entry.itemId, entry.count));
    return "\r\n【首次通关】" + Common::Join(parts, " ");
}

// Either sign is enough: a ship that is not in the Fly state, or a world that exists.
bool RunIsOn(const Base::PlayerData& player) {
    return player.shipData->shipState != Base::EShipState::Fly || Base::WorldPlayerServices().CurWorld() != nullptr;
}

}  // namespace

// ---- one area ----

void AreaItem::DrawToDo(const AreaSelectData& data) {
    // An entry without a config leaves the item as it was last drawn.
    if (!data.config) return;
    nameText->SetText(data.config->Name);
    distanceText->SetText(data.config->desc);
    levelText->SetText(Common::StrFormat("Lv.{0}", data.config->level));
    // The lock outranks the type: index 2 for a locked area, otherwise 0 for a story area and 1
    // for the other types.
    typeSelect->SetSelectIdx(data.isLock ? 2 : data.config->areaType == Base::AreaType::Story ? 0 : 1);
    lockText->SetText(data.lockStr);
    const auto* player = Player();
    completedFlag->SetActive(player && player->IsAreaCompleted(data.config->ID));
}

// ---- the screen ----

void AreaSelectPanel::Awake() {
    // The lists are made here, ahead of their use in OnOpen and the refreshes, which still check
    // both for null.
    UIPanel::Awake();
    campaignLst_ = UIList<AreaSelectData, AreaItem>::Create(campaignLstRoot, true);
    roleLst_ = UIList<HealBedData, HealBedItem>::Create(roleLstRoot, false);
}

// A reopened panel starts afresh: clearing started_ allows a new start, and the selection and hero
// index are reset. The last warzone the player completed is opened, or id -1 if there is none.
void AreaSelectPanel::OnOpen() {
    started_ = false;
    const auto* player = Player();
    const int32_t warzoneId = player && !player->completedWarzoneLst.empty() ? player->completedWarzoneLst.back() : -1;
    if (campaignLst_) campaignLst_->SetSingleSelected(AreaSelectData{});
    selectedData.reset();
    selectedHeroIdx = 0;
    isStory = true;
    RefreshCampaignLst();
    ChangeWarzone(warzoneId);
}

void AreaSelectPanel::AddListeners() {
    AddListener(Base::EEvent::ApplyTeamTemplate, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for another type instead of throwing, so the
        // sender must pass exactly a shared_ptr to a TeamTemplate.
        const auto* given = std::any_cast<std::shared_ptr<Base::TeamTemplate>>(&p.p1());
        const auto* player = Player();
        if (!given || !*given || !player) return;
        // The template's roles are looked up by guid among this player's own, so one from another
        // account is turned away.
        if ((*given)->accountId == player->accountId) ApplyTeamTemplate(**given);
        else GameHelper::ShowHint("非法模板!");
    });
}

// Builds the list in a fixed order: story areas of the selected warzone, areas of accepted guild
// tasks, then farm areas of all warzones. The entries point at config rows and do not own them.
// Test mode adds story areas that are not open, unlocks the farms and includes farms that no
// warzone lists.
std::vector<AreaSelectData> AreaSelectPanel::GetAreaLst() const {
    std::vector<AreaSelectData> list;
    const auto* player = Player();
    if (!player) return list;
    const bool test = player->testMissionMode;
    if (selectedWarzone)
        for (int32_t id : selectedWarzone->areaLst) {
            const auto* area = Area(id);
            if (!area || area->areaType != Base::AreaType::Story) continue;
            // A story area opens when it is enabled and its predecessor is completed; a
            // predecessor id of 0 means there is none to wait for.
            const bool open = area->isEnable && (area->prepositionAreaId == 0 || player->IsAreaCompleted(area->prepositionAreaId));
            if (open || test) list.push_back({area, false, ""});
        }
    for (const auto& task : player->guildTaskLst) {
        if (!task || task->State != Base::ETaskState::Accept) continue;
        const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(task->Id);
        if (!row || row->extraAreaId == 0) continue;
        const auto* area = Area(row->extraAreaId);
        if (area && area->areaType == Base::AreaType::Task) list.push_back({area, false, ""});
    }
    Config::ConfigManager<Config::AreaConfig>::Instance().Foreach([&](const Config::AreaConfig& area) {
        if (area.areaType != Base::AreaType::Farm) return;
        // The first warzone that lists the farm owns it, and completing that warzone unlocks it.
        // Until then the farm is still listed, as locked, with a text naming the warzone.
        const Config::WarzoneConfig* owner = nullptr;
        Config::ConfigManager<Config::WarzoneConfig>::Instance().Foreach([&](const Config::WarzoneConfig& warzone) {
            if (!owner && Contains(warzone.farmAreaLst, area.ID)) owner = &warzone;
        });
        if (owner) {
            const bool locked = !Contains(player->completedWarzoneLst, owner->ID) && !test;
            list.push_back({&area, locked, locked ? "完成【" + owner->Name + "】解锁" : ""});
        } else if (test) {
            list.push_back({&area, false, ""});
        }
    });
    return list;
}

// Hides the start button but does not show it: whether it may appear depends on the area's lock,
// which ChangeArea checks afterwards.
void AreaSelectPanel::ShowArea(bool shown) {
    selectRoleRoot->SetActive(shown);
    if (!shown) startAreaBtn->SetActive(false);
}

// The list entries are new on each call, so the selected area is found again by its config ID. If
// it is no longer listed, the role part and the start button are hidden and the slots emptied. The
// slots are rebuilt without roles in either case, so a caller that fills them must do so after
// this call.
void AreaSelectPanel::RefreshCampaignLst() {
    const auto list = GetAreaLst();
    std::optional<AreaSelectData> found;
    if (selectedData && selectedData->config)
        for (const auto& entry : list)
            if (entry.config->ID == selectedData->config->ID) found = entry;
    if (campaignLst_) {
        campaignLst_->Init(list, nullptr, [this](const AreaSelectData& data, AreaItem*) { ChangeArea(data); });
        campaignLst_->SetSingleSelected(found ? *found : AreaSelectData{});
    }
    ShowArea(found.has_value());
    unitInfoDataLst.clear();
    if (!found) {
        RefreshInitSoldierLst();
        return;
    }
    const auto& area = *found->config;
    heroRoot->SetActive(area.allowHero);
    if (auto hero = SelectedHero()) heroInfo->DrawToDo(SimpleUnitInfoData(hero));
    // Drawn and hidden separately: without a hero the info object keeps its old content but is not
    // shown.
    heroInfo->gameObject()->SetActive(SelectedHero() != nullptr);
    const auto* player = Player();
    if (!area.disableToolsman && player) {
        const int32_t n = player->shipData->MaxSoldierCount();
        const int32_t t = player->shipData->GetTopLimit(Base::ETechnologyAttr::Leadership);
        // One slot fewer than the leadership limit is made, and those from the soldier maximum
        // onwards are locked. With a limit of 5 and a maximum of 2 there are 4 slots, the last two
        // locked.
        for (int32_t i = 0; i < t - 1; ++i) unitInfoDataLst.push_back({nullptr, i >= n});
    }
    RefreshInitSoldierLst();
}

// The index counts within the hero list of the selected area's hero type, so the same number can
// mean another hero in another area. An index outside the list gives null.
std::shared_ptr<Base::Adventurer> AreaSelectPanel::SelectedHero() const {
    const auto* player = Player();
    if (!player || !selectedData || !selectedData->config) return nullptr;
    const auto* heroes = player->GetMissionHeroLst(static_cast<Base::EMissionHeroType>(selectedData->config->heroType));
    if (!heroes || selectedHeroIdx < 0 || static_cast<std::size_t>(selectedHeroIdx) >= heroes->size()) return nullptr;
    return (*heroes)[static_cast<std::size_t>(selectedHeroIdx)];
}

// Redraws the slots together with the cost bar, because the food cost depends on who is in them.
// Call it after each change to unitInfoDataLst.
void AreaSelectPanel::RefreshInitSoldierLst() {
    if (roleLst_) roleLst_->Init(unitInfoDataLst, nullptr, [this](const HealBedData& slot, HealBedItem*) { HandleOnClickChangeRole(slot); });
    itemCostResBarRoot->SetConfig(GetCostLst(false));
}

// Empty and locked slots hold no role and are left out, and the hero is not among the slots, so
// neither adds to the food cost.
std::vector<std::shared_ptr<Base::Adventurer>> AreaSelectPanel::GetNeedFoodActorLst() const {
    std::vector<std::shared_ptr<Base::Adventurer>> soldiers;
    for (const auto& slot : unitInfoDataLst)
        if (slot.role) soldiers.push_back(Base::Utils::GetAdventurerFromData(*slot.role));
    return soldiers;
}

// Rank 2 pays double and rank 1 one and a half times, with the fraction dropped per soldier. At 5
// food per role, soldiers of rank 0, 1 and 2 cost 5 + 7 + 10 = 22. A null soldier, one without a
// profession and any other rank pay the plain amount; an area cost of 0 or less makes food free.
int32_t AreaSelectPanel::GetFoodCost(const std::vector<std::shared_ptr<Base::Adventurer>>& soldiers, int32_t foodCostPerRole) {
    int32_t food = 0;
    if (foodCostPerRole <= 0) return food;
    for (const auto& soldier : soldiers) {
        const int32_t rank = soldier && soldier->professionConfig ? soldier->professionConfig->Rank : 0;
        if (rank == 2) food += foodCostPerRole * 2;
        else if (rank == 1) food += static_cast<int32_t>(static_cast<float>(foodCostPerRole) * 1.5f);
        else food += foodCostPerRole;
    }
    return food;
}

std::vector<Config::ItemKVP> AreaSelectPanel::GetCostLst(bool forStart) const {
    std::vector<Config::ItemKVP> costs;
    if (!selectedData || !selectedData->config) return costs;
    const auto& area = *selectedData->config;
    const int32_t food = GetFoodCost(GetNeedFoodActorLst(), area.foodCostPerRole);
    // The start list has a food entry even when it is 0. The display list has one when the area
    // charges food, so it shows 0 while no soldier is chosen.
    if (forStart || food > 0 || area.foodCostPerRole > 0) costs.emplace_back(kFood, food);
    costs.insert(costs.end(), area.tickets.begin(), area.tickets.end());
    return costs;
}

// Refreshes first so that the shown items belong to the new warzone, then selects the first of
// them, even if it is locked.
void AreaSelectPanel::ChangeWarzone(int32_t warzoneId) {
    selectedWarzone = Config::GetConfig<Config::WarzoneConfig>(warzoneId);
    wazoneText->SetText(selectedWarzone ? selectedWarzone->Name : "");
    RefreshCampaignLst();
    const auto shown = campaignLst_ ? campaignLst_->GetShowItems() : std::vector<AreaItem*>{};
    if (!shown.empty()) {
        ChangeArea(shown.front()->data);
        return;
    }
    // Nothing to start here: no area chosen, nothing to start.
    selectedData.reset();
    stageInfoText->SetText("");
    descText->SetText("");
    // With the selection cleared this refresh finds no entry, which hides the role part and the
    // start button and empties the slots.
    RefreshCampaignLst();
}

// The selection is stored before the refresh because the refresh looks it up. The hero index
// returns to 0 because another area may use another hero list.
void AreaSelectPanel::ChangeArea(const AreaSelectData& data) {
    selectedData = data;
    selectedHeroIdx = 0;
    RefreshCampaignLst();
    descText->SetText("");
    // Must follow the refresh: ShowArea may hide the button but does not bring it back.
    startAreaBtn->SetActive(!data.isLock);
    stageInfoText->SetText(data.config ? GetStageInfo(*data.config) : "");
}

// Writes a block of lines per stage, skipping stage ids without a config. The area description and
// god level are repeated in each block, since they belong to the area and not to the stage.
std::string AreaSelectPanel::GetStageInfo(const Config::AreaConfig& area) const {
    const auto* player = Player();
    // An override of -1 means none is set, and level 1 is shown.
    const int32_t godLevel = area.godLevelOverride == -1 ? 1 : area.godLevelOverride;
    std::vector<std::string> lines;
    for (int32_t stageId : area.stageLst) {
        const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
        if (!stage) continue;
        const auto* boss = stage->bossBuilding != 0 ? Config::BuildingConfigManager::Instance().GetConfig(stage->bossBuilding) : nullptr;
        lines.push_back(Common::StrFormat("{0} 区域大小:{1}\r\nBoss奖励预计:{2}{3}", stage->Name, stage->size,
                                          BossRewardText(*stage, boss), player ? FirstClearText(*player, boss) : ""));
        if (!area.desc.empty()) lines.push_back("<color=red><i>" + area.desc + "</i></color>");
        lines.push_back(Common::StrFormat("神祇等级:{0}", godLevel));
        lines.push_back(Common::StrFormat("经验:{0}", stage->exp));
    }
    return Common::Join(lines, "\r\n");
}

// Names city items and score items, such as "Woodx3", and returns an empty text for other types or
// unknown ids. A count of -1 stands for an uncertain amount and prints as "?".
std::string AreaSelectPanel::GetRewardStr(int32_t itemId, int32_t count) {
    const auto* item = Config::ItemConfigManager::GetConfig(itemId);
    if (!item || (item->Type != Base::ItemType::CityItem && item->Type != Base::ItemType::Score)) return "";
    return item->Name + "x" + (count == -1 ? std::string("?") : std::to_string(count));
}

void AreaSelectPanel::ClickSelectHero() {
    const auto* player = Player();
    if (!player || !selectedData || !selectedData->config) return;
    const auto* heroes = player->GetMissionHeroLst(static_cast<Base::EMissionHeroType>(selectedData->config->heroType));
    if (!heroes) return;
    // The list is fetched again when the choice comes back, since it may have changed while the
    // other panel was open. The hero is matched by guid, and without a match the earlier index
    // stays.
    SelectRolesAction onChosen = [this](const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        const auto* p = Player();
        if (chosen.empty() || !chosen.front() || !p || !selectedData || !selectedData->config) return;
        const auto* list = p->GetMissionHeroLst(static_cast<Base::EMissionHeroType>(selectedData->config->heroType));
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i]->guid == chosen.front()->guid) selectedHeroIdx = static_cast<int32_t>(i);
        // Redraws the hero, and also empties the soldier slots.
        RefreshCampaignLst();
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, Base::Utils::AdventurerLstToRoleDataLst(*heroes),
                                    int32_t{1}, onChosen);
}

// The clicked slot matters just for its lock. The choice that comes back replaces the soldiers in
// all slots, not in that one alone.
void AreaSelectPanel::HandleOnClickChangeRole(const HealBedData& slot) {
    const auto* player = Player();
    if (!player) return;
    if (slot.isLocked) {
        GameHelper::ShowHint("请在主基地升级领导力!");
        return;
    }
    SelectRolesAction onChosen = [this](const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        const auto* p = Player();
        if (!p) return;
        unitInfoDataLst.clear();
        const int32_t n = p->shipData->MaxSoldierCount();
        // The open slots come first and take the chosen soldiers in order; missing or null ones
        // leave a slot empty. Locked slots then fill up to the leadership limit less one: with a
        // maximum of 2, a limit of 5 and one soldier chosen, the slots are filled, empty, locked,
        // locked.
        for (int32_t i = 0; i < n; ++i) {
            HealBedData bed;
            if (static_cast<std::size_t>(i) < chosen.size() && chosen[static_cast<std::size_t>(i)])
                bed.role = std::make_shared<Base::SerializableRoleData>(*chosen[static_cast<std::size_t>(i)]);
            unitInfoDataLst.push_back(bed);
        }
        const int32_t t = p->shipData->GetTopLimit(Base::ETechnologyAttr::Leadership);
        while (static_cast<int32_t>(unitInfoDataLst.size()) < t - 1) unitInfoDataLst.push_back({nullptr, true});
        RefreshInitSoldierLst();
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, player->GetFreeCityRoleLst(true),
                                    player->shipData->MaxSoldierCount(), onChosen);
}

// Returns true once the run has begun and is paid for. The refusals up to the cost check change
// nothing and can be tried again; saving and closing the panel are left to the callers.
bool AreaSelectPanel::DoStartArea() {
    auto* player = Player();
    if (!player || !selectedData || !selectedData->config) return false;
    const auto& area = *selectedData->config;
    if (started_) return false;  // a second press while the first start is under way or done
    if (selectedData->isLock) {
        GameHelper::ShowHint(selectedData->lockStr.empty() ? "该区域尚未解锁!" : selectedData->lockStr);
        return false;
    }
    if (RunIsOn(*player)) {
        GameHelper::ShowHint("远征进行中，无法出发!");
        return false;
    }
    // Worked out before the start, so that the amount checked here is the amount taken afterwards.
    const auto costs = GetCostLst(true);
    // Food and tickets together or not at all; and only once the run is sure to begin, so that a
    // start that fails keeps them.
    if (!player->scoreWarehouse->HasItem(costs)) {
        GameHelper::ShowHint("所需物品不足!");
        return false;
    }
    // Empty slots are skipped, so the list can be shorter than the row of slots.
    std::vector<std::string> soldiers;
    for (const auto& slot : unitInfoDataLst)
        if (slot.role) soldiers.push_back(slot.role->guid);
    const int32_t heroIdx = selectedHeroIdx;
    // Set before the call so that a press arriving during the start is turned away. A failure
    // clears it again; after a success it stays set until the panel is next opened.
    started_ = true;
    // An empty result means success; anything else counts as a failed start.
    if (!Base::Expedition::StartArea(area.ID, heroIdx, soldiers).empty()) {
        started_ = false;
        GameHelper::ShowHint("关卡数据错误！");
        return false;
    }
    // A failed start puts back a fresh player; a started one is the same and pays now.
    Player()->CostScoreItem(costs);
    return true;
}

// A started run leaves the hub for the landed screen: the choice closes with it, not over it.
void AreaSelectPanel::StartArea() {
    if (!DoStartArea()) return;
    // Saved after the start has taken the costs, so that the saved state holds both.
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

// Starts nothing by itself: the run begins in the callback, once the veterans are chosen.
void AreaSelectPanel::StartAreaWithRole() {
    const auto* player = Player();
    if (!player || !selectedData || !selectedData->config) return;
    if (selectedData->config->ID == kAcademyArea) {
        GameHelper::ShowHint("战术学院不需要携带老兵！");
        return;
    }
    // The soldiers already in the slots go as soldiers, not again as veterans.
    std::vector<Base::RoleDataPtr> free;
    for (const auto& role : player->GetFreeCityRoleLst(true)) {
        // Compared by guid, because the slot may hold a copy of the role data and not the same
        // object.
        const bool inSlot = std::any_of(unitInfoDataLst.begin(), unitInfoDataLst.end(),
                                        [&](const HealBedData& slot) { return slot.role && slot.role->guid == role->guid; });
        if (!inSlot) free.push_back(role);
    }
    SelectRolesAction onChosen = [this](const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        // The start comes first: if it is refused, no veteran has been disbanded and the panel
        // stays open.
        if (!DoStartArea()) return;
        auto* p = Player();
        for (const auto& veteran : chosen) {
            if (!veteran) continue;
            // The veteran leaves the current roles before joining the run's members, and the save
            // follows once they have all moved.
            p->DisbandRole(veteran);
            p->MemberJoin(veteran, true);
        }
        ClientCore::Instance().SavePlayerData();
        ClosePanel();
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, free, player->shipData->MaxPopulation(), onChosen);
}

void AreaSelectPanel::ClickStory() {
    isStory = true;
    RefreshCampaignLst();
}

void AreaSelectPanel::ClickOther() {
    isStory = false;
    RefreshCampaignLst();
}

void AreaSelectPanel::ClickChangeWarzoneSelect() {
    // The other panel hands back the chosen warzone id, and ChangeWarzone then also selects its
    // first area.
    UIManager::Instance().OpenPanel(UIPanelType::WarzoneSelectPanel,
                                    std::function<void(int32_t)>([this](int32_t id) { ChangeWarzone(id); }));
}

void AreaSelectPanel::OpenTeamTemplate() {
    const auto* player = Player();
    if (!player) return;
    if (player->teamTemplateLst.empty()) {
        GameHelper::ShowHint("暂未配置战术小队!");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::TeamTemplatePanel, player->teamTemplateLst);
}

// Asks twice, first for consent and then for a name. The hero and soldiers are read on consent, so
// the template holds the squad of that moment.
void AreaSelectPanel::SaveToTeamTemplate() {
    GameHelper::ShowConfirmMessageBox("是否将当前所选的小队设为战术小队模板？", [this] {
        auto* player = Player();
        if (!player) return;
        const auto soldiers = GetNeedFoodActorLst();
        const auto* heroes = player->GetMissionHeroLst(Base::EMissionHeroType::Hero);
        std::shared_ptr<Base::Adventurer> hero;
        if (heroes && selectedHeroIdx >= 0 && static_cast<std::size_t>(selectedHeroIdx) < heroes->size())
            hero = (*heroes)[static_cast<std::size_t>(selectedHeroIdx)];
        // Checked before the name is asked for, so that the player does not type one in vain.
        if (player->IsTeamTemplateFull()) {
            GameHelper::ShowHint("模板已满！");
            return;
        }
        if (!hero) return;  // a template is led by a hero
        // Hero and soldiers are captured by value because the name arrives after this function has
        // returned.
        GameHelper::ShowInputText(
            [hero, soldiers](const std::string& text) {
                auto* p = Player();
                if (!p) return;
                // An empty name is replaced by a fixed one, so a template is not stored nameless.
                p->AddNewTemplate(text.empty() ? "无命名队伍" : text, *hero, soldiers);
                GameHelper::ShowHint("模板已保存");
                ClientCore::Instance().SavePlayerData();
            },
            50, "请输入队伍的名字", "");
    }, nullptr);
}

// Fills hero and slots from a template, provided the selected area is still listed. It draws them
// itself and does not call RefreshCampaignLst, which would empty the slots again. A template hero
// the player lacks leaves the current one in place, and an area that takes no soldiers leaves the
// slots untouched.
void AreaSelectPanel::ApplyTeamTemplate(const Base::TeamTemplate& teamTemplate) {
    const auto* player = Player();
    if (!player || !selectedData || !selectedData->config) return;
    const auto list = GetAreaLst();
    if (std::none_of(list.begin(), list.end(), [&](const AreaSelectData& d) { return d.config->ID == selectedData->config->ID; }))
        return;
    const auto& area = *selectedData->config;
    heroRoot->SetActive(area.allowHero);
    if (const auto* heroes = player->GetMissionHeroLst(Base::EMissionHeroType::Hero); heroes && teamTemplate.heroRole)
        for (std::size_t i = 0; i < heroes->size(); ++i)
            if ((*heroes)[i]->guid == teamTemplate.heroRole->guid) {
                selectedHeroIdx = static_cast<int32_t>(i);
                heroInfo->gameObject()->SetActive(true);
                heroInfo->DrawToDo(SimpleUnitInfoData((*heroes)[i]));
                break;
            }
    int32_t failed = 0;
    if (!area.disableToolsman) {
        unitInfoDataLst.clear();
        const int32_t n = player->shipData->MaxSoldierCount();
        const int32_t t = player->shipData->GetTopLimit(Base::ETechnologyAttr::Leadership);
        // Template role i goes into slot i, and a role that is missing, busy or meets a locked
        // slot is counted as failed. With a limit of 5, a maximum of 2 and 3 free roles, slots 0
        // and 1 are filled, slot 2 is locked and counts 1, and slot 3 stays empty.
        for (int32_t i = 0; i < t - 1; ++i) {
            HealBedData bed{nullptr, i >= n};
            if (static_cast<std::size_t>(i) < teamTemplate.roleLst.size()) {
                const auto& wanted = teamTemplate.roleLst[static_cast<std::size_t>(i)];
                auto role = wanted ? player->GetCityRole(wanted->guid) : nullptr;
                // A slot the leadership has not opened takes nobody, whatever the template holds.
                if (!bed.isLocked && role && player->IsRoleFree(true, *role)) bed.role = role;
                else ++failed;
            }
            unitInfoDataLst.push_back(bed);
        }
    }
    // Comes after the slots are complete, so that the food cost shown includes the applied
    // soldiers.
    RefreshInitSoldierLst();
    if (failed > 0) GameHelper::ShowHint(Common::StrFormat("{0}位角色未成功应用!", failed));
}

VARNOK_CLASSES(AreaSelectPanel) {
    // DrawToDo uses these fields without null checks, so they are marked as required.
    Engine::Registry::Register<AreaItem>("AreaItem", "BaseUIItem")
        .Field("nameText", &AreaItem::nameText).Required()
        .Field("distanceText", &AreaItem::distanceText).Required()
        .Field("levelText", &AreaItem::levelText).Required()
        .Field("typeSelect", &AreaItem::typeSelect).Required()
        .Field("lockText", &AreaItem::lockText).Required()
        .Field("completedFlag", &AreaItem::completedFlag).Required();
}

VARNOK_SCREEN(AreaSelectPanel) {
    // The required objects are used unchecked throughout the panel. The bound names are how the
    // scene's buttons reach the methods, so renaming one means changing the scene data too. The
    // preview passes no arguments because OnOpen reads what it needs from the player.
    screen.Field("campaignLstRoot", &AreaSelectPanel::campaignLstRoot).Required()
        .Field("roleLstRoot", &AreaSelectPanel::roleLstRoot).Required()
        .Field("heroRoot", &AreaSelectPanel::heroRoot).Required()
        .Field("heroInfo", &AreaSelectPanel::heroInfo).Required()
        .Field("selectRoleRoot", &AreaSelectPanel::selectRoleRoot).Required()
        .Field("stageInfoText", &AreaSelectPanel::stageInfoText).Required()
        .Field("descText", &AreaSelectPanel::descText).Required()
        .Field("wazoneText", &AreaSelectPanel::wazoneText).Required()
        .Field("itemCostResBarRoot", &AreaSelectPanel::itemCostResBarRoot).Required()
        .Field("startAreaBtn", &AreaSelectPanel::startAreaBtn).Required()
        .Bind("StartArea", &AreaSelectPanel::StartArea)
        .Bind("StartAreaWithRole", &AreaSelectPanel::StartAreaWithRole)
        .Bind("ClickSelectHero", &AreaSelectPanel::ClickSelectHero)
        .Bind("ClickStory", &AreaSelectPanel::ClickStory)
        .Bind("ClickOther", &AreaSelectPanel::ClickOther)
        .Bind("ClickChangeWarzoneSelect", &AreaSelectPanel::ClickChangeWarzoneSelect)
        .Bind("OpenTeamTemplate", &AreaSelectPanel::OpenTeamTemplate)
        .Bind("SaveToTeamTemplate", &AreaSelectPanel::SaveToTeamTemplate)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
