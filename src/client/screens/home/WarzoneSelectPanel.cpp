/*
 * Lists the warzones from config with their state for the current player. The presence of a choice
 * action at opening decides the mode: rows then show a select button, and pressing it goes back
 * through the panel's Select. Without an action that button is hidden, and rows lead to the
 * warzone's own panel. The panel gives itself to the rows as they are set up, so a row can reach
 * the action.
 */
#include "client/screens/home/WarzoneSelectPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/home/WarzonePanel.h"
#include "config/AreaConfig.h"
#include "config/WarzoneConfig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void WarzoneSelectItem::DrawToDo(const Config::WarzoneConfig* const& row) {
    if (!row) return;
    warzoneNameText->SetText(row->Name);
    const auto* player = Base::MainGame::playerData.get();
    int32_t state = kOpen;
    std::string info;
    // Won is tested before locked, so a completed warzone stays completed even if its required
    // area isn't. Test mission mode shows all warzones as completed.
    if (player && (player->testMissionMode || std::find(player->completedWarzoneLst.begin(), player->completedWarzoneLst.end(),
                                                        row->ID) != player->completedWarzoneLst.end())) {
        state = kCompleted;
    } else if (row->appearRequireAreaId != 0 && !(player && player->IsAreaCompleted(row->appearRequireAreaId))) {
        state = kLocked;
        const auto* area = Config::GetConfig<Config::AreaConfig>(row->appearRequireAreaId);
        info = "通关" + (area ? area->Name : std::string());
    }
    // The state doubles as the index into the select's children, so the constants' values must
    // match their order in the layout.
    stateSelect->SetSelectIdx(state);
    infoText->SetText(info);
    selectBtnObj->SetActive(isSelectMode);
}

void WarzoneSelectItem::OnClickStartBattle() {
    if (!data) return;
    UIManager::Instance().OpenPanel(UIPanelType::WarzonePanel, data->ID, static_cast<int32_t>(EWarzoneInfoType::Attack));
}

void WarzoneSelectItem::OnClickSelectWarzone() {
    // _panel is set by the list's setup in OnOpen; a row used elsewhere has none and ignores the
    // press.
    if (data && _panel) _panel->Select(data->ID);
}

void WarzoneSelectPanel::OnOpen() {
    // Copied out of args because Select uses it up.
    _selectAction = args.action;
    if (!selectLst_) selectLst_ = UIList<const Config::WarzoneConfig*, WarzoneSelectItem>::Create(selectLstRoot, false);
    std::vector<const Config::WarzoneConfig*> rows;
    // The rows are pointers to the config manager's own entries, not copies.
    Config::ConfigManager<Config::WarzoneConfig>::Instance().Foreach([&rows](const Config::WarzoneConfig& row) { rows.push_back(&row); });
    const bool selectMode = static_cast<bool>(_selectAction);
    selectLst_->Init(rows, [this, selectMode](WarzoneSelectItem* item) {
        item->_panel = this;
        item->isSelectMode = selectMode;
    });
}

void WarzoneSelectPanel::Select(int32_t warzoneId) {
    // Taken before closing: a second press on a closing list chooses nothing more.
    auto action = std::move(_selectAction);
    // A moved-from function is left in an unspecified state, so it is emptied explicitly; a second
    // call then finds nothing to run.
    _selectAction = nullptr;
    // Runs while the panel is still open, so the action must not count on the list being gone.
    if (action) action(warzoneId);
    ClosePanel();
}

VARNOK_CLASSES(WarzoneSelectPanel) {
    Engine::Registry::Register<WarzoneSelectItem>("WarzoneSelectItem", "BaseUIItem")
        .Field("warzoneNameText", &WarzoneSelectItem::warzoneNameText).Required()
        .Field("infoText", &WarzoneSelectItem::infoText).Required()
        .Field("stateSelect", &WarzoneSelectItem::stateSelect).Required()
        .Field("selectBtnObj", &WarzoneSelectItem::selectBtnObj).Required()
        .Bind("OnClickStartBattle", &WarzoneSelectItem::OnClickStartBattle)
        .Bind("OnClickSelectWarzone", &WarzoneSelectItem::OnClickSelectWarzone);
}

VARNOK_SCREEN(WarzoneSelectPanel) {
    screen.Arg("action", &WarzoneSelectPanel::Args::action)
        .Field("selectLstRoot", &WarzoneSelectPanel::selectLstRoot).Required()
        .Bind("ClickClose", &WarzoneSelectPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
