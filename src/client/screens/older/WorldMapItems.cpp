/*
 * Fills and places the markers of the world map, glides team markers between cells and paints the
 * terrain into one picture. An Init stores the screen and the record it shows, then puts the
 * marker at a UI position worked out by GameHelper, so a record that moves later needs another
 * Init. Teams work differently: InitTeam sets the icons, UpdateMoveCoord starts a glide and
 * FixedUpdate carries it out. The terrain painter loads its pictures in Awake and uses them in
 * SetData. The registrations at the end give the scene objects their way into the fields.
 */
#include "client/screens/older/WorldMapItems.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "client/screens/older/WorldMapPanel.h"
#include "client/texts/GameHelperTexts.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/engine/Registry.h"
#include "world/CellBuilding.h"
#include "world/WorldData.h"
#include "world/WorldManager.h"
#include "world/older/City.h"
#include "world/older/WorldMapInstance.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Client {

namespace {

void PlaceAt(Engine::GameObject* obj, Engine::Vec3 at) { obj->rect.anchoredPosition = {at.x, at.y}; }

// A terrain without its picture (none ships yet) is painted in a colour of its kind.
Engine::Color TerrainColour(Base::CellType type) {
    // Forest never gets here, because SetData paints it first. The default therefore serves Void,
    // which also stands for cells missing from the map.
    switch (type) {
        case Base::CellType::Plain: return {0.45f, 0.62f, 0.32f, 1};
        case Base::CellType::Sand: return {0.82f, 0.72f, 0.45f, 1};
        case Base::CellType::Mountain: return {0.5f, 0.48f, 0.46f, 1};
        default: return {0.1f, 0.12f, 0.16f, 1};
    }
}

// Takes fractional coordinates, which a team has in mid-glide. Stage buildings have whole cells
// and go through CalcCellBuildingCoordToUICoord instead.
Engine::Vec3 PlaneToUi(Base::CoordFloat c) { return GameHelper::CalcWorldMapCoordToUICoord({c.x, c.y}); }

}  // namespace

void ShowOnlyChild(Engine::GameObject* root, int32_t index) {
    if (!root) return;
    // The list is a copy, so a child that changes its siblings on being switched does not disturb
    // the loop. With three children, index 1 gives off, on, off, and index -1 hides all three.
    const auto children = root->children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int32_t>(i) == index);
}

// ---------------- places and buildings ----------------

void WorldMapItem::Init(WorldMapPanel* screen, const std::shared_ptr<Base::WorldMapInstance>& place) {
    wnd = screen;
    worldItem = place;
    // worldItem and cellBuilding exclude each other: each overload clears the other's record, so a
    // reader can tell from the non-null one what the marker stands for. Both are settled before
    // the null check, so a null argument leaves neither behind.
    cellBuilding.reset();
    if (!place) return;
    if (place->isTown()) {
        const auto* city = dynamic_cast<const Base::City*>(place.get());
        // kindType is a child's position under cityRoot, so the order of the children there
        // matters. A town that is not a City gets -1 and shows no child.
        ShowOnlyChild(cityRoot, city ? city->kindType : -1);
        if (bossRoot) bossRoot->SetActive(false);
        if (cityRoot) cityRoot->SetActive(true);
    } else if (place->mapType == static_cast<int32_t>(Base::EWorldMap::BossLand)) {
        if (bossRoot) bossRoot->SetActive(true);
        if (cityRoot) cityRoot->SetActive(false);
    }
    if (mapName) mapName->SetText(place->mapName);
    PlaceAt(gameObject(), PlaneToUi(place->coord));
}

void WorldMapItem::Init(WorldMapPanel* screen, const std::shared_ptr<Base::CellBuilding>& building) {
    wnd = screen;
    cellBuilding = building;
    worldItem.reset();
    if (!building) return;
    // This overload alone fills coord; for a place the position is in worldItem->coord.
    coord = building->coord;
    if (bossRoot) bossRoot->SetActive(false);
    if (cityRoot) cityRoot->SetActive(true);
    // An allied owner needs no scouting. For the others a scoutedLevel of 1 is already enough to
    // switch from child 0 to the child at the building type's number.
    const bool known = Base::WorldData::IsAlliesOwner(building->owner) || building->scoutedLevel > 0;
    ShowOnlyChild(cityRoot, known ? static_cast<int32_t>(building->type) : 0);
    if (mapName) {
        mapName->SetText(GameHelper::GetBuildingName(*building));
        mapName->color = building->owner == Base::OwnerEnemy ? kEnemyName : kOtherName;
    }
    PlaceAt(gameObject(), GameHelper::CalcCellBuildingCoordToUICoord(coord.x, coord.y));
}

