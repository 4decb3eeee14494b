// Borrowing another player's hero for the stage run: the offers the service drew for this run
// (kept with the run), asking one player's offer by account id (then a five-minute wait), and
// the hire of the selected offer after a rewarded video, one a run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Image;
class InputField;
class Text;
}

namespace Varnok::Base {
class Adventurer;
class StageWorld;
}

namespace Varnok::Client {

class CounterDownItem;
class UISelect;

using ServerHelpOffer = std::shared_ptr<Base::ServerHelpUserData>;

// The advert placement of a hire ("AdsConst.ServerHelp"; its usual value when unset or no number).
int32_t ServerHelpAdsCode();
// Asks the service to agree to the hire, then makes the offer's chosen hero a hired member of the
// party. Nothing when the reply is a refusal, the run has no hire left or the hero is already in
// the party (checked when the reply comes); one hire at a time. Whatever the screen's state, a
// hire that went through is saved.
void HireOfferedHero(const ServerHelpOffer& offer);

class ServerHelpDataItem : public UIListItem<ServerHelpOffer> {
public:
    Engine::Text* userIdText = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* timeText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Image* roleImg = nullptr;
    std::shared_ptr<Base::Adventurer> helpRole;

    void DrawToDo(const ServerHelpOffer& offer) override;
    void RefreshRole();
    void ClickInfo();
};

class ServerHelpDataPanel : public UIPanel {
public:
    Engine::InputField* inputField = nullptr;
    UIListRoot* helpLstRoot = nullptr;
    UISelect* stateSelect = nullptr;
    CounterDownItem* counterDownItem = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void InitDataLst();
    void AfterInitLst();
    void RefreshLst();
    void HandleOnSelectItem(const ServerHelpOffer& offer);
    void RefreshCountDown();
    void ClickRequest();
    bool CheckHelpData(const ServerHelpOffer& offer) const;
    void SelectWantHero(const ServerHelpOffer& offer);
    void ConfirmHire();
    // The offers shown: the stage run's own list.
    const std::vector<ServerHelpOffer>& HelpDataLst() const;
    ServerHelpOffer Selected() const;

private:
    std::unique_ptr<UIList<ServerHelpOffer, ServerHelpDataItem>> helpDataItemLst_;
    std::shared_ptr<int> alive_;
    bool requesting_ = false;
};

}  // namespace Varnok::Client
