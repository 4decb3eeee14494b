/*
 * Shows the ship's cores, gears and medicine and spends them, with the ship building's warehouse
 * as the single source of every count. ClickUpgrade pays gears for one more core; HealWithMedicine
 * pays one medicine for health. Both pay first, change the target, send ShipItemChanged and save.
 * The open panel answers that message with Refresh, which sets up both core bars again, so they
 * agree on the gears they share. Healing passes from the unit chooser to a confirm box and carries
 * only the unit's guid, which is looked up afresh once the player confirms.
 */
#include "client/screens/expedition/ConnectShipPanel.h"

#include <algorithm>

#include "battle/UnitFormulas.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/Formulas.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

constexpr int32_t kMedicineHeal = 10;  // health one medicine gives back

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Null when there is no player, no ship data or no ship building; the store helpers below rest on
// this one test.
std::shared_ptr<Base::PlayerBuilding> ShipBuilding() {
    auto* player = Player();
    return player && player->shipData ? player->shipData->shipBuilding : nullptr;
}

// The pointer leads into the ship building, and the shared pointer taken here ends on return. Only
// the player's ship data keeps it valid, so fetch it for each use and do not store it.
Base::Warehouse* ShipStore() {
    auto ship = ShipBuilding();
    return ship ? &ship->warehouse : nullptr;
}

// A missing ship reads as a count of 0, so the drawing code needs no separate case for it.
int32_t Held(int32_t itemId) {
    auto* store = ShipStore();
    return store ? store->GetItemCount(itemId) : 0;
}

std::string ItemName(int32_t itemId) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    return row ? row->Name : std::string();
}

// Does nothing when there is no client core, so the actions here can run without one.
void Save() {
    if (auto* core = ClientCore::TryInstance()) core->SavePlayerData();
}

bool BelowFullHealth(const Base::Adventurer& unit) {
    return Base::UnitFormulas::GetCurHP(unit) < unit.GetFixedMaxHP();
}

// The units medicine can help: the model's list of those needing care, less any at full health
// (a formation unit short only of BP gains nothing from it).
Base::AdventurerList HealableUnits() {
    // Builds a new list on each call, without null entries, so callers may use its units untested.
    // It is a snapshot: a unit healed later stays in a list already handed out.
    Base::AdventurerList out;
    if (auto* player = Player())
        for (const auto& unit : player->GetNeedHealAdventurers())
            if (unit && BelowFullHealth(*unit)) out.push_back(unit);
    return out;
}

}  // namespace

// ---------------- one core ----------------

void ShipCoreUpgradeBar::Awake() {
    if (gearProcess) gearProcess->onlyCurValue = false;
}

// Runs again on every panel Refresh, not just on opening, so anything added here must bear
// repeating.
void ShipCoreUpgradeBar::Init(int32_t core, int32_t gear) {
    coreId = core;
    gearId = gear;
    Refresh();
}

void ShipCoreUpgradeBar::Refresh() {
    // The level is simply the number of core items held: three cores show as Lv.3, and a missing
    // ship shows Lv.0.
    const int32_t level = Held(coreId);
    if (coreImg) GameHelper::SetItemIcon(coreImg->gameObject(), coreId);
    if (levelText) levelText->SetText(Common::StrFormat("Lv.{0}", level));
    if (gearImg) GameHelper::SetItemIcon(gearImg->gameObject(), gearId);
    // Sets the gears held against the cost at the current level, the same formula ClickUpgrade
    // charges by. Change both together or the bar will promise a different price.
    if (gearProcess)
        gearProcess->UpdateBar(static_cast<float>(Held(gearId)),
                               static_cast<float>(Base::Formulas::CalcShipResItemCost(level)));
}

