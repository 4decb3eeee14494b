// The top overlay over a new game: each event it hears turns into its screen (with the arguments it
// hands over), its hint, its box or its save; and the other players' ranking becomes the knights the
// world draws, their names shown as typed.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "client/ClientServices.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/net/DeferredTransport.h"
#include "client/screens/expedition/RewardExchangePanel.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "client/screens/common/ItemSelectPanel.h"
#include "client/screens/common/TopPanel.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "platform/engine/Ui.h"
#include "player/GoodsData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"
#include "world/older/WorldEventPlace.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Client {

// The story player as the overlay sees it: what it was opened with.
class OverlayStoryDouble : public UIPanel {
public:
    // Mirrors what the overlay hands to a story: an id, and a follow-up that is an empty function
    // when none was given.
    struct Args {
        int32_t storyId = 0;
        std::function<void()> followUp;
    };
    // Filled on opening through the description registered in the fixture's story member, so a
    // test can read what arrived.
    Args args;
};

}  // namespace Varnok::Client

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EEvent;
using Base::MsgParam;
using UnitPtr = std::shared_ptr<Base::Adventurer>;

// Every save asked of the player seam, with the hints already shown when it came.
class OrderedSaves : public SaveCounter {
public:
    // Counts the save first, then notes how many hints were showing at that moment. A hero's
    // unlock expects {1}: its hint was up before the save. Had the save come first, the entry
    // would be 0.
    void SavePlayerData() override {
        SaveCounter::SavePlayerData();
        hintsAtSave.push_back(GameHelper::ShowHintCount());
    }
    // Holds one entry per save, in order, and is cleared together with the count in Fresh.
    std::vector<int32_t> hintsAtSave;
};

// The game's own service, but the ranking answers with the reply the test sets.
class RankReply : public LocalTransport {
public:
    using LocalTransport::LocalTransport;
    // Sent as it stands, so a test can set a good or a failed ranking before it opens the overlay.
    std::string body;

protected:
    // A request whose address contains contributionList gets the body with status 200; other
    // requests go on to the local service. A refusal is thus told by the body's result field and
    // not by the status.
    NetResponse Answer(const Request& request) override {
        if (request.url.find("contributionList") != std::string::npos) return {true, 200, body, ""};
        return LocalTransport::Answer(request);
    }
};

