/*
 * Builds and drives the world map scene: a cell with its building for each coordinate, flags in
 * the owner's colour, the player's team, and the selection, deploy and attack markers.
 * RegisterWorldScene assembles the objects, and WorldSceneInitiator::InitScene then hooks up the
 * messages before WorldRoot creates the cells. A click runs from the cell's cube through
 * SceneClickHelper to WorldCellItem, which dispatches WorldMap_ClickBuilding; the root and the
 * initiator both answer it and move the same marker. The root fills the index of cells by
 * coordinate, and the initiator works on a copy that it renews at each cellsLoaded.
 */
#include "client/screens/older/WorldScene.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>

#include "battle/BattleBuilding.h"
#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/SpriteKeys.h"
#include "client/UIManager.h"
#include "client/battle/AnimatorObject.h"
#include "client/battle/BattleSelection.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/ConfigTable.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

// May be null, so users of this test the result before they touch the world.
std::shared_ptr<Base::StageWorld> CurWorld() { return Base::WorldPlayerServices().CurWorld(); }

// With no current player the phase counts as Discovery, so clicks still move the marker and the
// deploy markers stay hidden.
Base::EPlayerPhase PlayerPhase() {
    const auto& player = Base::CurrentPlayerSlot();
    return player ? player->playerPhase : Base::EPlayerPhase::Discovery;
}

// Walks a copy of the child list, because destroying a child may change the list being walked; the
// copied shared pointers also keep the children alive until the loop ends.
void DestroyChildren(Engine::GameObject* root) {
    if (!root) return;
    for (const auto& child : std::vector<std::shared_ptr<Engine::GameObject>>(root->children())) E().Destroy(child.get());
}

// The grid lies flat: the coordinate's y becomes the scene's z, and height stays 0. Coordinate (2,
// 3) lands at x = 2 * kCellSize, z = 3 * kCellSize.
Engine::Vec3 CellPosition(Base::Coordinate c) {
    return {WorldSceneInitiator::kCellSize * static_cast<float>(c.x), 0, WorldSceneInitiator::kCellSize * static_cast<float>(c.y)};
}

// A layer belongs to a single object and is not inherited, so it has to be set down the whole tree
// for a camera's layer mask to take in or leave out a complete model.
void SetLayerDeep(Engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (const auto& child : obj->children()) SetLayerDeep(child.get(), layer);
}

// Flat colour for the cell's ground and the flags' cloth.
constexpr const char* kWhite = "Sprite/Home/white";

// Returns the new sprite so that a caller can tint it in the same expression; without that it
// keeps the renderer's default colour.
Engine::SpriteRenderer* AddSprite(Engine::GameObject* obj, const std::string& path, Engine::Vec2 size, int order) {
    auto* sprite = obj->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSpritePath(path);
    sprite->size = size;
    sprite->sortingOrder = order;
    return sprite;
}

// Higher values are drawn over lower ones, so a marker lies on the ground but under the building,
// while flags and then units come out on top of it.
enum WorldOrder : int { kLand = -20, kGround = -5, kMarker = -2, kBuilding = 0, kFlag = 1, kUnit = 2 };

// A building's model: "Prefab/Cell/<path>" when the game has one, else the building's picture on
// a pole-less flag pair, so every building shows whose it is.
Engine::GameObject* MakeBuildingModel(const Base::CellBuilding& building) {
    // An id without a config row gives an empty path; the model is then built by hand under the
    // name "Building".
    const auto* row = Config::GetConfig<Config::BuildingConfig>(building.id);
    const std::string path = row ? row->path : std::string();
    Engine::GameObject* model = nullptr;
    if (!path.empty() && E().assets().HasTemplate("Prefab/Cell/" + path)) model = ResourceManager::Instance().GetMapCellObject(path);
    if (!model) {
        model = E().CreateObject(path.empty() ? std::string("Building") : path);
        Engine::GameObject* body = E().CreateObject("Body", model);
        body->localPosition = {0, 1.6f, 0};
        AddSprite(body, GetCellBuildingSpritePath(path), {3.2f, 3.2f}, kBuilding);
        // The names come out as Flag0 and Flag1; the search by name below relies on their common
        // beginning to find them.
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* flag = E().CreateObject("Flag" + std::to_string(i), model);
            flag->localPosition = {i == 0 ? -1.5f : 1.5f, 3.4f, 0};
            AddSprite(flag, kWhite, {0.9f, 0.55f}, kFlag);
        }
    }
    auto* item = model->GetOrAddComponent<WorldBuildingItem>();
    // A model that already carries its own flag list keeps it. Otherwise the flags are gathered by
    // name, which serves game models and hand-built ones alike.
    if (item->flagLst.empty())
    {
        std::vector<Engine::SpriteRenderer*> sprites;
        model->GetComponentsInChildren<Engine::SpriteRenderer>(sprites, true);
        // rfind with start 0 matches at the very beginning only: "Flag0" is taken, "RedFlag" is
        // not. A flag under another kind of name would never get its owner's colour.
        for (auto* sprite : sprites)
            if (sprite->gameObject()->name().rfind("Flag", 0) == 0) item->flagLst.push_back(sprite);
    }
    return model;
}

