/*
 * Plays the main road without a window. PlayRoad seeds the shared random generator, makes sure the
 * clock has a server time, then gives a ModelHands to WalkRoad, which decides the steps while the
 * hands carry each one out on the model. The hands work on shared state: the current player, the
 * current stage world and the message manager, where they listen for stories for as long as they
 * exist. Battles go through PlayBattle, and the save is read and written through one SaveStore.
 * RunAutoplayCommand turns the result, or an exception, into an exit status.
 */
#include "app/AutoplayCommand.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "app/RoadWalk.h"
#include "battle/BattleInitInfo.h"
#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "config/WorldEventConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "player/SaveStore.h"
#include "units/Adventurer.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/HomeTimers.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;

constexpr int32_t kTutorialArea = -2;

// The headless road's hands: each step is the model's own call, as the screens make it.
class ModelHands final : public RoadHands {
public:
    // Every story the game raises is read as a player who skips it reads it: what its event gives
    // is taken, then what was to follow it runs.
    ModelHands() {
        MsgManager::Instance().AddListener(this, EEvent::TriggerEvent, [this](const MsgParam& p) { ReadStory(p); }, -1, false);
    }
    // The listener captures this, so it must be removed before the object goes. For the same
    // reason the class cannot be copied: a copy would remove a listener it never added.
    ~ModelHands() override { MsgManager::Instance().RemoveListener(this, EEvent::TriggerEvent); }
    ModelHands(const ModelHands&) = delete;
    ModelHands& operator=(const ModelHands&) = delete;

    Opened OpenGame() override {
        auto opened = store_.Open();
        // Without a loaded player the store's message is kept in front of the note, so the printed
        // step still says why a new game began.
        if (!opened.player)
            return {StartNewGame(), opened.message + "; starting a new game", true};
        // A save whose ship is out on a land mission resumes in the expedition, so the home base's
        // next story is raised only in the other states.
        if (opened.player->shipData && opened.player->shipData->shipState != EShipState::LandMission) ArriveHome(*opened.player);
        return {opened.player,
                opened.outcome == SaveLoadResult::Outcome::NoSave ? std::string("new game") : opened.message, false};
    }
    void CreateLeader(PlayerData& player, const std::string& name, int32_t portrait) override {
        player.userName = name;
        player.portraitIndex = portrait;
        // The home base's clocks run while the creation screen is up, as they do in the window.
        UpdateHomeTimers(player);
        if (!(MainGame::globalData && MainGame::globalData->jumpGuide)) Expedition::StartArea(kTutorialArea, -1, {});
    }
    void CallBackExpedition(PlayerData& player) override {
        Expedition::GameEnd(player, EGameOverType::Retreat);
        ArriveHome(player);
    }

    void Collect(PlayerData& player, ProductionData& entry) override { player.GetProductionReward(entry); }
    bool Build(PlayerData& player, const Config::HQBuildingConfig& row) override { return player.Build(row, -1); }
    void Sleep(PlayerData& player) override { player.Sleep(); }