// Starts a new game with a ranking reply the test controls, a story screen that records its
// arguments and a save counter that notes the order of hints and saves. Tests call Fresh for a
// clean overlay, Raise to send an event, then Shows or Opened to see what came of it.
class TopOverlay : public ClientTest {
protected:
    TopOverlay() {
        // The story screen's layout is replaced by a bare one that carries the double, so that
        // opening StoryPanel creates the recording class.
        AddTemplate("Prefab/UI/StoryPanel", R"({"name":"StoryPanel","rect":{"stretch":true},"components":[{"type":"OverlayStoryDouble"}]})");
        auto transport = std::make_unique<RankReply>(data.Path() / "service");
        // The plain pointer is taken before the transport is moved away, as the unique_ptr is
        // empty afterwards. It owns nothing and is good only while that transport stays installed.
        rank = transport.get();
        // An empty but successful ranking by default, so tests that don't care about knights still
        // get a well-formed answer.
        rank->body = R"({"result":true,"data":{"herolist":[]}})";
        SetNetTransport(std::move(transport));
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        // Made after the new game has started, so the start itself can't add to the counts.
        saver = std::make_shared<OrderedSaves>();
        RegisterClientPlayerServices(saver);
    }
    ~TopOverlay() override {
        // The overlay is closed first, while the player data and services its handlers work with
        // still exist.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // Needs a game in progress: the data is dereferenced without a check.
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    // A clean canvas with the overlay on it, and nothing saved yet.
    void Fresh() {
        // Lets old hints run out, for at most 100 steps of half a second, so that a count of 1
        // later means the hint of the event just raised.
        for (int i = 0; i < 100 && GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
        ui().ClearCanvas();
        // An ASSERT leaves only the function it stands in, so if this one fails the test goes on
        // after Fresh, with the failure recorded.
        ASSERT_NE(ui().OpenTopPanel(UIPanelType::TopPanel), nullptr);
        driver.Frames(2);
        // Reset after the opening has settled, so a save asked for by the opening isn't put down
        // to the event under test.
        saver->saves = 0;
        saver->hintsAtSave.clear();
    }
    // Sends the event and then runs two frames, so that the screens and hints it asks for are on
    // the canvas before the test looks.
    void Raise(EEvent event, const MsgParam& param = {}) {
        Base::MsgManager::Instance().DispatchMsg(event, param);
        driver.Frames(2);
    }
    // Some text shown on the canvas holds the piece, as written (tags and line breaks included).
    bool Shows(const std::string& piece) { return Shows(ui().canvasObj, piece); }
    // Walks down from an object and stops at a missing or inactive one, so text inside a hidden
    // panel doesn't count as shown. The raw text is searched: a name wrapped in a colour tag still
    // matches by itself, but a phrase with a tag in the middle must be given with the tag.
    static bool Shows(Engine::GameObject* obj, const std::string& piece) {
        if (!obj || !obj->activeInHierarchy()) return false;
        if (auto* text = obj->GetComponent<Engine::Text>(); text && text->text().find(piece) != std::string::npos) return true;
        for (const auto& child : obj->children())
            if (Shows(child.get(), piece)) return true;
        return false;
    }
    // The screen opened, on its layer, and what it was given at an index.
    UIPanel* Opened(UIPanelType type, bool top = false) {
        // Reports a closed screen as a failure but carries on and returns the cached panel, which
        // can be null. Callers therefore check the pointer or pass it to ArgOf or NoArg, which
        // accept null.
        EXPECT_TRUE(ui().IsPanelOpening(type)) << PanelName(type);
        UIPanel* panel = ui().GetCachedPanel(type);
        if (panel) {
            // The layer is told by the parent's name: the story goes to Top, the other screens
            // checked here to Root.
            EXPECT_EQ(panel->gameObject()->parent()->name(), top ? "Top" : "Root") << PanelName(type);
        }
        return panel;
    }
    template <class T>
    static T ArgOf(UIPanel* panel, std::size_t index) {
        // A missing panel gives a default value, so the comparison in the caller fails, or passes
        // on that default, without a crash; Opened has the say on whether the screen is there.
        if (!panel) return T{};
        const std::any value = panel->GetExtraParamByIndex(index);
        // The pointer form of any_cast gives null when the type differs and doesn't throw, so the
        // failure can name the type that really arrived. The type must match exactly: a pointer to
        // a base class isn't found as one to a derived class.
        const T* v = std::any_cast<T>(&value);
        EXPECT_NE(v, nullptr) << "argument " << index << " is " << value.type().name();
        return v ? *v : T{};
    }
    // A missing panel counts as false, so a screen that never opened can't pass as one opened
    // without arguments.
    static bool NoArg(UIPanel* panel, std::size_t index) { return panel && !panel->GetExtraParamByIndex(index).has_value(); }
    UnitPtr Unit(int32_t profession, const std::string& name) {
        return std::make_shared<Base::Adventurer>(name, profession, 1, 0, "");
    }
    // Names come from the config, so the expected hints follow the table and hold no copy of its
    // text.
    static std::string Profession(int32_t id) { return Config::ProfessionConfigManager::Instance().GetConfig(id)->Name; }

    // As a member it is registered before the constructor's body boots the client, and it stays
    // for the life of the fixture. The id is required and the follow-up is not, which allows a
    // story event that carries an id alone.
    ScreenRegistry::Override story = ScreenRegistry::Describe<OverlayStoryDouble>(UIPanelType::StoryPanel, "OverlayStoryDouble", [](auto& screen) {
        screen.Arg("storyId", &OverlayStoryDouble::Args::storyId).Required().Arg("followUp", &OverlayStoryDouble::Args::followUp);
    });
    std::shared_ptr<OrderedSaves> saver;
    // Points at the transport handed to the net layer; set in the constructor and never deleted
    // here.
    RankReply* rank = nullptr;
};

TEST_F(TopOverlay, EachOfItsSubscriptionsAnswersItsEvent) {
    const UnitPtr swordsman = Unit(2000, "阿尔");
    const UnitPtr archer = Unit(2004, "贝拉");
    auto trader = std::make_shared<Base::CellBuilding>();
    trader->goodsLst.push_back(std::make_shared<Base::GoodsData>());
    auto camp = std::make_shared<Base::CellBuilding>();
    camp->nonBattleRoles.push_back(std::make_shared<Base::SerializableRoleData>(*archer));
    auto team = std::make_shared<Base::WorldMapTeam>();
    auto place = std::make_shared<Base::WorldEventPlace>();
    auto reward = std::make_shared<Base::CommonReward>();
    // The reward must hold something, since an empty one shows no popup.
    reward->AddItem(1, 10);
    // Three of item 1; the search case picks this entry and expects the count to rise by 3.
    const std::vector<Base::ItemDataPtr> finds{std::make_shared<Base::ItemData>(1, 3)};
    auto occupied = std::make_shared<Base::CellBuilding>();
    occupied->id = 201;  // the building guild task 3 asks to win at twice
    auto piece = std::make_shared<Base::EquipData>(1, 1, 0);
    auto role = std::make_shared<Base::SerializableRoleData>(*swordsman);
    bool followed = false;
    // The function holds a reference to the flag, so the story case can see whether the overlay
    // ran it too early.
    const std::function<void()> followUp = [&] { followed = true; };

    // One event with its parameters and the check to run after it. The checks return nothing, so
    // an ASSERT inside one ends just that check and the loop goes on to the next case.
    struct Case {
        const char* what;
        EEvent event;
        MsgParam param;
        std::function<void()> check;
    };
    // The numbers in the names count subscriptions, 1 to 28; the hero's unlock has two of them, so
    // 27 cases cover 28. The wave number is counted from 0 in the event and from 1 on screen: 2
    // reads as the third wave. The lambdas refer to the locals above, which outlive the loop.
    const Case cases[] = {
        {"1 story", EEvent::TriggerEvent, MsgParam::Of(int32_t{5}, followUp), [&] {
             auto* panel = dynamic_cast<OverlayStoryDouble*>(Opened(UIPanelType::StoryPanel, true));
             ASSERT_NE(panel, nullptr);
             EXPECT_EQ(panel->args.storyId, 5);
             ASSERT_TRUE(panel->args.followUp);
             EXPECT_FALSE(followed);  // the story runs it at its end
             panel->args.followUp();
             EXPECT_TRUE(followed);
         }},
        {"2 game over", EEvent::GameOver, MsgParam::Of(Base::EGameOverType::Win), [&] {
             EXPECT_EQ(ArgOf<Base::EGameOverType>(Opened(UIPanelType::GameOverPanel), 0), Base::EGameOverType::Win);
         }},
        {"3 next world", EEvent::EnterNextWorld, {}, [&] {
             // The scene changes over several frames, so the test waits for it, but gives up after
             // 600 frames and lets the check below fail.
             for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
             EXPECT_TRUE(SceneLoaded("WorldScene"));
         }},
        {"4 team attacked", EEvent::PlayerTeamBeAttack, MsgParam::Of(team), [&] {
             UIPanel* panel = Opened(UIPanelType::TeamInteractPanel);
             // The screen must get the very team object from the event, not a copy, with false as
             // its second argument.
             EXPECT_EQ(ArgOf<std::shared_ptr<Base::WorldMapTeam>>(panel, 0), team);
             EXPECT_FALSE(ArgOf<bool>(panel, 1));
         }},
        {"5 team at an event place: the place names no world event to show", EEvent::PlayerTeamTriggerEvent,
         MsgParam::Of(place), [&] { EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TriggerEventPanel)); }},
        {"6 wave", EEvent::WaveStart, MsgParam::Of(int32_t{2}), [&] { EXPECT_TRUE(Shows("第3波")); }},
        {"7 member joins", EEvent::MemberJoin, MsgParam::Of(swordsman), [&] { EXPECT_TRUE(Shows("阿尔加入！")); }},
        {"8 reward exchange", EEvent::RewardExchange, MsgParam::Of(swordsman), [&] {
             // The event carries a unit, but the screen is opened without it.
             EXPECT_TRUE(NoArg(Opened(UIPanelType::RewardExchangePanel), 0));
         }},
        {"9 home-base reward", EEvent::GetReward, MsgParam::Of(reward, true), [&] {
             EXPECT_TRUE(Shows(CommonRewardMessage::kHomeBaseTitle));
         }},
        {"10 ship repair", EEvent::ShipRepair, MsgParam::Of(int32_t{30}, int32_t{50}), [&] {
             // The event gives the real repair first and the effect second, while the text names
             // them the other way round: (30, 50) reads as effect 50, repaired 30.
             EXPECT_TRUE(Shows("飞船进行修复!效果50,实际修复30！"));
         }},
        {"11 item event", EEvent::TriggerItemEvent, MsgParam::Of(int32_t{1}), [&] {
             auto* panel = dynamic_cast<TriggerEventPanel*>(Opened(UIPanelType::TriggerEventPanel));
             ASSERT_NE(panel, nullptr);
             EXPECT_EQ(panel->args.worldEventId, 1);
         }},
        {"12 member leaves", EEvent::MemberLeave, MsgParam::Of(swordsman), [&] {
             EXPECT_TRUE(Shows("【" + Profession(2000) + "】阿尔濒死撤退"));
         }},
        {"13 toolsmen leave", EEvent::ToolsmanLeave, MsgParam::Of(std::vector<UnitPtr>{swordsman, archer}), [&] {
             // Several units share one box: their names are joined with a separator and the
             // farewell comes once at the end.
             EXPECT_TRUE(Shows("【" + Profession(2000) + "】阿尔、【" + Profession(2004) + "】贝拉告别了。"));
         }},
        {"14 soldiers join", EEvent::SoldierJoin, MsgParam::Of(int32_t{2000}, int32_t{3}), [&] {
             EXPECT_TRUE(Shows("招募到" + Profession(2000) + "x3"));
         }},
        {"15 task reward", EEvent::TaskReward, MsgParam::Of(std::map<int32_t, int32_t>{{1, 5}, {2, 1}}), [&] {
             // The map runs by item id, so item 1 comes before item 2 in the text whatever order
             // they were added in.
             EXPECT_TRUE(Shows("【任务奖励】" + Config::ItemConfigManager::GetConfig(1)->Name + "x5 " +
                               Config::ItemConfigManager::GetConfig(2)->Name + "x1"));
         }},
        {"16 system", EEvent::SystemUnlock, MsgParam::Of(int32_t{4}), [&] { EXPECT_TRUE(Shows("【公会】系统开放！")); }},
        {"17 trap skill", EEvent::TrapSkillUnlock, MsgParam::Of(int32_t{1}), [&] { EXPECT_TRUE(Shows("】习得！")); }},
        {"18, 24 hero, hint then save", EEvent::HeroUnlock, MsgParam::Of(archer), [&] {
             EXPECT_TRUE(Shows("获得英雄【" + Profession(2004) + "】!!!"));
             // One save, made when one hint was already up, so the hint's handler ran before the
             // saving one.
             EXPECT_EQ(saver->hintsAtSave, std::vector<int32_t>{1});
         }},
        {"19 building", EEvent::BuildingUnlock, MsgParam::Of(int32_t{9}), [&] {
             EXPECT_TRUE(Shows("获得建筑【" + Config::GetConfig<Config::HQBuildingConfig>(9)->Name + "】!!!"));
         }},
        {"20 trade", EEvent::TriggerTrade, MsgParam::Of(std::shared_ptr<Base::BattleBuilding>(trader)), [&] {
             UIPanel* panel = Opened(UIPanelType::ShopPanel);
             EXPECT_EQ(ArgOf<Base::EShopType>(panel, 0), Base::EShopType::Shop);
             // Compares the goods pointer by pointer, so the shop must show the trader's own goods
             // in their order.
             EXPECT_EQ(ArgOf<std::vector<Base::GoodsPtr>>(panel, 1), trader->goodsLst);
         }},
        {"21 search", EEvent::TriggerSearch, MsgParam::Of(finds), [&] {
             auto* panel = dynamic_cast<ItemSelectPanel*>(Opened(UIPanelType::ItemSelectPanel));
             ASSERT_NE(panel, nullptr);
             EXPECT_EQ(panel->args.items, finds);
             ASSERT_TRUE(panel->args.selectEvent);
             // Taken just before the choice, so the rise below is what choosing the entry brought.
             // The count spans team and warehouse, so it doesn't matter where the item lands.
             const int32_t before = player().GetItemCountTeamAndWarehouse(1);
             panel->args.selectEvent(finds[0]);
             EXPECT_EQ(player().GetItemCountTeamAndWarehouse(1), before + 3);
         }},
        {"22 recruit", EEvent::TriggerRecruit, MsgParam::Of(std::shared_ptr<Base::BattleBuilding>(camp)), [&] {
             // The event carries the building as its base type and the screen must receive a
             // CellBuilding pointer, so the overlay converts it on the way.
             EXPECT_EQ(ArgOf<Base::CellBuildingPtr>(Opened(UIPanelType::CampPanel), 0), camp);
         }},
        {"23 technology", EEvent::TechnologyChange, {}, [&] { EXPECT_EQ(saver->saves, 1); }},
        {"25 technology countdown", EEvent::TechCountDownChange, {}, [&] { EXPECT_EQ(saver->saves, 1); }},
        {"26 home-base building", EEvent::HQBuildingChanged, {}, [&] { EXPECT_EQ(saver->saves, 1); }},
        {"27 building occupied", EEvent::BuildingOccupied, MsgParam::Of(std::shared_ptr<Base::BattleBuilding>(occupied)), [&] {
             // The first of the two wins the task asks for, so it stands at 1 and isn't complete
             // yet.
             EXPECT_EQ(player().guildTaskLst.front()->Process, 1);
         }},
        {"28 modification", EEvent::ApplyEventModify, MsgParam::Of(role, piece, Base::EModifyLifeType::OneBattle), [&] {
             EXPECT_TRUE(Shows("阿尔受到了[" + piece->GetNameStr() + "]，持续一次战斗。"));
         }},
    };
    auto task = std::make_shared<Base::GuildTask>(3);
    // The task is put in the accepted state before the loop, as the occupied building of case 27
    // has to move it forward.
    task->State = Base::ETaskState::Accept;
    player().guildTaskLst = {task};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting afresh for each case keeps a screen, hint or save of one event from passing the
        // check of the next.
        Fresh();
        const int hints = GameHelper::ShowHintCount();
        Raise(c.event, c.param);
        c.check();
        // These four events are the ones expected to save; the others must leave the count at 0,
        // so a stray save in any handler shows up here.
        const bool saves = c.event == EEvent::TechnologyChange || c.event == EEvent::TechCountDownChange ||
                           c.event == EEvent::HQBuildingChanged || c.event == EEvent::HeroUnlock;
        if (!saves) {
            EXPECT_EQ(saver->saves, 0);
        }
        // A technology change saves silently: the number of hints has to be what it was before the
        // event.
        if (c.event == EEvent::TechnologyChange) {
            EXPECT_EQ(GameHelper::ShowHintCount(), hints);
        }
    }
}

