/*
 * Draws the screen of one home-base building and answers its buttons. Opening turns the building
 * type from the arguments into the player's building, closes the screen when there is none, and
 * otherwise goes on to Refresh. Refresh draws from the current player data; technology and
 * production messages, the end of the countdown and a finished refill all lead back to it.
 * Building() is the shared lookup behind these steps and depends on curType, so curType has to be
 * set before anything else runs. A refill pays one item from the global store, tops up the
 * production and saves.
 */
#include "client/screens/home/BaseBuildingPanel.h"

#include <vector>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/ResBars.h"
#include "client/texts/GameHelperTexts.h"
#include "config/ItemConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "units/BaseItem.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// The chess roles' list screen shows the toolsman kind of roster.
constexpr int32_t kRoleListToolsman = 4;
constexpr int32_t kEquipLevelUpToolsman = 1;

// The building of that type's production entry, when it produces and has one.
std::shared_ptr<Base::ProductionData> ProductionOf(const Config::HQBuildingConfig& row) {
    const auto& player = Base::MainGame::playerData;
    // A row with ItemId 0 produces nothing. Callers get null in that case as well as without a
    // player, so they test the pointer before using it.
    if (!player || row.production.ItemId == 0) return nullptr;
    return player->GetProduction(row);
}

}  // namespace

void BaseBuildingBtnItem::DrawToDo(const Config::BuildingFunction& function) { nameText->SetText(function.btnName); }

void BaseBuildingPanel::Awake() {
    UIPanel::Awake();
    // Created once here; Refresh fills this same list again on each redraw, so Awake has to run
    // before the first Refresh.
    buildingBtnItemLst = UIList<Config::BuildingFunction, BaseBuildingBtnItem>::Create(buildingBtnLstRoot, false);
    if (!leftTimeCounter) return;
    // The counter may already have an end handler of its own. It is copied and called first,
    // because the assignment below replaces it.
    auto ended = leftTimeCounter->CounterDownEndEvent;
    leftTimeCounter->CounterDownEndEvent = [this, ended] {
        if (ended) ended();
        // The countdown can end while the screen is closed. Nothing is drawn then, as the next
        // opening refreshes anyway.
        if (IsOpen()) Refresh();
    };
}

std::shared_ptr<Base::HQBuilding> BaseBuildingPanel::Building() const {
    const auto& player = Base::MainGame::playerData;
    auto building = player ? player->GetBuildingByType(curType) : nullptr;
    // A building without a config row counts as no building. Callers can therefore use GetConfig()
    // on the result without testing it again.
    return building && building->GetConfig() ? building : nullptr;
}

void BaseBuildingPanel::OnOpen() {
    // RefreshProduction returns early for a building that produces nothing and does not touch the
    // counter, so it is hidden here; otherwise it could stay active from the building shown
    // before.
    if (leftTimeCounter) leftTimeCounter->gameObject()->SetActive(false);
    OnOpenEvent();
}

void BaseBuildingPanel::OnOpenEvent() {
    // Building() looks up curType, so it must be taken from the arguments before the test below.
    curType = args.buildingType;
    if (!Building()) {
        // A click on a plot the player has not built, or a building gone from the tables.
        Base::DebugInfo::Log(Common::StrFormat("没有这座建筑({0})", static_cast<int32_t>(curType)));
        ClosePanel();
        return;
    }
    Refresh();
}

void BaseBuildingPanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
    // The stock and the next cycle move with each production step, not only with technologies.
    AddListener(Base::EEvent::ProductionChange, [this](const Base::MsgParam& p) {
        // The message carries a building position. The pointer form of any_cast gives null for
        // another type instead of throwing, and a message about another building's position causes
        // no redraw.
        const auto building = Building();
        const auto* pos = std::any_cast<int32_t>(&p.p1());
        if (building && pos && *pos == building->GetConfig()->InitPos) Refresh();
    });
}

