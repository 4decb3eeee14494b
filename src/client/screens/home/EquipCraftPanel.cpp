/*
 * Draws the list of recipes a smith offers and turns a click on one into a paid, saved piece of
 * equipment. OnOpen takes the optional craftsman from args, and that one pointer decides the
 * recipes, the extra stone cost, the title and whether stamina is shown. Refresh rebuilds the view
 * from this state; it runs on opening, on each ItemChange event and after a craft. A click travels
 * from EquipRecipeItem::OnClickCraft to EquipCraftPanel::ClickCraft, which checks, takes payment,
 * generates the piece, hands it over and saves, in that order.
 */
#include "client/screens/home/EquipCraftPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/home/SmithyShared.h"
#include "client/texts/GameHelperTexts.h"
#include "config/EquipConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/Warehouse.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void EquipRecipeItem::Awake() {
    if (icon) _tooltip = GameHelper::GetOrAddComponent<TooltipElement>(icon->gameObject());
}

void EquipRecipeItem::DrawToDo(const Config::EquipConfig* const& recipe) {
    if (!recipe) return;
    equipName->SetText(recipe->Name);
    icon->SetSprite(ResourceManager::Instance().GetEquipSprite(recipe->Icon));
    // Covers a draw that finds no tooltip yet, as when icon was still unset in Awake.
    if (!_tooltip) _tooltip = GameHelper::GetOrAddComponent<TooltipElement>(icon->gameObject());
    {
        // The sample exists only for the tooltip text; ClickCraft generates its own piece, so the
        // two need not show the same numbers. keep lives to the end of this block and so spans the
        // generation.
        Smithy::SampleDraws keep;
        const auto sample = Base::Utils::GenerateEquip(recipe->ID, 1, 0);
        _tooltip->TooltipText = recipe->Name + "\r\n" + GameHelper::GetEquipAttrStr(*sample, nullptr);
    }
    CostResBarRoot->SetConfig(recipe->costLst);
}

// Does nothing until Refresh has passed the panel in through SetupPanel.
void EquipRecipeItem::OnClickCraft() {
    if (_panel && data) _panel->ClickCraft(data);
}

std::string EquipCraftPanel::CraftLevelName(int32_t craftsmanLevel) {
    switch (craftsmanLevel) {
        case 0: return "普通锻造师";
        case 1: return "高级锻造师";
        case 2: return "锻造专家";
        default: return "锻造大师";
    }
}

void EquipCraftPanel::Awake() {
    recipeLst_ = UIList<const Config::EquipConfig*, EquipRecipeItem>::Create(recipeLstRoot, false);
}

void EquipCraftPanel::OnOpen() {
    _tavernEventData = args.tavernEventData;
    extraCostLst.clear();
    // The list is cleared first, or reopening the panel would add a second stone entry. A
    // craftsman of level 1 asks 1 stone, one of any other level 99; at home the list stays empty.
    if (_tavernEventData) extraCostLst.emplace_back(kForgeStone, _tavernEventData->level == 1 ? 1 : 99);
    craftLevelText->SetText(CraftLevelName(_tavernEventData ? _tavernEventData->level : 0));
    Refresh();
}

void EquipCraftPanel::AddListeners() {
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { Refresh(); });
}

std::vector<const Config::EquipConfig*> EquipCraftPanel::RecipeLst() const {
    std::vector<const Config::EquipConfig*> recipes;
    if (_tavernEventData) {
        // Ids without a config row are skipped, so the list can be shorter than goodsLst.
        for (int32_t id : _tavernEventData->goodsLst)
            if (const auto* row = Config::EquipConfigManager::GetEquipConfig(id)) recipes.push_back(row);
        return recipes;
    }
    const auto& player = Base::MainGame::playerData;
    // Without player data the limit is 0, which leaves only recipes of rank 0 or below.
    const int32_t maxRank = player ? player->GetMaxEquipCraftRank() : 0;
    for (const auto* row : Config::EquipConfigManager::GetModifyByType(Base::EModifyType::EquipTemp, -1))
        if (row->Rank <= maxRank) recipes.push_back(row);
    return recipes;
}

void EquipCraftPanel::Refresh() {
    if (recipeLst_) recipeLst_->Init(RecipeLst(), [this](EquipRecipeItem* item) { item->SetupPanel(this); });
    stamiaText->gameObject()->SetActive(_tavernEventData != nullptr);
    if (_tavernEventData)
        stamiaText->SetText(Common::StrFormat("锻造师体力:{0}/{1}", _tavernEventData->stamia, _tavernEventData->maxStamia));
    // An empty extra cost, as at the home smithy, hides the whole bar.
    CostResBarRoot->gameObject()->SetActive(!extraCostLst.empty());
    CostResBarRoot->SetConfig(extraCostLst);
}

void EquipCraftPanel::ClickCraft(const Config::EquipConfig* recipe) {
    auto& player = Base::MainGame::playerData;
    if (!recipe || !player) return;
    const auto craftsman = _tavernEventData;
    // The refusals up to the payment change nothing. craftsman shares its record with
    // _tavernEventData, so the stamina spent below is what Refresh then shows.
    if (craftsman && craftsman->stamia <= 0) {
        GameHelper::ShowHint("锻造师体力不足!");
        return;
    }
    // Stones are checked alone first so that their lack gets its own hint; nothing is taken here.
    if (craftsman && !player->scoreWarehouse->HasItem(extraCostLst)) {
        GameHelper::ShowHint("没有所需的锻造石!");
        return;
    }
    // The forge stones and the recipe are one payment: both are taken, or neither.
    std::vector<Config::ItemKVP> cost = extraCostLst;
    // For a level 1 craftsman the list is one item 124 followed by the recipe's own materials.
    cost.insert(cost.end(), recipe->costLst.begin(), recipe->costLst.end());
    if (!GameHelper::CostScoreItem(cost)) {
        GameHelper::ShowHint("素材不足！");
        return;
    }
    // A craftsman's recipe rolls its rank from his level's table.
    const int32_t rank = craftsman ? -craftsman->level : 0;
    auto reward = std::make_shared<Base::CommonReward>();
    reward->equipDatas.push_back(Base::Utils::GenerateEquip(recipe->ID, 1, rank));
    // His stamina is spent before the save, so the save never holds a craft he did not pay for.
    if (craftsman) craftsman->stamia -= 1;
    player->AddGlobalReward(reward);
    ClientCore::Instance().SavePlayerData();
    // Needed even if the payment already caused a redraw, since stamina drops only after it.
    Refresh();
}

VARNOK_CLASSES(EquipCraftPanel) {
    Engine::Registry::Register<EquipRecipeItem>("EquipRecipeItem", "BaseUIItem")
        .Field("equipName", &EquipRecipeItem::equipName).Required()
        .Field("icon", &EquipRecipeItem::icon).Required()
        .Field("CostResBarRoot", &EquipRecipeItem::CostResBarRoot).Required()
        .Bind("OnClickCraft", &EquipRecipeItem::OnClickCraft);
}

VARNOK_SCREEN(EquipCraftPanel) {
    // Not marked Required: opening without it gives the home smithy, as the preview does.
    screen.Arg("tavernEventData", &EquipCraftPanel::Args::tavernEventData)
        .Field("recipeLstRoot", &EquipCraftPanel::recipeLstRoot).Required()
        .Field("stamiaText", &EquipCraftPanel::stamiaText).Required()
        .Field("CostResBarRoot", &EquipCraftPanel::CostResBarRoot).Required()
        .Field("craftLevelText", &EquipCraftPanel::craftLevelText).Required()
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
