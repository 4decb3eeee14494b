// A whole expedition battle played by clicks only, as a player would: select a unit by its row's
// portrait, click a card of its hand, click the cell of its target where the battle camera shows
// it, end the turn when nothing is left to play; then the result's reward choice and confirm, the
// reward popup, and the way back through the main mode to the home base with the building taken.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleActor.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "battle/PlayerOperation.h"
#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/HandCardItems.h"
#include "config/CardConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "config/GameConsts.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Scene3D.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "support/ClientFixture.h"
#include "units/CommonReward.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldServices.h"
#include "player/PlayerServices.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using ActorPtr = std::shared_ptr<Base::BattleActor>;

class WholeBattleByClicks : public ClientTest {
protected:
    void SetUp() override {
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        RegisterClientServices();
        Common::Preferences::SetInt("SaveMode", 0);
    }
    void TearDown() override {
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    CellBattleUIPanel* Screen() {
        return UIManager::Instance().GetCachedPanel<CellBattleUIPanel>(UIPanelType::CellBattleUIPanel);
    }
    CellBattleFieldClient* Client() { return CellBattleFieldClient::TryInstance(); }
    Base::CellBattleField& Field() { return *Client()->renderBattleField; }

    // A point where the battle camera shows the unit's cell and no control covers it (a unit's
    // HUD may hang over the cell of the unit in front), as a player picks a free spot of it.
    std::optional<Engine::Vec2> OnScreen(const ActorPtr& unit) {
        const Engine::Vec3 p = Screen()->cameraLeft->WorldToScreenPoint(Client()->CalcCoordToPos(unit->Coord));
        const int32_t posId = Field().GetMapPosId(unit->Coord);
        for (float dy : {0.f, -12.f, 12.f, -24.f, 24.f, -36.f})
            for (float dx : {0.f, -16.f, 16.f, -32.f, 32.f}) {
                const Engine::Vec2 at{p.x + dx, p.y + dy};
                const auto hits = driver.HitsAt(at);
                const bool free = hits.empty() || hits.front() == Screen()->gameObject();
                if (free && Screen()->PosIdAt(at) == posId) return at;
            }
        return std::nullopt;
    }

    // One command by clicks: the first unit row whose hand holds a card that can be played, the
    // card, and (for a card that waits for a target) the first unit it may hit. False when no card
    // of any row can be played now.
    bool PlayOneCardByClicks() {
        const std::size_t before = Client()->Driver()->Record().size();
        const auto rows = Screen()->ShownActorRoots();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const ActorPtr actor = rows[r]->actor;
            if (!actor || !actor->AliveFlag()) continue;
            const std::string row = "ActorRoots/ActorRoot[" + std::to_string(r) + "]";
            if (!driver.Click(row + "/Head/Portrait")) continue;
            driver.Frames(1);
            const auto cards = Field().GetCurCards(actor);
            for (std::size_t c = 0; c < cards.size(); ++c) {
                const auto& card = cards[c];
                if (!card || !card->cardConfig) continue;
                const auto index = static_cast<int32_t>(c);
                const std::string item = row + "/Cards/CardItem[" + std::to_string(c) + "]";
                if (!card->cardConfig->CanSelectTarget()) {
                    if (Field().CheckCard(actor, index, false, nullptr) != Base::EUseCardResult::Success) continue;
                    if (!driver.Click(item)) continue;
                } else {
                    ActorPtr target;
                    std::optional<Engine::Vec2> at;
                    for (const auto& side : {Field().Defenders(), Field().Attackers()})
                        for (const auto& a : side) {
                            if (target || !a || !a->AliveFlag() || a->IsShip()) continue;
                            auto aim = std::make_shared<Base::TargetSelect>(
                                static_cast<int32_t>(a->curTeam), Field().GetMapPosId(a->Coord), -1);
                            if (Field().TargetAvaliable(actor, card, aim) == Base::SelectTargetErrorCode::Success &&
                                Field().CheckCard(actor, index, false, aim) == Base::EUseCardResult::Success &&
                                (at = OnScreen(a)))
                                target = a;
                        }
                    if (!target) continue;
                    if (!driver.Click(item)) continue;
                    driver.Frames(1);
                    driver.ClickAt(*at);
                }
                driver.Frames(1);
                if (Client()->Driver()->Record().size() > before) return true;
            }
        }
        return false;
    }
};

