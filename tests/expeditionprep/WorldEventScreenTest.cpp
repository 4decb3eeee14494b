// The world-event screen over the new game's guild out on its first area: which options it shows
// and how (hidden, red, the acting member), and what taking one does: paid and used up once, the
// closing words shown, the result applied once; closing without a choice uses nothing up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "config/AdventureSkillConfig.h"
#include "config/ProfessionConfig.h"
#include "config/WorldEventConfig.h"
#include "core/MsgManager.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Has to match the 2017 in the requireProfessionLst of event 901, since the raw JSON below cannot
// refer to these constants. The same number is the key under which the expected profession name is
// looked up.
constexpr int32_t kPriest = 2017;   // among the new game's city roles
// Repeats the itemId 60 of the trade option in kEvents; change both together.
constexpr int32_t kToken = 60;      // an item the run store does not hold
constexpr int32_t kCoin = 61;
// Both results of the priest's option in event 901 carry a rateModifies entry for this skill,
// which is what makes the name-it-once check meaningful.
constexpr int32_t kSkill = 2;

// 901: every kind of option; 902: one option without results; 903: only for a missing profession.
const std::string kEvents = R"({"data":[
 {"ID":901,"Name":"路边的箱子","desc":"路边有一只箱子。","worldEventOptionList":[
  {"optionDialog":"打开它","effectResultList":[{"endStr":"里面有些金币。","rewardId":1007}]},
  {"optionDialog":"用牙饰换","requireItemLst":[{"itemId":60,"count":1}],"showWhenItemAvailable":true,
   "effectResultList":[{"endStr":"换到了。"}]},
  {"optionDialog":"用银币买","requireItemLst":[{"itemId":61,"count":99}],"effectResultList":[{"endStr":"买到了。"}]},
  {"optionDialog":"请无人之职","requireProfessionLst":[9999],"eventDescExtra":"不会出现。","effectResultList":[{"endStr":"-"}]},
  {"optionDialog":"请牧师看看","requireProfessionLst":[2017],"eventDescExtra":"牧师觉得箱子有古怪。",
   "effectResultList":[{"rate":1,"endStr":"a","rateModifies":[{"skillId":2,"change":0.1}]},
                       {"rate":1,"endStr":"b","rateModifies":[{"skillId":2,"change":0.2}]}]}]},
 {"ID":902,"Name":"风声","desc":"只有风声。","worldEventOptionList":[{"optionDialog":"离开"}]},
 {"ID":903,"Name":"祭坛","desc":"一座祭坛。","worldEventOptionList":[
  {"optionDialog":"祈祷","requireProfessionLst":[9999],"effectResultList":[{"endStr":"-"}]}]}]})";

