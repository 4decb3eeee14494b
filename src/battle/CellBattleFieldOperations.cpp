// The operation queue of a battle and the card action behind it: which operations are announced
// for the replay record, when one runs at once and when it waits, how a card is found, checked
// and paid for, and how its card scenario is queued for the presentation, which plays one at a time.
#include <algorithm>

#include "battle/BattlePlayerServices.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "battle/PlayerOperation.h"
#include "config/CardConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

namespace {

// Turns operations into card scenarios and keeps them in order. DoPlayerOperation runs an
// operation at once if battleScenarios is empty, and otherwise parks it in generatedOperations or
// cachedOperations. Action checks and pays for a card and appends its scenario;
// DoScenarioCardStart and DoScenarioCardEnd bracket the playing of it, and the end call removes it
// from the front. DoNextOperation then takes the next waiting operation. In logic mode AddScenario
// plays the scenario and empties both queues itself.
bool IgnoresStunAlways(int32_t index) {
    return index == BattleActorSpecicalCard::wait || index == BattleActorSpecicalCard::kill ||
           index == BattleActorSpecicalCard::death;
}

}  // namespace

// Returns true when the operation was run at once, false when it was refused or has to wait. The
// events go out on submission, before a card is checked, so they also cover a card that is refused
// later.
bool CellBattleField::DoPlayerOperation(const OperationPtr& operation, bool generateFlag) {
    if (IsBattleEnd || !operation) return false;
    events.operationEvent(operation);
    // Operations the battle raises itself, such as those from PrintCard, are left out of this
    // announcement, as is a SwitchPos from the player.
    if (!generateFlag && (operation->type == EOperationType::Card || operation->type == EOperationType::TurnEnd ||
                          operation->type == EOperationType::NextPhase))
        events.addPlayerOperationEvent(operation);
    if (battleScenarios.empty()) {
        DoOperation(operation);
        return true;
    }
    (generateFlag ? generatedOperations : cachedOperations).push_back(operation);
    return false;
}

void CellBattleField::DoOperation(const OperationPtr& operation) {
    switch (operation->type) {
        case EOperationType::Card:
        case EOperationType::PrintCard:
            // A refused card leaves no scenario whose end would move the queue on, so the next
            // operation is started here.
            if (!Action(operation)) DoNextOperation();
            break;
        case EOperationType::TurnEnd:
            if (!isLogic) MsgManager::Instance().DispatchMsg(EEvent::RenderChangeTurn);
            break;
        case EOperationType::SwitchPos:
            ChangeActorPos(operation->actor, static_cast<EBattleTeamType>(operation->targetOverride.targetTeam),
                           operation->targetOverride.TargetPosId(), true);
            // A swap queues no scenario either, so the queue moves on at once.
            DoNextOperation();
            break;
        case EOperationType::NextPhase: MsgManager::Instance().DispatchMsg(EEvent::RenderNextPhase); break;
        case EOperationType::StrikeEnd: MsgManager::Instance().DispatchMsg(EEvent::RenderStrikePhaseEnd); break;
        default: break;  // the player's commands that are not field operations (the battle driver's)
    }
}

// Generated operations go before cached ones, each queue in order of arrival: with g1, g2 and c1
// waiting, the order is g1, g2, c1. Returns false when nothing was waiting.
bool CellBattleField::DoNextOperation() {
    std::vector<OperationPtr>* queue = !generatedOperations.empty() ? &generatedOperations
                                       : !cachedOperations.empty()  ? &cachedOperations
                                                                    : nullptr;
    if (!queue) return false;
    OperationPtr next = queue->front();
    // Removed before it runs, because DoOperation can come back here or add to the same queue;
    // left in place, the operation would be run again.
    queue->erase(queue->begin());
    DoOperation(next);
    return true;
}

// Answers whether a card could be played without paying for it or queuing anything.
EUseCardResult CellBattleField::CheckCard(const ActorPtr& actor, int32_t index, bool indexIsId,
                                          const std::shared_ptr<TargetSelect>& targetOverride) {
    if (!actor) return EUseCardResult::NoCard;
    const bool isPrintCard = index < 0;
    CardPtr card = GetCard(actor, index, indexIsId, isPrintCard);
    const bool ignoreStun = IgnoresStunAlways(index) || (card && card->cardConfig && card->cardConfig->ignoreStun);
    // Checking may draw random numbers, so the generator is put back afterwards. Otherwise merely
    // asking about a card would shift the later draws of the battle.
    const Utils::SyncRandom saved = random;
    const EUseCardResult result = CanUseCard(actor, card, isPrintCard, ignoreStun, targetOverride);
    random = saved;
    return result;
}

