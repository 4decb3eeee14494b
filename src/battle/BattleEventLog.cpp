#include "battle/BattleEventLog.h"

#include <utility>

#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/BattleWeather.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "units/Creature.h"
#include "config/BuffConfig.h"
#include "config/CreatureConfig.h"
#include "config/WeatherConfig.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

namespace {

using ActorPtr = std::shared_ptr<BattleActor>;
using BuffPtr = std::shared_ptr<BaseBuff>;

const char* SideName(EBattleTeamType team) { return team == EBattleTeamType::Attacker ? "attacker" : "defender"; }

std::string CellText(Coordinate c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

std::string BuffName(const std::shared_ptr<BaseBuff>& buff) {
    if (!buff) return "?";
    if (buff->buffConfig && !buff->buffConfig->Name.empty()) return buff->buffConfig->Name;
    return "buff " + std::to_string(buff->buffId);
}

}  // namespace

BattleEventLog::BattleEventLog(std::shared_ptr<CellBattleField> field) : _field(std::move(field)) {
    BattleFieldEvents& events = _field->events;
    auto keep = [this](auto& callback, int32_t id) { _drops.push_back([&callback, id] { callback.Remove(id); }); };

    keep(events.AddBattleActorEvent, events.AddBattleActorEvent.Add([this](const ActorPtr& actor) {
        const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
        _labels[actor.get()] = (row ? row->Name : std::string("?")) + "#" + std::to_string(++_joined);
        std::string where = actor->Coord == Coordinate::Void ? std::string("off the grid") : CellText(actor->Coord);
        Add("  " + Label(actor) + " joins the " + SideName(actor->curTeam) + " side " + where + " (" +
            std::to_string(actor->CurrentHp) + " HP)");
    }));
    keep(events.NewRoundEvent, events.NewRoundEvent.Add([this] {
        Add("turn " + std::to_string(_field->round) + " (" + SideName(_field->GetCurActionTeam()) + ")");
    }));
    keep(events.cardScenarioStartEvent,
         events.cardScenarioStartEvent.Add([this](const std::shared_ptr<BattleCardScenario>& scenario) {
             if (!scenario || !scenario->card) return;
             Add("  " + Label(scenario->actor) + " plays " + scenario->card->GetName());
         }));
    keep(events.actorScenarioStartEvent,
         events.actorScenarioStartEvent.Add([this](const std::shared_ptr<BattleActorScenario>& step) {
             if (!step || !step->attackInfo) return;
             std::string targets;
             for (const auto& receiver : step->attackInfo->receiverDatas) {
                 if (!receiver) continue;
                 if (!targets.empty()) targets += ", ";
                 targets += Label(receiver->receiver);
             }
             for (const auto& summon : step->attackInfo->summonDatas) {
                 if (!targets.empty()) targets += ", ";
                 targets += "a summon at " + CellText(summon.coord);
             }
             if (!targets.empty()) Add("    " + Label(step->source) + " -> " + targets);
         }));
    keep(events.BattleActorHPChangeEvent,
         events.BattleActorHPChangeEvent.Add([this](const ActorPtr& actor, int32_t change, bool critical) {
             if (change == 0) return;
             Add("    " + Label(actor) + (change < 0 ? " takes " + std::to_string(-change) + " damage"
                                                    : " heals " + std::to_string(change)) +
                 (critical ? " (critical)" : "") + ", " + std::to_string(actor->CurrentHp) + "/" +
                 std::to_string(actor->MaxHp) + " HP");
         }));
    keep(events.BattleActorBuffChangeEvent, events.BattleActorBuffChangeEvent.Add(
                                                [this](const ActorPtr& actor, bool added, const BuffPtr& buff) {
                                                    Add("    " + Label(actor) + (added ? " gains " : " loses ") +
                                                        BuffName(buff));
                                                }));
    keep(events.BattleActorDeathEvent, events.BattleActorDeathEvent.Add([this](const ActorPtr& actor) {
        Add("  " + Label(actor) + (actor->AliveFlag() ? " leaves the battle" : " falls"));
    }));
    MsgManager::Instance().AddListener(
        this, EEvent::WeatherChange,
        [this](const MsgParam&) {
            const auto& weather = _field->Weather();
            if (!weather || weather->weatherId == _weatherId) return;
            _weatherId = weather->weatherId;
            const auto* row = weather->GetConfig();
            Add("  weather: " + (row ? row->Name : std::to_string(_weatherId)));
        },
        -1, false);
}

BattleEventLog::~BattleEventLog() {
    MsgManager::Instance().RemoveListener(this, EEvent::WeatherChange);
    for (const auto& drop : _drops) drop();
}

void BattleEventLog::AddOutcome(bool ended, EBattleTeamType winner, int32_t turns) {
    Add(ended ? std::string("winner: ") + (winner == EBattleTeamType::Attacker ? "attacker" : "defender") + " after " +
                    std::to_string(turns) + " turns"
              : "the battle did not end");
}

void BattleEventLog::Add(std::string line) {
    if (sink) sink(line);
    _lines.push_back(std::move(line));
}

std::string BattleEventLog::Label(const std::shared_ptr<BattleActor>& actor) const {
    if (!actor) return "nobody";
    auto it = _labels.find(actor.get());
    if (it != _labels.end()) return it->second;
    const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
    return (row ? row->Name : std::string("?")) + "#-";
}

}  // namespace Varnok::Base
