#include "client/screens/home/HomeGuides.h"

#include <exception>

#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/MsgParam.h"
#include "platform/engine/Registry.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

// ---------------- the guides that wait for one moment ----------------

void OnceListeningGuide::OnEnable() {
    if (listening_ || !Listens()) return;
    listening_ = true;
    Base::MsgManager::Instance().AddListener(
        this, listerEvent,
        [this](const Base::MsgParam&) {
            // Heard once: enabled again, the guide listens again.
            OnDisable();
            TriggerStory(storyId_);
        },
        -1, true);
}

void OnceListeningGuide::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Base::MsgManager::Instance().RemoveListener(this, listerEvent);
}

void OnceListeningGuide::TriggerStory(int32_t storyId) {
    if (storyId != 0) Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(storyId));
}

void Guide_2001::Awake() { TriggerStory(kWelcomeStory); }

bool Guide_Stage_Newbie::Listens() const {
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!world) return false;
    const auto& buildings = world->buildingData.buildings;
    return !buildings.empty() && buildings.front() && buildings.front()->id == kWreckBuilding;
}

void Guide_Stage_Newbie::DoForceGuide(const std::string& guideName) {
    if (guideName != "ClickMarch") {
        UnknownStep(guideName);
        return;
    }
    auto* screen = UIManager::Instance().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel);
    if (!screen || !screen->IsOpen()) {
        // Nothing to show the march on: the lesson's story goes on rather than wait for a screen.
        Base::DebugInfo::Log("Guide_Stage_Newbie guideName=ClickMarch: no landed screen, the story goes on");
        EndGuide();
        return;
    }
    Engine::GameObject* march = screen->marchBtnObj;
    if (!march || !march->activeInHierarchy()) {
        // The lesson comes at the wreck's buttons, before its supplies gave the explore point the
        // march needs: the block the button will stand in (its explore progress) is shown instead,
        // and the wreck's buttons stay, for they are how the point is found.
        PointAt(guideName, march ? march->parent() : nullptr, kWaitHint);
        return;
    }
    // The building's block gives way to the march.
    if (screen->curBuildingRoot) screen->curBuildingRoot->TempLeave();
    PointAt(guideName, march, kMarchHint);
}

// ---------------- the scripted parties ----------------

void RosterGuide::Awake() {
    auto player = Base::CurrentPlayerSlot();
    if (!player) return;
    // Emptied quietly: only the joins tell the screens.
    player->embattleConfigs.clear();
    player->shipMembers.clear();
    for (int32_t profession : professions_) {
        try {
            player->MemberJoin(Base::Utils::GetSpecialRole(profession, 1, 1, true), false);
        } catch (const std::exception& e) {
            Base::DebugInfo::Error(GuideClassName() + ": " + e.what());
        }
    }
    if (storyId_ != 0) Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(storyId_));
}

const std::vector<std::string>& RosterGuideNames() {
    static const std::vector<std::string> names = {"Guide_2102", "Guide_2103", "Guide_2104",
                                                   "Guide_2105", "Guide_2106", "Guide_2107"};
    return names;
}

VARNOK_CLASSES(HomeGuides) {
    using Engine::Registry;
    Registry::Register<Guide_2001>("Guide_2001", "GuideBase");
    Registry::Register<Guide_Stage_Newbie>("Guide_Stage_Newbie", "GuideBase");
    Registry::Register<Guide_2101>("Guide_2101", "GuideBase");
    Registry::Register<Guide_2102>("Guide_2102", "GuideBase");
    Registry::Register<Guide_2103>("Guide_2103", "GuideBase");
    Registry::Register<Guide_2104>("Guide_2104", "GuideBase");
    Registry::Register<Guide_2105>("Guide_2105", "GuideBase");
    Registry::Register<Guide_2106>("Guide_2106", "GuideBase");
    Registry::Register<Guide_2107>("Guide_2107", "GuideBase");
}

}  // namespace Varnok::Client
