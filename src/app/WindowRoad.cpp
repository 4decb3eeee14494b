/*
 * Walks the game's road through its real screens: WalkRoad decides each step, and WindowHands
 * carries it out by clicking elements and running frames until the game answers. Pointer runs
 * those frames for every step; a condition that misses its frame limit, or an element out of
 * reach, throws out of the walk to RunWindowRoad, which reports it. A typical step opens a screen,
 * picks a row by the data behind it, clicks, takes in the popups and then judges the outcome from
 * the player or world data. Global hooks set by a step are taken back by the step, or by the
 * destructor when the step threw.
 */
#include "app/WindowRoad.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "app/ChooseBackend.h"
#include "app/RoadWalk.h"
#include "app/Services.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/CellBattleField.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/NetClient.h"
#include "client/SceneInitiators.h"
#include "client/UIManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/common/TeamInteractBtnItem.h"
#include "client/screens/expedition/AreaSelectPanel.h"
#include "client/screens/expedition/CampPanel.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "client/screens/management/ShopPanel.h"
#include "client/screens/expedition/TriggerEventPanel.h"
#include "client/screens/home/BuildingBtn.h"
#include "client/screens/home/ShipPanel.h"
#include "config/AreaConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/WorldEventConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiPointer.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;
using Client::UIManager;
using Client::UIPanelType;

// Frames a step may take before the road is reported as stuck there (a battle takes the most).
constexpr int kStepFrames = 1200;
// At 60 frames to the second of game time this is 1000 seconds, against 20 for an ordinary step.
constexpr int kBattleFrames = 60000;
// The engine is stepped by this fixed amount however long a frame really took, so the frame limits
// measure game time and not the clock.
constexpr double kFrameSeconds = 1.0 / 60;
// The item Heal looks for in the healer's warehouse to tell whether a treatment was used up.
constexpr int32_t kMedicine = 2;

// The player's hands on the window: finds elements, clicks them where they are drawn, and runs
// the frames the screens need to answer. Each click goes through the real hit test; one that
// would not reach its element (hidden, covered) stops the road.
class Pointer {
public:
    // Unpaced, the frames run as fast as they are made (a scripted run), not at the display's pace.
    Pointer(Engine::Engine& engine, std::string shotsDir, bool paced)
        : engine_(engine), shotsDir_(std::move(shotsDir)), paced_(paced || engine.backend().Name() == "headless") {
        // Unwatched, a frame in eight is drawn: the road plays the same, only sooner. Pictures
        // need every frame drawn.
        if (!paced_ && shotsDir_.empty()) engine_.SetDrawInterval(8);
    }

    Engine::Engine& engine() { return engine_; }