// The template "Cell": its ground, and the box under "Terrain/BuildingRoot/Cube" that takes clicks.
Engine::GameObject* MakeCell(Engine::GameObject* parent) {
    // A game template is used as it comes. The names in the hand-built version matter just as
    // much, since WorldCellItem::Init finds the cube by the path "Terrain/BuildingRoot/Cube";
    // renaming one of them would leave the cell deaf to clicks.
    if (E().assets().HasTemplate("Prefab/WorldScene/Cell")) return E().Instantiate("Prefab/WorldScene/Cell", parent);
    Engine::GameObject* cell = E().CreateObject("Cell", parent);
    Engine::GameObject* terrain = E().CreateObject("Terrain", cell);
    auto* ground = AddSprite(terrain, kWhite, {5.6f, 5.6f}, kGround);
    ground->color = {0.55f, 0.72f, 0.45f, 1};
    Engine::GameObject* root = E().CreateObject("BuildingRoot", terrain);
    Engine::GameObject* cube = E().CreateObject("Cube", root);
    auto* box = cube->AddComponent<Engine::BoxCollider>();
    // Centre 1.5 with height 3 makes the box reach from the ground at 0 up to 3, and its 5.6 sides
    // cover the ground sprite exactly.
    box->center = {0, 1.5f, 0};
    box->size = {5.6f, 3.0f, 5.6f};
    cube->AddComponent<SceneClickHelper>();
    cell->AddComponent<WorldCellItem>()->buildingRoot = root;
    return cell;
}

// The building must not be null, as it is dereferenced at once; both callers check beforehand. The
// cell comes back at its parent's default place, and the caller positions it.
WorldCellItem* MakeCellFor(const std::shared_ptr<Base::CellBuilding>& building, Engine::GameObject* parent) {
    Engine::GameObject* model = MakeBuildingModel(*building);
    Engine::GameObject* cell = MakeCell(parent);
    auto* item = cell->GetOrAddComponent<WorldCellItem>();
    // A cell from a template may come without this field set, so the root is looked up by path. If
    // that fails too, the model hangs directly on the cell.
    if (!item->buildingRoot) item->buildingRoot = cell->Find("Terrain/BuildingRoot");
    item->Init(building, model->GetComponent<WorldBuildingItem>());
    model->SetParent(item->buildingRoot ? item->buildingRoot : cell);
    model->localPosition = {0, 0, 0};
    return item;
}

// Uses find and not the index operator, so asking for a coordinate without a cell gives null and
// adds no empty entry.
WorldCellItem* FindCell(const CoordCellIndex& index, Base::Coordinate coord) {
    auto it = index.find(coord);
    return it == index.end() ? nullptr : it->second;
}

// A unit model: the cell avatar when the game has one, else the unit's picture standing up.
Engine::GameObject* MakeAvatar(const std::string& avatar, const std::string& picture, Engine::GameObject* parent) {
    // The picture is used only when no avatar template exists, so callers may pass an empty one if
    // they are sure of the template.
    Engine::GameObject* obj = nullptr;
    if (!avatar.empty() && E().assets().HasTemplate("Prefab/CellAvator/" + avatar)) {
        obj = ResourceManager::Instance().GetCellAvator(avatar);
        obj->SetParent(parent);
    } else {
        obj = E().CreateObject(avatar.empty() ? std::string("Unit") : avatar, parent);
        Engine::GameObject* sprite = E().CreateObject("Sprite", obj);
        sprite->localPosition = {0, 1.1f, 0};
        AddSprite(sprite, picture, {2.2f, 2.2f}, kUnit);
    }
    obj->localPosition = {0, 0, 0};
    // WorldTeam::Init recognises members by this component; a model without it would stand in the
    // team but never move.
    obj->GetOrAddComponent<AnimatorObject>();
    return obj;
}

}  // namespace

