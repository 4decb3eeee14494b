/*
 * Shows the held strategy cards for one map cell, with the description of the picked card. Opening
 * the screen, picking a card and the StrategyCardChanged event all end in Redraw, which rebuilds
 * everything from the current cards. The state kept between redraws is the cell and selectedCard,
 * where 0 means that no card is picked.
 */
#include "client/screens/older/StrategyPanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "client/screens/expedition/LandMissionWidgets.h"
#include "client/texts/GameHelperTexts.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

std::vector<int32_t> StrategyPanel::Cards() { return StrategyCardRoot::Cards(); }

void StrategyPanel::OnOpen() {
    cell = args.cell;
    // The pick is cleared on each opening, while the list object is built once and reused.
    selectedCard = 0;
    if (!cardLst_) cardLst_ = UIList<int32_t, StrategyCardItem>::Create(cardLstRoot, true);
    Redraw();
}

void StrategyPanel::AddListeners() {
    AddListener(Base::EEvent::StrategyCardChanged, [this](const Base::MsgParam&) { Redraw(); });
}

void StrategyPanel::Redraw() {
    const auto cards = Cards();
    // A picked card that is no longer held drops the selection, so the description cannot outlive
    // its card.
    if (std::find(cards.begin(), cards.end(), selectedCard) == cards.end()) selectedCard = 0;
    if (cardLst_) {
        cardLst_->Init(cards, nullptr, [this](const int32_t& card, StrategyCardItem*) { SelectCard(card); });
        // The mark is set after Init has filled the list with the current cards.
        if (selectedCard) cardLst_->SetSingleSelected(selectedCard);
    }
    if (emptyObj) emptyObj->SetActive(cards.empty());
    if (cellText)
        cellText->SetText(cell == Base::Coordinate::Void ? std::string(kNoCell) : Common::StrFormat("目标格子: ({0}, {1})", cell.x, cell.y));
    if (descText) {
        const auto* row = selectedCard ? Config::GetConfig<Config::CardConfig>(selectedCard) : nullptr;
        // Without a pick the text asks for one, or stays blank when there are no cards to choose
        // from.
        descText->SetText(row ? row->Name + "\n" + GameHelper::GetStrategyDesc(selectedCard) : std::string(cards.empty() ? "" : "选择一张策略卡查看说明"));
    }
}

void StrategyPanel::SelectCard(int32_t cardId) {
    selectedCard = cardId;
    Redraw();
}

VARNOK_SCREEN(StrategyPanel) {
    screen.Arg("cell", &StrategyPanel::Args::cell)
        .Field("cardLstRoot", &StrategyPanel::cardLstRoot).Required()
        .Field("cellText", &StrategyPanel::cellText).Required()
        .Field("descText", &StrategyPanel::descText).Required()
        .Field("emptyObj", &StrategyPanel::emptyObj)
        .Bind("ClickClose", &StrategyPanel::ClickClose)
        .Preview([] { return PanelArgs{Base::Coordinate(5, 3)}; });
}

}  // namespace Varnok::Client
