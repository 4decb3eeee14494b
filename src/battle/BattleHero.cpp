/*
 * Manages one side's actors and cards and picks the cards its AI plays. An actor that joins gets
 * its deck from InitCard and is then handed to the running field. ActorAllCards merges that deck
 * with the hand cards bound to the actor's guid and drops the ids used this turn;
 * GetActorHandCards builds on it, and GetAIAction filters and shuffles the result into operations.
 * The decks, the hand and the per-actor cache are the shared state, and the cache is checked
 * against the other two on each request. Joining, the ship's hand and the AI need a running field.
 */
#include "battle/BattleHero.h"

#include <algorithm>

#include "units/Adventurer.h"
#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "config/CardConfig.h"
#include "config/CreatureConfig.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

std::string GetUseCardResultHint(EUseCardResult result) {
    switch (result) {
        case EUseCardResult::GameEnd: return "战斗已结束";
        case EUseCardResult::NoCard: return "没有这张卡";
        case EUseCardResult::NotSatisfied: return "不满足释放条件";
        case EUseCardResult::TargetError: return "目标错误";
        case EUseCardResult::ItemNotEnough: return "物品不足";
        case EUseCardResult::BPNotEnough: return "BP不足";
        case EUseCardResult::MPNotEnough: return "行动力不足";
        case EUseCardResult::CannotAction: return "角色无法行动";
        default: return {};
    }
}

// ---- HandCard ----

void HandCard::AddCard(const std::string& guid, const Card& card) {
    // The copy keeps the caller's card bound as it was. The hand then holds a different object, so
    // RemoveCard and HasCard find it only through the pointer stored in cardLst.
    auto copy = std::make_shared<Card>(card);
    copy->bindingActorGuid = guid;
    cardLst.push_back(std::move(copy));
    MsgManager::Instance().DispatchMsg(EEvent::CardChange);
}

bool HandCard::RemoveCard(const std::shared_ptr<Card>& card) {
    // Compared by pointer, so of two cards with the same id just the given one goes.
    auto it = std::find(cardLst.begin(), cardLst.end(), card);
    if (it == cardLst.end()) return false;
    cardLst.erase(it);
    return true;
}

bool HandCard::HasCard(const std::shared_ptr<Card>& card) const {
    return std::find(cardLst.begin(), cardLst.end(), card) != cardLst.end();
}

void HandCard::RemoveActorCardLst(const BattleActor& actor) {
    std::erase_if(cardLst, [&](const std::shared_ptr<Card>& c) { return c->bindingActorGuid == actor.guid; });
}

std::vector<std::shared_ptr<Card>> HandCard::GetActorCards(const std::string& guid) const {
    std::vector<std::shared_ptr<Card>> out;
    for (const auto& card : cardLst)
        if (card->bindingActorGuid == guid) out.push_back(card);
    return out;
}

// ---- BattleHero ----

BattleHero::BattleHero(EBattleTeamType side, bool logic)
    : handCards(std::make_shared<HandCard>()), team(side), resBar(3), isLogic(logic) {}

BattleHero::ActorPtr BattleHero::GetActor(const std::string& guid) const {
    for (const auto& actor : battleGroups)
        if (actor->guid == guid) return actor;
    return nullptr;
}

std::vector<BattleHero::ActorPtr> BattleHero::GetFrontline() const {
    std::vector<ActorPtr> out;
    IBattleField* field = IBattleField::Current();
    // With no current battle the front line is empty, whereas the joining methods go straight to
    // Running().
    if (!field) return out;
    const auto& side = field->GetCurAreaList(team);
    out.reserve(side.size());
    for (const auto& actor : side)
        if (actor && actor->AliveFlag() && !actor->IsUnderProtected()) out.push_back(actor);
    return out;
}

void BattleHero::AddBattleActor(const ActorPtr& actor) {
    battleGroups.push_back(actor);
    AddActorIntoBattleField(actor);
}

void BattleHero::AddActorIntoBattleField(const ActorPtr& actor) {
    // The deck comes first, so whatever the field does as the actor joins can already read its
    // cards.
    InitCard(actor);
    IBattleField::Running().AddBattleActor(actor, true);
}

