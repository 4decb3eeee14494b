// The markers of the older world map's screen: places and stage buildings, roaming teams (gliding
// from cell to cell), forts, resource places and mission places, the generic pooled marker list,
// the deployment sub-panel and the terrain painter of the map's cells.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameHelper.h"
#include "client/Resources.h"
#include "core/Coordinate.h"
#include "core/DebugInfo.h"
#include "defs/WorldEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiExtras.h"
#include "world/older/MapScene.h"
#include "world/older/WorldEventPlace.h"

namespace Varnok::Base {
class CellBuilding;
class WorldMapInstance;
class WorldMapTeam;
}  // namespace Varnok::Base

namespace Varnok::Client {

class WorldMapPanel;

// Shows the child at `index` of `root` and hides the others (none shown for an index out of range).
void ShowOnlyChild(Engine::GameObject* root, int32_t index);

// A place of the world map (city, village, boss land) or a stage building.
class WorldMapItem : public Engine::Component {
public:
    static constexpr Engine::Color kEnemyName{1, 0, 0, 1};
    static constexpr Engine::Color kOtherName{0, 0, 1, 1};

    Engine::GameObject* cityRoot = nullptr;
    Engine::GameObject* bossRoot = nullptr;
    Engine::Text* mapName = nullptr;
    Base::Coordinate coord;
    std::shared_ptr<Base::WorldMapInstance> worldItem;
    WorldMapPanel* wnd = nullptr;
    std::shared_ptr<Base::CellBuilding> cellBuilding;

    void Init(WorldMapPanel* screen, const std::shared_ptr<Base::WorldMapInstance>& place);
    // An enemy building not scouted shows only the plain icon 0, so the map gives nothing away.
    void Init(WorldMapPanel* screen, const std::shared_ptr<Base::CellBuilding>& building);
};

// A roaming team; a new cell is reached in a glide of kGlideSeconds.
class WorldMapTeamItem : public Engine::Component {
public:
    static constexpr float kGlideSeconds = 0.25f;

    Engine::GameObject* teamTypeRoot = nullptr;
    Engine::GameObject* teamAIRoot = nullptr;
    Engine::GameObject* selected = nullptr;
    Base::CoordFloat prevCoord;
    Base::CoordFloat movingCoord;
    bool moveFlag = false;
    float pastTime = 0;
    std::shared_ptr<Base::WorldMapTeam> team;

    void Awake() override;
    void InitTeam(const std::shared_ptr<Base::WorldMapTeam>& shown);
    void UpdateMoveCoord(Base::CoordFloat from, Base::CoordFloat to);
    void RefreshSelected(const std::string& guid);
    void FixedUpdate() override;
};

class FortItem : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Base::Fort> worldItem;
    WorldMapPanel* wnd = nullptr;
    void Init(WorldMapPanel* screen, const std::shared_ptr<Base::Fort>& fort);
};

class ResourcePlaceItem : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Base::ResourcePlace> worldItem;
    WorldMapPanel* wnd = nullptr;
    void Init(WorldMapPanel* screen, const std::shared_ptr<Base::ResourcePlace>& place);
};

// One marker of a WorldItemList.
template <class T>
class WorldItemListItem : public Engine::Component {
public:
    Engine::GameObject* root = nullptr;
    T worldItem{};
    WorldMapPanel* wnd = nullptr;

    void Init(WorldMapPanel* screen, const T& item) {
        wnd = screen;
        worldItem = item;
        InitItem();
    }
    virtual void InitItem() {}
};

class MissionItem : public WorldItemListItem<std::shared_ptr<Base::MissionBattlePlace>> {
public:
    void InitItem() override;
};

// Markers of a list of places, pooled from one template under one root; the shown places are those
// the check accepts, in list order.
template <class T, class T2>
class WorldItemList {
public:
    static constexpr const char* kTwiceError = "WorldMapPanel:不该存在FortItem";