// Puts a started expedition under every test and counts three things from outside the screen:
// calls of the used-up callback, WorldEventEnd messages and GetReward messages. Tests open an
// event through Open, act through the driver, then compare the counters and the player data.
class WorldEventScreen : public ClientTest {
protected:
    WorldEventScreen() {
        Boot();
        // Held as a member so that the test rows stay in place for as long as the test opens
        // events and keeps pointers to their options.
        table = std::make_unique<Fixture<Config::WorldEventConfig>>(Docs{{"WorldEventConfig", kEvents}});
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        Base::RegisterWorldServices();
        RegisterClientServices();
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        std::vector<std::string> soldiers;
        // Every free city role goes along, so an option tied to a profession depends on who the
        // new game's roles are: 2017 is found among them, 9999 is not.
        for (const auto& role : Player().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
        // An empty string means the start succeeded; otherwise the returned text appears in the
        // failure.
        EXPECT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
        // Clears whatever the start put on screen, so visibility checks see only what the test
        // opens.
        ui().ClearCanvas();
        // The bus is a singleton that outlives the fixture, and both lambdas capture this. The
        // destructor therefore has to remove both listeners, or a later message would write to a
        // destroyed counter.
        auto& bus = Base::MsgManager::Instance();
        bus.AddListener(this, Base::EEvent::WorldEventEnd, [this](const Base::MsgParam&) { ++ends; }, -1, false);
        bus.AddListener(this, Base::EEvent::GetReward, [this](const Base::MsgParam&) { ++rewards; }, -1, false);
    }
    ~WorldEventScreen() override {
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::WorldEventEnd);
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::GetReward);
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& Player() { return *Base::MainGame::playerData; }
    // Passes the event ID and the used-up callback as the panel's parameters, lets two frames run,
    // and returns null when the panel did not open. The lambda is wrapped in std::function<void()>
    // so that the argument has that exact type rather than an unnamed closure type.
    TriggerEventPanel* Open(int32_t id) {
        ui().OpenPanel(UIPanelType::TriggerEventPanel, id, std::function<void()>([this] { ++consumed; }));
        driver.Frames(2);
        return Panel();
    }
    // Asks whether the panel is open before taking the cached one, so null means "not open" and
    // tests can use it as the closed check.
    TriggerEventPanel* Panel() {
        return ui().IsPanelOpening(UIPanelType::TriggerEventPanel)
                   ? ui().GetCachedPanel<TriggerEventPanel>(UIPanelType::TriggerEventPanel)
                   : nullptr;
    }
    // The index counts shown rows, not options in the config. In event 901 row 1 is the coin
    // purchase while the token is missing, but the token trade once it is held.
    static std::string Option(int i) { return "TriggerEventPanel/Box/Options/Content/OptionBtn[" + std::to_string(i) + "]"; }
    // Stops at the first row that is not visible, so an event with no usable option gives an empty
    // list.
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (int i = 0; driver.IsVisible(Option(i)); ++i) out.push_back(driver.TextOf(Option(i) + "/Text"));
        return out;
    }
    Engine::Color CaptionColor(int i) { return driver.Get(Option(i) + "/Text")->GetComponent<Engine::Text>()->color; }

    std::unique_ptr<Fixture<Config::WorldEventConfig>> table;
    std::shared_ptr<SaveCountingPlayer> saver;
    int consumed = 0;
    int ends = 0;
    int rewards = 0;
};