void BattleHero::AddShipActor(const std::shared_ptr<Adventurer>& unit) {
    unit->SetActorType(EActorType::Ship);
    // The ship is kept out of battleGroups, so GetActor does not find it and GenerateHandCard
    // grants it no points.
    shipActor = std::make_shared<BattleActor>(Coordinate::Void, unit, team);
    InitCard(shipActor);
    IBattleField::Running().AddBattleActor(shipActor, false);
}

void BattleHero::InitCard(const ActorPtr& actor) {
    // Creates the deck on first use and appends to it afterwards, so a second call for the same
    // actor would double its cards.
    auto& deck = actorCardDeck[actor->guid];
    const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
    if (row && row->DefaultAttackCard != 0) deck.push_back(std::make_shared<Card>(row->DefaultAttackCard, actor->guid));
    // An id of 0 stands for no card, here as with the default attack above.
    for (int32_t id : actor->AttackSkills)
        if (id != 0) deck.push_back(std::make_shared<Card>(id, actor->guid));
}

std::vector<BattleHero::CardPtr> BattleHero::GetActorAllCard(const ActorPtr& actor) const {
    return ActorAllCards(actor);
}

const std::vector<BattleHero::CardPtr>& BattleHero::ActorAllCards(const ActorPtr& actor) const {
    const auto deck = actorCardDeck.find(actor->guid);
    const std::vector<CardPtr>* own = deck != actorCardDeck.end() ? &deck->second : nullptr;
    const auto& used = actor->curTurnUsedCardLst;
    auto bound = [&actor](const CardPtr& c) { return c->bindingActorGuid == actor->guid; };

    // The cached list stands while the actor's deck, its hand cards and its used cards are the
    // very ones it was built from (the cache holds them, so none can be a new card at an old address).
    CardListCache& cache = cardListCache[actor.get()];
    // k walks cache.from while the deck and then the bound hand cards are compared with it pointer
    // by pointer, in the order the rebuild below stores them. The first difference ends the walk
    // and forces a rebuild.
    if (cache.used == used) {
        std::size_t k = 0;
        bool same = true;
        if (own)
            for (const auto& card : *own)
                if (!(same = k < cache.from.size() && cache.from[k++] == card)) break;
        if (same)
            for (const auto& card : handCards->cardLst)
                if (bound(card) && !(same = k < cache.from.size() && cache.from[k++] == card)) break;
        // The length check catches cards that left the end: with A, B, C cached and C gone from
        // the hand, both loops pass but k stops at 2 of 3.
        if (same && k == cache.from.size()) return cache.cards;
    }

    cache.used = used;
    cache.from.clear();
    // The used cards are stored here too, because the comparison above runs over the unfiltered
    // deck and hand.
    if (own) cache.from = *own;
    for (const auto& card : handCards->cardLst)
        if (bound(card)) cache.from.push_back(card);
    // Used cards are recorded by id, so playing one hides every card of that id from the actor's
    // list while the id stays there.
    auto unused = [&used](const CardPtr& c) { return std::find(used.begin(), used.end(), c->id) == used.end(); };
    std::vector<CardPtr>& cards = cache.cards;
    cards.clear();
    for (const auto& card : cache.from)
        if (unused(card)) cards.push_back(card);
    // By cost; among equals a default attack answers -1 and any other card 1, so two ordinary
    // cards of one cost compare as "greater" both ways and the fixed sort order decides.
    Utils::BattleListSort(cards, [](const CardPtr& a, const CardPtr& b) {
        const int32_t diff = a->cardConfig->rare - b->cardConfig->rare;
        if (diff != 0) return diff;
        return a->cardConfig->isDefaultAttack ? -1 : 1;
    });
    return cards;
}

std::vector<BattleHero::CardPtr> BattleHero::GetCurCardLst(const ActorPtr& actor) const {
    return GetActorAllCard(actor);
}

std::vector<BattleHero::CardPtr> BattleHero::GetActorHandCards(const ActorPtr& actor) const {
    if (!actor->IsShip()) return GetCurCardLst(actor);
    IBattleField& field = IBattleField::Running();
    // A copy in either mode, so appending the strategy cards changes neither the actor's cached
    // list nor the field's base list. The appended cards stay behind the others, unsorted.
    std::vector<CardPtr> cards = field.GetBattleMode() == EBattleFieldMode::BattleField
                                     ? GetCurCardLst(actor)
                                     : field.GetBaseStrategyCardLst();
    for (const auto& card : field.GetStrategyCardLst()) cards.push_back(card);
    return cards;
}