    Engine::GameObject* lstRoot = nullptr;
    Engine::GameObject* itemTemplate = nullptr;
    std::vector<T> mapLst;
    std::map<T, T2*> item2listItem;
    WorldMapPanel* panel = nullptr;
    std::function<std::string(const T&)> nameFunc;
    std::function<bool(const T&)> checkFunc;

    WorldItemList(Engine::GameObject* root, Engine::GameObject* templateObj) : lstRoot(root), itemTemplate(templateObj) {}

    void Init(WorldMapPanel* screen, std::vector<T> list, std::function<bool(const T&)> check = nullptr,
              std::function<std::string(const T&)> name = nullptr) {
        panel = screen;
        mapLst = std::move(list);
        checkFunc = std::move(check);
        nameFunc = std::move(name);
        item2listItem.clear();
    }
    void Refresh() { RefreshListItem(); }

    void RefreshListItem() {
        std::vector<T> shown;
        for (const T& item : mapLst)
            if (!checkFunc || checkFunc(item)) shown.push_back(item);
        for (std::size_t i = lstRoot->children().size(); i < shown.size(); ++i) AddListItem(shown[i]);
        const auto children = lstRoot->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Engine::GameObject* child = children[i].get();
            if (i >= shown.size()) {
                child->SetActive(false);
                continue;
            }
            child->SetActive(true);
            if (auto* marker = child->GetComponent<T2>()) marker->Init(panel, shown[i]);
        }
    }

    void AddListItem(const T& item) {
        if (item2listItem.count(item)) Base::DebugInfo::Error(kTwiceError);
        Engine::GameObject* obj = PoolManager::Instance().GetUIPoolObject(nullptr, itemTemplate);
        if (!obj) return;
        if (nameFunc) obj->SetName(nameFunc(item));
        obj->SetParent(lstRoot);
        obj->SetActive(true);
        T2* marker = obj->GetComponent<T2>();
        if (marker) marker->Init(panel, item);
        item2listItem[item] = marker;
    }

    void RemoveListItem(const T& item) {
        const auto found = item2listItem.find(item);
        if (found == item2listItem.end()) return;
        if (found->second) PoolManager::Instance().ReleaseUIPoolObject(nullptr, found->second->gameObject());
        item2listItem.erase(found);
    }
};

using MissionItemList = WorldItemList<std::shared_ptr<Base::MissionBattlePlace>, MissionItem>;

// The deployment sub-panel: the cells the team may attack and the targets chosen.
class WorldDeploy : public Engine::Component {
public:
    Engine::GameObject* deployRoot = nullptr;
    Engine::GameObject* selectTemplate = nullptr;
    Engine::Text* deployText = nullptr;
    std::vector<Base::Coordinate> attackTars;
    std::vector<Base::Coordinate> attackableCoordLst;
    WorldMapPanel* worldMapPanel = nullptr;

    void OnEnable() override;
    void RemoveTarget(Base::Coordinate coord);
    void AddTarget() {}
    void Refresh() {}
    void DeployEnd() {}
};

// The search's result line; it has nothing of its own to do.
class WorldSearchResult : public Engine::Component {
public:
    Engine::Text* resultText = nullptr;
};

// Paints the map's terrain, one block of kBlock pixels a cell, into a run-time picture.
class CellMapTexture : public Engine::Component {
public:
    static constexpr int32_t kBlock = 200;
    static constexpr const char* kForestLabel = "森林";
    static constexpr Engine::Color kForestColor{0.18f, 0.42f, 0.2f, 1};

    Engine::RawImage* image = nullptr;
    std::map<Base::CellType, const Engine::Sprite*> cell2SpriteDic;

    void Awake() override;
    // Cells off the given map count as Void. Forest has no terrain picture: its blocks are a green
    // tile with the label kForestLabel over it; another terrain without its picture is a tile in a
    // colour of its kind.
    void SetData(const Base::Scene::CoordMap<Base::CellType>& cells, int32_t width, int32_t height);
    // The labels over the forest blocks of the last painting.
    const std::vector<Engine::GameObject*>& labels() const { return labels_; }

private:
    std::vector<Engine::GameObject*> labels_;
};

}  // namespace Varnok::Client