    // The waits and clicks of the road run their frames here, so a closed window is noticed before
    // the next frame whatever the step is doing, and the exception ends the whole walk.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (engine_.quitRequested()) throw std::runtime_error("the window was closed");
            engine_.Step(kFrameSeconds);
            if (paced_) engine_.backend().WaitFrame();
            Shots();
        }
    }
    // Runs frames until the condition holds; whether it did within `frames`.
    bool Until(const std::function<bool()>& done, int frames = kStepFrames) {
        // The condition is tested before each frame and once more after the last. One that already
        // holds costs no frame, and a limit of 30 gives up to 31 tests.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // For what must happen: running out of frames becomes an exception naming the step. Until is
    // for what may happen.
    void Expect(const std::function<bool()>& done, const std::string& what, int frames = kStepFrames) {
        if (!Until(done, frames)) throw std::runtime_error(what + " did not happen");
    }

    Engine::GameObject* Find(const std::string& path) { return Engine::FindElement(engine_, path); }
    bool Shown(const std::string& path) {
        auto* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Queues the click and runs one frame for the game to take it. What the click sets off may
    // need more frames, which the caller waits for.
    void Click(Engine::GameObject& element, const std::string& what) {
        if (!element.activeInHierarchy()) throw std::runtime_error(what + " is not shown (" + element.Path() + ")");
        // A refused click is looked into before giving up: if the top hit is another element with
        // the same path, that one is clicked in its place; anything else on top is named in the
        // error.
        if (!Engine::QueueClickOn(engine_, element)) {
            const auto hits = Engine::RaycastAll(engine_, Engine::ScreenCenter(element));
            // Two popups of one kind stacked: the player clicks the one on top.
            if (!hits.empty() && hits.front() != &element && hits.front()->Path() == element.Path() &&
                Engine::QueueClickOn(engine_, *hits.front())) {
                Frames(1);
                return;
            }
            throw std::runtime_error("the player cannot reach " + what + " (" + element.Path() + "): " +
                                     (hits.empty() ? std::string("nothing is there") : "covered by " + hits.front()->Path()));
        }
        Frames(1);
    }
    void Click(const std::string& path) {
        auto* o = Find(path);
        if (!o) throw std::runtime_error("no " + path + " on the screen");
        Click(*o, path);
    }
    // Clicks the element when it is shown; whether it was.
    bool ClickIfShown(const std::string& path) {
        auto* o = Find(path);
        // Unlike Click, a covered element counts as not shown here and gives false instead of an
        // exception.
        if (!o || !o->activeInHierarchy() || !Engine::PointerReaches(engine_, *o)) return false;
        Click(*o, path);
        return true;
    }
    // The shown element of that name the pointer reaches (of popups stacked up, the top one).
    Engine::GameObject* Reachable(const std::string& name) {
        Engine::GameObject* found = nullptr;
        // Goes depth first, parent before children. An inactive object ends its branch, since
        // nothing under it can be shown, and once something is found the remaining calls return at
        // once. It is a std::function so that it can call itself.
        std::function<void(Engine::GameObject&)> walk = [&](Engine::GameObject& o) {
            if (found || !o.activeInHierarchy()) return;
            if (o.name() == name && Engine::PointerReaches(engine_, o)) {
                found = &o;
                return;
            }
            for (auto& ch : o.children()) walk(*ch);
        };
        engine_.ForEachRoot(walk);
        return found;
    }

    // The shown list row (or button) of that kind whose data answers yes, the top-most first.
    // A row a list holds out of view is scrolled to first.
    template <class Item, class Pred>
    Item* Row(Pred&& pred) {
        // The order of the tests matters: scrolling runs frames and moves the list, so it comes
        // last, for a row that is shown and matches. If a matching row cannot be brought into
        // reach the search goes on, and null means that none could.
        for (auto* item : engine_.FindObjectsOfType<Item>())
            if (item->gameObject()->activeInHierarchy() && pred(*item) &&
                Engine::ScrollIntoReach(engine_, *item->gameObject(), [this] { Frames(1); }))
                return item;
        return nullptr;
    }
    // The shown button of the current building's row (or any shown button row) with that caption.
    Client::TeamInteractBtnItem* Button(const std::string& caption) {
        // The caption is compared exactly, so the texts passed in must be the ones the game shows
        // on its buttons.
        return Row<Client::TeamInteractBtnItem>(
            [&](const Client::TeamInteractBtnItem& b) { return b.data && b.data->text == caption; });
    }

    // Each screen's picture as it first opens, once it had a frame to lay itself out.
    void Shots() {
        if (shotsDir_.empty()) return;
        auto& ui = UIManager::Instance();
        for (const auto& name : ui.CachedNames()) {
            // Each screen name gets one picture in the whole run; opening the screen again later
            // takes no other.
            if (taken_.count(name) || !ui.IsPanelOpening(name)) continue;
            // Counts the frames in which the screen was seen open. If A and B open together, both
            // stand at 2 after two frames; on the third A is taken and the loop returns with B
            // still at 2, so B follows on the fourth.
            if (++seen_[name] < 3) continue;
            taken_.insert(name);
            std::filesystem::create_directories(shotsDir_);
            // One picture a frame: the backend keeps one request until it draws.
            engine_.backend().RequestScreenshot(std::filesystem::path(shotsDir_) / (name + ".png"));
            return;
        }
    }

private:
    Engine::Engine& engine_;
    std::string shotsDir_;
    bool paced_;
    std::set<std::string> taken_;
    std::map<std::string, int> seen_;
};

// The name the road gives a new game's leader.

Client::UIPanel* Showing(UIPanelType type) {
    // A cached panel that is closed gives null, so the result serves both as the test for being
    // open and as the panel to work on.
    auto& ui = UIManager::Instance();
    return ui.IsPanelOpening(type) ? ui.GetCachedPanel(type) : nullptr;
}

// Compares names among the scenes loaded now; BackFromBattle uses it to see that the battle scene
// is really gone.
bool SceneLoaded(Engine::Engine& engine, const std::string& name) {
    for (auto* s : engine.scenes().LoadedScenes())
        if (s->name() == name) return true;
    return false;
}

// The window's hands: every step of the walk made through the screens.
class WindowHands final : public RoadHands {
public:
    explicit WindowHands(std::unique_ptr<Pointer> pointer) : own_(std::move(pointer)), p_(*own_) {}

    // A step that throws skips its own clean-up, so the listeners, the scene options and the
    // reward redirection are taken back here. Some of them point to this object or to a step's
    // local variables.
    ~WindowHands() override {
        Client::CellBattleFieldClient::SceneOptions() = {};
        MsgManager::Instance().RemoveListener(this, EEvent::BattleEnd);
        MsgManager::Instance().RemoveListener(this, EEvent::WorldEventEnd);
        Client::GameHelper::RedirectCommonReward(nullptr);
    }

    Opened OpenGame() override {
        // What the save store says of the save, in its own words, as the headless road prints it.
        const auto read = SaveStore().Read();
        Opened opened;
        // A save that was found but yields no player also counts as new; the message then keeps
        // the store's words and adds that a new game starts.
        opened.isNew = read.outcome == SaveLoadResult::Outcome::NoSave || !read.player;
        opened.message = read.outcome == SaveLoadResult::Outcome::NoSave ? std::string("new game")
                         : read.player                                   ? read.message
                                                                         : read.message + "; starting a new game";
        p_.Expect([] { return Showing(UIPanelType::PrivacyPanel) || Showing(UIPanelType::StartUpPanel); },
                  "the title screen");
        // The privacy box comes up on some starts and not on others, so either screen is accepted
        // above and the box is answered only when it is there.
        if (Showing(UIPanelType::PrivacyPanel)) {
            p_.Click("AgreeBtn");
            p_.Expect([] { return Showing(UIPanelType::StartUpPanel); }, "the title after the privacy box");
        }
        // The title's buttons show once its downloads ended.
        p_.Expect([&] { return Client::NetTransport().Pending() == 0 && p_.Shown("StartBtn"); }, "the title's buttons");
        p_.Click("StartBtn");
        // Only a readable save brings up the question; with a new game the start button leads on
        // directly, and waiting for the box would run into the limit.
        if (!opened.isNew) {
            p_.Expect([&] { return p_.Shown("Confirm2Btn"); }, "the choice between a new game and the saved one");
            p_.Click("Confirm2Btn");  // "继续"
        }
        // A save made during an expedition opens on the landed screen, not at home, so both count
        // as arrived.
        p_.Expect([&] { return Home() || Landed(); }, "the home base");
        TakeInPopups();
        // Read from the current slot only now, after the title has led into the game.
        opened.player = CurrentPlayerSlot();
        return opened;
    }

    // The creation screen as a new player goes through it: the opening and the waking story, the
    // three memory fragments, the name typed, the face chosen, the profession's story, waking up.
    void CreateLeader(PlayerData&, const std::string& name, int32_t portrait) override {
        const std::string at = "CreateRolePanel/";
        p_.Expect([] { return Showing(UIPanelType::CreateRolePanel); }, "the creation of the leader");
        // The opening may already be over or not be shown, so skipping it is optional; the story
        // after it is not.
        p_.ClickIfShown(at + "Opening/SkipBtn");
        p_.Expect([] { return Showing(UIPanelType::StoryPanel); }, "the waking story");
        TakeInPopups();
        for (const char* fragment : {"Memory/Fragment1", "Memory/Fragment2", "Memory/Fragment3"}) {
            // The fragments are clicked in turn, with two frames each to react, before the memory
            // button they lead up to is pressed.
            p_.Click(at + fragment);
            p_.Frames(2);
        }
        p_.Click(at + "Memory/MemoryBtnRoot/MemoryBtn");
        p_.Frames(2);
        // The name: typed, then checked by the web service, whose answer comes on a later frame.
        p_.Click(at + "Questions/NameBtn");
        p_.Click(at + "NameInput/Box/Input");
        // The text is sent to the backend as typing, not to a named element, so the input box has
        // to be clicked first.
        p_.engine().backend().TypeText(name);
        p_.Frames(1);
        p_.Click(at + "NameInput/Box/ConfirmBtn");
        p_.Expect([] { return Showing(UIPanelType::StoryPanel); }, "the story of the name");
        TakeInPopups();
        p_.Click(at + "Questions/PortraitBtn");
        // The number is part of the element's name: portrait 3 is the list entry Portrait3.
        p_.Click(at + "PortraitSelect/Box/List/Portrait" + std::to_string(portrait));
        p_.Click(at + "PortraitSelect/Box/ConfirmBtn");
        p_.Expect([] { return Showing(UIPanelType::StoryPanel); }, "the story of the face");
        TakeInPopups();
        p_.Click(at + "Questions/ProfessionBtn");
        p_.Expect([] { return Showing(UIPanelType::StoryPanel); }, "the story of the profession");
        TakeInPopups();
        p_.Expect([&] { return p_.Shown(at + "WakeUp/WakeUpBtn"); }, "the wake-up button");
        p_.Click(at + "WakeUp/WakeUpBtn");
        // Waking up logs in with the web service, then sets out on the tutorial night (or, on a
        // device that has been through it, answers with a message at home).
        p_.Expect([] { return !Showing(UIPanelType::CreateRolePanel); }, "waking up");
        // Arriving is not enough: while the scene is still changing, a screen can be open that is
        // about to go, so the change must be over too.
        p_.Expect([&] { return (Home() || Landed()) && !Client::ClientCore::Instance().IsChangingScene(); }, "the first night");
        p_.Frames(2);
        TakeInPopups();
    }

    void CallBackExpedition(PlayerData&) override {
        // For a saved game that opened in mid-expedition: the retreat button is pressed, and
        // LeaveGameOver sees the walk back to the home base.
        p_.Expect([&] { return Landed(); }, "the landed screen of the saved expedition");
        p_.Click("LandMissionPanel/Side/Buttons/RetreatBtn");
        LeaveGameOver("WinOrRetreat");
    }

    void Collect(PlayerData&, ProductionData& entry) override {
        // The building is recognised by the address of its config row, so both sides must refer to
        // the same row object and not to a copy.
        const auto* row = &entry.GetConfig();
        auto* overlay = Overlay([&](const Client::BuildingBtn& b) {
            return b.TargetBuilding && b.TargetBuilding->HQBuilding && b.TargetBuilding->HQBuilding->GetConfig() == row;
        });
        if (!overlay) throw std::runtime_error("no overlay of the building " + row->Name + " in the home base");
        // The overlay's own path goes in front, because the other buildings' overlays have a
        // collect button of the same name.
        p_.Click(overlay->gameObject()->Path() + "/Production/CollectBtn");
        TakeInPopups();
    }

    bool Build(PlayerData& player, const Config::HQBuildingConfig& row) override {
        // InitPos is an index into the town's plots. A row whose index lies outside the list has
        // no place to stand and is answered with false, not with an exception.
        const auto& plots = Client::RiderSceneInitiator::Instance().cityInitPosObjLst;
        if (row.InitPos < 0 || static_cast<std::size_t>(row.InitPos) >= plots.size()) return false;
        auto* plot = plots[static_cast<std::size_t>(row.InitPos)];
        auto* overlay = Overlay([&](const Client::BuildingBtn& b) { return b.TargetBuilding == plot; });
        // A plot the town does not show (not yet open) cannot be built on.
        if (!overlay || !overlay->gameObject()->activeInHierarchy() || !Engine::PointerReaches(p_.engine(), *overlay->gameObject()))
            return false;
        p_.Click(*overlay->gameObject(), "the plot of " + row.Name);
        p_.Frames(1);
        // The plot may answer with a message instead of the build screen; that is read away and
        // counts as not built.
        if (!Showing(UIPanelType::BuildPanel)) {
            TakeInPopups();
            return false;
        }
        p_.Click("BuildPanel/Box/BuildBtn");
        p_.Frames(2);
        // The player's data decides, not the screen: the build button can be pressed and still
        // refuse. The row's ID doubles as the building type in this lookup.
        const bool built = player.GetBuildingByType(static_cast<EHQBuildingType>(row.ID)) != nullptr;
        if (Showing(UIPanelType::BuildPanel)) p_.ClickIfShown("BuildPanel/Box/CloseBtn");
        TakeInPopups();
        return built;
    }

    // The home base has no screen that puts the crew to sleep: the night passes as on the
    // headless road.
    void Sleep(PlayerData& player) override { player.Sleep(); }

    // An empty string means that the expedition has started; anything else is the reason it did
    // not, for the walk to act on.
    std::string StartArea(PlayerData& player, int32_t areaId, const std::vector<std::string>& soldiers) override {
        p_.Click("ShipPanel/BottomBar/Buttons/AreaBtn");
        p_.Expect([] { return Showing(UIPanelType::AreaSelectPanel); }, "the area choice");
        auto* area = p_.Row<Client::AreaItem>(
            [&](const Client::AreaItem& a) { return a.data.config && a.data.config->ID == areaId; });
        if (!area) return "the area " + std::to_string(areaId) + " is not offered";
        p_.Click(*area->gameObject(), "the area's row");
        // With no soldiers asked for, the choice is never opened. Otherwise the first bed opens a
        // list in which all of them are marked before one confirmation.
        if (!soldiers.empty()) {
            p_.Click("AreaSelectPanel/Box/Team/Soldiers/List/Bed[0]");
            p_.Expect([] { return Showing(UIPanelType::SelectMultiRolePanel); }, "the soldiers' choice");
            for (const auto& guid : soldiers) {
                auto* row = p_.Row<Client::RoleSelectItem>(
                    [&](const Client::RoleSelectItem& r) { return r.data && r.data->guid == guid; });
                if (!row) return "the city role " + guid + " is not offered";
                p_.Click(*row->gameObject(), "the city role's row");
            }
            p_.Click("SelectMultiRolePanel/Box/ConfirmBtn");
            p_.Frames(2);
        }
        // The hint is collected right after the click's single frame, before the frames that
        // follow can take it off the screen.
        const std::string hint = LastHintAfter([&] { p_.Click("AreaSelectPanel/Box/Team/StartBtns/StartBtn"); });
        p_.Frames(2);
        // The ship's state tells whether the start was accepted. A hint by itself is no refusal;
        // it only supplies the words when the state did not change.
        if (player.shipData->shipState != EShipState::LandMission) {
            p_.ClickIfShown("AreaSelectPanel/Box/CloseBtn");
            return hint.empty() ? std::string("the start was refused") : hint;
        }
        p_.Expect([&] { return Landed(); }, "the landed screen");
        TakeInPopups();
        return "";
    }

    void Enter(PlayerData&, const CellBuildingPtr& building) override {
        // A screen left open by the step before would cover the targets and make the click fail.
        ClosePreBattle();
        // Compared by pointer, so two buildings with the same id are still told apart.
        auto* target = p_.Row<Client::TargetBuildingItem>(
            [&](const Client::TargetBuildingItem& t) { return t.data == building; });
        if (!target) throw std::runtime_error("the building " + std::to_string(building->id) + " is not among the targets");
        p_.Click(*target->gameObject(), "the target " + std::to_string(building->id));
        p_.Frames(2);
        TakeInPopups();
    }

    std::string TakeWorldEvent(PlayerData&, CellBuilding&, const Config::WorldEventConfig& event,
                               const Config::WorldEventOption& option) override {
        std::string end;
        // The listener writes into the local string above, so it is removed again before the
        // method returns. The cast gives null when the message carries another type, and the text
        // then stays empty.
        MsgManager::Instance().AddListener(
            this, EEvent::WorldEventEnd,
            [&end](const MsgParam& m) {
                const auto* const* drawn = std::any_cast<const Config::EventEffectResult*>(&m.p2());
                if (drawn && *drawn) end = (*drawn)->endStr;
            },
            -1, false);
        // The event's screen may have opened by itself on entering the building; its button is
        // needed only when it did not.
        if (!Showing(UIPanelType::TriggerEventPanel)) {
            auto* button = p_.Button(event.Name);
            if (!button) throw std::runtime_error("no button of the world event " + event.Name);
            p_.Click(*button->gameObject(), "the world event's button");
            p_.Expect([] { return Showing(UIPanelType::TriggerEventPanel); }, "the world event's screen");
        }
        // The option is compared by address, so it must come from the same config row that the
        // screen was filled from.
        auto* choice = p_.Row<Client::TriggerEventOptionBtn>(
            [&](const Client::TriggerEventOptionBtn& b) { return b.data == &option; });
        if (!choice) throw std::runtime_error("the option of the world event " + event.Name + " is not offered");
        p_.Click(*choice->gameObject(), "the world event's option");
        p_.Frames(2);
        MsgManager::Instance().RemoveListener(this, EEvent::WorldEventEnd);
        TakeInPopups();
        return end;
    }

    bool Heal(PlayerData& player, CellBuilding& healer, const Adventurer& unit) override {
        // Both amounts are noted before the click, because success is judged by their fall: from 3
        // medicine and 100 gold to 2 and 80 is a heal, while a question that changed nothing gives
        // false.
        const int32_t medicine = healer.warehouse.GetItemCount(kMedicine);
        const int32_t gold = player.Gold();
        auto* button = p_.Button("治疗");
        if (!button) return false;
        p_.Click(*button->gameObject(), "the healer's button");
        // Short of gold the healer only says so.
        if (!p_.Until([] { return Showing(UIPanelType::ChooseRolePanel); }, 30)) {
            // Half a second of game time without the choice counts as a refusal, and its message
            // is read away so that it does not cover the next step.
            TakeInPopups();
            return false;
        }
        auto* row = p_.Row<Client::TavernRoleBtn>(
            [&](const Client::TavernRoleBtn& r) { return r.data && r.data->guid == unit.guid; });
        if (row) {
            p_.Click(*row->gameObject(), "the wounded's row");
            p_.Expect([&] { return p_.Shown("Confirm1Btn"); }, "the heal's question");
            p_.Click("Confirm1Btn");
            p_.Frames(2);
        }
        // The screen can stay open after the heal, and it does when the unit had no row, so it is
        // closed on both paths if it is still there.
        if (Showing(UIPanelType::ChooseRolePanel)) p_.ClickIfShown("ChooseRolePanel/Box/CloseBtn");
        TakeInPopups();
        return healer.warehouse.GetItemCount(kMedicine) < medicine && player.Gold() < gold;
    }

    // The shop's screen is not built yet: the goods are bought as on the headless road.
    // The shop screen from the building's trade button; each entry bought whole through its box.
    bool Buy(PlayerData&, CellBuilding&, GoodsData& goods) override {
        // The shop stays open after a purchase, so a second one goes straight to its entry.
        // ClosePreBattle shuts it when the walk moves on.
        if (!Showing(UIPanelType::ShopPanel)) {
            auto* button = p_.Button("交易");
            if (!button) throw std::runtime_error("no trade button at the shop");
            p_.Click(*button->gameObject(), "the trade button");
            p_.Expect([] { return Showing(UIPanelType::ShopPanel); }, "the shop");
            p_.Frames(1);
        }
        // Entries are matched by address, so goods must be the object in the building's own list
        // and not a copy of it.
        auto* entry = p_.Row<Client::GoodsItem>([&](const Client::GoodsItem& g) { return g.data.get() == &goods; });
        if (!entry) return false;
        const int32_t stock = goods.stock;
        p_.Click(*entry->gameObject(), "the shop's entry");
        p_.Frames(1);
        if (!p_.Shown("ShopPanel/Box/Confirm")) return false;
        p_.Click("ShopPanel/Box/Confirm/Panel/ConfirmBtn");
        p_.Frames(1);
        // Hints are waited out before the box is looked at again. A box still open after that was
        // not accepted, and it is cancelled so that it does not lie over the next entry.
        TakeInHints();
        p_.ClickIfShown("ShopPanel/Box/Confirm/Panel/CancelBtn");
        // Any fall in the stock counts as bought: from 3 to 0 as well as from 3 to 2.
        return goods.stock < stock;
    }

    bool Hire(PlayerData& player, CellBuilding&, const AdventurerPtr& recruit) override {
        auto* button = p_.Button("招募");
        if (!button) return false;
        p_.Click(*button->gameObject(), "the recruit button");
        p_.Expect([] { return Showing(UIPanelType::CampPanel); }, "the camp");
        auto* row = p_.Row<Client::UnitInfoItem>([&](const Client::UnitInfoItem& r) { return r.data && r.data->guid == recruit->guid; });
        bool hired = false;
        if (row) {
            p_.Click(*row->gameObject(), "the recruit's row");
            // The building's row and the camp screen both have a button with this caption. Only
            // one lying under the camp panel is accepted; the other would not hire the chosen
            // recruit.
            auto* hire = p_.Row<Client::TeamInteractBtnItem>([](const Client::TeamInteractBtnItem& b) {
                return b.data && b.data->text == "招募" && Showing(UIPanelType::CampPanel) &&
                       b.gameObject()->IsChildOf(Showing(UIPanelType::CampPanel)->gameObject());
            });
            if (hire) {
                p_.Click(*hire->gameObject(), "the camp's hire button");
                p_.Frames(1);
                // The question is answered when it comes up, and its absence is no failure; the
                // check of the crew below decides.
                if (p_.Shown("Confirm1Btn")) p_.Click("Confirm1Btn");
                p_.Frames(1);
                // A recruit can end up among the ship's members or in the formation, so both
                // places are searched by guid before the hire counts as failed.
                for (const auto& m : player.shipMembers) hired = hired || (m && m->guid == recruit->guid);
                hired = hired || player.IsMemberEmbattle(recruit->guid);
            }
        }
        if (Showing(UIPanelType::CampPanel)) p_.ClickIfShown("CampPanel/Box/CloseBtn");
        TakeInPopups();
        return hired;
    }

    bool BuySupply(PlayerData& player, CellBuilding&, const std::shared_ptr<CommonSingleReward>& supply) override {
        p_.Expect([] { return Showing(UIPanelType::PreBattleInfoPanel); }, "the pre-battle screen");
        // Supplies are matched by pointer, so two offers with equal contents remain separate rows.
        auto* row = p_.Row<Client::SelectableSupplyItem>([&](const Client::SelectableSupplyItem& s) { return s.data == supply; });
        if (!row) return false;
        p_.Click(*row->gameObject(), "the supply's row");
        p_.Expect([&] { return p_.Shown("Confirm1Btn"); }, "the supply's question");
        p_.Click("Confirm1Btn");
        p_.Frames(1);
        TakeInHints();
        const auto& offer = player.shipData->selectableSupplyLst;
        // The purchase is proved by the supply leaving the ship's offer; while it is still listed,
        // nothing was bought.
        return std::find(offer.begin(), offer.end(), supply) == offer.end();
    }

    RoadBattle Fight(PlayerData&, const CellBuildingPtr&, int32_t seed) override {
        p_.Expect([] { return Showing(UIPanelType::PreBattleInfoPanel); }, "the pre-battle screen");
        // Set before the march button is pressed, since the battle scene takes its options from
        // here. The automatic player then fights both the waiting and the clicking out of the
        // road's hands.
        auto& scene = Client::CellBattleFieldClient::SceneOptions();
        scene.autoPlayer = true;
        scene.logSink = nullptr;
        // Cleared so that nothing of an earlier fight remains; it is a member because the
        // BattleEnd listener fills it in during later frames.
        battle_ = {};
        auto& manager = BattleFieldManager::Instance();
        // The settings of the previous battle may still be in the manager. Waiting for a different
        // pointer keeps the seed from being written into that old record.
        const auto before = manager.settings;
        p_.Click("PreBattleInfoPanel/Box/MarchBtn");
        // The window's battle takes the road's seed, as the headless road's battle does: set on
        // its start record before the battle scene reads it.
        p_.Expect([&] { return manager.settings && manager.settings != before && manager.settings->battleInitInfo; },
                  "the battle's start");
        manager.settings->battleInitInfo->seed = seed;
        // A story the battle opens with is skipped as a player in a hurry does.
        p_.Expect(
            [&] {
                if (Showing(UIPanelType::StoryPanel)) p_.ClickIfShown("StoryPanel/Root/SkipBtn");
                // Both are needed: the scene can be loaded before its panel is open, and the waits
                // further down read from that panel.
                return SceneLoaded(p_.engine(), Client::ClientCore::kBattleScene) && Battle();
            },
            "the battle scene");
        MsgManager::Instance().AddListener(
            this, EEvent::BattleEnd,
            [this](const MsgParam&) {
                // The outcome is read inside the event, while the field and the client are at
                // hand. If either is missing, its part of the result keeps its default and only
                // the end is marked.
                battle_.ended = true;
                if (auto field = BattleFieldManager::Instance().GetBattleField()) battle_.turns = field->round;
                if (auto* client = Client::CellBattleFieldClient::TryInstance(); client && client->Driver())
                    battle_.won = client->Driver()->Winner() == EBattleTeamType::Attacker;
            },
            -1, false);
        p_.Expect(
            [&] {
                // A story can also open during or after the fighting, and it would lie over the
                // battle until it is skipped, so each test of the wait looks for one.
                if (Showing(UIPanelType::StoryPanel)) p_.ClickIfShown("StoryPanel/Root/SkipBtn");
                return Battle() && Battle()->ResultShown();
            },
            "the battle's result", kBattleFrames);
        MsgManager::Instance().RemoveListener(this, EEvent::BattleEnd);
        // The scene options are global: left on, the automatic player would also play a battle
        // that the player starts after the road.
        scene.autoPlayer = false;
        return battle_;
    }

    void Gather(PlayerData&, CellBuilding&, const std::shared_ptr<CommonReward>& chosen) override {
        // Without an open battle screen there is no result to confirm, and the call does nothing.
        if (!Battle()) return;
        // What the battle's end told (a box over the result) is read first.
        TakeInPopups();
        // When a reward is to be chosen, the choice takes the place of the plain confirmation:
        // picking it brings up a popup whose button leads on. With no choice the result's own
        // button does.
        if (chosen) {
            p_.Click("Result/Box/Choose/List/Choice[0]");
            p_.Frames(2);
            p_.Expect([&] { return p_.Shown("Canvas/Top/CommonReward/Box/OkBtn"); }, "the chosen reward's popup");
            p_.Click("Canvas/Top/CommonReward/Box/OkBtn");
        } else {
            ConfirmResult();
        }
        // Both ways end the battle scene, so the wait for the landed screen is shared.
        BackFromBattle();
    }

    void LeaveSpare(PlayerData&) override {
        p_.Expect([] { return Showing(UIPanelType::RewardExchangePanel); }, "the exchange of what found no room");
        p_.Click("RewardExchangePanel/Box/LeaveBtn");
        // Leaving asks whether to drop what waits at the camp.
        p_.Expect([&] { return p_.Shown("ConfirmMessageBox"); }, "the question before leaving the exchange");
        // Confirm1Btn is a name that several boxes use, so the one the pointer reaches is taken
        // instead of the first one a path would find.
        auto* yes = p_.Reachable("Confirm1Btn");
        if (!yes) throw std::runtime_error("the player cannot reach the question's confirm button");
        p_.Click(*yes, "the question's confirm button");
        p_.Expect([] { return !Showing(UIPanelType::RewardExchangePanel); }, "the exchange closed");
        TakeInPopups();
    }

    std::shared_ptr<CommonReward> March(PlayerData&) override {
        // Shared with the redirection, which fills it in during a later frame. It stays empty when
        // the march brings nothing.
        auto made = std::make_shared<CommonReward>();
        ClosePreBattle();
        // What the march brings is shown in its popup; the road reads it there.
        Client::GameHelper::RedirectCommonReward([made](const std::shared_ptr<CommonReward>& reward) {
            Client::GameHelper::RedirectCommonReward(nullptr);
            if (!reward) return;
            *made = *reward;
            // The redirection takes the reward out of its usual course, so the popup is opened
            // from here; TakeInPopups then confirms it as it would any other.
            if (!reward->IsEmpty()) Client::GameHelper::ShowCommonReward(reward);
        });
        // Noted before the click, because the march is recognised by moveTime rising above it:
        // from 2 to 3, for example. The black screen must be gone as well, since it covers the new
        // buildings.
        const int32_t moves = World() ? World()->moveTime : 0;
        p_.Click("LandMissionPanel/Side/March/MarchBtn");
        p_.Expect([&] { return World() && World()->moveTime > moves && !Showing(UIPanelType::BlackScreenPanel); }, "the march");
        // Taken back here too, for a march that brought no reward and so never called it.
        Client::GameHelper::RedirectCommonReward(nullptr);
        p_.Frames(2);
        TakeInPopups();
        return made;
    }

    // Goes on from a beaten boss to the next stage. The button only opens a question, and its
    // first answer is the one that leads forward.
    void NextStage(PlayerData&, int32_t stageId) override {
        auto* button = p_.Button("宣夺");
        if (!button) throw std::runtime_error("no way on at the beaten boss");
        p_.Click(*button->gameObject(), "the boss building's way on");
        p_.Expect([&] { return p_.Shown("Confirm1Btn"); }, "the choice to go on");
        p_.Click("Confirm1Btn");  // "前进"
        // The running world's stage id shows that the change is done; the old world can still be
        // current for some frames after the click.
        p_.Expect([&] { return World() && World()->configId == stageId; }, "the next stage");
        p_.Frames(2);
        TakeInPopups();
    }

    void EndExpedition(PlayerData&, EGameOverType type) override {
        // The three endings start at different places: a defeat at the battle's result, a win at
        // the boss building's button, anything else at the landed screen's retreat button. All
        // meet in LeaveGameOver, where only the defeat has an offer of its own.
        switch (type) {
            case EGameOverType::Defeat:
                // The lost battle's result confirmed, the game-over screen waits over the stage.
                if (Battle()) ConfirmResult();
                LeaveGameOver("Defeat");
                break;
            case EGameOverType::Win: {
                auto* button = p_.Button("宣夺");
                if (!button) throw std::runtime_error("no end of the run at the beaten boss");
                p_.Click(*button->gameObject(), "the boss building's end of the run");
                LeaveGameOver("WinOrRetreat");
                break;
            }
            default:
                // A building's open screen could cover the retreat button.
                ClosePreBattle();
                p_.Click("LandMissionPanel/Side/Buttons/RetreatBtn");
                LeaveGameOver("WinOrRetreat");
                break;
        }
    }

    // The leave from the game-over screen saves on the way home; the road waits for it.
    void Save(PlayerData&) override {
        // Waits until the home base stands and no scene is changing, so that the save below holds
        // the state after the return.
        p_.Expect([&] { return Home() && !Client::ClientCore::Instance().IsChangingScene(); }, "the return home");
        p_.Frames(2);
        TakeInPopups();
        Client::ClientCore::Instance().SavePlayerData();
    }

private:
    static Client::ShipPanel* Home() {
        // A closed panel gives null and the cast passes null on, so this is both a test and an
        // accessor, as are the two below.
        return dynamic_cast<Client::ShipPanel*>(Showing(UIPanelType::ShipPanel));
    }
    static Client::LandMissionPanel* Landed() {
        return dynamic_cast<Client::LandMissionPanel*>(Showing(UIPanelType::LandMissionPanel));
    }
    static Client::CellBattleUIPanel* Battle() {
        return dynamic_cast<Client::CellBattleUIPanel*>(Showing(UIPanelType::CellBattleUIPanel));
    }
    // Can be null when no expedition is running, which is why the waits test it before reading
    // from it.
    static std::shared_ptr<StageWorld> World() { return WorldPlayerServices().CurWorld(); }

    // The home base's overlay of a building, brought into view by dragging the town as a player does.
    template <class Pred>
    Client::BuildingBtn* Overlay(Pred&& pred) {
        // Returns null when no overlay matches, but throws when the home base is not open at all,
        // since a step that needs it was then called at the wrong time.
        auto* hub = Home();
        if (!hub) throw std::runtime_error("the home base is not shown");
        Client::BuildingBtn* found = nullptr;
        for (auto* b : hub->BuildingBtnLst)
            if (b && pred(*b)) found = b;
        if (!found) return nullptr;
        auto& engine = p_.engine();
        const float width = engine.backend().Renderer().OutputSize().x;
        // An overlay counts as in view between a tenth and nine tenths of the width: from 128 to
        // 1152 on a 1280 wide output. One at 1500 asks for a drag of 640 - 1500 = -860, which
        // DragTown cuts to -400, so several rounds can be needed. After 12 the overlay is returned
        // as it is, and the caller's click finds out whether it can be reached.
        for (int i = 0; i < 12; ++i) {
            // The position is measured again each round, after the drag before it has moved the
            // town.
            engine.LayoutNow();
            const Engine::Vec2 at = Engine::ScreenCenter(*found->gameObject());
            if (at.x > width * 0.1f && at.x < width * 0.9f && found->gameObject()->activeInHierarchy()) break;
            DragTown(width / 2 - at.x);
        }
        return found;
    }
    void DragTown(float by) {
        auto& engine = p_.engine();
        auto* town = p_.Find("ShipPanel/DragPanel");
        if (!town) throw std::runtime_error("the home base cannot be dragged");
        const Engine::Vec2 from = Engine::ScreenToWindow(engine, Engine::ScreenCenter(*town));
        // One drag is limited to 400 either way. A longer distance is covered by the repeated
        // drags of Overlay.
        const float step = std::clamp(by, -400.f, 400.f);
        auto& device = engine.backend();
        device.PointerMove(from);
        device.PointerDown(from);
        p_.Frames(1);
        // The pointer travels in five equal moves with a frame after each, so the town sees a drag
        // and not a jump: for -400 it moves 80 to the left each time and is let go where the last
        // move ended.
        for (int k = 1; k <= 5; ++k) {
            device.PointerMove({from.x + step * static_cast<float>(k) / 5, from.y});
            p_.Frames(1);
        }
        device.PointerUp({from.x + step, from.y});
        p_.Frames(2);
    }

    // The battle result's confirmation.
    void ConfirmResult() {
        // Boxes over the result come first, as they would cover its button.
        TakeInPopups();
        p_.Expect([&] { return p_.Shown("Result/ConfirmBtn"); }, "the result's confirmation");
        p_.Click("Result/ConfirmBtn");
    }

    // The screens a step leaves open over the landed screen when the walk goes elsewhere: the
    // pre-battle screen of a building it did not fight, a world event it did not take.
    void ClosePreBattle() {
        // Only a screen that is open is touched, so this can be called before any step, also when
        // there is nothing to close.
        for (auto [type, close] : {std::pair{UIPanelType::ShopPanel, "ShopPanel/Box/CloseBtn"},
                                   std::pair{UIPanelType::PreBattleInfoPanel, "PreBattleInfoPanel/Box/CloseBtn"},
                                   std::pair{UIPanelType::TriggerEventPanel, "TriggerEventPanel/Box/CloseBtn"}})
            if (Showing(type)) {
                p_.ClickIfShown(close);
                p_.Frames(1);
            }
    }

    void BackFromBattle() {
        // The landed screen alone does not prove the return: the battle scene must also be
        // unloaded and the change finished, or the next click would fall into a scene that is
        // going away.
        p_.Expect([&] { return !Client::ClientCore::Instance().IsChangingScene() &&
                               !SceneLoaded(p_.engine(), Client::ClientCore::kBattleScene) && Landed(); },
                  "the return from the battle");
        p_.Frames(3);
        TakeInPopups();
    }

    // The argument is a part of the button's path: "Defeat" leads to
    // GameOverPanel/Box/Offers/Defeat/Row/LeaveBtn. It has to name the offer that the screen shows
    // for this ending.
    void LeaveGameOver(const std::string& offers) {
        TakeInPopups();
        p_.Expect([] { return Showing(UIPanelType::GameOverPanel); }, "the game-over screen");
        p_.Frames(2);
        p_.Click("GameOverPanel/Box/Offers/" + offers + "/Row/LeaveBtn");
        // Waiting for the end of the scene change matters here, since the home panel can be open
        // before the change is over.
        p_.Expect([&] { return Home() && !Client::ClientCore::Instance().IsChangingScene(); }, "the return home");
        p_.Frames(2);
        TakeInPopups();
    }

    // The hint a step showed, if any.
    std::string LastHintAfter(const std::function<void()>& step) {
        // Runs the step and then looks at the hints on the screen. With several, the last one the
        // engine lists gives the text; with none, the result is empty.
        step();
        std::string last;
        for (auto* hint : p_.engine().FindObjectsOfType<Client::UIHint>())
            if (hint->showText) last = hint->showText->text();
        return last;
    }
    void TakeInHints() {
        // Waits up to ten seconds of game time. The result is not looked at, so a hint that stays
        // longer does not stop the road.
        p_.Until([] { return Client::GameHelper::ShowHintCount() == 0; }, 600);
    }

    // Stories skipped, reward popups and message boxes taken in by their button, screens not
    // built yet closed, as a player reads and confirms them.
    void TakeInPopups() {
        // Answers one popup a round and stops at the first round that finds none: a story followed
        // by a reward takes three rounds. The limit of 20 keeps a popup that cannot be closed from
        // holding the road here; the next click then reports what covers it.
        for (int i = 0; i < 20; ++i) {
            // The frame comes first, so that a popup raised by the step before has a chance to
            // open before the search.
            p_.Frames(1);
            if (Showing(UIPanelType::StoryPanel)) {
                p_.ClickIfShown("StoryPanel/Root/SkipBtn");
            } else if (auto* ok = p_.Shown("MessageBox") ? p_.Reachable("OkBtn") : nullptr) {
                // A message over a reward popup is answered first, as the player sees it on top.
                p_.Click(*ok, "the message's button");
            } else if (p_.Shown("Canvas/Top/CommonReward/Box/OkBtn")) {
                p_.Click("Canvas/Top/CommonReward/Box/OkBtn");
            } else {
                break;
            }
            p_.Frames(1);
        }
    }

    // Must stay declared ahead of the reference below: members are set up in this order, and p_ is
    // bound to the object held here.
    std::unique_ptr<Pointer> own_;
    Pointer& p_;
    RoadBattle battle_;
};

}  // namespace

