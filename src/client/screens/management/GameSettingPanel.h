// The settings screen: preference pages behind tabs (the sound page), the player's id and play
// time, the save manager (cloud upload, a backup to the clipboard, the id copied, the transfer
// code that moves the game to another device), the data repair, quitting, and the ways to the
// advert status and the gift codes. What it changes is saved: the backup, the repair and the quit
// each save the game first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIPanel.h"

namespace Varnok::Base {
class PlayerData;
}

namespace Varnok::Engine {
class Slider;
class Text;
}

namespace Varnok::Client {

// A page of the settings; the tab buttons name it by its tabName.
class BaseSetting : public Engine::Component {
public:
    std::string tabName;
    virtual ~BaseSetting() = default;
    // Fills the page from the stored values.
    virtual void Init() {}
    // Puts back what the page held at its last Init.
    virtual void Reset() {}
    virtual void Save() {}
};

// Music and effect volumes (0 to 100), stored as the sliders move; the music follows at once.
class SoundSetting : public BaseSetting {
public:
    Engine::Slider* bgmSlider = nullptr;
    Engine::Slider* vfxSlider = nullptr;
    int32_t bgmInit = 0;
    int32_t vfxInit = 0;

    void Awake() override;
    void Init() override;
    void Reset() override;
};

class GameSettingPanel : public UIPanel {
public:
    Engine::Text* userIdText = nullptr;
    Engine::Text* playTimeText = nullptr;
    Engine::Text* saveText = nullptr;
    // The pages are the BaseSetting components of this object's children, in layout order.
    Engine::GameObject* settingRoot = nullptr;
    Engine::GameObject* saveManagerRoot = nullptr;
    Engine::GameObject* transferCodeRoot = nullptr;
    Engine::Text* transferCodeText = nullptr;

    std::string curTab;
    BaseSetting* curSetting = nullptr;

    void OnOpen() override;
    void OnClose() override;

    void ChangeTab(std::string tab);
    void Save();
    void Reset();
    void QuitGame();
    void AdsStatus();
    void FixSaveData();
    void OpenSaveManager();
    void BackSaveData();
    void UploadSaveData();
    void CopyPlayerId();
    void ClickReward();
    // The transfer code stays hidden until asked for; it is the account's key.
    void ShowTransferCode();
    void CopyTransferCode();

    std::vector<BaseSetting*> SettingLst() const;

    // Guild-task countdowns whose task link was lost get linked again (FixSaveData's second step).
    static void FixedTask(Base::PlayerData& player);
    // What FixSaveData's first step finds missing: headquarters building 2 after the first story.
    static bool NeedsHeadquartersRepair(const Base::PlayerData& player);

private:
    // Lives while the screen is open: a reply that comes later redraws nothing.
    std::shared_ptr<char> session_;
};

}  // namespace Varnok::Client
