/*
 * Shows the player's leaders, the details of the selected one, and two training views laid over
 * them. The panel holds the selection and passes it to a view when that view is opened. The views
 * act through the player data, and the panel redraws when the leader events for changed soldiers
 * or changed attributes arrive. The helpers at the top settle what counts as having soldiers and
 * which level values may be read, so that the list, the details and the training views agree.
 */
#include "client/screens/home/LeaderLstPanel.h"

#include <string>
#include <vector>

#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "config/ItemConfig.h"
#include "config/WarUnitConfig.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/LeaderData.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {

namespace {

// Null while no player is loaded, so callers test it before use.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Counts the item over team and warehouse together; without a player the answer is 0, which reads
// as not enough.
int32_t Carried(int32_t itemId) { return Player() ? Player()->GetItemCountTeamAndWarehouse(itemId) : 0; }

// Soldier data can be present with a soldierId of 0, which also means no soldiers. A true result
// guarantees that soldierData may be dereferenced.
bool HasSoldiers(const Base::LeaderData& leader) { return leader.soldierData && leader.soldierData->soldierId != 0; }

// The soldiers' values at their level; none when the leader has no soldiers or its unit row
// lacks that level.
const Config::WarUnitAttr* SoldierAttr(const Base::LeaderData& leader) {
    if (!HasSoldiers(leader)) return nullptr;
    const auto* row = leader.soldierData->GetConfig();
    const int32_t level = leader.soldierData->soldierLevel;
    // The level is used as an index without an offset: with five entries in attrLst, levels 0 to 4
    // pass and 5 gives null. The test has to come before GetUnitAttr, whose result is returned by
    // address.
    if (!row || level < 0 || level >= static_cast<int32_t>(row->attrLst.size())) return nullptr;
    return &leader.soldierData->GetUnitAttr();
}

void SetHead(Engine::Image* image, const Base::LeaderData& leader) {
    // The commander of a player who chose no figure has no head to show: a blank square says nothing.
    const std::string name = GameHelper::GetLeaderSpriteName(leader);
    // An image that cannot be found ends like an empty name: the sprite is null and the whole
    // object is hidden.
    const auto* sprite = name.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(name, true);
    image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace

// The morale shown here is the leader's maximum; the current value belongs to the soldiers and is
// drawn by the panel and the list rows.
void LeaderAttr::Refresh(const Base::LeaderData& leader) {
    attackText->SetText(Common::StrFormat("攻击:{0}", leader.attack));
    hpText->SetText(Common::StrFormat("血量:{0}", leader.hp));
    leaderShipText->SetText(Common::StrFormat("领导:{0}", leader.leaderShip));
    charmText->SetText(Common::StrFormat("魅力:{0}", leader.charm));
    moraleText->SetText(Common::StrFormat("士气:{0}", leader.maxMorale));
}

// Current morale as a share of the maximum for the bars: 30 of 120 gives 0.25. A maximum of 0
// gives 0 instead of a division by zero, and missing soldier data counts as morale 0. The result
// is not clamped here.
float LeaderLstPanel::MoraleFraction(const Base::LeaderData& leader) {
    const int32_t morale = leader.soldierData ? leader.soldierData->morale : 0;
    return leader.maxMorale == 0 ? 0.0f : static_cast<float>(morale) / static_cast<float>(leader.maxMorale);
}

void LeaderDataItem::DrawToDo(const LeaderPtr& leader) {
    if (!leader) return;
    SetHead(headIcon, *leader);
    nameText->SetText(leader->name);
    attackText->SetText(std::to_string(leader->attack));
    hpText->SetText(std::to_string(leader->hp));
    // Without soldiers the unit block is hidden and drawing stops, because the lines after the
    // return read soldierData directly.
    const bool soldiers = HasSoldiers(*leader);
    unitRoot->SetActive(soldiers);
    if (!soldiers) return;
    moraleText->SetText(std::to_string(leader->soldierData->morale));
    moraleBar->SetValue(LeaderLstPanel::MoraleFraction(*leader), false);
    // The enum value serves directly as the selector's index, so the order of the selector's
    // states has to follow the warUnitType values. Without a config row the selector keeps its
    // last state.
    if (const auto* row = leader->soldierData->GetConfig()) unitType->SetSelectIdx(static_cast<int32_t>(row->warUnitType));
}

void WarUnitChangeItem::DrawToDo(const Config::WarUnitConfig* const& row) {
    if (!row) return;
    typeSelect->SetSelectIdx(static_cast<int32_t>(row->warUnitType));
    nameText->SetText(row->Name);
    // An unlockItemId of 0 means that the unit needs no item.
    if (row->unlockItemId == 0) {
        itemText->SetText("无要求");
        return;
    }
    const auto* item = Config::ItemConfigManager::GetConfig(row->unlockItemId);
    // The need comes first and the stock second: a player carrying 3 sees 1/3.
    itemText->SetText(Common::StrFormat("{0} 1/{1}", item ? item->Name : std::string(), Carried(row->unlockItemId)));
}

// Tests that the unlock item is carried but takes nothing itself; the change is handed to the
// training view that was given to this row by ClickShowChange.
void WarUnitChangeItem::ClickChange() {
    if (!data || !_leaderTrain) return;
    if (data->unlockItemId != 0 && Carried(data->unlockItemId) <= 0) {
        GameHelper::ShowHint("数量不足!");
        return;
    }
    _leaderTrain->ChangeSoldier(data->ID);
}

// The order must match the texts and buttons arrays in Refresh, which are walked with the same
// index. In this code gain is used for the label alone; the training call receives just the item
// id, so editing gain changes what is shown and not what is added.
const LeaderTrain::TrainRow LeaderTrain::kRows[5] = {
    {Config::ItemConfigManager::ItemAttack, 1}, {Config::ItemConfigManager::ItemHP, 10},
    {Config::ItemConfigManager::ItemLeaderShip, 5}, {Config::ItemConfigManager::ItemCharm, 5},
    {Config::ItemConfigManager::ItemMorale, 50},
};

// Showing the view also closes the unit picker, so a redraw returns to the training page. The
// leader is stored before the null test, so the handlers do not go on using the previous one.
void LeaderTrain::Refresh(const LeaderPtr& leader) {
    _leaderData = leader;
    selectUnitLstRoot->SetActive(false);
    gameObject()->SetActive(true);
    if (!leader) return;
    attr->Refresh(*leader);
    Engine::Text* texts[] = {itemAttack, itemHP, itemLeaderShip, itemCharm, itemMorale};
    Engine::Button* buttons[] = {attackUpgrade, hpUpgrade, leaderShipUpgrade, charmUpgrade, moraleUpgrade};
    for (int i = 0; i < 5; ++i) {
        const auto* item = Config::ItemConfigManager::GetConfig(kRows[i].itemId);
        texts[i]->SetText(Common::StrFormat("{0} x {1} +{2}", item ? item->Name : std::string(), Carried(kRows[i].itemId),
                                            kRows[i].gain));
        // Each redraw replaces the handler, so a press trains once however often it was drawn.
        buttons[i]->onClick.RemoveAllListeners();
        // The id is copied into the handler by value, so each button keeps its own item after the
        // loop has moved on.
        const int32_t itemId = kRows[i].itemId;
        buttons[i]->onClick.AddListener([this, itemId] { UseLeaderItem(itemId); });
    }
    const auto* unit = HasSoldiers(*leader) ? leader->soldierData->GetConfig() : nullptr;
    curSoldierText->SetText(unit ? unit->Name : std::string("无统率士兵"));
}

// The tests run from left to right, so the player and leader are known to exist before the
// training call. Whichever test fails, the same hint appears. Nothing is redrawn here on success;
// the panel does that when LeaderData_AttrChange arrives.
void LeaderTrain::UseLeaderItem(int32_t itemId) {
    auto* player = Player();
    if (!player || !_leaderData || Carried(itemId) == 0 || !player->LeaderTrain(*_leaderData, itemId)) {
        GameHelper::ShowHint("道具不足!");
        return;
    }
}

void LeaderTrain::ClickShowChange() {
    if (!warUnitUILst_) warUnitUILst_ = UIList<const Config::WarUnitConfig*, WarUnitChangeItem>::Create(warUnitLstRoot, false);
    selectUnitLstRoot->SetActive(true);
    // The units are read again at each press, and every row gets a pointer to this view so that
    // its button can call ChangeSoldier.
    warUnitUILst_->Init(Base::Utils::GetOwnedWarUnitSelectLst(), [this](WarUnitChangeItem* item) { item->Setup(this); });
}

// Hides the whole training view after the change, not just the picker. The leader details behind
// it are redrawn by the panel on LeaderData_ChangeSoldier.
void LeaderTrain::ChangeSoldier(int32_t warUnitId) {
    auto* player = Player();
    if (!player || !_leaderData) return;
    player->ChangeLeaderUnitId(*_leaderData, warUnitId);
    gameObject()->SetActive(false);
}

void LeaderTrain::ClickClose() { gameObject()->SetActive(false); }

// Accepts a null leader and still shows the view, with labels that have no numbers.
void SoldierTrain::Refresh(const LeaderPtr& leader) {
    _leaderData = leader;
    gameObject()->SetActive(true);
    // No soldiers, no values to read: the numbers stay empty.
    const auto* values = leader ? SoldierAttr(*leader) : nullptr;
    attackText->SetText(values ? Common::StrFormat("攻击:{0}", values->attack) : std::string("攻击:"));
    hpText->SetText(values ? Common::StrFormat("血量:{0}", values->hp) : std::string("血量:"));
    costText->SetText(values ? std::string("消耗:") : std::string("无统率士兵"));
}

void SoldierTrain::ClickClose() { gameObject()->SetActive(false); }

// Both training views are hidden on every opening, so one left open earlier does not cover the
// details. The first leader becomes the selection before Refresh, which draws the details from it;
// with no leaders the info block is hidden.
void LeaderLstPanel::OnOpen() {
    if (!leaderUILst_) leaderUILst_ = UIList<LeaderPtr, LeaderDataItem>::Create(leaderLstRoot, false);
    leaderTrain->gameObject()->SetActive(false);
    solderTrain->gameObject()->SetActive(false);
    auto* player = Player();
    const bool any = player && !player->leaderLst.empty();
    leaderInfoRoot->SetActive(any);
    if (any) _selectedLeader = player->leaderLst.front();
    Refresh();
}

void LeaderLstPanel::AddListeners() {
    AddListener(Base::EEvent::LeaderData_ChangeSoldier, [this](const Base::MsgParam&) { Refresh(); });
    // An attribute change redraws the training view so that its item counts and values follow. The
    // soldier event above leaves that view out, because LeaderTrain::Refresh would show it again
    // just after ChangeSoldier hid it.
    AddListener(Base::EEvent::LeaderData_AttrChange, [this](const Base::MsgParam&) {
        leaderTrain->Refresh(_selectedLeader);
        Refresh();
    });
}

void LeaderLstPanel::Refresh() {
    if (_selectedLeader) RefreshLeader();
    auto* player = Player();
    // Copies the list of shared pointers; without a player an empty list is drawn, which clears
    // the rows.
    const std::vector<LeaderPtr> leaders = player ? player->leaderLst : std::vector<LeaderPtr>{};
    // No per-row setup is needed, so that argument is null. Choosing a row stores the leader and
    // redraws the details alone, leaving the list as it is.
    leaderUILst_->Init(leaders, nullptr, [this](const LeaderPtr& leader, LeaderDataItem*) {
        _selectedLeader = leader;
        RefreshLeader();
    });
}

void LeaderLstPanel::RefreshLeader() {
    if (!_selectedLeader) return;
    const auto& leader = *_selectedLeader;
    leaderName->SetText(leader.name);
    SetHead(leaderHeadIcon, leader);
    leaderAttr->Refresh(leader);
    moraleBar->SetValue(MoraleFraction(leader), false);
    // With no soldier data the current morale reads as 0, for example 0/100, in line with
    // MoraleFraction for the bar.
    moraleText->SetText(Common::StrFormat("{0}/{1}", leader.soldierData ? leader.soldierData->morale : 0, leader.maxMorale));
    const auto* unit = HasSoldiers(leader) ? leader.soldierData->GetConfig() : nullptr;
    // Covers both a leader without soldiers and a soldier id that has no config row; either way
    // the unit block is hidden.
    if (!unit) {
        unitText->SetText("【无率领士兵】");
        unitInfoRoot->SetActive(false);
        return;
    }
    unitText->SetText(Common::StrFormat("{0} x {1}", unit->Name, leader.GetSoldierCount()));
    // The values can be missing although the unit is known, when its row lacks the level. Name and
    // count are still shown then, and the two value texts are blank.
    const auto* values = SoldierAttr(leader);
    unitAttackText->SetText(values ? Common::StrFormat("攻击:{0}", values->attack) : std::string());
    unitHPText->SetText(values ? Common::StrFormat("血量:{0}", values->hp) : std::string());
    unitInfoRoot->SetActive(true);
}

// One training view at a time: both lie over the leader block.
void LeaderLstPanel::ClickLeaderTrain() {
    solderTrain->gameObject()->SetActive(false);
    leaderTrain->Refresh(_selectedLeader);
}

void LeaderLstPanel::ClickSoldierTrain() {
    leaderTrain->gameObject()->SetActive(false);
    solderTrain->Refresh(_selectedLeader);
}

// The list rows name BaseUIItem as their base, while the attribute block and the two training
// views are registered without one. The fields are all required, which matches the drawing code,
// where they are used without null checks.
VARNOK_CLASSES(LeaderLstPanel) {
    Engine::Registry::Register<LeaderAttr>("LeaderAttr")
        .Field("attackText", &LeaderAttr::attackText).Required()
        .Field("hpText", &LeaderAttr::hpText).Required()
        .Field("leaderShipText", &LeaderAttr::leaderShipText).Required()
        .Field("charmText", &LeaderAttr::charmText).Required()
        .Field("moraleText", &LeaderAttr::moraleText).Required();
    Engine::Registry::Register<LeaderDataItem>("LeaderDataItem", "BaseUIItem")
        .Field("headIcon", &LeaderDataItem::headIcon).Required()
        .Field("nameText", &LeaderDataItem::nameText).Required()
        .Field("attackText", &LeaderDataItem::attackText).Required()
        .Field("hpText", &LeaderDataItem::hpText).Required()
        .Field("unitRoot", &LeaderDataItem::unitRoot).Required()
        .Field("moraleText", &LeaderDataItem::moraleText).Required()
        .Field("moraleBar", &LeaderDataItem::moraleBar).Required()
        .Field("unitType", &LeaderDataItem::unitType).Required();
    Engine::Registry::Register<WarUnitChangeItem>("WarUnitChangeItem", "BaseUIItem")
        .Field("typeSelect", &WarUnitChangeItem::typeSelect).Required()
        .Field("nameText", &WarUnitChangeItem::nameText).Required()
        .Field("itemText", &WarUnitChangeItem::itemText).Required()
        .Bind("ClickChange", &WarUnitChangeItem::ClickChange);
    Engine::Registry::Register<LeaderTrain>("LeaderTrain")
        .Field("attr", &LeaderTrain::attr).Required()
        .Field("itemAttack", &LeaderTrain::itemAttack).Required()
        .Field("itemHP", &LeaderTrain::itemHP).Required()
        .Field("itemLeaderShip", &LeaderTrain::itemLeaderShip).Required()
        .Field("itemCharm", &LeaderTrain::itemCharm).Required()
        .Field("itemMorale", &LeaderTrain::itemMorale).Required()
        .Field("attackUpgrade", &LeaderTrain::attackUpgrade).Required()
        .Field("hpUpgrade", &LeaderTrain::hpUpgrade).Required()
        .Field("leaderShipUpgrade", &LeaderTrain::leaderShipUpgrade).Required()
        .Field("charmUpgrade", &LeaderTrain::charmUpgrade).Required()
        .Field("moraleUpgrade", &LeaderTrain::moraleUpgrade).Required()
        .Field("warUnitLstRoot", &LeaderTrain::warUnitLstRoot).Required()
        .Field("selectUnitLstRoot", &LeaderTrain::selectUnitLstRoot).Required()
        .Field("curSoldierText", &LeaderTrain::curSoldierText).Required()
        .Bind("ClickShowChange", &LeaderTrain::ClickShowChange)
        .Bind("ClickClose", &LeaderTrain::ClickClose);
    Engine::Registry::Register<SoldierTrain>("SoldierTrain")
        .Field("attackText", &SoldierTrain::attackText).Required()
        .Field("hpText", &SoldierTrain::hpText).Required()
        .Field("costText", &SoldierTrain::costText).Required()
        .Bind("ClickClose", &SoldierTrain::ClickClose);
}

// The panel's fields are all required too, since OnOpen and RefreshLeader use them unchecked. The
// name solderTrain is spelled the same way in the string and the member.
VARNOK_SCREEN(LeaderLstPanel) {
    screen.Field("leaderHeadIcon", &LeaderLstPanel::leaderHeadIcon).Required()
        .Field("leaderName", &LeaderLstPanel::leaderName).Required()
        .Field("leaderAttr", &LeaderLstPanel::leaderAttr).Required()
        .Field("moraleBar", &LeaderLstPanel::moraleBar).Required()
        .Field("moraleText", &LeaderLstPanel::moraleText).Required()
        .Field("unitInfoRoot", &LeaderLstPanel::unitInfoRoot).Required()
        .Field("unitText", &LeaderLstPanel::unitText).Required()
        .Field("unitAttackText", &LeaderLstPanel::unitAttackText).Required()
        .Field("unitHPText", &LeaderLstPanel::unitHPText).Required()
        .Field("leaderInfoRoot", &LeaderLstPanel::leaderInfoRoot).Required()
        .Field("leaderTrain", &LeaderLstPanel::leaderTrain).Required()
        .Field("solderTrain", &LeaderLstPanel::solderTrain).Required()
        .Field("leaderLstRoot", &LeaderLstPanel::leaderLstRoot).Required()
        .Bind("ClickLeaderTrain", &LeaderLstPanel::ClickLeaderTrain)
        .Bind("ClickSoldierTrain", &LeaderLstPanel::ClickSoldierTrain)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
