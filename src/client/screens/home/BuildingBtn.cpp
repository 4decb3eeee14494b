/*
 * Lays a clickable overlay over each building model of the home base and fills it with the
 * building's state. Two paths run side by side: Init refits the position every frame, while
 * UpdateState redraws name, countdown and production only when it is called. Both start from
 * TargetBuilding, a plain pointer that can outlive its model, which is why the per-frame path
 * first goes through ModelAlive. A click either enters the building, opens the build popup or
 * gives a hint, and RedPointManager sets the notice text from outside.
 */
#include "client/screens/home/BuildingBtn.h"

#include <algorithm>

#include "client/BuildingRoute.h"
#include "client/GameHelper.h"
#include "client/SceneBounds.h"
#include "client/SceneInitiators.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanel.h"
#include "client/screens/common/CounterDownItem.h"
#include "config/HQBuildingConfig.h"
#include "config/WarzoneConfig.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiExtras.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

// Parts of the overlay may be unset, so both forms accept null and do nothing then.
void SetShown(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
void SetShown(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The scene object of that name wherever it hangs.
Engine::Camera* OverlayCamera() {
    constexpr const char* kName = "Main Camera_bak";
    Engine::GameObject* found = nullptr;
    // The home scene is searched first. The walk over the scene roots is the fallback when there
    // is no home scene or it lacks the object.
    if (auto* home = RiderSceneInitiator::TryInstance()) found = home->gameObject()->FindDeep(kName);
    if (found) return found->GetComponent<Engine::Camera>();
    Engine::Engine::Get().ForEachRoot([&](Engine::GameObject& root) {
        if (found) return;
        // The root's own name is compared first, then the objects below it; the test above keeps
        // the first hit, as the walk itself goes on.
        found = root.name() == kName ? &root : root.FindDeep(kName);
    });
    return found ? found->GetComponent<Engine::Camera>() : nullptr;
}

}  // namespace

// ---------------- production view ----------------

void ProductionDataItem::Init(const Base::ProductionData& p) {
    if (itemImg) GameHelper::SetItemIcon(itemImg->gameObject(), p.itemReward.itemId);
    // The bar compares the stock waiting to be collected with the most that can wait: 30 of 120
    // fills a quarter.
    if (countProcess) countProcess->UpdateBar(static_cast<float>(p.itemReward.count), static_cast<float>(p.GetMaxValue()));
}

// ---------------- building overlay ----------------

void BuildingBtn::Awake() {
    if (!leftTimeCounter) return;
    // Keeps the handler the counter already had and runs it first, then hides the counter, so no
    // finished countdown is left standing.
    auto previous = leftTimeCounter->CounterDownEndEvent;
    leftTimeCounter->CounterDownEndEvent = [this, previous] {
        if (previous) previous();
        SetShown(leftTimeCounter, false);
    };
}

bool BuildingBtn::ModelAlive() {
    if (!TargetBuilding) return false;
    // Only the pointer's value is compared here. The model is dereferenced once, when a new target
    // is first seen, and must be alive then; later calls ask the weak pointer instead.
    if (seen_ != TargetBuilding) {
        seen_ = TargetBuilding;
        model_ = TargetBuilding->gameObject()->shared_from_this();
    }
    const auto model = model_.lock();
    // The object can be gone, or still be held somewhere although already destroyed. Both count as
    // not alive.
    return model && !model->IsDestroyed();
}

int32_t BuildingBtn::BuildingId() const {
    // 0 stands for an overlay without a target or without a building.
    return TargetBuilding && TargetBuilding->HQBuilding ? TargetBuilding->HQBuilding->id : 0;
}

void BuildingBtn::Init() {
    // Must stay first: the lines below dereference TargetBuilding, and this runs every frame,
    // including after a scene change.
    if (!ModelAlive()) return;
    Engine::GameObject* parent = gameObject()->parent();
    Engine::Camera* camera = OverlayCamera();
    if (!parent || !camera) return;
    const auto* box = TargetBuilding->boxCollider ? TargetBuilding->boxCollider
                                                  : TargetBuilding->gameObject()->GetComponent<Engine::BoxCollider>();
    if (!box) return;
    // The box is reduced to two opposite corners, projected to the screen and then turned into the
    // parent's local space. If either corner cannot be converted, the overlay keeps its last
    // place.
    const Engine::Vec3 lo = camera->WorldToScreenPoint(ExtendTools::GetBoxColliderBoundsMin(box));
    const Engine::Vec3 hi = camera->WorldToScreenPoint(ExtendTools::GetBoxColliderBoundsMax(box));
    Engine::Vec2 a, b;
    if (!Engine::ScreenPointToLocalPoint(*parent, {lo.x, lo.y}, a) || !Engine::ScreenPointToLocalPoint(*parent, {hi.x, hi.y}, b))
        return;
    // From the parent's pivot to its lower-left corner, where the overlay's anchors sit.
    const Engine::Vec2 corner = parent->size() * parent->rect.pivot;
    // Local points count from the parent's pivot. For a parent of 1000 by 600 with its pivot in
    // the middle the shift is (500, 300), so the local point (-500, -300) becomes (0, 0).
    a = a + corner;
    b = b + corner;
    // Hidden through its colour alone; the image object stays active.
    if (img) img->color = {0, 0, 0, 0};
    auto& r = gameObject()->rect;
    r.anchorMin = r.anchorMax = {0, 0};
    // Corners (100, 50) and (300, 150) give position (200, 100) and size 200 by 100. The midpoint
    // fits when the overlay's own pivot is at its middle.
    r.anchoredPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The projected minimum need not lie left of or below the maximum, since that depends on the
    // camera's view; the absolute value keeps the size from going negative.
    r.sizeDelta = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    gameObject()->localPosition.z = 0;
}

// LateUpdate does not call this, so a change in level, upgrade or stock shows up only after a new
// call.
void BuildingBtn::UpdateState() {
    if (!TargetBuilding || !TargetBuilding->HQBuilding) return;
    const auto& building = *TargetBuilding->HQBuilding;
    const auto* row = building.GetConfig();
    const int32_t level = building.GetLevel();
    const std::string name = row ? row->Name : std::string();
    // Level 0 shows the name without a number; level 3 of a building named A reads "A Lv.3".
    if (btnName) btnName->SetText(level == 0 ? name + " " : name + " " + Common::StrFormat("Lv.{0}", level));

    const auto& player = Base::MainGame::playerData;
    const auto countdown = player && row && row->MainTechnologyId != 0 ? player->GetTechCountDown(row->MainTechnologyId) : nullptr;
    // The player's countdown entry can still be there after its time is up, so an expired one
    // hides the counter like a missing one.
    if (countdown && !Base::Utils::IsTimerExpired(countdown->endTime)) {
        SetShown(leftTimeCounter, true);
        if (leftTimeCounter) leftTimeCounter->Init(countdown->endTime);
    } else {
        SetShown(leftTimeCounter, false);
    }

    const auto production = player && row ? player->GetProduction(*row) : nullptr;
    // Energy production is left out of the collect view. The row can be read here because a
    // production is only found through one.
    SetShown(productionDataItem, production && !row->production.IsEnergy);
    if (production && productionDataItem) productionDataItem->Init(*production);
}

void BuildingBtn::ClickBtn() {
    if (!TargetBuilding || !TargetBuilding->HQBuilding) return;
    const auto& building = *TargetBuilding->HQBuilding;
    const auto* row = building.GetConfig();
    // Looked up by position and not through the building itself, because an empty plot has no row
    // of its own that says what can be built there.
    const auto* baseRow = Config::HQBuildingConfigManager::GetBaseBuildingConfig(building.GetPosIndex());
    const auto& player = Base::MainGame::playerData;
    // Comes before both other cases, so neither a building under upgrade can be entered nor a plot
    // under construction be built on again.
    if (baseRow && player && player->IsTechUpgrading(baseRow->MainTechnologyId)) {
        GameHelper::ShowHint("建造中!");
        return;
    }
    // A row with a nonzero id means that a building stands here, and the click leads to its own
    // screen.
    if (row && row->ID != 0) {
        BuildingRouteManager::Instance().DoSystem(building.id);
        return;
    }
    if (!TargetBuilding->isBasePlace || !baseRow) return;
    // Such a plot is not for sale; the hint tells the player that a campaign unlocks it.
    if (baseRow->notBuild) {
        GameHelper::ShowHint("需要完成战役来解锁!");
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::BuildPanel, std::vector<const Config::HQBuildingConfig*>{baseRow});
}

void BuildingBtn::ClickGetReward() {
    Base::DebugInfo::Log("Click Reward");
    const auto& player = Base::MainGame::playerData;
    const auto* row = TargetBuilding && TargetBuilding->HQBuilding ? TargetBuilding->HQBuilding->GetConfig() : nullptr;
    if (player && row) player->GetProductionReward(*row);
}

void BuildingBtn::SetRedPointStr(const std::string& text) {
    // An empty text hides the notice, so the same call both sets and clears it.
    SetShown(redPointRoot, !text.empty());
    if (redPointText) redPointText->SetText(text);
}

// ---------------- notices ----------------

std::string RedPointManager::HQNotice() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return {};
    const auto has = [](const std::vector<int32_t>& lst, int32_t id) { return std::find(lst.begin(), lst.end(), id) != lst.end(); };
    bool waiting = false;
    Config::ConfigManager<Config::WarzoneConfig>::Instance().Foreach([&](const Config::WarzoneConfig& row) {
        // One match is enough, and the flag stays set for the remaining rows. With area 7 done, an
        // uncompleted warzone that requires area 7 makes the notice appear; once that warzone is
        // completed it no longer counts.
        waiting = waiting || (!has(player->completedWarzoneLst, row.ID) && has(player->completedAreaLst, row.appearRequireAreaId));
    });
    return waiting ? "待攻打" : "";
}