// ---------------- teams ----------------

void WorldMapTeamItem::Awake() {
    if (selected) selected->SetActive(false);
}

void WorldMapTeamItem::InitTeam(const std::shared_ptr<Base::WorldMapTeam>& shown) {
    // A repeated call with the same team costs nothing, but it also means that a new teamType or
    // aiType on that same object is not drawn. The position is not set here; that is left to
    // UpdateMoveCoord.
    if (!shown || shown == team) return;
    team = shown;
    ShowOnlyChild(teamTypeRoot, static_cast<int32_t>(shown->teamType));
    ShowOnlyChild(teamAIRoot, static_cast<int32_t>(shown->aiType));
}

// The glide starts from the given cell and not from where the marker stands, and a call during a
// glide replaces the one under way.
void WorldMapTeamItem::UpdateMoveCoord(Base::CoordFloat from, Base::CoordFloat to) {
    prevCoord = from;
    movingCoord = to;
    pastTime = 0;
    moveFlag = true;
}

void WorldMapTeamItem::RefreshSelected(const std::string& guid) {
    if (selected) selected->SetActive(team && team->guid == guid);
}

void WorldMapTeamItem::FixedUpdate() {
    if (!moveFlag) return;
    pastTime += Engine::Engine::Get().time().deltaTime;
    // The clamp makes the last step land exactly on the target. With steps of 0.1 s and a move
    // from x 2 to x 3, t is 0.4, 0.8 and then 1 instead of 1.2, which gives x 2.4, 2.8 and 3.
    const float t = std::clamp(pastTime / kGlideSeconds, 0.0f, 1.0f);
    const Base::CoordFloat at{prevCoord.x + (movingCoord.x - prevCoord.x) * t, prevCoord.y + (movingCoord.y - prevCoord.y) * t};
    PlaceAt(gameObject(), PlaneToUi(at));
    if (t >= 1) {
        moveFlag = false;
        pastTime = 0;
    }
}

// ---------------- forts, resource and mission places ----------------

void FortItem::Init(WorldMapPanel* screen, const std::shared_ptr<Base::Fort>& fort) {
    wnd = screen;
    worldItem = fort;
    if (fort) PlaceAt(gameObject(), PlaneToUi(fort->coord));
}

void ResourcePlaceItem::Init(WorldMapPanel* screen, const std::shared_ptr<Base::ResourcePlace>& place) {
    wnd = screen;
    worldItem = place;
    if (!place) return;
    PlaceAt(gameObject(), PlaneToUi(place->coord));
    ShowOnlyChild(root, static_cast<int32_t>(place->type));
}

// Called by WorldItemListItem::Init after it has stored wnd and worldItem, so both can be read
// here.
void MissionItem::InitItem() {
    if (worldItem) PlaceAt(gameObject(), PlaneToUi(worldItem->coord));
}

// ---------------- deployment ----------------

void WorldDeploy::OnEnable() {
    // Looked up afresh at each enabling, from the parent upwards; the nearest WorldMapPanel wins
    // and the pointer stays null if there is none. The attackable cells are a snapshot too and do
    // not change until the next enabling.
    worldMapPanel = nullptr;
    for (auto* obj = gameObject()->parent(); obj && !worldMapPanel; obj = obj->parent())
        worldMapPanel = obj->GetComponent<WorldMapPanel>();
    attackableCoordLst = Base::WorldManager::Instance().GetAttackableCoord();
}

void WorldDeploy::RemoveTarget(Base::Coordinate coord) {
    // Removes every entry equal to coord. The event is raised even when there was none, so
    // listeners must cope with a cell they do not know.
    attackTars.erase(std::remove(attackTars.begin(), attackTars.end(), coord), attackTars.end());
    Base::Raise(Base::EEvent::WorldMap_RemoveTarget, coord);
}

// ---------------- terrain ----------------

void CellMapTexture::Awake() {
    for (Base::CellType type : {Base::CellType::Void, Base::CellType::Plain, Base::CellType::Sand, Base::CellType::Mountain})
        cell2SpriteDic[type] = ResourceManager::Instance().GetImage(GameHelper::GetTerrainSpritePath(static_cast<int32_t>(type)));
}