bool BattleHero::UseCard(const CardPtr& card) {
    // Only hand cards are taken out. A card from an actor's own deck is not in the hand, so it
    // gives false and raises no event.
    if (!handCards->RemoveCard(card)) return false;
    MsgManager::Instance().DispatchMsg(EEvent::CardChange);
    return true;
}

void BattleHero::AddSupplyCard(int32_t cardId) {
    const std::string shipGuid = shipActor ? shipActor->guid : std::string();
    auto card = std::make_shared<Card>(cardId, shipGuid);
    externCardLst.push_back(card);
    // The hand gets its own copy, so playing the card later leaves the entry in externCardLst in
    // place.
    handCards->AddCard(shipGuid, *card);
}

void BattleHero::LogicBattleActorDeath(const ActorPtr& actor) {
    // Only the hand cards and the group entry go; the actor's deck stays in actorCardDeck.
    handCards->RemoveActorCardLst(*actor);
    std::erase(battleGroups, actor);
}

void BattleHero::GenerateHandCard(IBattleField& /*field*/) {
    // Iterates over a copy, so the loop stays valid if a point change leads to an actor leaving or
    // joining battleGroups.
    const auto snapshot = battleGroups;
    for (const auto& actor : snapshot) {
        if (actor->battleAttr.HasFlagLayer(EBattleActorFlag::UnLucky)) continue;
        // An MPGet of 2 gives 3 points; one of -3 would give -2 and is raised to 0, so the grant
        // never takes points away.
        actor->MPChange(std::max(0, 1 + actor->battleAttr.GetBattleAttribute(EBattleAttribute::MPGet)));
    }
}

std::shared_ptr<BattleHeroAction> BattleHero::GetAIAction(const ActorPtr& actor) {
    if (!actor->CanAction()) return nullptr;
    // A local copy, which GetActionOperation may filter in place without touching the cached list.
    std::vector<CardPtr> cards = GetActorHandCards(actor);
    if (cards.empty()) return nullptr;
    auto action = std::make_shared<BattleHeroAction>(actor);
    for (const auto& operation : GetActionOperation(IBattleField::Running(), cards, actor)) action->AddOperation(operation);
    if (action->operations.empty()) return nullptr;
    return action;
}

std::vector<BattleHeroActionOperation> BattleHero::GetActionOperation(IBattleField& field, std::vector<CardPtr>& cards,
                                                                      const ActorPtr& actor) const {
    // Runs from the back, so an erase shifts only entries already visited. A card stays when its
    // required buff, if it names one, is high enough and the actor's full MP covers its cost; the
    // costs are not added up yet.
    for (std::size_t i = cards.size(); i-- > 0;) {
        const Config::CardConfig& row = *cards[i]->cardConfig;
        const bool lacksBuff = row.selfRequiredBuffId != 0 &&
                               actor->GetBuffLeftTime(row.selfRequiredBuffId) < row.GetSelfBuffLayer();
        if (lacksBuff || actor->Mp < actor->GetCardMPCost(row)) cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::vector<BattleHeroActionOperation> result;
    if (cards.empty()) return result;
    int32_t leftMp = actor->Mp;
    std::vector<CardPtr> skillCards;
    for (const auto& card : cards) {
        const int32_t cost = actor->GetCardMPCost(*card->cardConfig);
        if (cost > leftMp) continue;
        if (cost == 0)
            result.emplace_back(EBattleHeroActionType::Card, card->id);
        else
            skillCards.push_back(card);
    }
    if (!skillCards.empty()) {
        // Spends the MP greedily in shuffled order. A card that costs too much is passed over and
        // the loop goes on: with 3 MP and costs 2, 2, 1 the first is played, the second skipped
        // and the third still fits.
        for (const auto& card : field.GetSyncRandom().ShuffList(skillCards)) {
            const int32_t cost = actor->GetCardMPCost(*card->cardConfig);
            if (cost > leftMp) continue;
            result.emplace_back(EBattleHeroActionType::Card, card->id);
            leftMp -= cost;
        }
    }
    // Mixes free and costed cards in the final order; their total cost was already kept within the
    // MP. Both shuffles draw from the field's generator, so adding or dropping a draw here would
    // shift the results of later ones.
    return field.GetSyncRandom().ShuffList(result);
}

}  // namespace Varnok::Base
