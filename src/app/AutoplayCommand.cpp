#include "app/AutoplayCommand.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "app/RoadWalk.h"
#include "battle/BattleInitInfo.h"
#include "config/AreaConfig.h"
#include "config/WorldEventConfig.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "units/Adventurer.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::App {

namespace {

using namespace Varnok::Base;

// The headless road's hands: each step is the model's own call, as the screens make it.
class ModelHands final : public RoadHands {
public:
    Opened OpenGame() override {
        auto opened = store_.Open();
        if (!opened.player)
            return {StartNewGame(), opened.message + "; starting a new game", true};
        return {opened.player,
                opened.outcome == SaveLoadResult::Outcome::NoSave ? std::string("new game") : opened.message, false};
    }
    void CallBackExpedition(PlayerData& player) override { Expedition::GameEnd(player, EGameOverType::Retreat); }

    void Collect(PlayerData& player, ProductionData& entry) override { player.GetProductionReward(entry); }
    bool Build(PlayerData& player, const Config::HQBuildingConfig& row) override { return player.Build(row, -1); }
    void Sleep(PlayerData& player) override { player.Sleep(); }

    std::string StartArea(PlayerData&, int32_t areaId, const std::vector<std::string>& soldiers) override {
        return Expedition::StartArea(areaId, -1, soldiers);
    }
    void Enter(PlayerData&, const CellBuildingPtr& building) override {
        if (auto world = WorldPlayerServices().CurWorld()) world->ChangeCurBuilding(building);
        if (!building) return;
        Expedition::TakeUndefended(*building);
        Expedition::GatherBeforeForcedEvent(*building);
    }
    std::string TakeWorldEvent(PlayerData& player, CellBuilding& building, const Config::WorldEventConfig& event,
                               const Config::WorldEventOption& option) override {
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
        return Expedition::HireAtBuilding(player, camp, recruit) == Expedition::HireResult::Hired;
    }
    bool BuySupply(PlayerData& player, CellBuilding&, const std::shared_ptr<CommonSingleReward>& supply) override {
        return Expedition::BuySelectableSupply(player, supply);
    }
    RoadBattle Fight(PlayerData& player, const CellBuildingPtr& building, int32_t seed) override {
        // The battle the pre-battle screen's march starts: the stage's light and the area's god level.
        auto world = WorldPlayerServices().CurWorld();
        const auto* area = player.GetAreaConfig();
        auto info = MakeBuildingBattle(building, player.EmbattleConfigs(),
                                       world ? std::optional<int32_t>(world->lightCount) : std::nullopt,
                                       area ? area->godLevelOverride : -1);
        info->seed = seed;
        const auto run = PlayBattle(info);
        return {run.ended, run.winner == EBattleTeamType::Attacker, run.turns};
    }
    void Gather(PlayerData& player, CellBuilding& building, const std::shared_ptr<CommonReward>& chosen) override {
        building.GatherRewardLst();
        if (chosen) {
            player.AddReward(chosen);
            building.chooseRewardLst.clear();
        }
    }
    std::shared_ptr<CommonReward> March(PlayerData& player) override { return Expedition::March(player); }
    void NextStage(PlayerData&, int32_t stageId) override {
        if (auto why = Expedition::StartNextStage(stageId); !why.empty())
            throw std::runtime_error("the stage " + std::to_string(stageId) + " could not start: " + why);
    }
    void EndExpedition(PlayerData& player, EGameOverType type) override { Expedition::GameEnd(player, type); }
    void Save(PlayerData& player) override { store_.Write(player); }

private:
    SaveStore store_;
};

}  // namespace

RoadResult PlayRoad(std::optional<int32_t> seed, std::FILE* out) {
    int32_t battleSeed = seed ? *seed : static_cast<int32_t>(Common::DateTime::Now().ticks & 0x7fffffff);
    Utils::RandomTool::Reseed(battleSeed);
    auto& clock = TimeManager::Instance();
    if (!clock.syncServerTimer) clock.SetNewServerTimeSync(Common::DateTime::Now(), clock.clientElapsedTime);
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
