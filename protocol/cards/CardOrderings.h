#pragma once

// The three plain orders of card lists that follow from the card code alone:
// by value (deuces first, aces, then jokers last), by suit (clubs, diamonds,
// hearts, spades) and by descending code (jokers, then the ace of spades down
// to the deuce of clubs, hidden cards last). Game-specific orders (aces low,
// suit ranks of a variant) belong to the game rules. The sorts are in place and
// do not keep the order of cards with equal keys.

#include <vector>

namespace Vivor {

void sortCardsByValue(std::vector<int>& cards);
// A hidden card (-1) sorts among the spades.
void sortCardsBySuit(std::vector<int>& cards);

// The comparison that puts the greater code first.
inline bool isHigherCardCode(int a, int b) noexcept
{
    return a > b;
}

} // namespace Vivor
