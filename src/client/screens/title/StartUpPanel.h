// The title screen: loads the save and the device settings, fetches the notice, the server time,
// the gift codes and the tips, and starts the main mode through the device's login, as a new game
// or the saved one. The privacy screen (PrivacyPanel.h) comes before it until the player has
// agreed once.
#pragma once

#include <string>
#include <vector>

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
    bool isDownloading = false;
    bool hasData = false;
    Engine::GameObject* BtnRootObj = nullptr;
    Engine::GameObject* InitRootObj = nullptr;
    std::vector<std::string> downloadLst;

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
    void ClickHotloadConfig();
    void DeleteHotloadConfig();
    void StartNewGame();
    void ClickContinue();

    // The hot-load's addresses on the static host ("net.staticUrl").
    static std::string ConfigListUrl();
    static std::string ConfigUrl(const std::string& table);
    // What a downloaded table file does: written as the override only when the name is a known
    // table and the text loads as that table. False (nothing written) otherwise.
    bool AcceptConfigFile(const std::string& name, const std::string& text);
    void ReadConfigList(const std::string& bytes);
    // A downloaded cloud save (the reply's data): checked whole, then put in place only after
    // the player confirms, the local save kept as a backup first.
    void LoadCloudSave(const std::string& data);

private:
    void DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo, bool failureToo);
    void DownloadEnd(const std::string& url);
    void SyncServerTime();
    void EnterRider(bool isNew);
    std::vector<NetRequestId> requests_;
};


}  // namespace Varnok::Client