void ShipCoreUpgradeBar::ClickUpgrade() {
    auto* store = ShipStore();
    if (!store) return;
    const int32_t level = store->GetItemCount(coreId);
    // A core at its cap would swallow the gears and stay where it is.
    const auto* coreRow = Config::ItemConfigManager::GetConfig(coreId);
    // With a maximum of 5, holding 5 stops here before any gear is spent, while 4 goes on. An item
    // without a config row has no cap to test.
    if (coreRow && level >= coreRow->GetMaxCount()) {
        GameHelper::ShowHint(ItemName(coreId) + "已达最高等级!");
        return;
    }
    const int32_t cost = Base::Formulas::CalcShipResItemCost(level);
    // The payment is also the test for enough gears: on false the method ends before a core is
    // added.
    if (!store->CostItem(gearId, cost)) {
        GameHelper::ShowHint(ItemName(gearId) + "不足!");
        return;
    }
    // One more core item is the whole level-up: a count of 3 becomes 4, and the next cost follows
    // from that.
    store->AddItem(Base::ItemData(coreId, 1));
    // Sent after both store changes, so listeners read the gears already paid and the core already
    // added. The bar then refreshes itself too, which keeps it right where no panel is listening.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipItemChanged);
    Refresh();
    Save();
}

// ---------------- the screen ----------------

void ConnectShipPanel::OnOpen() {
    cellBuilding_ = ShipBuilding();
    Refresh();
}

void ConnectShipPanel::AddListeners() {
    // This covers upgrades and healing alike; neither needs a pointer to the panel to have it
    // redrawn.
    AddListener(Base::EEvent::ShipItemChanged, [this](const Base::MsgParam&) { Refresh(); });
}

void ConnectShipPanel::Refresh() {
    const int32_t science = Held(Base::SpecialItem::ScienceCore), magic = Held(Base::SpecialItem::MagicCore);
    // The two lines are formatted separately, so each has its own {0}; joining them into one
    // format string would need {1} for the second count.
    if (simpleInfoText)
        simpleInfoText->SetText(Common::StrFormat("【飞艇信息】\r\n[科技核心]每次行军获得{0}点影响力。\r\n", science) +
                                Common::StrFormat("[魔法核心]每次行军刷新{0}位(最大10)征召兵", magic));
    if (resBarRoot) {
        std::vector<Config::ItemKVP> entries;
        // Items with a count of 0 are left out: 7 gears, 3 medicines, 1 science core and no magic
        // core give three entries. The order here is the order they are passed on.
        for (int32_t id : {Base::SpecialItem::ScienceCore, Base::SpecialItem::MagicCore, Base::SpecialItem::ShipRes_Gear,
                           Base::SpecialItem::Medicine})
            if (Held(id) > 0) entries.emplace_back(id, Held(id));
        // Called even with an empty list, so that the bar is told when the last item is gone.
        resBarRoot->RefreshItemLst(entries);
    }
    // Both cores draw on the same gear item, so an upgrade of one leaves fewer for the other.
    if (scienceProcess) scienceProcess->Init(Base::SpecialItem::ScienceCore, Base::SpecialItem::ShipRes_Gear);
    if (magicProcess) magicProcess->Init(Base::SpecialItem::MagicCore, Base::SpecialItem::ShipRes_Gear);
}

// Static and keyed by guid, so it works from the confirm box even if the panel has closed
// meanwhile. Everything is fetched again here, as nothing read before the box opened can be relied
// on.
bool ConnectShipPanel::HealWithMedicine(const std::string& guid) {
    auto* player = Player();
    auto* store = ShipStore();
    if (!player || !store) return false;
    const auto units = HealableUnits();
    const auto it = std::find_if(units.begin(), units.end(), [&](const auto& u) { return u->guid == guid; });
    // The unit may have healed or left while the box was up: the medicine then stays.
    if (it == units.end()) {
        GameHelper::ShowHint("无需治疗");
        return false;
    }
    // Paid only after the unit is found and before its health changes, so a refusal at either step
    // leaves both store and unit untouched.
    if (!store->CostItem(Base::SpecialItem::Medicine, 1)) {
        GameHelper::ShowHint("药品不足!");
        return false;
    }
    player->ChangeRoleHP(*it, kMedicineHeal);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipItemChanged);
    GameHelper::ShowHint(Common::StrFormat("回复HPx{0}", kMedicineHeal));
    Save();
    return true;
}