TEST_F(TopOverlay, ItSubscribesEveryHandlerOnceAndLeavesNothingBehindWhenClosed) {
    // The 27 events the overlay listens to, each listed once; HeroUnlock is the one with two
    // handlers.
    const EEvent events[] = {EEvent::TriggerEvent, EEvent::GameOver, EEvent::EnterNextWorld, EEvent::PlayerTeamBeAttack,
                             EEvent::PlayerTeamTriggerEvent, EEvent::WaveStart, EEvent::MemberJoin, EEvent::RewardExchange,
                             EEvent::GetReward, EEvent::ShipRepair, EEvent::TriggerItemEvent, EEvent::MemberLeave,
                             EEvent::ToolsmanLeave, EEvent::SoldierJoin, EEvent::TaskReward, EEvent::SystemUnlock,
                             EEvent::TrapSkillUnlock, EEvent::HeroUnlock, EEvent::BuildingUnlock, EEvent::TriggerTrade,
                             EEvent::TriggerSearch, EEvent::TriggerRecruit, EEvent::TechnologyChange,
                             EEvent::TechCountDownChange, EEvent::HQBuildingChanged, EEvent::BuildingOccupied,
                             EEvent::ApplyEventModify};
    auto& bus = Base::MsgManager::Instance();
    std::map<EEvent, std::size_t> before;
    // Other parts of the client may already listen to these events, so the test works with
    // differences from this count and not with totals.
    for (EEvent e : events) before[e] = bus.ListenerCount(e);
    Fresh();
    ui().OpenTopPanel(UIPanelType::TopPanel);  // a second opening subscribes nothing twice
    std::size_t added = 0;
    for (EEvent e : events) added += bus.ListenerCount(e) - before[e];
    // 26 events with one handler and HeroUnlock with two make 28. Had the second opening
    // subscribed again, the sum would be larger.
    EXPECT_EQ(added, 28u);
    EXPECT_EQ(bus.ListenerCount(EEvent::HeroUnlock) - before[EEvent::HeroUnlock], 2u);
    EXPECT_TRUE(log.Contains("TopPanel Open"));
    ui().ClearCanvas();
    // Closing must bring the counts back to where they began; a handler left on the bus would
    // answer once more beside those of the next overlay.
    for (EEvent e : events) EXPECT_EQ(bus.ListenerCount(e), before[e]);
}