// any_cast matches the exact stored type, so both pointer types that a message may carry are tried
// in turn. A battle building that is not a cell building, or a value of another type, gives null,
// which the listeners check for.
std::shared_ptr<Base::CellBuilding> CellBuildingOf(const std::any& value) {
    if (const auto* b = std::any_cast<Base::BattleBuildingPtr>(&value)) return std::dynamic_pointer_cast<Base::CellBuilding>(*b);
    if (const auto* b = std::any_cast<Base::CellBuildingPtr>(&value)) return *b;
    return nullptr;
}

// ---------------- flags ----------------

FlagMaterialPtr FlagManager::GetFlagMaterial(int32_t owner) {
    // The shared copy is made on the first request for that side and handed out from then on, so a
    // later change to the plain enemyFlag, alliesFlag or neutralFlag no longer shows in it.
    const auto shared = [](FlagMaterialPtr& copy, const FlagMaterial& from) {
        if (!copy) copy = std::make_shared<FlagMaterial>(from);
        return copy;
    };
    if (owner == Base::GameConsts::EvilGuild) return shared(sharedEnemyFlag, enemyFlag);
    if (owner == Base::GameConsts::PlayerGuild) return shared(sharedAlliesFlag, alliesFlag);
    return shared(sharedNeutralFlag, neutralFlag);
}

// The list of materials gets one entry per flag, empty flags included, so both lists keep the same
// indexes. The colour is copied into each sprite: after a change to the material itself, SetOwner
// has to run again.
void WorldBuildingItem::SetOwner(int32_t owner) {
    FlagMaterialPtr material = FlagManager::Instance().GetFlagMaterial(owner);
    flagMaterials.assign(flagLst.size(), material);
    for (auto* flag : flagLst)
        if (flag) flag->color = material->color;
}

// ---------------- cells ----------------

void SceneClickHelper::Awake() {
    // The engine's scene click already leaves a click that lands on the interface alone.
    auto* click = gameObject()->GetOrAddComponent<Engine::SceneClickable>();
    click->blockedByInterface = true;
    click->onClick.AddListener([this] { clickEvent.Invoke(); });
}

// Meant to run once per cell, as MakeCellFor does. Each run adds another click listener, so a
// second one would send two messages for one click.
void WorldCellItem::Init(const std::shared_ptr<Base::CellBuilding>& building, WorldBuildingItem* item) {
    cellBuilding = building;
    buildingItem = item;
    if (buildingItem && cellBuilding) buildingItem->SetOwner(cellBuilding->owner);
    Engine::GameObject* cube = gameObject()->Find("Terrain/BuildingRoot/Cube");
    if (auto* helper = cube ? cube->GetComponent<SceneClickHelper>() : nullptr)
        helper->clickEvent.AddListener([this] { HandleOnClick(); });
}

void WorldCellItem::HandleOnClick() {
    if (cellBuilding)
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::WorldMap_ClickBuilding, Base::MsgParam::Of(cellBuilding->Param()));
}

// ---------------- the team ----------------

void WorldTeam::Init() {
    // Takes direct children only. The list holds plain pointers, so run this again whenever the
    // team's models are replaced.
    members.clear();
    for (const auto& child : gameObject()->children())
        if (auto* a = child->GetComponent<AnimatorObject>()) members.push_back(a);
}

// Moves the models back onto the team object and leaves the team object itself where it is.
void WorldTeam::Reset() {
    for (auto* m : members)
        if (m) m->gameObject()->localPosition = {0, 0, 0};
}

// Each member walks one cell forward, then turns and walks one cell sideways if direction.x is not
// 0. Only the sign of x counts: x = -3 gives a yaw of -90 and a single cell to the left, just as x
// = -1 does. The team object stays put; Reset undoes the members' offsets.
void WorldTeam::StartMove(Base::Coordinate direction, float sidewaysSeconds) {
    const float step = WorldSceneInitiator::kCellSize;
    for (auto* m : members) {
        if (!m) continue;
        Engine::GameObject* obj = m->gameObject();
        const auto chain = ATween::Create(obj);
        chain->AnimationPlaying(true).Animation("Move", 0).MoveLocal(obj->localPosition, Engine::Vec3{0, 0, step}, 1);
        if (direction.x != 0) {
            const float yaw = direction.x <= 0 ? -90.0f : 90.0f;
            const float along = direction.x <= 0 ? -step : step;
            // The sideways start is worked out now, while the chain is being built and the member
            // has not moved yet; that is why the forward step is added to the present position by
            // hand. With t running from 0 to 1 the member covers the full cell.
            chain->AFunc([obj, yaw] { obj->localEuler = {0, yaw, 0}; })
                .Per(sidewaysSeconds, [obj, along, start = obj->localPosition + Engine::Vec3{0, 0, step}](float t) {
                    obj->localPosition = start + Engine::Vec3{along * t, 0, 0};
                });
        }
        chain->Play();
    }
}

