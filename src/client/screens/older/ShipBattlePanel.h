// The ship battle screen: the two fleets as lists of ships with their hull and loading bars, the
// battle stepped by the screen's own ship battle client. When the battle ends the screen says so
// in a box, and the box closes the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "world/older/ShipBattleField.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class ShipBattleFieldClient;

// One ship's row: its name, its hull against the most it can hold and its load towards a shot.
// It redraws every fixed step, so the bars follow the battle.
class ShipBattleActorItem : public UIListItem<Base::ShipBattleActorPtr> {
public:
    UIProcess* hpBar = nullptr;
    UIProcess* actionBar = nullptr;
    Engine::Text* nameText = nullptr;
    void DrawToDo(const Base::ShipBattleActorPtr& ship) override;
    void FixedUpdate() override;
};

class ShipBattlePanel : public UIPanel {
public:
    struct Args {
        std::vector<Base::ShipBattleActorPtr> attackers;
        std::vector<Base::ShipBattleActorPtr> defenders;
    };
    Args args;

    static constexpr const char* kEndText = "战斗结束";

    ShipBattleFieldClient* client = nullptr;
    UIListRoot* attackerLstRoot = nullptr;
    UIListRoot* defenderLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;
    void BattleEndEvent(bool attackersWon);

private:
    std::unique_ptr<UIList<Base::ShipBattleActorPtr, ShipBattleActorItem>> attackerLst_;
    std::unique_ptr<UIList<Base::ShipBattleActorPtr, ShipBattleActorItem>> defenderLst_;
    // The battle this screen listens to and where its listener sits in the battle's end event
    // (the end event is a plain list: the place is emptied when the screen closes).
    std::shared_ptr<Base::ShipBattleField> listened_;
    std::size_t listenerSlot_ = 0;
    void StopListening();
};

}  // namespace Varnok::Client