std::unique_ptr<RoadHands> MakeWindowHands(Engine::Engine& engine) {
    // Hands for a caller that has its own engine: paced, with no pictures taken. They keep a
    // reference to the engine, which must outlive them.
    return std::make_unique<WindowHands>(std::make_unique<Pointer>(engine, std::string(), true));
}

int RunWindowRoad(const WindowRoadOptions& options, std::FILE* out, std::FILE* err,
                  std::unique_ptr<Engine::IBackend> backend) {
    MainGame::InitGame();
    if (!backend) {
        std::string note;
        backend = ChooseBackend(BackendChoice{}, &note);
        // No window can be had, so the same road is walked by the headless command with the seed
        // as it was given, or with none.
        if (backend->Name() == "headless") {
            if (!note.empty()) std::fprintf(err, "varnok: %s\n", note.c_str());
            return RunAutoplayCommand(options.seed, out, err);
        }
    }
    // The mask keeps the low 31 bits of the clock, so the seed is never negative: ticks ending in
    // 0x80000005 give 5.
    const int32_t battleSeed = options.seed ? *options.seed : static_cast<int32_t>(Common::DateTime::Now().ticks & 0x7fffffff);
    Engine::Engine engine(std::move(backend));
    RegisterClientServices();
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    // The shared generator starts from the same number that is passed to WalkRoad for the battles,
    // and before the first scene loads, so draws made during loading follow from it too.
    Utils::RandomTool::Reseed(battleSeed);
    engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    int status = 0;
    try {
        // The hands live only inside this block. Their hooks are gone before the player gets the
        // window, and also when the walk throws. A run that quits at its end is not paced.
        WindowHands hands(std::make_unique<Pointer>(engine, options.shotsDir, !options.quitAtEnd));
        if (!WalkRoad(hands, battleSeed, out).walked) status = 1;
    } catch (const std::exception& e) {
        std::fprintf(err, "varnok: the road could not be walked: %s\n", e.what());
        status = 1;
    }
    std::fflush(out);
    // With the road walked and no wish to quit, the window stays open and the player goes on from
    // where the road ended. After a failure or a closed window the status is returned at once.
    if (options.quitAtEnd || status != 0 || engine.quitRequested()) return status;
    return engine.Run();
}

}  // namespace Varnok::App
