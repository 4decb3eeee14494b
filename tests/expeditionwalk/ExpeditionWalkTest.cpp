// One expedition walked by clicks from the ship hub, as a player would: the area chosen and a
// party within leadership started, the landed screen's targets taken (an undefended building
// straight away, a defended one through the pre-battle screen and a battle fought by the automatic
// player in the battle scene, its reward chosen), a march to the next part of the stage, a world
// event taken to its result; then the save on disk read back with the run in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "client/ClientCore.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "platform/engine/Ui.h"
#include "support/ClientFixture.h"
#include "units/Adventurer.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::GameConsts;

constexpr const char* kTargets = "LandMissionPanel/Targets/List/Target";

class ExpeditionWalk : public ClientTest {
protected:
    ExpeditionWalk() { Base::CurrentPlayerSlot().reset(); }
    ~ExpeditionWalk() override {
        CellBattleFieldClient::SceneOptions().autoPlayer = false;
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
    }

    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    Base::StageWorld& world() { return *Base::WorldPlayerServices().CurWorld(); }
    std::vector<CellBuildingPtr>& slots() { return world().buildingData.buildings; }
    LandMissionPanel* landed() {
        return ui().IsPanelOpening(UIPanelType::LandMissionPanel) ? ui().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel)
                                                                  : nullptr;
    }
    bool Opening(UIPanelType type) { return ui().IsPanelOpening(type); }
    static std::string Target(std::size_t i) { return std::string(kTargets) + "[" + std::to_string(i) + "]"; }

    void SkipStory() {
        for (int i = 0; i < 5 && Opening(UIPanelType::StoryPanel); ++i) {
            driver.Click("StoryPanel/Root/SkipBtn");
            driver.Frames(1);
        }
    }
    // Stories skipped, reward popups and message boxes taken in by their button, as a player reads
    // and confirms them.
    void TakeInPopups() {
        for (int i = 0; i < 8; ++i) {
            if (Opening(UIPanelType::StoryPanel)) {
                driver.Click("StoryPanel/Root/SkipBtn");
            } else if (driver.Find("Canvas/Top/CommonReward")) {
                driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
            } else if (driver.Find("MessageBox") && driver.IsVisible("OkBtn")) {
                driver.Click("OkBtn");
            } else {
                break;
            }
            driver.Frames(2);
        }
    }
    void WaitScene() {
        for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    }
    // The shown button of the current building's row with that caption, clicked where it is drawn;
    // whether it was there and nothing covered it.
    bool ClickBuildingButton(const std::string& caption) {
        auto* view = landed() ? landed()->curBuildingRoot : nullptr;
        if (!view || !view->buildingInteract || !view->buildingInteract->btnLst) return false;
        for (auto* item : view->buildingInteract->btnLst->GetShowItems())
            if (item->gameObject()->activeInHierarchy() && item->btnName && item->btnName->text() == caption) {
                const Engine::Vec2 at = Engine::ScreenCenter(*item->gameObject());
                const auto hits = driver.HitsAt(at);
                bool reached = false;
                for (auto* o = hits.empty() ? nullptr : hits.front(); o && !reached; o = o->parent())
                    reached = o == item->gameObject();
                if (!reached) return false;
                driver.ClickAt(at);
                driver.Frames(2);
                return true;
            }
        return false;
    }
    std::vector<std::string> BuildingButtons() {
        std::vector<std::string> out;
        auto* view = landed() ? landed()->curBuildingRoot : nullptr;
        if (!view || !view->buildingInteract || !view->buildingInteract->btnLst) return out;
        for (auto* item : view->buildingInteract->btnLst->GetShowItems())
            if (item->gameObject()->activeInHierarchy() && item->btnName) out.push_back(item->btnName->text());
        return out;
    }
};