void WorldTeam::EndMove() {
    for (auto* m : members) {
        if (!m) continue;
        Engine::GameObject* obj = m->gameObject();
        // Rotate takes a start and a change, not an end value: from a yaw of 90 the change is -90,
        // which brings the member back to facing forward.
        const Engine::Vec3 from = obj->localEuler;
        ATween::Create(obj)->Rotate(from, Engine::Vec3{0, 0, 0} - from, 1).Animation("Idle", 0).AnimationPlaying(false).Play();
    }
}

// Forward here is the grid's z direction, whichever way the object itself is turned.
Engine::Vec3 WorldTeam::GetForwardTargetPos(const Engine::GameObject& obj) {
    return obj.WorldPosition() + Engine::Vec3{0, 0, WorldSceneInitiator::kCellSize};
}

// An x of 0 falls on the left side here, whereas StartMove takes no side step for it, so test for
// 0 before asking.
Engine::Vec3 WorldTeam::GetTargetPos(Base::Coordinate direction, Engine::Vec3 start) {
    return start + Engine::Vec3{direction.x > 0 ? WorldSceneInitiator::kCellSize : -WorldSceneInitiator::kCellSize, 0, 0};
}

// ---------------- the root ----------------

void WorldRoot::Init() {
    AddListener(Base::EEvent::WorldMap_ClickBuilding, [this](const Base::MsgParam& p) { HandleOnClickBuilding(CellBuildingOf(p.p1())); });
    AddListener(Base::EEvent::MissionTeamMove, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a value of another type where the reference
        // form would throw; such a message is ignored.
        if (const auto* dir = std::any_cast<Base::Coordinate>(&p.p1())) HandleOnMissionTeamMove(*dir);
    });
    // New cells first, then the members, whose walk has left them offset from the team object.
    AddListener(Base::EEvent::ChangeNextBuilding, [this](const Base::MsgParam&) {
        LoadCellBuildings();
        ResetPlayerTeam();
    });
    AddListener(Base::EEvent::ChangeCurBuilding, [this](const Base::MsgParam&) { RefreshCurBuilding(); });
}

void WorldRoot::HandleOnClickBuilding(const std::shared_ptr<Base::CellBuilding>& building) {
    if (!building) return;
    WorldCellItem* cell = GetWorldCellItem(building->coord);
    if (!cell) return;
    // The selection is recorded before the marker is looked at, so it holds even in a scene
    // without a marker.
    selectedCoord = building->coord;
    if (!worldMapSelect || !cell->buildingRoot) return;
    // The deploy phase shows its deploy markers in the marker's place.
    worldMapSelect->SetActive(PlayerPhase() != Base::EPlayerPhase::Deploy);
    // The marker is raised a little and pulled 3 units toward the camera, which looks at the grid
    // from the low z side. A building root at (10, 0, 5) puts it at (10, 0.5, 2).
    worldMapSelect->SetWorldPosition(cell->buildingRoot->WorldPosition() + Engine::Vec3{0, 0.5f, -3});
}

void WorldRoot::HandleOnMissionTeamMove(Base::Coordinate direction) {
    // Drops a move message that arrives while MoveCoord is still running, so that marches do not
    // nest.
    if (isMoving) return;
    auto world = CurWorld();
    if (!world) return;
    // A step toward no building would cost the march's time and then fail: it is not taken.
    bool known = false;
    for (const auto& b : world->buildingData.buildings) known = known || (b && b->coord == direction);
    if (!known) {
        Base::DebugInfo::Log("no building at " + direction.ToString() + ": the team stays");
        return;
    }
    isMoving = true;
    selectedCoord = Base::Coordinate::Void;
    // A failing move is logged and goes no further; otherwise isMoving would stay true and the
    // team would refuse each later move.
    try {
        world->MoveCoord(direction);
    } catch (const std::exception& e) {
        Base::DebugInfo::Error(e.what());
    }
    isMoving = false;
}

// The initiator's click listener hangs the marker under the clicked cell. Destroyed along with
// that cell, it would be gone for the root and the initiator alike, as both point to the same
// object.
void WorldRoot::CleanCellBuildings() {
    if (worldMapSelect) {
        // The marker may hang on a cell that goes now: it is taken off first.
        if (mapRoot && worldMapSelect->IsChildOf(mapRoot)) worldMapSelect->SetParent(mapRoot->parent());
        worldMapSelect->SetActive(false);
    }
    DestroyChildren(mapRoot);
}

