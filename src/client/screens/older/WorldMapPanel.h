// The older world map's screen over the world scene: the day, gold and strategy cards along the
// top, the buttons (camp back to the city screen, members, formation, strategy, settings, search,
// a met team), the markers of teams, resource places and forts over the map, and the level box of
// a boss land. Clicks on the map itself go through to the scene below.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/UIPanel.h"
#include "client/screens/older/WorldMapItems.h"
#include "core/Coordinate.h"

namespace Varnok::Base {
class BossLand;
class WorldMapTeam;
class CommonReward;
}  // namespace Varnok::Base

namespace Varnok::Engine {
class InputField;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class ClickHelper;

// The scenes of GameSceneChange (p1 the one left, p2 the one entered).
enum class ESceneType : int32_t { World = 0, Town = 1 };

class WorldMapPanel : public UIPanel {
public:
    static constexpr const char* kNothingFound = "什么也没找到";

    Engine::GameObject* buildingOpRoot = nullptr;
    Engine::GameObject* mapContent = nullptr;
    Engine::GameObject* selectPos = nullptr;
    std::string selectTeamUID;
    ClickHelper* mapClick = nullptr;
    Engine::Text* headInfo = nullptr;
    Engine::Text* goldText = nullptr;
    Engine::Text* strategyText = nullptr;
    WorldDeploy* worldDeploy = nullptr;
    CellMapTexture* cellMap = nullptr;
    // Marker templates (under the hidden "Prefabs") and the root the markers live under.
    Engine::GameObject* markerRoot = nullptr;
    Engine::GameObject* teamTemplate = nullptr;
    Engine::GameObject* resTemplate = nullptr;
    Engine::GameObject* fortTemplate = nullptr;
    // The boss land's level box.
    Engine::GameObject* bossConfirmRoot = nullptr;
    Engine::Text* bossNameText = nullptr;
    Engine::InputField* levelInput = nullptr;
    // Shown only while a team is in reach.
    Engine::GameObject* interactBtn = nullptr;

    bool IsPauseFlag = true;
    float pastTime = 0;
    std::shared_ptr<Base::BossLand> curConfirmBoss;
    int32_t confirmLevel = 0;  // the boss land's level as last worked out from the box
    std::map<std::shared_ptr<Base::WorldMapTeam>, WorldMapTeamItem*> team2teamItem;
    std::map<std::shared_ptr<Base::ResourcePlace>, ResourcePlaceItem*> res2resItem;
    std::map<std::shared_ptr<Base::Fort>, FortItem*> fort2fortItem;
    bool newsListShowFlag = false;
    std::shared_ptr<Base::WorldMapTeam> nearTeam;
    Base::Coordinate selectedPos;
    std::vector<Engine::GameObject*> buildingHUDLst;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;

    void ClickInteract();
    void OnClickCamp();
    void ClickStrategy();
    void ClickSetting();
    void ClickMember();
    void ClickSiegeConfig();
    // The player's search: a reward the top overlay would show comes here and is shown, or the
    // hint kNothingFound; a search that ran is saved.
    void Search();
    void Locate(Base::Coordinate coord);
    void RemoveTeam(const std::shared_ptr<Base::WorldMapTeam>& team);
    void RemoveFort(const std::shared_ptr<Base::Fort>& fort);
    void RemoveResource(const std::shared_ptr<Base::ResourcePlace>& place);
    void HandleOnPlayerTeamMoveDone() { IsPauseFlag = true; }
    void HandleOnClick(Engine::Vec2) {}

    // The level box: the boss land's name and its highest open level to start from.
    void ConfirmBoss(const std::shared_ptr<Base::BossLand>& boss);
    void CloseBossConfirm();
    // The level typed takes digits only: any other character is refused ('\0').
    static char _OnValidateInput(const std::string& text, int index, char addedChar);
    // Works the level out of the box's text for curConfirmBoss and writes it back into the box.
    void HandleOnInputValueEdited(const std::string& text);
    // The level a text asks of a boss land: no number gives its highest open level, a number below
    // its own level that level, any other number at most the highest open level.
    static int32_t BossLevelOf(const Base::BossLand& boss, const std::string& text);

    // A marker object of a template, taken from the pool under the marker root.
    Engine::GameObject* TakeMarker(Engine::GameObject* templateObj);

private:
    void RedrawHeader();
    void ReleaseMarker(Engine::Component* marker);
};

}  // namespace Varnok::Client
