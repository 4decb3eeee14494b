/*
 * Moves strategy cards between the piles of one battle: ids leave the deck as cards in the hand,
 * and played cards leave the hand with their ids noted as used. Reset has to come before Deal,
 * which appends to whatever is there. Draws share the caller's SyncRandom, so their order affects
 * what later draws give.
 */
#include "battle/StrategyCards.h"

#include <algorithm>

#include "battle/Card.h"

namespace Varnok::Base {

void StrategyCards::Reset(std::vector<int32_t> deck) {
    _hand.clear();
    _base.clear();
    _used.clear();
    _deck = std::move(deck);
}

void StrategyCards::Deal(const std::vector<int32_t>& handIds, const std::vector<int32_t>& baseIds,
                         const std::string& shipGuid) {
    for (int32_t id : handIds) _hand.push_back(std::make_shared<Card>(id, shipGuid, false));
    for (int32_t id : baseIds) _base.push_back(std::make_shared<Card>(id, shipGuid, false));
}

bool StrategyCards::DrawFromDeck(Utils::SyncRandom& random, const std::string& shipGuid) {
    if (_deck.empty()) return false;
    const int32_t id = random.GetRandomListItem(_deck);
    // Erases a single copy: a deck of 7, 7, 9 that yields 7 keeps 7, 9.
    _deck.erase(std::find(_deck.begin(), _deck.end(), id));
    _hand.push_back(std::make_shared<Card>(id, shipGuid, false));
    return true;
}

void StrategyCards::DrawAny(Utils::SyncRandom& random, const std::vector<int32_t>& candidates, int32_t count,
                            const std::string& shipGuid) {
    for (int32_t i = 0; i < count; ++i)
        _hand.push_back(std::make_shared<Card>(random.GetRandomListItem(candidates), shipGuid, false));
}

void StrategyCards::Play(const CardPtr& card, bool countsAsUsed) {
    // Compares pointers, not ids, so another card with the same id stays. A card that is not in
    // the hand removes nothing, yet its id can still be listed as used.
    _hand.erase(std::remove(_hand.begin(), _hand.end(), card), _hand.end());
    if (countsAsUsed && card) _used.push_back(card->id);
}

bool StrategyCards::RemovePair(int32_t first, int32_t second) {
    const auto size = static_cast<int32_t>(_hand.size());
    if (first == second || first < 0 || second < 0 || first >= size || second >= size) return false;
    // The later position first, so that the earlier one still names its card.
    _hand.erase(_hand.begin() + std::max(first, second));
    _hand.erase(_hand.begin() + std::min(first, second));
    return true;
}

}  // namespace Varnok::Base