TEST_F(WholeBattleByClicks, AnExpeditionBattleReachesTheResultGrantsTheRewardTakesTheBuildingAndGoesHome) {
    // One stage and one battle every run.
    Base::Utils::RandomTool::Reseed(23);
    Boot();
    ClientInitiator::Instance().StartRider(true);
    for (int i = 0; i < 600 && (core().IsChangingScene() || !SceneLoaded("RiderScene")); ++i) driver.Frames(1);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    auto& player = Base::CurrentPlayer();
    std::vector<std::string> soldiers;
    for (const auto& role : player.GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world);
    std::shared_ptr<Base::CellBuilding> building;
    for (const auto& b : world->buildingData.buildings)
        if (!building && b && b->owner != Base::GameConsts::PlayerGuild && !b->embattleConfigs.empty() &&
            b->GetBaseReward() != 0)
            building = b;
    ASSERT_TRUE(building);
    world->ChangeCurBuilding(building);
    world->battleBuilding = building;
    core().StartPlayerBattle(building);
    Base::BattleFieldManager::Instance().settings->battleInitInfo->seed = 23;
    for (int i = 0; i < 600 && !(Screen() && Client() && Client()->Driver()); ++i) driver.Frames(1);
    ASSERT_NE(Screen(), nullptr);

    auto* driverOfBattle = Client()->Driver();
    for (int step = 0; step < 40000 && !Screen()->ResultShown(); ++step) {
        if (!driverOfBattle->AwaitsPlayer()) {
            driver.Frames(1);
            continue;
        }
        if (!PlayOneCardByClicks()) {
            ASSERT_TRUE(driver.Click("TurnEnd")) << driver.Dump();
            driver.Frames(1);
        }
    }
    ASSERT_TRUE(Screen()->ResultShown()) << "the battle never reached its result";
    ASSERT_EQ(driverOfBattle->Winner(), Base::EBattleTeamType::Attacker) << "the clicks lost the first camp";

    ASSERT_FALSE(building->chooseRewardLst.empty());
    const auto chosen = building->chooseRewardLst.size() > 1 ? building->chooseRewardLst[1] : building->chooseRewardLst[0];
    const std::string choice = building->chooseRewardLst.size() > 1 ? "Choice[1]" : "Choice[0]";
    std::vector<std::shared_ptr<Base::CommonReward>> granted;
    Base::MsgManager::Instance().AddListener(
        this, Base::EEvent::GetReward,
        [&](const Base::MsgParam& p) {
            if (const auto* r = std::any_cast<std::shared_ptr<Base::CommonReward>>(&p.p1())) granted.push_back(*r);
        },
        -1, false);
    ASSERT_TRUE(driver.Click("Result/Box/Choose/List/" + choice));
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("Canvas/Top/CommonReward/Box/OkBtn"));
    for (int i = 0; i < 600 && (core().IsChangingScene() || SceneLoaded("BattleScene")); ++i) driver.Frames(1);
    EXPECT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_FALSE(SceneLoaded("BattleScene"));
    EXPECT_EQ(building->owner, Base::GameConsts::PlayerGuild);
    EXPECT_TRUE(building->chooseRewardLst.empty());
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::GetReward);
    // The chosen reward is granted once; back at the landed screen the battlefield's own spoils,
    // when it held any, are searched once more.
    ASSERT_FALSE(granted.empty());
    ASSERT_LE(granted.size(), 2u);
    EXPECT_EQ(granted.front(), chosen);
    EXPECT_EQ(std::count(granted.begin(), granted.end(), chosen), 1);
    EXPECT_FALSE(building->HasReward());
}

}  // namespace
}  // namespace Varnok::Testing
