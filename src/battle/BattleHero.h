// One side of a card battle: its fighting actors, each actor's own deck, the hand of extra cards
// bound to actors, the ship of the player's side, the action points granted each round and the
// enemy AI that turns an actor's playable cards into card operations. The field creates both sides
// and adds actors through them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ElementResource.h"
#include "battle/IBattleField.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class Adventurer;
class BattleActor;
class Card;

// The answer of a card check, with the hint the player is shown.
enum class EUseCardResult : int32_t {
    Success = 0,
    GameEnd = 1,
    NoCard = 2,
    NotSatisfied = 3,
    TargetError = 4,
    ItemNotEnough = 5,
    BPNotEnough = 6,
    MPNotEnough = 7,
    CannotAction = 8,
};

// The hint text of a refused card; empty for Success and unknown values.
std::string GetUseCardResultHint(EUseCardResult result);

enum class EBattleHeroActionType : int32_t { None = 0, Card = 1, Move = 2, Wait = 3 };

struct BattleHeroActionOperation {
    EBattleHeroActionType type = EBattleHeroActionType::None;
    int32_t target = 0;  // the card id for Card

    BattleHeroActionOperation() = default;
    BattleHeroActionOperation(EBattleHeroActionType t, int32_t tar) : type(t), target(tar) {}
    bool operator==(const BattleHeroActionOperation&) const = default;
};

// One actor's AI decision.
class BattleHeroAction {
public:
    std::shared_ptr<BattleActor> self;
    std::vector<BattleHeroActionOperation> operations;

    explicit BattleHeroAction(std::shared_ptr<BattleActor> actor) : self(std::move(actor)) {}
    void AddOperation(const BattleHeroActionOperation& operation) { operations.push_back(operation); }
};

// The side's hand: extra cards, each bound to an actor by its guid.
class HandCard {
public:
    std::vector<std::shared_ptr<Card>> cardLst;

    // Appends a copy of the card rebound to the guid; raises CardChange.
    void AddCard(const std::string& guid, const Card& card);
    // Removes that card object; false when it was not in the hand.
    bool RemoveCard(const std::shared_ptr<Card>& card);
    bool HasCard(const std::shared_ptr<Card>& card) const;
    void RemoveActorCardLst(const BattleActor& actor);
    std::vector<std::shared_ptr<Card>> GetActorCards(const std::string& guid) const;
};

class BattleHero {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;
    using CardPtr = std::shared_ptr<Card>;

    std::vector<ActorPtr> battleGroups;    // fighting actors, in joining order
    std::vector<ActorPtr> buildingActors;  // towers, filled by the field
    std::vector<CardPtr> lpQueue;
    std::map<std::string, std::vector<CardPtr>> actorCardDeck;  // each actor's own cards, by guid
    std::map<int32_t, std::vector<CardPtr>> weaponCardDeck;
    std::vector<CardPtr> externCardLst;  // supply cards given to the side
    std::vector<CardPtr> usedCardLst;
    std::shared_ptr<HandCard> handCards;
    EBattleTeamType team = EBattleTeamType::Defender;
    BattleCallback<int32_t, int32_t> elementResChangeEvent;  // never raised
    ActorPtr shipActor;  // the player's ship, not in battleGroups
    ElementResource resBar;
    bool isLogic = false;

    BattleHero(EBattleTeamType side, bool logic);

    ActorPtr GetActor(const std::string& guid) const;
    // The side's living actors on the grid that nobody stands in front of.
    std::vector<ActorPtr> GetFrontline() const;
    void AddBattleActor(const ActorPtr& actor);
    // Builds the actor's deck and lets it join the field on its cell.
    void AddActorIntoBattleField(const ActorPtr& actor);
    // The unit becomes the side's ship actor, off the grid.
    void AddShipActor(const std::shared_ptr<Adventurer>& unit);
    // Appends the unit's default attack and the actor's attack cards to its deck.
    void InitCard(const ActorPtr& actor);
    // Deck then hand cards of the actor, without those used this turn, by cost with default
    // attacks first among equals.
    std::vector<CardPtr> GetActorAllCard(const ActorPtr& actor) const;
    // The same list, kept between calls: valid until the next call for this actor.
    const std::vector<CardPtr>& ActorAllCards(const ActorPtr& actor) const;
    std::vector<CardPtr> GetCurCardLst(const ActorPtr& actor) const;
    // For the ship: its base strategy cards (its own cards in the chess mode), then the strategy hand.
    std::vector<CardPtr> GetActorHandCards(const ActorPtr& actor) const;
    // Takes the card out of the hand; raises CardChange and returns true when it was there.
    bool UseCard(const CardPtr& card);
    void AddSupplyCard(int32_t cardId);
    void LogicBattleActorDeath(const ActorPtr& actor);
    // The round's action points: 1 + MPGet (not below 0) to every actor without UnLucky.
    void GenerateHandCard(IBattleField& field);

    // The AI's decision for the actor on the current battle; none when it cannot act or plays nothing.
    std::shared_ptr<BattleHeroAction> GetAIAction(const ActorPtr& actor);
    // The cards the AI plays, in a seeded random order: every free card, then costed ones in a
    // random order while the MP lasts. cards is filtered in place.
    std::vector<BattleHeroActionOperation> GetActionOperation(IBattleField& field, std::vector<CardPtr>& cards,
                                                              const ActorPtr& actor) const;
    std::vector<BattleHeroActionOperation> GetAIMeleeActions() const { return {}; }

private:
    // An actor's card list as last built, with what it was built from: the deck and hand cards
    // it was chosen from, in order, and the cards used this turn. Every card check asks for the
    // list, and it changes far less often than it is asked for.
    struct CardListCache {
        std::vector<int32_t> used;
        std::vector<CardPtr> from;
        std::vector<CardPtr> cards;
    };
    mutable std::map<const BattleActor*, CardListCache> cardListCache;
};

}  // namespace Varnok::Base