void RedPointManager::RefreshBuildingBtn(BuildingBtn& btn) {
    // Overlays other than the headquarters get an empty text, which also clears a notice left from
    // before.
    btn.SetRedPointStr(btn.BuildingId() == static_cast<int32_t>(Base::EHQBuildingType::HQ) ? HQNotice() : std::string());
}

VARNOK_CLASSES(BuildingBtn) {
    Engine::Registry::Register<ProductionDataItem>("ProductionDataItem")
        .Field("itemImg", &ProductionDataItem::itemImg).Required()
        .Field("countProcess", &ProductionDataItem::countProcess).Required();
    Engine::Registry::Register<BuildingBtn>("BuildingBtn")
        .Field("btnName", &BuildingBtn::btnName).Required()
        .Field("img", &BuildingBtn::img).Required()
        .Field("leftTimeCounter", &BuildingBtn::leftTimeCounter).Required()
        .Field("productionDataItem", &BuildingBtn::productionDataItem).Required()
        .Field("redPointRoot", &BuildingBtn::redPointRoot).Required()
        .Field("redPointText", &BuildingBtn::redPointText).Required()
        .Bind("ClickBtn", &BuildingBtn::ClickBtn)
        .Bind("ClickGetReward", &BuildingBtn::ClickGetReward);
    Engine::Registry::Register<RedPointManager>("RedPointManager");
}

}  // namespace Varnok::Client
