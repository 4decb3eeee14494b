/*
 * Writes the player's CityItem stock as one line of text and opens a further screen from each of
 * its four click handlers. The text is rebuilt from the warehouse on opening, on a
 * TechnologyChange event and when the countdown ends, and no count is kept between redraws. The
 * gem handler goes through the equipment list first, and the piece picked there is passed on to
 * the gem screen.
 */
#include "client/screens/home/SmithyPanel.h"

#include <functional>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/EquipListPanel.h"
#include "client/screens/home/EquipLevelUpPanel.h"
#include "client/screens/home/SmithyShared.h"
#include "config/ItemConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void SmithyPanel::Awake() {
    if (leftTimeCounter) leftTimeCounter->CounterDownEndEvent = [this] { Refresh(); };
}

void SmithyPanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void SmithyPanel::Refresh() {
    std::string content;
    // Without player data the loop is skipped and the text is still set, to an empty string.
    if (const auto& player = Base::MainGame::playerData)
        for (const auto& item : player->scoreWarehouse->GetAllItemLst()) {
            // An empty slot or an id without a config row gives a null row and is passed over.
            const auto* row = item ? Config::ItemConfigManager::GetConfig(item->ID()) : nullptr;
            if (row && row->Type == Base::ItemType::CityItem)
                content += GameHelper::GetItemCountStr({item->ID(), item->count}) + " ";
        }
    contentText->SetText(content);
}

void SmithyPanel::ClickRecycle() { UIManager::Instance().OpenPanel(UIPanelType::RecycleEquipRecipePanel); }

void SmithyPanel::ClickUpgrade() {
    UIManager::Instance().OpenPanel(UIPanelType::EquipLevelUpPanel, static_cast<int32_t>(EEquipLevelUpType::Equip));
}

void SmithyPanel::ClickCraft() { UIManager::Instance().OpenPanel(UIPanelType::EquipCraftPanel); }

void SmithyPanel::ClickGem() {
    // Captures nothing, so the action does not depend on this panel when the pick is made later.
    const EquipSelectAction setGem = [](const Base::EquipPtr& piece) {
        UIManager::Instance().OpenPanel(UIPanelType::GemSetupPanel, piece);
    };
    // Offers spare pieces whose kind is EquipTemp; the creature is left null.
    UIManager::Instance().OpenPanel(UIPanelType::EquipListPanel, Smithy::SparePieces(Base::EModifyType::EquipTemp),
                                    std::shared_ptr<Base::Creature>{}, int32_t{0}, setGem);
}

VARNOK_SCREEN(SmithyPanel) {
    screen.Field("titleText", &SmithyPanel::titleText).Required()
        .Field("contentText", &SmithyPanel::contentText).Required()
        .Field("leftTimeCounter", &SmithyPanel::leftTimeCounter).Required()
        .Bind("ClickRecycle", &SmithyPanel::ClickRecycle)
        .Bind("ClickUpgrade", &SmithyPanel::ClickUpgrade)
        .Bind("ClickCraft", &SmithyPanel::ClickCraft)
        .Bind("ClickGem", &SmithyPanel::ClickGem)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