void ConnectShipPanel::ClickHeal() {
    // An early answer for the player, not a reservation: the count may change before the box is
    // confirmed, so HealWithMedicine tests again as it pays.
    if (Held(Base::SpecialItem::Medicine) <= 0) {
        GameHelper::ShowHint("没有药品");
        return;
    }
    ChooseRoleAction chosen = [](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        // The chooser closes before the null test, so it goes away even when no unit was picked.
        UIManager::Instance().ClosePanel(std::string(PanelName(UIPanelType::ChooseRolePanel)));
        if (!unit) return;
        const std::string guid = unit->guid;
        // The health figures are fixed when the unit is picked; the box does not follow later
        // changes.
        const std::string text = "使用药品对" + unit->Name +
                                 Common::StrFormat("(HP:{0}/{1})", Base::UnitFormulas::GetCurHP(*unit), unit->GetFixedMaxHP()) +
                                 "\n";
        // The screen redraws on the store's change, so the box holds on to nothing of it.
        GameHelper::ShowConfirmMessageBox(text, [guid] { HealWithMedicine(guid); });
    };
    // The count is read when the text is drawn, not when this function is made, so it shows the
    // medicine held at that moment.
    std::function<void(Engine::Text*)> info = [](Engine::Text* text) {
        if (text) text->SetText(Common::StrFormat("剩余治疗次数:{0}", Held(Base::SpecialItem::Medicine)));
    };
    UIManager::Instance().Open<ChooseRolePanel>({HealableUnits(), chosen, info});
}

void ConnectShipPanel::ClickWarehouse() { UIManager::Instance().OpenPanel(UIPanelType::ShipWarehousePanel); }

void ConnectShipPanel::ClickTask() { UIManager::Instance().OpenPanel(UIPanelType::GuildTaskPanel); }

// A run of the first area, its ship store holding a few gears and medicine to show the bars with.
static PanelArgs ConnectShipPreview() {
    PreBattlePreviewBuilding();
    // Stock is added only while there are no gears, so running the preview again does not pile up
    // more. No magic core is added, so with an otherwise empty store that bar shows level 0.
    if (auto* store = ShipStore(); store && store->GetItemCount(Base::SpecialItem::ShipRes_Gear) == 0) {
        store->AddItem(Base::ItemData(Base::SpecialItem::ShipRes_Gear, 7));
        store->AddItem(Base::ItemData(Base::SpecialItem::Medicine, 3));
        store->AddItem(Base::ItemData(Base::SpecialItem::ScienceCore, 1));
    }
    return PanelArgs{};
}

VARNOK_CLASSES(ConnectShipPanel) {
    // ClickUpgrade is bound on the bar rather than on the screen, so each of the two bars raises
    // the core its own Init was given.
    Engine::Registry::Register<ShipCoreUpgradeBar>("ShipCoreUpgradeBar")
        .Field("coreImg", &ShipCoreUpgradeBar::coreImg).Required()
        .Field("gearImg", &ShipCoreUpgradeBar::gearImg).Required()
        .Field("levelText", &ShipCoreUpgradeBar::levelText).Required()
        .Field("gearProcess", &ShipCoreUpgradeBar::gearProcess).Required()
        .Bind("ClickUpgrade", &ShipCoreUpgradeBar::ClickUpgrade);
}

VARNOK_SCREEN(ConnectShipPanel) {
    screen.Field("simpleInfoText", &ConnectShipPanel::simpleInfoText).Required()
        .Field("resBarRoot", &ConnectShipPanel::resBarRoot).Required()
        .Field("scienceProcess", &ConnectShipPanel::scienceProcess).Required()
        .Field("magicProcess", &ConnectShipPanel::magicProcess).Required()
        .Bind("ClickHeal", &ConnectShipPanel::ClickHeal)
        .Bind("ClickWarehouse", &ConnectShipPanel::ClickWarehouse)
        .Bind("ClickTask", &ConnectShipPanel::ClickTask)
        .Preview(ConnectShipPreview);
}

}  // namespace Varnok::Client
