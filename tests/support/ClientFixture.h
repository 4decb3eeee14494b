// The client on the headless engine: the screen driver without a canvas of its own (the screen
// manager makes the game's), every client class and scene registered, a fresh data folder, an
// empty event bus and the do-nothing player services. Header only: the client's test programs
// link the client.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "battle/BattleFieldManager.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/Paths.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Services.h"
#include "platform/engine/Ui.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "world/MainGame.h"

namespace Varnok::Testing {

// The client's player seam that only counts the saves asked of it (the rest answers as the default).
class SaveCounter : public Client::IClientPlayerServices {
public:
    void SavePlayerData() override { ++saves; }
    int saves = 0;
};

// The player data's own answers (its name, its portrait; costs are paid from it), with the saves
// only counted.
class SaveCountingPlayer : public Client::PlayerForClient {
public:
    void SavePlayerData() override { ++saves; }
    int saves = 0;
};

// How often an event was raised on the bus while it lived.
struct EventCounter {
    Base::EEvent id;
    int count = 0;
    explicit EventCounter(Base::EEvent e) : id(e) {
        Base::MsgManager::Instance().AddListener(this, id, [this](const Base::MsgParam&) { ++count; }, -1, false);
    }
    ~EventCounter() { Base::MsgManager::Instance().RemoveListener(this, id); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
};

class ClientTest : public ::testing::Test {
protected:
    ClientTest() {
        Client::RegisterClientClasses();
        Client::RegisterClientScenes(driver.engine().scenes());
        Base::MsgManager::DestroyInstanceForTests();
        Base::MainGame::isTestBattle = false;
        Client::RegisterClientPlayerServices(nullptr);
        Client::SetNetTransport(nullptr);  // made again for this test's data folder
        Engine::OutsideServices::Reset();
    }
    ~ClientTest() override {
        Client::RegisterClientPlayerServices(nullptr);
        Client::SetNetTransport(nullptr);
    }

    // The current game and its global store's count of an item, read and set.
    static Base::PlayerData& player() { return *Base::MainGame::playerData; }
    static int32_t Held(int32_t itemId) { return player().scoreWarehouse->GetItemCount(itemId); }
    static void SetHeld(int32_t itemId, int32_t count) {
        auto& store = *player().scoreWarehouse;
        store.RemoveItem(itemId, store.GetItemCount(itemId));
        if (count > 0) store.AddItem(Base::ItemData(itemId, count));
    }

    // The first scene, the client core, "StartUp" and its title screen (the privacy text agreed
    // before, unless the test wants the first start).
    void Boot(bool agreed = true) {
        Common::Preferences::Reload();
        if (agreed) Common::Preferences::SetInt("Privacy", 1);
        driver.engine().scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
        driver.Frames(12);
        Settle();
    }
    // The title screen's downloads ended and their hints gone.
    void Settle() {
        // A live server answers in its own time, not in frames: frames alone can run out first.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Client::NetTransport().Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            driver.Frames(1);
            if (Client::NetTransport().Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 100 && Client::GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
    }
    // Whether a shown text of the canvas (a hint, a box, a screen's label) reads exactly so.
    bool CanvasShows(const std::string& text) { return ShowsText(ui().canvasObj, text); }
    static bool ShowsText(Engine::GameObject* obj, const std::string& text) {
        if (!obj || !obj->activeInHierarchy()) return false;
        if (auto* t = obj->GetComponent<Engine::Text>(); t && t->text() == text) return true;
        for (const auto& child : obj->children())
            if (ShowsText(child.get(), text)) return true;
        return false;
    }
    Client::UIManager& ui() { return Client::UIManager::Instance(); }
    // The text of the newest hint shown, empty when none was.
    std::string LastHint() {
        std::string last;
        for (auto* hint : driver.engine().FindObjectsOfType<Client::UIHint>())
            if (hint->showText) last = hint->showText->text();
        return last;
    }
    // The confirmation box on top, none when no box is open.
    Client::UIConfirmMessageBox* Box() {
        auto boxes = driver.engine().FindObjectsOfType<Client::UIConfirmMessageBox>();
        return boxes.empty() ? nullptr : boxes.back();
    }
    Client::ClientCore& core() { return Client::ClientCore::Instance(); }
    bool SceneLoaded(const std::string& name) {
        for (auto* s : driver.engine().scenes().LoadedScenes())
            if (s->name() == name) return true;
        return false;
    }
    // The shipped templates plus one of the test's own ("Prefab/UI/X" -> its JSON), from a copy of
    // the shipped Prefab folder.
    void AddTemplate(const std::string& assetPath, const std::string& json) {
        if (assets_.empty()) {
            assets_ = data.Path() / "assets";
            std::filesystem::create_directories(assets_);
            std::filesystem::copy(Common::AssetsPath() / "Prefab", assets_ / "Prefab", std::filesystem::copy_options::recursive);
        }
        const auto file = assets_ / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        driver.UseAssets(assets_);
        driver.engine().assets().Rescan();
    }

    TempDataDir data;
    LogCapture log;
    ScreenDriver driver{{1280, 720}, false};

private:
    std::filesystem::path assets_;
};

}  // namespace Varnok::Testing