TEST_F(TopOverlay, ItLetsEveryClickThrough) {
    Fresh();
    // Opened after the overlay, yet on the ordinary layer, so the overlay still lies above it and
    // the click on its close button has to pass through.
    ASSERT_NE(ui().OpenPanel(UIPanelType::ItemSelectPanel, player().GetResItemDataLst()), nullptr);
    driver.Frames(1);
    EXPECT_TRUE(driver.Click("ItemSelectPanel/Box/CloseBtn"));
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ItemSelectPanel));
}

TEST_F(TopOverlay, AStoryOfIdZeroOnlyRunsItsFollowUpAndTheBattleKnowsWhenItWasTaken) {
    Fresh();
    int ran = 0;
    auto taken = std::make_shared<bool>(false);
    // Id 0 with neither a follow-up nor a flag: the handler must cope with both being absent.
    Raise(EEvent::TriggerEvent, MsgParam::Of(int32_t{0}));
    // With id 0 there is no story to wait for, so the overlay runs the follow-up itself, once. The
    // flag is a shared pointer, so the sender's copy shows that the event was taken.
    Raise(EEvent::TriggerEvent, MsgParam::Of(int32_t{0}, std::function<void()>([&] { ++ran; }), taken));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(*taken);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::StoryPanel));
    // A story the story player takes: the battle leaves the follow-up to it.
    *taken = false;
    // The flag is set for a real story too, but ran stays at 1: the follow-up now belongs to the
    // story screen, and the sender must not run it either.
    Raise(EEvent::TriggerEvent, MsgParam::Of(int32_t{5}, std::function<void()>([&] { ++ran; }), taken));
    EXPECT_TRUE(*taken);
    EXPECT_EQ(ran, 1);
}

