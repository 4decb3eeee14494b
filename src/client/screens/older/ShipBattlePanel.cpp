/*
 * Shows a ship battle as two lists of ships and reacts to its end. OnOpen passes the fleets to the
 * client component, hooks a listener into the end event of the client's battle and fills both
 * lists, whose rows then redraw themselves at each fixed step. The listener holds a bare pointer
 * to the panel, so closing, destroying and reopening all go through StopListening first.
 */
#include "client/screens/older/ShipBattlePanel.h"

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/war/ShipBattleFieldClient.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

void ShipBattleActorItem::DrawToDo(const Base::ShipBattleActorPtr& ship) {
    if (!ship) return;
    if (nameText) nameText->SetText(ship->name);
    const auto& figures = ship->battleData;
    // A ship without battle data shows 0 of 0.
    hpBar->UpdateBar(static_cast<float>(figures ? figures->HP : 0), static_cast<float>(figures ? figures->MaxHP : 0));
    actionBar->UpdateBar(static_cast<float>(ship->reloadValue), static_cast<float>(Base::ShipBattleField::ActionMaxValue));
}

void ShipBattleActorItem::FixedUpdate() {
    // A row that has been given no ship yet is skipped.
    if (data) DrawToDo(data);
}

void ShipBattlePanel::Awake() {
    UIPanel::Awake();
    client = GameHelper::GetOrAddComponent<ShipBattleFieldClient>(gameObject());
    attackerLst_ = UIList<Base::ShipBattleActorPtr, ShipBattleActorItem>::Create(attackerLstRoot, false);
    defenderLst_ = UIList<Base::ShipBattleActorPtr, ShipBattleActorItem>::Create(defenderLstRoot, false);
}

void ShipBattlePanel::OnOpen() {
    // Reopening without a close would otherwise leave the former listener in place beside the new
    // one.
    StopListening();
    client->SetUp(args.attackers, args.defenders);
    // Read after SetUp, so that the listener goes to the battle just set up. The shared pointer
    // keeps that battle alive until StopListening.
    listened_ = client->battleField;
    // The size before the push is the new listener's index: with two listeners present, ours is
    // slot 2.
    listenerSlot_ = listened_->battleEndEvent.size();
    listened_->battleEndEvent.push_back([this](bool attackersWon) { BattleEndEvent(attackersWon); });
    attackerLst_->Init(args.attackers);
    defenderLst_->Init(args.defenders);
}

void ShipBattlePanel::OnClose() { StopListening(); }

// A battle held elsewhere may outlive a screen destroyed without closing (the canvas cleared).
void ShipBattlePanel::OnDestroy() {
    // Must come before the panel is gone, as the listener would call into it.
    StopListening();
    UIPanel::OnDestroy();
}

void ShipBattlePanel::StopListening() {
    // The entry is emptied, not erased, so the slots remembered by later listeners still fit. The
    // bound check covers a list that has since shrunk.
    if (listened_ && listenerSlot_ < listened_->battleEndEvent.size()) listened_->battleEndEvent[listenerSlot_] = nullptr;
    // Dropping the battle makes a second call harmless, as when OnDestroy follows OnClose.
    listened_.reset();
}

void ShipBattlePanel::BattleEndEvent(bool attackersWon) {
    // The stage run's encounter is over only where there is a run: the screen is also opened
    // over no run at all (the developer's test fleets).
    if (attackersWon) {
        if (auto world = Base::WorldPlayerServices().CurWorld()) world->DefenseWin();
    }
    // The box appears whichever side won; only an attackers' win is reported to the world, and
    // that happens before the box.
    GameHelper::ShowMessageBox(kEndText, [this] { ClosePanel(); });
}

// The test fleets: one ship of the first ship row against three of the second.
static PanelArgs ShipBattlePreview() {
    using Base::EBattleTeamType;
    return PanelArgs{ShipBattleFieldClient::MakeShips(1, EBattleTeamType::Attacker, {"AAA"}),
                     ShipBattleFieldClient::MakeShips(2, EBattleTeamType::Defender, {"怪0", "怪1", "怪2"})};
}

VARNOK_CLASSES(ShipBattlePanel) {
    Engine::Registry::Register<ShipBattleActorItem>("ShipBattleActorItem", "BaseUIItem")
        .Field("hpBar", &ShipBattleActorItem::hpBar).Required()
        .Field("actionBar", &ShipBattleActorItem::actionBar).Required()
        .Field("nameText", &ShipBattleActorItem::nameText);
    Engine::Registry::Register<ShipBattleFieldClient>("ShipBattleFieldClient");
    Engine::Registry::Register<ShipMapActor>("ShipMapActor");
}

VARNOK_SCREEN(ShipBattlePanel) {
    screen.Arg("attackers", &ShipBattlePanel::Args::attackers).Required()
        .Arg("defenders", &ShipBattlePanel::Args::defenders).Required()
        .Field("attackerLstRoot", &ShipBattlePanel::attackerLstRoot).Required()
        .Field("defenderLstRoot", &ShipBattlePanel::defenderLstRoot).Required()
        .Preview(ShipBattlePreview);
}

}  // namespace Varnok::Client