void WorldRoot::LoadCellBuildings() {
    // The index is emptied before the cells are destroyed, so a lookup on the root during the
    // cleaning finds nothing instead of a cell on its way out.
    coord2WorldCellItemDic.clear();
    CleanCellBuildings();
    auto world = CurWorld();
    if (world && mapRoot) {
        for (const auto& building : world->buildingData.buildings) {
            if (!building) continue;
            WorldCellItem* cell = MakeCellFor(building, mapRoot);
            cell->gameObject()->localPosition = CellPosition(building->coord);
            // Should two buildings share a coordinate, both cells are placed but the later one
            // holds the index entry.
            coord2WorldCellItemDic[building->coord] = cell;
        }
    }
    // Sent even when there is no world or map root: the initiator then copies an empty index and
    // drops its pointers to the destroyed cells.
    cellsLoaded.Invoke();
}

void WorldRoot::ResetSelect() {
    selectedCoord = Base::Coordinate::Void;
    if (worldMapSelect) worldMapSelect->SetActive(false);
}

void WorldRoot::RefreshCurBuilding() {
    // The old model goes before the checks, so a world without a current building, or one with id
    // 0, ends up showing none.
    if (curBuildingObj) E().Destroy(curBuildingObj);
    curBuildingObj = nullptr;
    auto world = CurWorld();
    if (!world || !world->curBuilding || world->curBuilding->id == 0 || !curBuildingRoot) return;
    WorldCellItem* cell = MakeCellFor(world->curBuilding, curBuildingRoot);
    curBuildingObj = cell->gameObject();
    curBuildingObj->localPosition = {0, 0, 0};
    // Has to come after the model is attached, since it reaches only the children present now.
    // Parts left on another layer would show up in the main camera, which masks out just this one.
    SetLayerDeep(curBuildingObj, curBuildingRoot->layer);
}

// Adds a commander without removing an earlier one, so a reload needs ClearPlayerTeam first.
void WorldRoot::LoadPlayerTeam() {
    Engine::GameObject* team = playerTeam ? playerTeam->gameObject() : nullptr;
    if (!team) return;
    // Without a commander model the team shows the player's portrait, else its first hero.
    std::string picture;
    const auto& player = Base::CurrentPlayerSlot();
    if (player)
        for (const auto& hero : player->GetHeroLst())
            if (hero && picture.empty() && !ResourceManager::GetUnitImageName(*hero).empty())
                picture = ResourceManager::GetUnitPortraitPath(ResourceManager::GetUnitImageName(*hero));
    Engine::GameObject* commander = MakeAvatar("commander", picture, team);
    // The portrait goes onto the first sprite found below the commander and replaces the hero's
    // picture set above. A model without a sprite is left as it is.
    if (const Engine::Sprite* portrait = GameHelper::GetPlayerPortrait(false))
        if (auto* sprite = commander->GetComponentInChildren<Engine::SpriteRenderer>()) sprite->SetSprite(portrait);
    team->localEuler = {0, 0, 0};
    // Follows MakeAvatar, so that the new commander is counted among the members.
    playerTeam->Init();
    RefreshPlayerTeamPos();
    if (virtualCamera) {
        // The team has its place by now, so the camera starts at its proper distance from it.
        virtualCamera->gameObject()->SetWorldPosition(team->WorldPosition() + virtualCamera->followOffset);
        virtualCamera->follow = team;
        virtualCamera->lookAt = team;
    }
}

void WorldRoot::ClearPlayerTeam() {
    if (playerTeam) DestroyChildren(playerTeam->gameObject());
}

void WorldRoot::ResetPlayerTeam() {
    if (playerTeam) playerTeam->Reset();
}

void WorldRoot::RefreshPlayerTeamPos() {
    auto world = CurWorld();
    if (playerTeam && world) playerTeam->gameObject()->localPosition = CellPosition(world->missionTeamCoord);
}

WorldCellItem* WorldRoot::GetWorldCellItem(Base::Coordinate coord) const { return FindCell(coord2WorldCellItemDic, coord); }

Engine::GameObject* WorldRoot::GetProfessionModel(const Config::ProfessionConfig& profession, Engine::GameObject* parent) {
    // The first portrait listed stands in for the profession; an empty list gives an empty path.
    const std::string picture = profession.Portraits.empty() ? std::string() : ResourceManager::GetUnitPortraitPath(profession.Portraits.front());
    return MakeAvatar(profession.Model, picture, parent);
}

// ---------------- the initiator ----------------