// False means that no scenario was queued and the caller must move on to the next operation.
bool CellBattleField::Action(const OperationPtr& operation) {
    // Reported as handled, so that DoOperation does not start another operation after the end.
    if (IsBattleEnd) return true;
    const ActorPtr& actor = operation->actor;
    if (!actor) return false;
    const int32_t index = operation->cardIndex;
    const bool isPrintCard = index < 0 || operation->type == EOperationType::PrintCard;
    CardPtr card = GetCard(actor, index, operation->indexIsId, isPrintCard);
    if (!card) return false;
    // Set ahead of the check and the scenario, so that both work with the operation's level.
    card->level = operation->level;
    const bool ignoreStun = IgnoresStunAlways(index) || (card->cardConfig && card->cardConfig->ignoreStun);
    auto targetOverride = operation->GetTargetOverride();
    if (CanUseCard(actor, card, isPrintCard, ignoreStun, targetOverride) != EUseCardResult::Success) return false;
    auto scenario = card->GenerateScenarios(actor, ignoreStun, isPrintCard, targetOverride, operation);
    if (!scenario) {
        DebugInfo::Warning(actor->Name + " 使用" + card->GetName() + " 执行内容为空");
        return false;
    }
    if (actor->IsShip()) {
        const auto special = PlayerSpecialStrategyCards();
        // The second argument is true for a card with costFlag set or one listed among the
        // player's special strategy cards. Printed ship cards pass through here as well.
        strategy.Play(card, (card->cardConfig && card->cardConfig->costFlag) ||
                                std::find(special.begin(), special.end(), card->id) != special.end());
        MsgManager::Instance().DispatchMsg(EEvent::CardChange);
        if (isPrintCard) {
            AddScenario(scenario);
            return true;
        }
    } else {
        // A printed card is queued without being counted as used and without costing buff layers
        // or Mp.
        if (isPrintCard) {
            AddScenario(scenario);
            return true;
        }
        actor->AddCurTurnUsedCard(card->id);
    }
    const auto* row = card->cardConfig;
    // Payment comes before AddScenario, which in logic mode plays the scenario and the waiting
    // operations before it returns. Paid later, those operations would be checked against Mp that
    // is already spent.
    if (row && row->selfRequiredBuffId != 0 && row->selfRequiredBuffLayer != 0)
        actor->RemoveBuffDuration(row->selfRequiredBuffId, row->selfRequiredBuffLayer);
    if (row) actor->MPChange(-actor->GetCardMPCost(*row));
    AddScenario(scenario);
    return true;
}

// Special indexes are matched first, even when indexIsId is set. After them, a printed card given
// by id comes from the actor's temporary cards, and the rest from the hero of the actor's team.
CellBattleField::CardPtr CellBattleField::GetCard(const ActorPtr& actor, int32_t index, bool indexIsId,
                                                  bool isPrintCard) {
    if (!actor) return nullptr;
    switch (index) {
        case BattleActorSpecicalCard::strike: return actor->strikeCard;
        case BattleActorSpecicalCard::enter: return actor->chargeCard;
        case BattleActorSpecicalCard::wait: return actor->waitCard;
        case BattleActorSpecicalCard::kill: return actor->killCard;
        case BattleActorSpecicalCard::death: return actor->deathCard;
        case BattleActorSpecicalCard::counterAttack: return actor->counterCard;
        default: break;
    }
    if (indexIsId && isPrintCard) return actor->GetTempCard(index);
    auto pick = [&](const std::vector<CardPtr>& cards) -> CardPtr {
        if (!indexIsId) {
            // The sign is tested before the cast, which would turn a negative index into a huge
            // one.
            if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) return nullptr;
            return cards[static_cast<std::size_t>(index)];
        }
        // Searched from the back, so the last of several cards with the same id is found: for 7,
        // 9, 7 a search for 7 gives the third.
        for (auto it = cards.rbegin(); it != cards.rend(); ++it)
            if ((*it)->id == index) return *it;
        return nullptr;
    };
    // An actor's list is looked up where it is kept; the ship's is put together each time.
    auto hero = GetCurHero(actor->curTeam);
    if (!hero) return nullptr;
    return actor->IsShip() ? pick(hero->GetActorHandCards(actor)) : pick(hero->ActorAllCards(actor));
}

