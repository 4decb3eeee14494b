// The ship hub, the home screen between expeditions, over the home base: the header's resources,
// the travellers in town, the building overlays that follow the scene as the town is dragged, a
// shopkeeper speaking a tip every 30 seconds, the mail and housekeeper notices, and the buttons to
// every management screen and to the next expedition. Also its small items: the count badge
// RedPointItem, the traveller row TravellerDataItem and the room-slot row RoomCellItem.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {
class Tween;
}

namespace Varnok::Base {
class PlayerData;
class Technology;
class ItemData;
struct TravellerData;
}  // namespace Varnok::Base

namespace Varnok::Client {

class BuildingBtn;
class ResItem;
class SimpleUnitInfo;
class UIDrag;

class RedPointItem : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    Engine::Text* countText = nullptr;
    // Shown only for a count above 0, which it then reads.
    void SetRedPoint(int32_t count);
};

class TravellerDataItem : public UIListItem<std::shared_ptr<Base::TravellerData>> {
public:
    SimpleUnitInfo* simpleUnitInfo = nullptr;
    Engine::Text* nameText = nullptr;
    void DrawToDo(const std::shared_ptr<Base::TravellerData>& traveller) override;
    // "任务", "奖励", "道谢" by the traveller's type, else nothing.
    static std::string TypeText(const Base::TravellerData& traveller);
};

// One room slot of the ship: its technology, or none for an empty slot.
struct RoomCell {
    std::shared_ptr<Base::Technology> technology;
    int32_t index = 0;
    RoomCell() = default;
    explicit RoomCell(int32_t i) : index(i) {}
    bool operator==(const RoomCell& o) const { return technology == o.technology && index == o.index; }
};

class RoomCellItem : public UIListItem<RoomCell> {
public:
    Engine::Text* nameText = nullptr;
    void DrawToDo(const RoomCell& cell) override;
};

class ShipPanel : public UIPanel {
public:
    static constexpr float kTipSeconds = 30;

    UIListRoot* resLstRoot = nullptr;
    UIListRoot* travellerLstRoot = nullptr;
    Engine::GameObject* travellerRoot = nullptr;  // optional: the list's panel, hidden while nobody visits
    Engine::GameObject* buildingBtnPrefab = nullptr;
    Engine::GameObject* buildingBtnRoot = nullptr;
    std::vector<BuildingBtn*> BuildingBtnLst;
    UIDrag* dragPanel = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* cm = nullptr;
    Engine::Vec2 cameraPositionLimit{0, 0};  // lowest and highest x of the virtual camera
    Engine::GameObject* dialogRoot = nullptr;
    Engine::Text* dialogText = nullptr;
    Engine::Tween* dialogAnim = nullptr;
    Engine::Tween* shopkeeperAnim = nullptr;
    std::vector<std::string> showedTipLst;
    float pastTime = 0;
    Engine::GameObject* houseKeeperRedpoint = nullptr;
    RedPointItem* mailRedPoint = nullptr;
    Engine::GameObject* debugRoot = nullptr;
    std::shared_ptr<Base::PlayerData> playerData;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void FixedUpdate() override;
    void Update() override;

    void RefreshResources();
    void RefreshTravellers();
    void RefreshHouseKeeper();
    void RefreshBuildingBtns();
    void SpeakTip();
    // The whole tip the bubble is writing.
    const std::string& CurrentTip() const { return tipText_; }
    void HandleDrag(Engine::Vec2 position, Engine::Vec2 delta);

    // The buttons.
    void LandMissionTeam();
    void ClickTeam();
    void ClickSiegeConfig();
    void ClickLeader();
    void ClickBook();
    void ClickUpgrade();
    void ClickUnlock();
    void ClickShowAdsStatus();
    void ClickWatchAdsDaily();
    void ClickSettings();
    void ClickMail();
    void ClickArea();
    void OnClickManage();
    void ClickHelpUs();
    void ClickSave();
    void ClickFlyToTarget() {}
    void ClickActivity() {}
    void TestOneDay() {}
    // Test controls: kept in the hidden debug group, and refused unless the developer setting
    // "dev.testControls" is "1", so no player's game can grant itself gems or leave for the lab.
    void ClickTest();
    void ClickAdsGMReward();
    void ClickTestBattle();
    void ClickLabScene();
    static bool TestControlsAllowed();
    // The fixed test battle (shared with the old town's test control); no check of its own.
    static void StartTestBattle();

private:
    void OpenFirstStory();
    void FollowCamera();
    std::unique_ptr<UIList<std::shared_ptr<Base::ItemData>, ResItem>> resLst_;
    std::unique_ptr<UIList<std::shared_ptr<Base::TravellerData>, TravellerDataItem>> travellerLst_;
    std::string tipText_;
    float writtenChars_ = 0;
};

}  // namespace Varnok::Client