TEST_F(WorldEventScreen, ShowsThePayableOptionsTheActingMemberAndTheSkillsThatSwayTheResult) {
    ASSERT_NE(Open(901), nullptr);
    const std::string priest = "[" + Config::ProfessionConfigManager::Instance().GetConfig(kPriest)->Name + "]";
    // The trade needing a token nobody holds is hidden, the one for a missing profession too.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"打开它", "用银币买(古旧银币-99)", "请牧师看看" + priest}));
    EXPECT_EQ(CaptionColor(0), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(CaptionColor(1), (Engine::Color{1, 0, 0, 1}));  // shown, but short of coins
    EXPECT_FALSE(driver.IsVisible(Option(0) + "/Role"));
    EXPECT_TRUE(driver.IsVisible(Option(2) + "/Role"));
    // Two results swayed by the same skill name it once.
    EXPECT_EQ(driver.TextOf(Option(2) + "/Skills"), Config::AdventureSkillConfigManager::Instance().GetConfig(kSkill)->Name);
    // The extra line comes from the priest's option, prefixed with the acting profession. The
    // extra text of the option needing profession 9999 must stay out along with its row.
    EXPECT_EQ(driver.TextOf("TriggerEventPanel/Box/DescView/Content/Desc"), "路边有一只箱子。\r\n" + priest + ":牧师觉得箱子有古怪。");

    // Once the token is held the trade shows, in white.
    Player().warehouse->AddItem(Base::ItemData(kToken, 1));
    // The screen is closed and opened anew, so the options are read from a fresh opening with the
    // token in store.
    Panel()->ClosePanel();
    driver.Frames(1);
    ASSERT_NE(Open(901), nullptr);
    // The three rows from before plus the trade; the option for profession 9999 stays hidden.
    ASSERT_EQ(Captions().size(), 4u);
    EXPECT_EQ(Captions()[1], "用牙饰换(哥布林牙饰-1)");
    EXPECT_EQ(CaptionColor(1), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(WorldEventScreen, TakingAnOptionUsesTheEventUpOnceAndItsResultIsAppliedOnce) {
    Player().warehouse->AddItem(Base::ItemData(kToken, 1));
    const int32_t events = Player().areaCareer->eventCount;
    ASSERT_NE(Open(901), nullptr);
    EXPECT_EQ(consumed, 0);  // opening uses nothing up
    TriggerEventPanel* panel = Panel();
    // Fetched before the click, while the panel is surely open. The first option costs nothing, so
    // an empty store cannot be what stops the second press.
    const auto* other = panel->configOptionLst.front();
    // With the token held, row 1 is the trade, whose result has no rewardId; rewards are checked
    // in the loop below.
    EXPECT_TRUE(driver.Click(Option(1)));
    // A second press reaching the screen before it is gone takes nothing.
    panel->HandleOnClickOption(other);
    driver.Frames(2);
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Player().areaCareer->eventCount, events + 1);
    EXPECT_EQ(Player().warehouse->GetItemCount(kToken), 0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(driver.TextOf("MessageBox/Box/Content"), "换到了。");
    EXPECT_TRUE(driver.Click("OkBtn"));
    driver.Frames(2);
    EXPECT_FALSE(driver.IsVisible("OkBtn"));

    // The reward of a result arrives once, when the box goes, by its button or its corner.
    for (const std::string button : {"OkBtn", "MessageBox/Box/CloseBtn"}) {
        SCOPED_TRACE(button);
        // The counter runs on across passes, so each pass compares with its own starting value:
        // unchanged while the box is up, one more after it is dismissed.
        const int before = rewards;
        ASSERT_NE(Open(901), nullptr);
        EXPECT_TRUE(driver.Click(Option(0)));
        driver.Frames(2);
        EXPECT_EQ(rewards, before);
        EXPECT_TRUE(driver.Click(button));
        driver.Frames(2);
        EXPECT_EQ(rewards, before + 1);
        EXPECT_FALSE(driver.IsVisible("MessageBox"));
    }
    // One for the trade and one for each of the two passes: 1 + 2 = 3.
    EXPECT_EQ(consumed, 3);
}

TEST_F(WorldEventScreen, AnOptionThatCannotBePaidOrAClosedScreenUsesNothingUp) {
    ASSERT_NE(Open(901), nullptr);
    // The click itself succeeds because the red row is still shown and can be pressed; the refusal
    // shows in the panel staying open and no event ending.
    EXPECT_TRUE(driver.Click(Option(1)));  // 99 coins short
    driver.Frames(2);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(driver.Click("TriggerEventPanel/Box/CloseBtn"));
    driver.Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(WorldEventScreen, AnOptionWithoutResultsClosesWithoutABox) {
    ASSERT_NE(Open(902), nullptr);
    EXPECT_TRUE(driver.Click(Option(0)));
    driver.Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    // Having no result to show does not make the option free of consequence: taking it still uses
    // the event up.
    EXPECT_EQ(consumed, 1);
    EXPECT_FALSE(driver.IsVisible("OkBtn"));
}

TEST_F(WorldEventScreen, AnEventNoMemberCanActOutShowsNoOptionAndStaysUntilClosed) {
    ASSERT_NE(Open(903), nullptr);
    EXPECT_TRUE(Captions().empty());
    // Extra frames beyond the two in Open give the panel time to close by itself, which it must
    // not do.
    driver.Frames(5);
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(WorldEventScreen, AnIdWithoutARowWritesOneLineOpensNothingAndUsesNothingUp) {
    // Setup may already have logged, so the count is taken here and the check is for exactly one
    // more line.
    const std::size_t lines = log.Lines().size();
    EXPECT_EQ(Open(12345), nullptr);
    EXPECT_EQ(log.Lines().size(), lines + 1);
    EXPECT_EQ(consumed, 0);
    EXPECT_FALSE(driver.IsVisible("TriggerEventPanel"));
}

}  // namespace
}  // namespace Varnok::Testing