EUseCardResult CellBattleField::CanUseCard(const ActorPtr& actor, int32_t index, bool indexIsId, bool isPrintCard,
                                           bool ignoreStun, const std::shared_ptr<TargetSelect>& targetOverride) {
    return CanUseCard(actor, GetCard(actor, index, indexIsId, isPrintCard), isPrintCard, ignoreStun, targetOverride);
}

// The order of the checks decides which reason is reported: a stunned actor with too little Mp
// gets CannotAction. Printed cards skip the Mp, item and balance checks, but must still meet the
// card's requirements and have a valid target.
EUseCardResult CellBattleField::CanUseCard(const ActorPtr& actor, const CardPtr& card, bool isPrintCard,
                                           bool ignoreStun, const std::shared_ptr<TargetSelect>& targetOverride) {
    if (IsBattleEnd) return EUseCardResult::GameEnd;
    if (!actor) return EUseCardResult::NoCard;
    if (!ignoreStun && !actor->CanAction()) return EUseCardResult::CannotAction;
    if (!card || !card->cardConfig) return EUseCardResult::NoCard;
    const auto& row = *card->cardConfig;
    if (!isPrintCard && actor->Mp < actor->GetCardMPCost(row)) return EUseCardResult::MPNotEnough;
    if (!Utils::SatisfyCardRequired(*card, actor, targetOverride)) return EUseCardResult::NotSatisfied;
    if (TargetAvaliable(actor, card, targetOverride) != SelectTargetErrorCode::Success)
        return EUseCardResult::TargetError;
    if (isPrintCard) return EUseCardResult::Success;
    if (row.needItemId != 0 && BattlePlayerServices().ItemCount(row.needItemId) <= 0)
        return EUseCardResult::ItemNotEnough;
    // The balance must exceed the requirement: for 5, a balance of 5 is refused and 6 passes. A
    // requirement of 0 is not checked, so such a card can be played at balance 0.
    if (row.requiredBP != 0 && row.requiredBP >= actor->BalancePoint) return EUseCardResult::BPNotEnough;
    return EUseCardResult::Success;
}

std::vector<CellBattleField::CardPtr> CellBattleField::GetCurCards(const ActorPtr& actor) {
    auto hero = GetCurHero(actor->curTeam);
    return hero ? hero->GetActorHandCards(actor) : std::vector<CardPtr>{};
}

// Filters by Mp alone, so a card listed here can still be refused by CanUseCard, for its target or
// a missing item for instance.
std::vector<CellBattleField::CardPtr> CellBattleField::GetAvailableCardLst(const ActorPtr& actor) {
    std::vector<CardPtr> out;
    for (const auto& card : GetCurCards(actor))
        if (card->cardConfig && actor->GetCardMPCost(*card->cardConfig) <= actor->Mp) out.push_back(card);
    return out;
}

void CellBattleField::PrintCard(const ActorPtr& actor, int32_t cardId, const TargetSelect& targetSelect) {
    auto op = std::make_shared<PlayerOperation>(EOperationType::PrintCard, actor);
    op->cardIndex = cardId;
    op->indexIsId = true;
    op->SetTargetOverride(targetSelect);
    // Passed as generated: if a scenario is in progress, the card waits, but ahead of the cached
    // operations.
    DoPlayerOperation(op, true);
}

// Applies a card's effect directly. It makes the same CanUseCard check as Action, but takes no Mp
// or buff layers, leaves the operation's level unused, and puts nothing in battleScenarios.
void CellBattleField::QuickOperation(const OperationPtr& operation) {
    if (IsBattleEnd || !operation || !operation->actor) return;
    const ActorPtr& actor = operation->actor;
    const int32_t index = operation->cardIndex;
    bool isPrintCard = true;
    CardPtr card;
    bool ignoreStun = false;
    if (index < 0) {
        card = GetCard(actor, index, operation->indexIsId, true);
        // The special cards that ignore stun are recognised in this branch; the other one goes by
        // the card's own config.
        ignoreStun = IgnoresStunAlways(index) || (card && card->cardConfig && card->cardConfig->ignoreStun);
    } else {
        isPrintCard = operation->type == EOperationType::PrintCard;
        card = GetCard(actor, index, operation->indexIsId, isPrintCard);
        ignoreStun = card && card->cardConfig && card->cardConfig->ignoreStun;
    }
    if (!card) return;
    auto targetOverride = operation->GetTargetOverride();
    if (CanUseCard(actor, card, isPrintCard, ignoreStun, targetOverride) != EUseCardResult::Success) return;
    auto scenario = card->GenerateScenarios(actor, ignoreStun, isPrintCard, targetOverride, operation);
    if (!scenario) {
        DebugInfo::Warning(actor->Name + " 使用" + card->GetName() + " 执行内容为空");
        return;
    }
    scenario->QuickEffect();
}