    std::string StartArea(PlayerData&, int32_t areaId, const std::vector<std::string>& soldiers) override {
        return Expedition::StartArea(areaId, -1, soldiers);
    }
    void Enter(PlayerData&, const CellBuildingPtr& building) override {
        // The building becomes the stage's current one before anything is taken from it. A null
        // building still reaches the stage, and only the two expedition steps after it are
        // skipped.
        if (auto world = WorldPlayerServices().CurWorld()) world->ChangeCurBuilding(building);
        if (!building) return;
        Expedition::TakeUndefended(*building);
        Expedition::GatherBeforeForcedEvent(*building);
    }
    std::string TakeWorldEvent(PlayerData& player, CellBuilding& building, const Config::WorldEventConfig& event,
                               const Config::WorldEventOption& option) override {
        // The event leaves the building and is counted before its option runs. The closing text is
        // copied out before TriggerEnd; an option without a result gives an empty text, and
        // TriggerEnd is still called, with null.
        building.RemoveTriggerEvent(event.ID);
        if (player.areaCareer) ++player.areaCareer->eventCount;
        const auto* result = player.TriggerWorldEventOption(event, option);
        std::string end = result ? result->endStr : std::string();
        player.TriggerEnd(result);
        return end;
    }
    bool Heal(PlayerData& player, CellBuilding& healer, const Adventurer& unit) override {
        return Expedition::HealAtBuilding(player, healer, unit);
    }
    bool Buy(PlayerData& player, CellBuilding&, GoodsData& goods) override { return player.BuyGoods(goods); }
    bool Hire(PlayerData& player, CellBuilding& camp, const AdventurerPtr& recruit) override {
        // Any outcome other than Hired is reported to the road simply as no hire.
        return Expedition::HireAtBuilding(player, camp, recruit) == Expedition::HireResult::Hired;
    }
    bool BuySupply(PlayerData& player, CellBuilding&, const std::shared_ptr<CommonSingleReward>& supply) override {
        return Expedition::BuySelectableSupply(player, supply);
    }
    RoadBattle Fight(PlayerData& player, const CellBuildingPtr& building, int32_t seed) override {
        // The battle the pre-battle screen's march starts: the stage's light and the area's god level.
        auto world = WorldPlayerServices().CurWorld();
        const auto* area = player.GetAreaConfig();
        // Outside a stage no light count is passed, and without an area row the god level override
        // is -1.
        auto info = MakeBuildingBattle(building, player.EmbattleConfigs(),
                                       world ? std::optional<int32_t>(world->lightCount) : std::nullopt,
                                       area ? area->godLevelOverride : -1);
        // The seed must be in the record before PlayBattle, which builds the battlefield from it.
        info->seed = seed;
        // The march marks the building as the stage's battle (an event's battle building stands
        // outside the stage's slots): its fallen drop the stage's share of spoils.
        if (world) world->battleBuilding = building;
        const auto run = PlayBattle(info);
        // The current stage is looked up again after the battle instead of reusing the earlier
        // pointer, and its battle mark is taken off.
        if (auto now = WorldPlayerServices().CurWorld()) now->battleBuilding = nullptr;
        return {run.ended, run.winner == EBattleTeamType::Attacker, run.turns};
    }
    // The chosen reward is taken on the battle's result, the spoils back on the stage.
    void Gather(PlayerData& player, CellBuilding& building, const std::shared_ptr<CommonReward>& chosen) override {
        // Once the chosen reward is added, the list of choices is emptied before the remaining
        // spoils are gathered. With nothing chosen the list is left as it is.
        if (chosen) {
            player.AddReward(chosen);
            building.chooseRewardLst.clear();
        }
        building.GatherRewardLst();
    }
    void LeaveSpare(PlayerData& player) override { player.shipData->campBuilding->ClearReward(); }
    std::shared_ptr<CommonReward> March(PlayerData& player) override { return Expedition::March(player); }
    void NextStage(PlayerData&, int32_t stageId) override {
        // StartNextStage answers with a reason, empty on success. A failure becomes an exception,
        // which ends the walk and reaches RunAutoplayCommand as exit status 1.
        if (auto why = Expedition::StartNextStage(stageId); !why.empty())
            throw std::runtime_error("the stage " + std::to_string(stageId) + " could not start: " + why);
    }
    void EndExpedition(PlayerData& player, EGameOverType type) override {
        // A win has its last stage settled first, while the expedition is still running; GameEnd
        // then closes it for every outcome, and only after that does the homecoming story come.
        if (type == EGameOverType::Win) Expedition::WinLastStage(nullptr);
        Expedition::GameEnd(player, type);
        ArriveHome(player);
    }
    void Save(PlayerData& player) override { store_.Write(player); }

private:
    static void ReadStory(const MsgParam& p) {
        // The pointer form of any_cast gives null when a parameter is absent or of another type,
        // so each of the three is optional here.
        const auto* storyId = std::any_cast<int32_t>(&p.p1());
        const auto* followUp = std::any_cast<std::function<void()>>(&p.p2());
        const auto* taken = std::any_cast<std::shared_ptr<bool>>(&p.p3());
        const bool hasStory = storyId && *storyId != 0 && Config::GetConfig<Config::EventConfig>(*storyId);
        if (storyId && *storyId != 0 && !hasStory) return;  // no such story: the raising part goes on by itself
        // Setting the shared flag tells the raising part that the story is handled. For example,
        // id 0 sets the flag, completes no event and still runs the follow-up, while an unknown id
        // such as 999999 without a row has already returned with the flag untouched.
        if (taken && *taken) **taken = true;
        // The follow-up is held as a copy and runs last, after the event has been completed for
        // the current player. An empty function is skipped.
        auto then = followUp ? *followUp : nullptr;
        if (hasStory)
            if (auto player = CurrentPlayerSlot()) player->CompleteStoryEvent(*storyId);
        if (then) then();
    }
    // The home base shows its next story to a leader coming home.
    static void ArriveHome(const PlayerData& player) {
        // A portrait of -1 means no leader has been created yet, so no story is raised;
        // CreateLeader is what sets the portrait.
        if (player.portraitIndex == -1) return;
        if (const int32_t story = Utils::NextCityStory(); story != 0) Utils::TriggerStory(story, nullptr);
    }

    SaveStore store_;
};

}  // namespace

RoadResult PlayRoad(std::optional<int32_t> seed, std::FILE* out) {
    // Without a given seed the low 31 bits of the clock's ticks are used, so a seed made here is
    // never negative. The same number restarts the shared generator and goes to the walk.
    int32_t battleSeed = seed ? *seed : static_cast<int32_t>(Common::DateTime::Now().ticks & 0x7fffffff);
    Utils::RandomTool::Reseed(battleSeed);
    auto& clock = TimeManager::Instance();
    // A server time that is already synced is kept; otherwise the local time stands in for it.
    if (!clock.syncServerTimer) clock.SetNewServerTimeSync(Common::DateTime::Now(), clock.clientElapsedTime);
    // The hands live for exactly one walk, and their story listener is removed even when the walk
    // throws.
    ModelHands hands;
    return WalkRoad(hands, battleSeed, out);
}

int RunAutoplayCommand(std::optional<int32_t> seed, std::FILE* out, std::FILE* err) {
    try {
        return PlayRoad(seed, out).walked ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(err, "varnok: the road could not be walked: %s\n", e.what());
        return 1;
    }
}

}  // namespace Varnok::App
