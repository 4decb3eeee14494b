// The title screen: loads the save and the device settings, fetches the notice, the server time,
// the gift codes and the tips, and starts the main mode through the device's login, as a new game
// or the saved one. The privacy screen (PrivacyPanel.h) comes before it until the player has
// agreed once. The table hot-load (TableHotload) and the cloud save (LoadCloudSave) are services
// it only calls.
#pragma once

#include <string>
#include <vector>

#include "client/TableHotload.h"
#include "client/UIPanel.h"
#include "client/Widgets.h"
#include "client/net/NetTransport.h"

namespace Varnok::Client {

class StartUpPanel : public UIPanel {
public:
    Engine::GameObject* continueBtnRoot = nullptr;
    Engine::Text* scoreText = nullptr;
    Engine::Text* noticeText = nullptr;
    Engine::GameObject* configTestRoot = nullptr;
    Engine::Text* versionText = nullptr;
    bool hasData = false;
    Engine::GameObject* BtnRootObj = nullptr;
    Engine::GameObject* InitRootObj = nullptr;
    std::vector<std::string> downloadLst;
    // The hot-load of override tables fetches through the screen's downloads, which end with it.
    TableHotload hotload{[this](const std::string& url, NetCompletion done) { DoDownload(url, std::move(done), true); },
                         [this] { RefreshConfigUseDownload(); }};

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnDestroy() override;

    void RefreshContinue();
    void RefreshConfigUseDownload();
    void ClickRider();
    void ClickSkipSync();
    void ClickDownloadData();
    void ClickSetting();
    void ClickQuit();
    void ClickCreators();
    void CleanData();
    void ClickTestBattle();
    void ClickTest();
    // A battle of four drawn units a side at a building of its own, then back to the title.
    void ClickDemo();
    void ClickHotloadConfig();
    void DeleteHotloadConfig();
    void StartNewGame();
    void ClickContinue();

private:
    void DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo, bool failureToo);
    void DownloadEnd(const std::string& url);
    void SyncServerTime();
    void EnterRider(bool isNew);
    std::vector<NetRequestId> requests_;
};


}  // namespace Varnok::Client
