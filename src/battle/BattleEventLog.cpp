/*
 * Turns a running battle into lines of text. The constructor subscribes to the field's events and
 * to the weather message, each handler builds at most one line, and Add passes it to the sink and
 * stores it. Actors are named by labels given out when they join, so the log has to exist before
 * the actors enter if they are to be numbered. The destructor ends all subscriptions.
 */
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

// Any value other than Attacker reads as "defender".
const char* SideName(EBattleTeamType team) { return team == EBattleTeamType::Attacker ? "attacker" : "defender"; }

std::string CellText(Coordinate c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// A line starts at a size most lines fit: it grows once at most.
std::string LineStart(const char* indent) {
    std::string line;
    line.reserve(96);
    line += indent;
    return line;
}

std::string BuffName(const std::shared_ptr<BaseBuff>& buff) {
    if (!buff) return "?";
    // A buff without a row, or with an empty name in it, is shown by its id: id 12 gives "buff
    // 12".
    if (buff->buffConfig && !buff->buffConfig->Name.empty()) return buff->buffConfig->Name;
    return "buff " + std::to_string(buff->buffId);
}

}  // namespace

BattleEventLog::BattleEventLog(std::shared_ptr<CellBattleField> field) : _field(std::move(field)) {
    BattleFieldEvents& events = _field->events;
    // Each closure refers to a callback inside the field's events, so the field must outlive it;
    // the shared _field pointer sees to that.
    auto keep = [this](auto& callback, int32_t id) { _drops.push_back([&callback, id] { callback.Remove(id); }); };

    keep(events.AddBattleActorEvent, events.AddBattleActorEvent.Add([this](const ActorPtr& actor) {
        const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
        // The number counts joins over both sides, which tells creatures of the same name apart:
        // if the first and third to join are both named Wolf, they read "Wolf#1" and "Wolf#3". An
        // actor that joins again gets a new number. The label has to be stored before Label() is
        // called below.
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
             std::string line = LineStart("  ");
             AppendLabel(line, scenario->actor);
             line += " plays ";
             line += scenario->card->GetName();
             Add(std::move(line));
         }));
    keep(events.actorScenarioStartEvent,
         events.actorScenarioStartEvent.Add([this](const std::shared_ptr<BattleActorScenario>& step) {
             if (!step || !step->attackInfo) return;
             std::string line = LineStart("    ");
             AppendLabel(line, step->source);
             line += " -> ";
             // Marks where the targets begin. A line longer than this already has a target and
             // needs a comma before the next, as in "A#1 -> B#2, C#3"; a line still at this length
             // has none and is dropped.
             const std::size_t head = line.size();
             for (const auto& receiver : step->attackInfo->receiverDatas) {
                 if (!receiver) continue;
                 if (line.size() > head) line += ", ";
                 AppendLabel(line, receiver->receiver);
             }
             for (const auto& summon : step->attackInfo->summonDatas) {
                 if (line.size() > head) line += ", ";
                 line += "a summon at ";
                 line += CellText(summon.coord);
             }
             if (line.size() > head) Add(std::move(line));
         }));
    keep(events.BattleActorHPChangeEvent,
         events.BattleActorHPChangeEvent.Add([this](const ActorPtr& actor, int32_t change, bool critical) {
             // A change of 0 leaves no line, so a hit that costs no HP is not reported here.
             if (change == 0) return;
             std::string line = LineStart("    ");
             AppendLabel(line, actor);
             // The sign picks the wording: -7 reads "takes 7 damage", 5 reads "heals 5".
             if (change < 0) {
                 line += " takes ";
                 line += std::to_string(-change);
                 line += " damage";
             } else {
                 line += " heals ";
                 line += std::to_string(change);
             }
             if (critical) line += " (critical)";
             line += ", ";
             line += std::to_string(actor->CurrentHp);
             line += "/";
             line += std::to_string(actor->MaxHp);
             line += " HP";
             Add(std::move(line));
         }));
    keep(events.BattleActorBuffChangeEvent, events.BattleActorBuffChangeEvent.Add(
                                                [this](const ActorPtr& actor, bool added, const BuffPtr& buff) {
                                                    std::string line = LineStart("    ");
                                                    AppendLabel(line, actor);
                                                    line += added ? " gains " : " loses ";
                                                    line += BuffName(buff);
                                                    Add(std::move(line));
                                                }));
    keep(events.BattleActorDeathEvent, events.BattleActorDeathEvent.Add([this](const ActorPtr& actor) {
        // The same event covers both cases; an actor still alive when it is raised was taken out
        // without dying.
        Add("  " + Label(actor) + (actor->AliveFlag() ? " leaves the battle" : " falls"));
    }));
    // Weather comes over the message bus and not from the field's events, so this listener is not
    // in _drops and the destructor removes it separately.
    MsgManager::Instance().AddListener(
        this, EEvent::WeatherChange,
        [this](const MsgParam&) {
            const auto& weather = _field->Weather();
            // The message is only a signal: the weather is read from the field, and a repeat of
            // the id logged last adds no line.
            if (!weather || weather->weatherId == _weatherId) return;
            _weatherId = weather->weatherId;
            const auto* row = weather->GetConfig();
            Add("  weather: " + (row ? row->Name : std::to_string(_weatherId)));
        },
        -1, false);
}

BattleEventLog::~BattleEventLog() {
    MsgManager::Instance().RemoveListener(this, EEvent::WeatherChange);
    // Runs in the destructor body, while _field is still held, so the callbacks these closures
    // refer to still exist.
    for (const auto& drop : _drops) drop();
}

void BattleEventLog::AddOutcome(bool ended, EBattleTeamType winner, int32_t turns) {
    // The winner and the turn count are used only when the battle has ended.
    Add(ended ? std::string("winner: ") + (winner == EBattleTeamType::Attacker ? "attacker" : "defender") + " after " +
                    std::to_string(turns) + " turns"
              : "the battle did not end");
}

void BattleEventLog::Add(std::string line) {
    // The sink comes first because the move below leaves the string without its text.
    if (sink) sink(line);
    _lines.push_back(std::move(line));
}

std::string BattleEventLog::Label(const std::shared_ptr<BattleActor>& actor) const {
    std::string label;
    AppendLabel(label, actor);
    return label;
}

// Appends to the caller's string, so handlers build a line in one buffer without a temporary
// label.
void BattleEventLog::AppendLabel(std::string& out, const std::shared_ptr<BattleActor>& actor) const {
    if (!actor) {
        out += "nobody";
        return;
    }
    // The lookup goes by the actor's address, so it finds the label whatever has changed in the
    // actor since it joined.
    auto it = _labels.find(actor.get());
    if (it != _labels.end()) {
        out += it->second;
        return;
    }
    const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
    out += row ? row->Name : std::string("?");
    // Marks an actor this log never saw join, in place of a number.
    out += "#-";
}

}  // namespace Varnok::Base