void WorldSceneInitiator::Start() {
    AdoptIfVacant();
    InitScene();
}

void WorldSceneInitiator::InitScene() {
    UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    AddListener(Base::EEvent::WorldMap_ClickBuilding, [this](const Base::MsgParam& p) {
        const auto phase = PlayerPhase();
        // Only in these two phases does the marker get attached to the clicked cell; the root's
        // own listener positions it in the scene without a phase test.
        if (phase != Base::EPlayerPhase::Discovery && phase != Base::EPlayerPhase::March) return;
        auto building = CellBuildingOf(p.p1());
        WorldCellItem* cell = building ? GetWorldCellItem(building->coord) : nullptr;
        if (!cell || !worldMapSelect) return;
        // Parent first, then position: the local offset is meant relative to the new cell.
        worldMapSelect->SetParent(cell->gameObject());
        worldMapSelect->localPosition = {0, 0.5f, -3};
    });
    // Recolours the flags in place, so a change of owner needs no rebuilding of the cells.
    AddListener(Base::EEvent::BuildingOccupied, [this](const Base::MsgParam& p) {
        auto building = CellBuildingOf(p.p1());
        WorldCellItem* cell = building ? GetWorldCellItem(building->coord) : nullptr;
        if (cell && cell->buildingItem) cell->buildingItem->SetOwner(building->owner);
    });
    AddListener(Base::EEvent::WorldMap_AddTarget, [this](const Base::MsgParam& p) {
        const auto* coord = std::any_cast<Base::Coordinate>(&p.p1());
        WorldCellItem* cell = coord ? GetWorldCellItem(*coord) : nullptr;
        if (!cell || !attackFlag || !deployRoot) return;
        // One flag per coordinate: adding a target twice replaces the first flag, which would
        // otherwise drop out of the index and be beyond the reach of WorldMap_RemoveTarget.
        if (auto old = coord2AttackFlagDic.find(*coord); old != coord2AttackFlagDic.end()) E().Destroy(old->second);
        Engine::GameObject* flag = E().Clone(attackFlag, deployRoot);
        flag->SetActive(true);
        flag->SetWorldPosition(cell->gameObject()->WorldPosition());
        coord2AttackFlagDic[*coord] = flag;
    });
    AddListener(Base::EEvent::WorldMap_RemoveTarget, [this](const Base::MsgParam& p) {
        const auto* coord = std::any_cast<Base::Coordinate>(&p.p1());
        if (!coord) return;
        auto it = coord2AttackFlagDic.find(*coord);
        if (it == coord2AttackFlagDic.end()) return;
        E().Destroy(it->second);
        coord2AttackFlagDic.erase(it);
    });
    // The root builds the world the scene shows; its cells are this scene's cells.
    if (worldRoot) {
        worldRoot->Init();
        // Must be hooked up before the first load. Otherwise this initiator's index would stay
        // empty, and refreshParse below would find no cells to mark.
        worldRoot->cellsLoaded.AddListener([this] { RegisterCells(); });
        worldRoot->LoadCellBuildings();
        worldRoot->RefreshCurBuilding();
        worldRoot->LoadPlayerTeam();
    }
    refreshParse();
    // refreshParse places the camera in the Discovery phase only; this call covers the other
    // phases when the scene opens.
    LocateCamera();
    UIManager::Instance().OpenPanel(UIPanelType::WorldMapPanel);
    CursorManager::Instance().SetCursor(ECursorType::Default);
}

// A copy, not a view: after a rebuild the old entries point to destroyed cells, so this has to
// follow each load.
void WorldSceneInitiator::RegisterCells() {
    coord2WorldCellItemDic = worldRoot ? worldRoot->coord2WorldCellItemDic : CoordCellIndex{};
}

void WorldSceneInitiator::refreshParse() {
    const auto phase = PlayerPhase();
    if (worldMapSelect) worldMapSelect->SetActive(phase != Base::EPlayerPhase::Deploy);
    if (phase == Base::EPlayerPhase::Deploy) {
        if (!deployRoot) return;
        deployRoot->SetActive(true);
        // Clears the markers of an earlier call, so repeated refreshes do not pile up. Whatever
        // else hangs under the deploy root goes with them.
        DestroyChildren(deployRoot);
        for (const auto& coord : Base::WorldManager::Instance().GetAttackableCoord()) {
            WorldCellItem* cell = GetWorldCellItem(coord);
            if (!cell || !deployMarker || !cell->buildingRoot) continue;
            Engine::GameObject* marker = E().Clone(deployMarker, deployRoot);
            marker->SetActive(true);
            marker->SetWorldPosition(cell->buildingRoot->WorldPosition());
        }
        return;
    }
    if (deployRoot) deployRoot->SetActive(false);
    if (phase == Base::EPlayerPhase::Discovery) LocateCamera();
}

