/*
 * Shows the troops' stamina, two countdowns and the chess targets, and starts a battle against the
 * picked target. Refresh draws everything from the current player's data and keeps the two due
 * times it drew. Update compares those with the live ones and redraws only on a difference, so a
 * change made elsewhere shows up without a message. StartBattle checks the choice and the stamina,
 * then hands the target to ClientCore.
 */
#include "client/screens/home/ChessBattleInfoPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/CounterDownItem.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "world/CellBuilding.h"
#include "world/ChessTargets.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::CurrentPlayerSlot().get(); }

}  // namespace

void ChessTargetItem::DrawToDo(const std::shared_ptr<Base::ChessTarget>& target) {
    if (!target) {
        infoText->SetText("");
        return;
    }
    const auto building = std::dynamic_pointer_cast<Base::CellBuilding>(target->building);
    // The third line stays empty when the target's building is missing or is not a CellBuilding.
    infoText->SetText(Common::StrFormat("{0}\r\n体力消耗:{1}\r\n{2}", target->GetName(), target->GetCost(),
                                        building ? building->GetRewardStr() : std::string()));
}

void ChessBattleInfoPanel::Awake() {
    UIPanel::Awake();
    // Either countdown's end redraws the whole panel and runs both countdowns again from the due
    // times held at that moment. If the data moves on only later, Update picks that up.
    hpRecoveryCD->CounterDownEndEvent = [this] { HandleOnHPRecovery(); };
    refreshCD->CounterDownEndEvent = [this] { HandleOnRefresh(); };
    chessTargetLst_ = UIList<std::shared_ptr<Base::ChessTarget>, ChessTargetItem>::Create(chessTargetLstRoot, true);
}

void ChessBattleInfoPanel::OnOpen() {
    // Clears the choice from an earlier visit; Refresh itself never clears it.
    if (chessTargetLst_) chessTargetLst_->SetSingleSelected(nullptr);
    Refresh();
}

void ChessBattleInfoPanel::Refresh() {
    auto* player = Player();
    // These two values are what TimersMoved compares against. Drawn at 1000 with the data now at
    // 1300, the next Update refreshes once, stores 1300 and then stays quiet.
    drawnUpdateTime_ = player ? player->GetCounterDownData().NextChessBattleUpdateTime : 0;
    drawnRecoveryTime_ = player ? player->GetCounterDownData().NextChessBattleRecoveryTime : 0;
    hpRateText->SetText(Common::StrFormat("部队体力:{0}%", player && player->chessData ? player->chessData->hpRate : 0));
    refreshCD->RunTo(drawnUpdateTime_);
    hpRecoveryCD->SetPrefix("回复体力5% ");
    hpRecoveryCD->RunTo(drawnRecoveryTime_);
    if (!chessTargetLst_) return;
    const auto targets = player ? Base::Chess::ShownTargets(*player) : std::vector<std::shared_ptr<Base::ChessTarget>>{};
    chessTargetLst_->Init(targets, nullptr, [](const std::shared_ptr<Base::ChessTarget>&, ChessTargetItem*) {});
}

bool ChessBattleInfoPanel::TimersMoved() const {
    auto* player = Player();
    // Without a player there is nothing to compare, so the last drawing stays.
    if (!player) return false;
    const auto& timers = player->GetCounterDownData();
    return timers.NextChessBattleUpdateTime != drawnUpdateTime_ || timers.NextChessBattleRecoveryTime != drawnRecoveryTime_;
}

void ChessBattleInfoPanel::Update() {
    if (IsOpen() && TimersMoved()) Refresh();
}

std::shared_ptr<Base::ChessTarget> ChessBattleInfoPanel::Selected() const {
    return chessTargetLst_ ? chessTargetLst_->GetSingleSelected() : nullptr;
}

void ChessBattleInfoPanel::StartBattle() {
    const auto target = Selected();
    auto* player = Player();
    if (!target || !player || !player->chessData) {
        GameHelper::ShowHint("请先选择目标!");
        return;
    }
    // Tested ahead of the cost, so exhausted troops get the tiredness hint and not one naming a
    // needed percentage.
    if (player->chessData->hpRate <= 0) {
        GameHelper::ShowHint("部队太过疲惫！");
        return;
    }
    // The battle's end takes the cost (twice over for a defeat): a squad that cannot pay it stays.
    if (!player->chessData->CoversCost(*target)) {
        GameHelper::ShowHint(Common::StrFormat("部队体力不足，需要{0}%！", target->GetCost()));
        return;
    }
    ClientCore::Instance().StartHQBattle(target);
}

// A new game's chess data with its targets drawn.
static PanelArgs ChessPreview() {
    // A list that already has targets is kept as it is.
    if (auto* player = Player(); player && player->chessData && player->chessData->chessTargetLst.empty())
        Base::Chess::RefreshChessTargetLst(*player);
    return PanelArgs{};
}

VARNOK_CLASSES(ChessBattleInfoPanel) {
    // DrawToDo writes to infoText without a null check, hence Required.
    Engine::Registry::Register<ChessTargetItem>("ChessTargetItem", "BaseUIItem")
        .Field("infoText", &ChessTargetItem::infoText).Required();
}

VARNOK_SCREEN(ChessBattleInfoPanel) {
    screen.Field("hpRateText", &ChessBattleInfoPanel::hpRateText).Required()
        .Field("hpRecoveryCD", &ChessBattleInfoPanel::hpRecoveryCD).Required()
        .Field("refreshCD", &ChessBattleInfoPanel::refreshCD).Required()
        .Field("chessTargetLstRoot", &ChessBattleInfoPanel::chessTargetLstRoot).Required()
        .Bind("StartBattle", &ChessBattleInfoPanel::StartBattle)
        .Preview(ChessPreview);
}

}  // namespace Varnok::Client
