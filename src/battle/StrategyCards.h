// The ship's strategy cards in one battle: the deck still to draw (a copy of the player's strategy
// deck), the strategy hand and the base strategy cards (cards bound to the attacker's ship actor),
// and the ids of the cards used in this battle that the write-back takes from the player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"

namespace Varnok::Base {

class Card;

class StrategyCards {
public:
    using CardPtr = std::shared_ptr<Card>;

    // A new battle: hand, base cards and used ids emptied, the deck a copy of deck.
    void Reset(std::vector<int32_t> deck);
    // Round 0's deal: a card of each id into the hand, and the base cards, bound to the ship.
    void Deal(const std::vector<int32_t>& handIds, const std::vector<int32_t>& baseIds, const std::string& shipGuid);
    // One seeded pick out of the deck into the hand (no draw for one id left); false with an empty deck.
    bool DrawFromDeck(Utils::SyncRandom& random, const std::string& shipGuid);
    // count seeded picks among the candidates into the hand (repeats allowed; no draw for one).
    void DrawAny(Utils::SyncRandom& random, const std::vector<int32_t>& candidates, int32_t count,
                 const std::string& shipGuid);
    // A played card leaves the hand; its id is listed as used when it counts.
    void Play(const CardPtr& card, bool countsAsUsed);
    void MarkUsed(int32_t cardId) { _used.push_back(cardId); }
    // The cards at two different hand positions leave the hand (other cards of the same ids stay);
    // false, and nothing changes, when a position is outside the hand or both are the same.
    bool RemovePair(int32_t first, int32_t second);
    void SetDeck(std::vector<int32_t> deck) { _deck = std::move(deck); }

    const std::vector<int32_t>& Deck() const { return _deck; }
    const std::vector<CardPtr>& Hand() const { return _hand; }
    const std::vector<CardPtr>& BaseCards() const { return _base; }
    const std::vector<int32_t>& Used() const { return _used; }

private:
    std::vector<int32_t> _deck;
    std::vector<CardPtr> _hand;
    std::vector<int32_t> _used;
    std::vector<CardPtr> _base;
};

}  // namespace Varnok::Base