void WorldSceneInitiator::LocateCamera() {
    if (!virtualCamera) return;
    const auto& player = Base::CurrentPlayerSlot();
    const int32_t startX = player ? player->marchStartPos.x : 0;
    Engine::GameObject* cam = virtualCamera->gameObject();
    // Only x changes; height and distance stay as the scene set them. A start of 0 gives -3, the x
    // the camera is created with, and each further column adds one cell size.
    cam->localPosition.x = kCellSize * static_cast<float>(startX) - 3;
}

// Index counts from 1: the first team stands on the spot itself, and each later one a unit further
// behind it.
void WorldSceneInitiator::TeamAppear(const std::shared_ptr<Base::CellBuilding>& building, int32_t index, bool isAllies) {
    if (!building || !deployRoot) return;
    const auto choices = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, 1);
    if (choices.empty()) return;
    const auto* profession = choices[static_cast<std::size_t>(Base::Utils::RandomTool::GetRandom(0, static_cast<int32_t>(choices.size())))];
    Engine::GameObject* model = GetProfessionModel(*profession, deployRoot);
    (isAllies ? alliesTeams : enemyTeams).push_back(model);
    // The turn has to be set before Forward is read below, or the teams would line up along the
    // wrong axis.
    model->localEuler = {0, isAllies ? 90.0f : -90.0f, 0};
    const Engine::Vec3 back = Engine::Vec3{0, 0, 0} - Engine::Forward(*model);
    const Engine::Vec3 target = CellPosition(building->coord) + back * static_cast<float>(index - 1) +
                                Engine::Vec3{isAllies ? 2.5f : -2.5f, 0, 0};
    const Engine::Vec3 start = target + Engine::Vec3{isAllies ? -6.0f : 6.0f, 0, 0};
    model->SetWorldPosition(start);
    // Walking speed is 6 units a second. As the start always lies 6 units from the target, the
    // walk takes one second.
    const float seconds = std::sqrt(Engine::Dot(target - start, target - start)) / 6.0f;
    ATween::Create(model)->AnimationPlaying(true).Animation("Move", 0).Move(start, target - start, seconds).Animation("Idle", 0).AnimationPlaying(false).Play();
}

void WorldSceneInitiator::PlayEncounter() {
    // Without a director, or when the timeline's text cannot be read, the encounter is skipped
    // without an error. A missing team animator only leaves the binding out.
    if (!director || encounterAsset.empty() || !E().assets().ReadText(encounterAsset)) return;
    director->SetAssetPath(encounterAsset);
    if (playerTeamObj)
        if (auto* animator = playerTeamObj->GetComponentInChildren<Engine::Animator>()) director->SetBinding("PlayerTeam", animator->gameObject());
    director->Play();
}

void WorldSceneInitiator::CleanDeployTeams() {
    for (auto* obj : enemyTeams) E().Destroy(obj);
    for (auto* obj : alliesTeams) E().Destroy(obj);
    // Emptied after the destroying, so a second call finds nothing left to destroy.
    enemyTeams.clear();
    alliesTeams.clear();
}

Engine::GameObject* WorldSceneInitiator::GetProfessionModel(const Config::ProfessionConfig& profession, Engine::GameObject* parent) {
    return WorldRoot::GetProfessionModel(profession, parent);
}

WorldCellItem* WorldSceneInitiator::GetWorldCellItem(Base::Coordinate coord) const { return FindCell(coord2WorldCellItemDic, coord); }

// ---------------- the scene ----------------

