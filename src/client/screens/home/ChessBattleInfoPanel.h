// The chess building's targets: the troops' stamina, the countdowns to the next refresh of the
// targets and to the next stamina recovery, and a battle against the chosen target. The client
// core's timers refresh and recover; this screen shows them and redraws when they have moved.
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Base {
struct ChessTarget;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CounterDownItem;

class ChessTargetItem : public UIListItem<std::shared_ptr<Base::ChessTarget>> {
public:
    Engine::Text* infoText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::ChessTarget>& target) override;
};

class ChessBattleInfoPanel : public UIPanel {
public:
    Engine::Text* hpRateText = nullptr;
    CounterDownItem* hpRecoveryCD = nullptr;
    CounterDownItem* refreshCD = nullptr;
    UIListRoot* chessTargetLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    // Draws the stamina, both countdowns and the targets; the chosen target stays chosen while it
    // is still offered.
    void Refresh();
    // Refused without a target, with no stamina, or with less stamina than the target costs.
    void StartBattle();
    // Redraws once the timers have moved a due time on (a refresh or a recovery happened).
    void Update() override;

    std::shared_ptr<Base::ChessTarget> Selected() const;

private:
    void HandleOnHPRecovery() { Refresh(); }
    void HandleOnRefresh() { Refresh(); }
    bool TimersMoved() const;

    std::unique_ptr<UIList<std::shared_ptr<Base::ChessTarget>, ChessTargetItem>> chessTargetLst_;
    int64_t drawnUpdateTime_ = 0;
    int64_t drawnRecoveryTime_ = 0;
};

}  // namespace Varnok::Client