TEST_F(TopOverlay, RewardsShowAsTheirFlagsAndTheRedirectSay) {
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(1, 10);
    // A run reward keeps the popup's own title.
    Fresh();
    // The second argument picks the title: false keeps the default one, true gives the home-base
    // title checked in the table of cases.
    Raise(EEvent::GetReward, MsgParam::Of(reward, false));
    EXPECT_TRUE(Shows(CommonRewardMessage::kDefaultTitle));
    EXPECT_FALSE(Shows("主基地"));
    // Marked not to show: nothing, even though it holds something.
    Fresh();
    // Switches off the same reward that was shown a moment ago, so its content can't be why
    // nothing appears. The flag stays off from here on, hence the new reward below.
    reward->showFlag = false;
    Raise(EEvent::GetReward, MsgParam::Of(reward, true));
    EXPECT_FALSE(Shows(CommonRewardMessage::kDefaultTitle));
    // A redirect takes every shown reward, an empty one too.
    Fresh();
    auto empty = std::make_shared<Base::CommonReward>();
    std::vector<std::shared_ptr<Base::CommonReward>> redirected;
    // The function refers to the local vector, so the redirect has to be lifted before the test
    // ends.
    GameHelper::RedirectCommonReward([&](const std::shared_ptr<Base::CommonReward>& r) { redirected.push_back(r); });
    Raise(EEvent::GetReward, MsgParam::Of(empty, true));
    // Lifting it also prepares the last part, which sends the same empty reward with no redirect
    // in place.
    GameHelper::RedirectCommonReward(nullptr);
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(redirected.size(), 1u);
    EXPECT_EQ(redirected[0], empty);
    EXPECT_FALSE(Shows(CommonRewardMessage::kDefaultTitle));
    // Without one, an empty reward shows nothing.
    Raise(EEvent::GetReward, MsgParam::Of(empty, true));
    EXPECT_FALSE(Shows(CommonRewardMessage::kDefaultTitle));
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(TopOverlay, EdgesOfTheHintsBoxesAndScreens) {
    // A system number outside 1 to 5 names nothing.
    Fresh();
    // Compare number 4 in the table of cases, which names the guild. An unknown number still gives
    // the hint, with nothing between the brackets.
    Raise(EEvent::SystemUnlock, MsgParam::Of(int32_t{9}));
    EXPECT_TRUE(Shows("【】系统开放！"));
    // No toolsman leaving: no box.
    Fresh();
    Raise(EEvent::ToolsmanLeave, MsgParam::Of(std::vector<UnitPtr>{}));
    EXPECT_FALSE(Shows("告别了"));
    // The whole formation healed at once.
    Fresh();
    auto piece = std::make_shared<Base::EquipData>(1, 1, 0);
    // One attribute with the value 30 is what the hint turns into HP30%.
    piece->baseAttrs = {Base::EquipAttrData{}};
    piece->baseAttrs[0].value = 30;
    // A null role stands for the whole formation. It is passed as an empty RoleDataPtr because a
    // bare nullptr would put a different type into the parameter.
    Raise(EEvent::ApplyEventModify, MsgParam::Of(Base::RoleDataPtr(), piece, Base::EModifyLifeType::Immediately));
    EXPECT_TRUE(Shows("全体HP30%"));
    // The exchange screen already open: opened again with nothing, it keeps what it had.
    Fresh();
    auto* exchange = dynamic_cast<RewardExchangePanel*>(ui().OpenPanel(UIPanelType::RewardExchangePanel));
    ASSERT_NE(exchange, nullptr);
    // Set by hand to a value that must survive the event; if the event opened the screen anew, the
    // choice would be made again.
    exchange->curExchangeType = ERewardExchangeType::Equipment;  // an opening would choose again
    Raise(EEvent::RewardExchange);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RewardExchangePanel));
    EXPECT_EQ(exchange->curExchangeType, ERewardExchangeType::Equipment);
    // No guild task: an occupied building changes nothing.
    Fresh();
    player().guildTaskLst.clear();
    auto building = std::make_shared<Base::CellBuilding>();
    building->id = 201;
    // The building has the id that moved the task forward earlier, so here it is the empty task
    // list alone that makes the event do nothing.
    Raise(EEvent::BuildingOccupied, MsgParam::Of(std::shared_ptr<Base::BattleBuilding>(building)));
    EXPECT_TRUE(player().guildTaskLst.empty());
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(TopOverlay, TheRankingBecomesKnightsNamedAsTypedAndAFailedReplyLeavesNone) {
    // A reference to the manager's own list, so it shows the new content after each ranking reply.
    auto& knights = Base::WorldManager::Instance().rankKnightLst;
    // Three players answer, but the one with id 8 has an empty name and is left out, so two
    // knights are expected, in the reply's order.
    rank->body = R"({"result":true,"data":{"herolist":[{"id":"7","nickName":"<color=red>甲</color>"},{"id":"8","nickName":""},{"id":"9","nickName":"乙"}]}})";
    Fresh();
    // The ranking's answer arrives some frames after the overlay asks for it, hence three more on
    // top of the two in Fresh.
    driver.Frames(3);
    ASSERT_EQ(knights.size(), 2u);
    EXPECT_EQ(knights[0].accountId, "7");
    // The reply gives neither a portrait nor a profession, so these are the values a knight gets
    // in their absence.
    EXPECT_EQ(knights[0].portrait, 0);
    EXPECT_EQ(knights[0].professionId, 3148);
    EXPECT_EQ(knights[1].name, "乙");
    // The name reads as the player typed it and is no colour tag.
    EXPECT_EQ(Engine::PlainText(knights[0].name), knights[0].name);
    EXPECT_NE(knights[0].name.find("甲"), std::string::npos);
    EXPECT_NE(knights[0].name.find("color=red"), std::string::npos);

    // Here data is a string and not an object, so the handler has to look at result before it
    // reaches for herolist.
    rank->body = R"({"result":false,"data":"busy"})";
    Fresh();
    driver.Frames(3);
    // The two knights of the first reply must be gone: a failed ranking clears the list and
    // doesn't keep the old one.
    EXPECT_TRUE(knights.empty());
}

}  // namespace
}  // namespace Varnok::Testing