TEST_F(ExpeditionWalk, FromTheHubThroughAStartBattlesAMarchAndAWorldEventToTheSavedRun) {
    // The same stage, the same draws and the same battles every run.
    Base::Utils::RandomTool::Reseed(33);
    Boot();
    Base::RegisterPlayerServices();
    Base::RegisterWorldServices();
    RegisterClientServices();
    ClientPlayerServices().ResetGame();
    ClientInitiator::Instance().StartRider(false);
    driver.Frames(14);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    SkipStory();
    // The leader's creation is another screen's business: set aside.
    ui().ClosePanel(std::string(PanelName(UIPanelType::CreateRolePanel)));
    driver.Frames(1);

    // ---- the area choice from the hub: the first area, the hero and soldiers within leadership ----
    ASSERT_TRUE(driver.Click("ShipPanel/BottomBar/Buttons/AreaBtn")) << driver.Dump();
    driver.Frames(2);
    ASSERT_TRUE(Opening(UIPanelType::AreaSelectPanel));
    auto* prep = ui().GetCachedPanel<AreaSelectPanel>(UIPanelType::AreaSelectPanel);
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Areas/Content/AreaRow[0]"));
    driver.Frames(1);
    ASSERT_TRUE(prep->selectedData);
    const int32_t areaId = prep->selectedData->config->ID;
    const int32_t open = player().shipData->MaxSoldierCount();
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Team/Soldiers/List/Bed[0]"));
    driver.Frames(1);
    ASSERT_TRUE(Opening(UIPanelType::SelectMultiRolePanel));
    int picked = 0;
    for (; picked < open && driver.IsVisible("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(picked) + "]"); ++picked)
        ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[" + std::to_string(picked) + "]"));
    ASSERT_GT(picked, 0);
    ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
    driver.Frames(2);
    std::vector<std::string> party;
    for (const auto& slot : prep->unitInfoDataLst)
        if (slot.role) party.push_back(slot.role->guid);
    EXPECT_EQ(static_cast<int>(party.size()), picked);
    // What the start costs, in the store.
    for (const auto& [item, count] : prep->GetCostLst(true))
        if (count > 0) player().scoreWarehouse->AddItem(Base::ItemData(item, count));
    ASSERT_TRUE(driver.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"));
    driver.Frames(3);
    ASSERT_EQ(player().shipData->shipState, Base::EShipState::LandMission) << driver.Dump();
    EXPECT_EQ(player().areaId, areaId);
    EXPECT_TRUE(Base::SaveStore().Exists());  // the start is saved with the run
    SkipStory();
    TakeInPopups();
    Settle();
    ASSERT_NE(landed(), nullptr) << driver.Dump();
    EXPECT_FALSE(Opening(UIPanelType::ShipPanel));
    EXPECT_FALSE(Opening(UIPanelType::AreaSelectPanel));

    // ---- an undefended building of the enemy is taken by choosing it ----
    // The first enemy building defended or not; a defended one with a world event waiting behind it.
    auto firstOf = [&](bool defended) {
        for (std::size_t i = 0; i < slots().size(); ++i)
            if (slots()[i]->owner == GameConsts::EvilGuild && slots()[i]->HasSoldier() == defended &&
                (!defended || slots()[i]->triggerEventLst.size() == 1))
                return i;
        return slots().size();
    };
    const std::size_t openAt = firstOf(false);
    ASSERT_LT(openAt, slots().size());
    const CellBuildingPtr taken = slots()[openAt];
    ASSERT_TRUE(driver.Click(Target(openAt)));
    driver.Frames(2);
    TakeInPopups();
    EXPECT_EQ(taken->owner, GameConsts::PlayerGuild);
    EXPECT_EQ(world().curBuilding, taken);
    ASSERT_TRUE(landed()->curBuildingRoot->gameObject()->activeInHierarchy());
    EXPECT_EQ(landed()->curBuildingRoot->curBuilding, taken);
    EXPECT_FALSE(Opening(UIPanelType::PreBattleInfoPanel));

    // ---- a defended one: the pre-battle screen, the march, the battle by the automatic player ----
    const std::size_t fightAt = firstOf(true);
    ASSERT_LT(fightAt, slots().size());
    const CellBuildingPtr fought = slots()[fightAt];
    ASSERT_TRUE(driver.Click(Target(fightAt)));
    driver.Frames(2);
    ASSERT_TRUE(Opening(UIPanelType::PreBattleInfoPanel)) << driver.Dump();
    {
        const auto arg = ui().GetCachedPanel(UIPanelType::PreBattleInfoPanel)->GetExtraParamByIndex(0);
        const auto* given = std::any_cast<CellBuildingPtr>(&arg);
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(*given, fought);
    }
    CellBattleFieldClient::SceneOptions().autoPlayer = true;
    auto& manager = Base::BattleFieldManager::Instance();
    const auto settingsBefore = manager.settings;
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/MarchBtn"));
    // The battle's seed comes from the clock: fixed here, before the battle scene reads it, so the
    // battle and what it drops are the same every run.
    for (int i = 0; i < 60 && !(manager.settings && manager.settings != settingsBefore && manager.settings->battleInitInfo); ++i)
        driver.Frames(1);
    ASSERT_TRUE(manager.settings && manager.settings->battleInitInfo);
    manager.settings->battleInitInfo->seed = 33;
    WaitScene();
    ASSERT_TRUE(SceneLoaded(ClientCore::kBattleScene));
    auto battle = [&] { return ui().GetCachedPanel<CellBattleUIPanel>(UIPanelType::CellBattleUIPanel); };
    for (int i = 0; i < 600 && !(battle() && CellBattleFieldClient::TryInstance() && CellBattleFieldClient::TryInstance()->Driver()); ++i)
        driver.Frames(1);
    ASSERT_NE(battle(), nullptr);
    for (int i = 0; i < 40000 && !battle()->ResultShown(); ++i) driver.Frames(1);
    ASSERT_TRUE(battle()->ResultShown()) << "the automatic player never reached the result";
    ASSERT_EQ(CellBattleFieldClient::TryInstance()->Driver()->Winner(), Base::EBattleTeamType::Attacker);
    ASSERT_FALSE(fought->chooseRewardLst.empty());
    ASSERT_TRUE(driver.Click("Result/Box/Choose/List/Choice[0]"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("Canvas/Top/CommonReward/Box/OkBtn"));
    for (int i = 0; i < 600 && (core().IsChangingScene() || SceneLoaded(ClientCore::kBattleScene)); ++i) driver.Frames(1);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    driver.Frames(3);
    ASSERT_NE(landed(), nullptr) << driver.Dump();
    // Back on the landed screen the battlefield is searched: its spoils popup taken in.
    TakeInPopups();
    EXPECT_EQ(fought->owner, GameConsts::PlayerGuild);
    EXPECT_FALSE(fought->HasReward());
    EXPECT_EQ(world().curBuilding, fought);
    EXPECT_EQ(landed()->curBuildingRoot->curBuilding, fought);

    // ---- the world event on the fought building: its button, an option, the result box ----
    ASSERT_EQ(fought->triggerEventLst.size(), 1u);
    const int32_t eventId = fought->triggerEventLst.front();
    const int32_t events = player().areaCareer->eventCount;
    const auto rowBefore = BuildingButtons();
    const std::string eventName = rowBefore.empty() ? std::string() : rowBefore.front();
    ASSERT_TRUE(ClickBuildingButton(eventName)) << eventName;
    ASSERT_TRUE(Opening(UIPanelType::TriggerEventPanel)) << driver.Dump();
    {
        const auto arg = ui().GetCachedPanel(UIPanelType::TriggerEventPanel)->GetExtraParamByIndex(0);
        ASSERT_NE(std::any_cast<int32_t>(&arg), nullptr);
        EXPECT_EQ(std::any_cast<int32_t>(arg), eventId);
    }
    ASSERT_TRUE(driver.Click("TriggerEventPanel/Box/Options/Content/OptionBtn[0]"));
    driver.Frames(2);
    EXPECT_FALSE(Opening(UIPanelType::TriggerEventPanel));
    EXPECT_TRUE(fought->triggerEventLst.empty());  // used up by the option taken
    EXPECT_EQ(player().areaCareer->eventCount, events + 1);
    ASSERT_TRUE(driver.IsVisible("MessageBox")) << driver.Dump();
    ASSERT_TRUE(driver.Click("OkBtn"));
    driver.Frames(2);
    TakeInPopups();
    EXPECT_FALSE(driver.IsVisible("MessageBox"));
    // The row drawn again without the event.
    const auto rowAfter = BuildingButtons();
    EXPECT_EQ(std::count(rowAfter.begin(), rowAfter.end(), eventName), 0);

    // ---- the march, once the explore points are gathered ----
    const int32_t need = player().GetAreaConfig()->moveNeedExplorePoint;
    ASSERT_GE(world().explorePoint, need) << "the two buildings gave too few explore points to march";
    ASSERT_TRUE(landed()->marchBtnObj->activeInHierarchy());
    const int32_t moves = world().moveTime;
    const CellBuildingPtr before = slots()[0];
    ASSERT_TRUE(driver.Click("LandMissionPanel/Side/March/MarchBtn")) << driver.Dump();
    driver.Seconds(1.5);
    TakeInPopups();
    EXPECT_EQ(world().moveTime, moves + 1);
    EXPECT_EQ(world().explorePoint, 0);
    EXPECT_NE(slots()[0], before);
    EXPECT_FALSE(Opening(UIPanelType::BlackScreenPanel));
    ASSERT_NE(landed(), nullptr);
    for (std::size_t i = 0; i < slots().size(); ++i)
        EXPECT_EQ(driver.TextOf(Target(i) + "/Title/Name"),
                  Config::GetConfig<Config::BuildingConfig>(slots()[i]->id)->Name + Common::StrFormat(" Lv.{0}", slots()[i]->level));

    // ---- the save on disk, read back: the run as it stands after the march ----
    std::vector<int32_t> ids;
    for (const auto& b : slots()) ids.push_back(b->id);
    std::vector<std::string> formation;
    for (const auto& e : player().embattleConfigs)
        if (e && e->role) formation.push_back(e->role->guid);
    const int32_t eventCount = player().areaCareer->eventCount;
    const int32_t moveTime = world().moveTime;
    const auto* live = &world();
    ui().ClearCanvas();
    auto read = Base::SaveStore().Read();
    ASSERT_TRUE(read.player) << read.message;
    auto& saved = *read.player;
    EXPECT_EQ(saved.shipData->shipState, Base::EShipState::LandMission);
    ASSERT_TRUE(saved.shipData->HasCurWorld());
    EXPECT_EQ(saved.areaId, areaId);
    ASSERT_TRUE(saved.areaCareer);
    EXPECT_EQ(saved.areaCareer->eventCount, eventCount);
    std::vector<std::string> savedFormation;
    for (const auto& e : saved.embattleConfigs)
        if (e && e->role) savedFormation.push_back(e->role->guid);
    EXPECT_EQ(savedFormation, formation);
    const auto members = saved.GetAllMember();
    for (const auto& guid : party) {
        const bool along = std::any_of(members.begin(), members.end(),
                                       [&](const auto& m) { return m && m->guid == guid; });
        EXPECT_TRUE(along) << guid;
    }
    auto again = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), live);  // read back from the file, not the run in memory
    EXPECT_EQ(again->moveTime, moveTime);
    std::vector<int32_t> savedIds;
    for (const auto& b : again->buildingData.buildings) savedIds.push_back(b->id);
    EXPECT_EQ(savedIds, ids);
    // The game goes on from the save: the landed screen over the stage read back.
    ui().OpenPanel(UIPanelType::LandMissionPanel);
    driver.Frames(2);
    ASSERT_NE(landed(), nullptr);
    EXPECT_EQ(driver.TextOf(Target(0) + "/Title/Name"),
              Config::GetConfig<Config::BuildingConfig>(ids[0])->Name + Common::StrFormat(" Lv.{0}", again->buildingData.buildings[0]->level));
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Common::LogLevel::Error) << line.message;
}

}  // namespace
}  // namespace Varnok::Testing