void CellBattleField::AddScenario(const ScenarioPtr& scenario) {
    // Added before it is played, so that an operation raised while it is in the list is queued
    // instead of being run inside it.
    battleScenarios.push_back(scenario);
    if (!isLogic) return;
    // Plays the scenario on the spot. The loops after it run until both queues are empty,
    // including what the drained operations add; outside logic mode the scenario just waits in the
    // list.
    scenario->DoLogicScenario();
    while (!generatedOperations.empty()) DoNextOperation();
    while (!cachedOperations.empty()) DoNextOperation();
}

// Takes the costs that fall due when the card starts: elements, balance, LP and the item. Mp is
// not among them, as Action has already taken it.
void CellBattleField::DoScenarioCardStart(const ScenarioPtr& scenario) {
    const ActorPtr& actor = scenario->actor;
    const CardPtr& card = scenario->card;
    if (Utils::IsNormalAction(*scenario) && actor && card && card->cardConfig) {
        const auto& row = *card->cardConfig;
        if (row.elementUseType == EElementUseType::Cost) ElementBalanceChange(-row.elementLayer);
        actor->BPChange(-row.requiredBP, false);
        // The LP cost is ten per point of rare, so rare 3 takes 30.
        actor->LPChange(-10 * row.rare);
        // A replay shows the battle again; it spends nothing of the player's.
        if (row.needItemId != 0 && !BattleFieldManager::Instance().isReplaying)
            BattlePlayerServices().CostItem(row.needItemId, 1);
        if (auto hero = GetCurHero(actor->curTeam)) hero->UseCard(card);
    }
    events.cardUseEvent(actor, card);
    events.cardScenarioStartEvent(scenario);
    // A negative index other than wait is also reported as field information, with the index as
    // its type.
    if (scenario->useCardIndex < 0 && scenario->useCardIndex != BattleActorSpecicalCard::wait) {
        BattleFieldInfo info;
        info.printCardType = scenario->useCardIndex;
        info.self = actor;
        info.battleFieldInfoType = EBattleFieldInfoType::PrintCard;
        events.battleFieldInfoEvent(info);
    }
}

void CellBattleField::DoScenarioCardEnd(const ScenarioPtr& scenario) {
    events.cardScenarioEndEvent(scenario);
    performedScenarios.push_back(scenario);
    events.addPerformedScenarioEvent(scenario);
    // The front entry goes, whichever scenario was passed in, so scenarios must end in the order
    // they were queued. Erasing comes last because the parameter may refer to that very entry.
    if (!battleScenarios.empty()) battleScenarios.erase(battleScenarios.begin());
}

void CellBattleField::ActorScenarioStart(const StepPtr& step) { events.actorScenarioStartEvent(step); }

void CellBattleField::ActorScenarioEnd(const StepPtr& step) {
    if (step->sourceType == ERenderSourceType::Actor && step->source)
        step->source->ProcessActionDamage(step->attackInfo ? step->attackInfo->isAttackAction : true);
    events.actorScenarioEndEvent(step);
}

// Both ids must match. A step can be found while its scenario is still in battleScenarios; after
// DoScenarioCardEnd has removed it the result is null.
CellBattleField::StepPtr CellBattleField::GetActorScenario(int32_t cardScenarioId, int32_t id) {
    for (const auto& scenario : battleScenarios) {
        if (scenario->id != cardScenarioId) continue;
        for (const auto& step : scenario->actorScenarios)
            if (step->id == id) return step;
    }
    return nullptr;
}

// Waiting operations count too, so this can be true with no scenario in the list.
bool CellBattleField::hasScenario() const {
    return !battleScenarios.empty() || !generatedOperations.empty() || !cachedOperations.empty();
}

// Sends a copy, so a listener that changes it does not touch the caller's info.
void CellBattleField::SendBattleFieldInfo(const BattleFieldInfo& info) { events.battleFieldInfoEvent(BattleFieldInfo(info)); }

}  // namespace Varnok::Base