void CellMapTexture::SetData(const Base::Scene::CoordMap<Base::CellType>& cells, int32_t width, int32_t height) {
    // The labels are objects of their own and not part of the picture, so without this a second
    // painting would leave the old ones lying over it.
    for (auto* label : labels_) Engine::Engine::Get().Destroy(label);
    labels_.clear();
    width = std::max(width, 0);
    height = std::max(height, 0);
    auto texture = std::make_shared<Engine::RuntimeTexture>(width * kBlock, height * kBlock);
    const float block = static_cast<float>(kBlock);
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            // Map rows count from 1, upwards; the picture's rows run downwards.
            const auto found = cells.find(Base::Coordinate(i, j + 1));
            const Base::CellType type = found == cells.end() ? Base::CellType::Void : found->second;
            // Turns the row over: with a height of 3, map row 1 (j = 0) gets y = 400, the lowest
            // block, and map row 3 gets y = 0.
            const Engine::Rect where{static_cast<float>(i) * block, static_cast<float>(height - 1 - j) * block, block, block};
            if (type == Base::CellType::Forest) {
                texture->FillRect(where, kForestColor);
                continue;
            }
            const auto sprite = cell2SpriteDic.find(type);
            // An entry can exist and still hold null when its picture was not found, so both are
            // tested. Before Awake has run the dictionary is empty and each cell gets its plain
            // colour.
            if (sprite != cell2SpriteDic.end() && sprite->second) texture->CopyBlock(where, sprite->second);
            else texture->FillRect(where, TerrainColour(type));
        }
    }
    if (!image) return;
    image->texture = texture;
    // Must follow the texture, whose size it takes. The labels below are laid out in texture
    // pixels and fit their blocks only at that size.
    image->SetNativeSize();
    // The forest's label, over its block of the picture at its native size.
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            const auto found = cells.find(Base::Coordinate(i, j + 1));
            if (found == cells.end() || found->second != Base::CellType::Forest) continue;
            auto* label = Engine::Engine::Get().CreateObject("Forest_" + std::to_string(i) + "_" + std::to_string(j + 1),
                                                                image->gameObject());
            // Anchored at the bottom left, so here j counts upwards without being turned over: map
            // row 1 lies at y = 0, over the lowest block.
            label->rect.anchorMin = label->rect.anchorMax = {0, 0};
            label->rect.pivot = {0, 0};
            label->rect.sizeDelta = {block, block};
            label->rect.anchoredPosition = {static_cast<float>(i) * block, static_cast<float>(j) * block};
            auto* text = label->AddComponent<Engine::Text>();
            text->SetText(kForestLabel);
            text->fontSize = 48;
            text->alignment = Engine::TextAnchor::MiddleCenter;
            // Keeps the label from catching clicks meant for what lies beneath it.
            text->raycastTarget = false;
            labels_.push_back(label);
        }
    }
}

// Only links to scene objects are registered. Run-time state such as worldItem, team or attackTars
// is left to the code.
VARNOK_CLASSES(WorldMapItems) {
    Engine::Registry::Register<WorldMapItem>("WorldMapItem")
        .Field("cityRoot", &WorldMapItem::cityRoot)
        .Field("bossRoot", &WorldMapItem::bossRoot)
        .Field("mapName", &WorldMapItem::mapName);
    Engine::Registry::Register<WorldMapTeamItem>("WorldMapTeamItem")
        .Field("teamTypeRoot", &WorldMapTeamItem::teamTypeRoot)
        .Field("teamAIRoot", &WorldMapTeamItem::teamAIRoot)
        .Field("selected", &WorldMapTeamItem::selected);
    Engine::Registry::Register<FortItem>("FortItem").Field("root", &FortItem::root);
    Engine::Registry::Register<ResourcePlaceItem>("ResourcePlaceItem").Field("root", &ResourcePlaceItem::root);
    // root is inherited, so the type of &MissionItem::root names the WorldItemListItem base and
    // not MissionItem; Field has to accept such a pointer.
    Engine::Registry::Register<MissionItem>("MissionItem").Field("root", &MissionItem::root);
    Engine::Registry::Register<WorldDeploy>("WorldDeploy")
        .Field("deployRoot", &WorldDeploy::deployRoot)
        .Field("selectTemplate", &WorldDeploy::selectTemplate)
        .Field("deployText", &WorldDeploy::deployText);
    Engine::Registry::Register<WorldSearchResult>("WorldSearchResult").Field("resultText", &WorldSearchResult::resultText);
    Engine::Registry::Register<CellMapTexture>("CellMapTexture").Field("image", &CellMapTexture::image);
}

}  // namespace Varnok::Client