void BaseBuildingPanel::Refresh() {
    const auto building = Building();
    // Messages can ask for a redraw at a moment when the building is not found; what is on the
    // screen then stays as it is.
    if (!building) return;
    const Config::HQBuildingConfig& row = *building->GetConfig();
    titleText->SetText(row.Name);
    contentText->SetText(GameHelper::GetHQBuildingDesc(building->id));
    // The upgrade entry goes in front of the configured ones, with empty panel and function names
    // by which ClickFunction knows it. A row with two functions gives three buttons.
    std::vector<Config::BuildingFunction> functions{{kUpgradeBtnName, "", ""}};
    functions.insert(functions.end(), row.buildingFunctions.begin(), row.buildingFunctions.end());
    buildingBtnItemLst->Init(functions, nullptr,
                             [this](const Config::BuildingFunction& function, BaseBuildingBtnItem*) { ClickFunction(function); });
    if (productionRoot) RefreshProduction(row);
}

void BaseBuildingPanel::RefreshProduction(const Config::HQBuildingConfig& row) {
    const bool produces = row.production.ItemId != 0;
    // The whole group is switched off for a building without production, so the parts inside it
    // need no handling of their own.
    productionRoot->SetActive(produces);
    if (!produces) return;
    const auto production = ProductionOf(row);
    // A building can be configured to produce while the player has no entry for it yet; the group
    // then shows without a countdown.
    if (leftTimeCounter) leftTimeCounter->gameObject()->SetActive(production != nullptr);
    if (production && leftTimeCounter) {
        const auto* item = Config::ItemConfigManager::GetConfig(row.production.ItemId);
        // With a speed of 5 and an item named A the prefix reads "生产Ax5还需 ". A missing item row
        // leaves the name empty.
        leftTimeCounter->SetPrefix(Common::StrFormat("生产{0}x{1}还需 ", item ? item->Name : std::string(), production->GetSpeed()));
        const int64_t next = production->GetNextUpdateTime();
        // A cycle already due is counted by the next production step, which redraws this; a
        // countdown started in the past would end and restart every frame meanwhile.
        if (next > GameHelper::GetCurrentTimeTick()) {
            leftTimeCounter->Init(next);
        } else {
            // Init is not called on this path, so the text is written by hand: the same prefix
            // with zero time left.
            leftTimeCounter->SetCounterDownDone();
            leftTimeCounter->leftTime->SetText(CounterDownItem::FormatLeft(leftTimeCounter->prefix, 0));
        }
    }
    const auto refill = GetRelativeReloadItem();
    if (reloadRoot) reloadRoot->SetActive(refill != nullptr);
    if (!reloadResItem) return;
    reloadResItem->gameObject()->SetActive(refill != nullptr);
    if (!refill) return;
    // The item is drawn by hand here and not through a list, so the flag and the data are set
    // before DrawToDo is called.
    reloadResItem->needShowMaxCount = true;
    reloadResItem->data = refill;
    reloadResItem->DrawToDo(refill);
}

Base::ItemDataPtr BaseBuildingPanel::GetRelativeReloadItem() const {
    const auto building = Building();
    if (!building) return nullptr;
    const int32_t produced = building->GetConfig()->production.ItemId;
    // Without this stop, a building that produces nothing would match item rows whose reloadResId
    // is 0.
    if (produced == 0) return nullptr;
    // No test for null is needed: Building() found a building above, which it can do only with a
    // player.
    const auto& player = Base::MainGame::playerData;
    if (player->scoreWarehouse)
        for (const auto& stack : player->scoreWarehouse->GetAllItemLst()) {
            const auto* row = stack && stack->item ? stack->item->GetConfig() : nullptr;
            if (row && row->reloadResId == produced && stack->count > 0) return stack;
        }
    // Nothing is held, so a stack with count 0 stands in. It lets the screen still show which item
    // is needed, and that none is there.
    for (const auto& row : Config::ItemConfigManager::Instance().id2ItemTable)
        if (row.reloadResId == produced) return std::make_shared<Base::ItemData>(row.ID, 0);
    return nullptr;
}

