/*
 * Lets the player pick a count of one item on a slider and spends that count on confirm. Opening
 * fills the texts from the item's config row and sets the slider's range, and each slider move
 * rewrites the count text. Confirm holds the slider to the stock once more, takes the items,
 * closes, saves, and then calls the caller's action with the item id and the count taken.
 */
#include "client/screens/common/UseItemPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "config/ItemConfig.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void UseItemPanel::OnOpen() {
    const auto* row = Config::ItemConfigManager::GetConfig(args.itemId);
    nameText->SetText(row ? row->Name : std::string());
    descText->SetText(row ? row->desc : std::string());
    // Dropped first, so opening the same panel again leaves one redraw handler, not two.
    countSlider->onValueChanged.RemoveAllListeners();
    countSlider->maxValue = static_cast<float>(MaxUsable());
    countSlider->SetValue(1, false);
    countSlider->onValueChanged.AddListener([this](float v) { RedrawCount(v); });
    // The handler was added after the value was set, so the first text is drawn by hand.
    RedrawCount(countSlider->value());
}

int32_t UseItemPanel::MaxUsable() const {
    const auto& player = Base::MainGame::playerData;
    const int32_t held = player ? player->GetItemCountScoreWarehouse(args.itemId) : 0;
    // With 5 held, a maxCount of -1 gives 5, 3 gives 3 and 9 gives 5; 0 gives 0, as only a
    // negative value lifts the limit.
    return args.maxCount < 0 ? held : std::min(held, args.maxCount);
}

void UseItemPanel::RedrawCount(float value) {
    const auto& player = Base::MainGame::playerData;
    countText->SetText(Common::StrFormat("{0}/{1}", value, player ? player->GetItemCountScoreWarehouse(args.itemId) : 0));
}

void UseItemPanel::OnClickConfirmUse() {
    // The stock is read again, since it may have shrunk after the slider's range was set.
    const auto count = std::min(static_cast<int32_t>(countSlider->value()), MaxUsable());
    if (!GameHelper::CostScoreItem(Config::ItemKVP{args.itemId, count})) return;
    // Copied out before ClosePanel, so nothing below reads args once the panel is closed.
    auto action = args.itemUseEvent;
    const int32_t itemId = args.itemId;
    ClosePanel();
    // A count of 0 that gets this far closes the panel without a save or a callback.
    if (count <= 0) return;
    ClientCore::Instance().SavePlayerData();
    if (action) action(itemId, count);
}

VARNOK_SCREEN(UseItemPanel) {
    screen.Arg("itemId", &UseItemPanel::Args::itemId).Required()
        .Arg("itemUseEvent", &UseItemPanel::Args::itemUseEvent)
        .Arg("maxCount", &UseItemPanel::Args::maxCount)
        .Field("nameText", &UseItemPanel::nameText).Required()
        .Field("descText", &UseItemPanel::descText).Required()
        .Field("countSlider", &UseItemPanel::countSlider).Required()
        .Field("countText", &UseItemPanel::countText).Required()
        .Bind("OnClickConfirmUse", &UseItemPanel::OnClickConfirmUse)
        .Bind("ClickClose", &UseItemPanel::ClickClose)
        .Preview([] { return PanelArgs{int32_t{Base::SpecialItem::ExpItem}}; });
}

}  // namespace Varnok::Client