void RegisterWorldScene(Engine::SceneManager& scenes) {
    scenes.Register("WorldScene", [](Engine::Scene& scene) {
        Engine::GameObject* root = E().CreateRoot(scene, "WorldSceneInitiator");
        root->AddComponent<TweenUpdater>();
        root->AddComponent<CursorManager>();
        root->AddComponent<FlagManager>();

        // The grid seen from above and behind the march's start; the brain copies the virtual camera.
        Engine::GameObject* camObj = E().CreateObject("Main Camera", root);
        camObj->tag = "MainCamera";
        camObj->localPosition = {-3, 33, -21};
        camObj->localEuler = {52, 0, 0};
        auto* camera = camObj->AddComponent<Engine::Camera>();
        camera->fieldOfView = 45;
        camObj->AddComponent<Engine::CameraBrain>();
        // The land beyond the grid, far down the camera's view so it is drawn behind everything.
        Engine::GameObject* land = E().CreateObject("Land", camObj);
        land->localPosition = {0, 0, 150};
        AddSprite(land, kWhite, {400, 400}, kLand)->color = {0.30f, 0.38f, 0.27f, 1};
        Engine::GameObject* cmObj = E().CreateObject("cm", root);
        // Both cameras begin with the same pose and angle of view, so the view does not jump when
        // the brain first copies the virtual one.
        cmObj->localPosition = camObj->localPosition;
        cmObj->localEuler = camObj->localEuler;
        auto* cm = cmObj->AddComponent<Engine::VirtualCamera>();
        cm->fieldOfView = camera->fieldOfView;

        Engine::GameObject* mapRoot = E().CreateObject("MapRoot", root);
        // Lives beside the map root, not under it, so rebuilding the cells does not touch it
        // unless a click has attached it to one.
        Engine::GameObject* select = E().CreateObject("WorldMapSelect", root);
        AddSprite(select, "Sprite/Battle/SelectedActor", {2.4f, 2.4f}, kMarker);
        select->SetActive(false);
        Engine::GameObject* deployRoot = E().CreateObject("DeployRoot", root);
        Engine::GameObject* templates = E().CreateObject("Templates", root);
        // The inactive parent keeps the templates out of sight; their clones are hung under the
        // deploy root to be seen.
        templates->SetActive(false);
        Engine::GameObject* deploy = E().CreateObject("DeployMarker", templates);
        AddSprite(deploy, "Sprite/Battle/SelectedActor", {2.0f, 2.0f}, kMarker)->color = {0.5f, 1, 0.5f, 1};
        Engine::GameObject* attack = E().CreateObject("AttackFlag", templates);
        AddSprite(attack, "Sprite/Battle/TargetFlag", {1.6f, 1.6f}, kFlag);
        Engine::GameObject* teamObj = E().CreateObject("PlayerTeam", root);
        Engine::GameObject* curRoot = E().CreateObject("CurBuildingRoot", root);
        curRoot->layer = Engine::Layers::NameToLayer("CurBuilding");
        // The current building is shown apart (by a camera of its own layer), not on the grid.
        camera->cullingMask = Engine::Layers::kAll & ~(1u << curRoot->layer);

        auto* worldRoot = root->AddComponent<WorldRoot>();
        worldRoot->mapRoot = mapRoot;
        worldRoot->worldMapSelect = select;
        worldRoot->playerTeam = teamObj->AddComponent<WorldTeam>();
        worldRoot->curBuildingRoot = curRoot;
        worldRoot->sceneCamera = camera;

        auto* initiator = root->AddComponent<WorldSceneInitiator>();
        initiator->encounterAsset = "Timeline/Encounter";
        initiator->director = root->AddComponent<Engine::PlayableDirector>();
        initiator->sceneCamera = camera;
        initiator->virtualCamera = cm;
        // The same map root and marker as the world root's. The two components work on them
        // together, so they must be given the same objects.
        initiator->mapRoot = mapRoot;
        initiator->worldMapSelect = select;
        initiator->deployRoot = deployRoot;
        initiator->deployMarker = deploy;
        initiator->attackFlag = attack;
        initiator->playerTeamObj = teamObj;
        initiator->worldRoot = worldRoot;
    });
}

VARNOK_CLASSES(WorldScene) {
    using Engine::Registry;
    Registry::Register<FlagManager>("FlagManager");
    Registry::Register<WorldBuildingItem>("WorldBuildingItem");
    Registry::Register<SceneClickHelper>("SceneClickHelper");
    // The field names are strings that the compiler does not compare with the members beside them,
    // so a renamed member needs its string looked at by hand.
    Registry::Register<WorldCellItem>("WorldCellItem").Field("buildingRoot", &WorldCellItem::buildingRoot);
    Registry::Register<WorldTeam>("WorldTeam");
    Registry::Register<WorldRoot>("WorldRoot")
        .Field("mapRoot", &WorldRoot::mapRoot)
        .Field("worldMapSelect", &WorldRoot::worldMapSelect)
        .Field("curBuildingRoot", &WorldRoot::curBuildingRoot);
    Registry::Register<WorldSceneInitiator>("WorldSceneInitiator")
        .Field("mapRoot", &WorldSceneInitiator::mapRoot)
        .Field("worldMapSelect", &WorldSceneInitiator::worldMapSelect)
        .Field("deployRoot", &WorldSceneInitiator::deployRoot)
        .Field("playerTeamObj", &WorldSceneInitiator::playerTeamObj);
}

}  // namespace Varnok::Client