void BaseBuildingPanel::ClickFunction(const Config::BuildingFunction& function) {
    // All three parts must match. A configured entry with the same caption but a panel or function
    // name is handled as an ordinary button.
    if (function.btnName == kUpgradeBtnName && function.panelName.empty() && function.functionName.empty()) {
        ClickUpgradeMain();
        return;
    }
    // The two names are independent: an entry with both opens its panel first and then runs its
    // function.
    if (!function.panelName.empty()) {
        // The name comes from configuration, so it is looked up before opening; an unknown one is
        // logged and opens nothing.
        if (PanelTypeFromName(function.panelName))
            UIManager::Instance().OpenPanel(function.panelName, std::any(PanelArgs{}), false);
        else
            Base::DebugInfo::Error("建筑功能的界面不存在: " + function.panelName);
    }
    if (!function.functionName.empty()) DoFunction(function.functionName);
}

void BaseBuildingPanel::ClickUpgradeMain() {
    const auto building = Building();
    if (!building) return;
    UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, int32_t{building->GetConfig()->MainTechnologyId});
}

void BaseBuildingPanel::DoFunction(const std::string& functionName) {
    const auto& player = Base::MainGame::playerData;
    // Names are matched exactly, and one not listed here does nothing.
    if (functionName == "ChessRoleLst") {
        if (!player || !player->chessData) return;
        // Works on a copy, so joining the owned roles behind the heroes leaves the player's own
        // lists unchanged.
        std::vector<Base::RoleDataPtr> roles = player->chessData->chessHeroLst;
        roles.insert(roles.end(), player->chessData->ownedChessRoleLst.begin(), player->chessData->ownedChessRoleLst.end());
        UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel, kRoleListToolsman, std::string(),
                                        Base::Utils::RoleDataLstToAdventurerLst(roles), std::vector<Base::EmbattlePtr>{});
    } else if (functionName == "ToolsmanEquip") {
        UIManager::Instance().OpenPanel(UIPanelType::EquipLevelUpPanel, kEquipLevelUpToolsman);
    }
}

void BaseBuildingPanel::ClickReloadRes() {
    const auto building = Building();
    const auto refill = GetRelativeReloadItem();
    if (!building || !refill) return;
    const auto production = ProductionOf(*building->GetConfig());
    if (!production) return;
    // Tested before the payment, so that a full stock does not use up an item.
    if (production->IsFull()) {
        GameHelper::ShowHint("资源已满!");
        return;
    }
    // One item is taken per press. When it cannot be paid, nothing is refilled or saved.
    if (!Base::MainGame::playerData->CostScoreItem(Config::ItemKVP{refill->ID(), 1})) return;
    production->ReloadProduction();
    // Saved after both the payment and the refill, so the stored game never has one without the
    // other from this step.
    ClientCore::Instance().SavePlayerData();
    Refresh();
    GameHelper::ShowHint("补充完毕!");
}

namespace {
// The first building of a new game that this screen serves and that has buttons of its own.
Base::EHQBuildingType PreviewBuilding() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return Base::EHQBuildingType::EmptyLand;
    for (const auto& building : player->buildingLst) {
        const auto* row = building ? building->GetConfig() : nullptr;
        // Asks for buttons and production together, so the preview fills both parts of the screen.
        // EmptyLand is returned when no building qualifies.
        if (row && row->isBaseBuilding && !row->buildingFunctions.empty() && row->production.ItemId != 0)
            return static_cast<Base::EHQBuildingType>(building->id);
    }
    return Base::EHQBuildingType::EmptyLand;
}
}  // namespace

VARNOK_CLASSES(BaseBuildingPanel) {
    Engine::Registry::Register<BaseBuildingBtnItem>("BaseBuildingBtnItem")
        .Field("nameText", &BaseBuildingBtnItem::nameText).Required();
}

VARNOK_SCREEN(BaseBuildingPanel) {
    // The bindings are shared through Describe. The preview building is looked up when the lambda
    // runs, not at registration.
    BaseBuildingPanel::Describe(screen).Preview([] { return PanelArgs{PreviewBuilding()}; });
}

}  // namespace Varnok::Client
