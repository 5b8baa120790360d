#pragma once

// The foul test of a Chinese-poker arrangement, which the table window runs
// before it sends one: the back hand must be at least as strong as the middle
// hand and the middle hand at least as strong as the front hand. The 2-7
// pineapple variant ('L') asks instead for a back hand that beats the front
// hand and a middle hand without a combination whose highest card is at most
// a ten.

#include "game/rules/GameParameters.h"
#include "protocol/cards/CardsSet.h"

#include <vector>

namespace Vivor {

// Each hand (groups 0 to 2 of the arrangement) is evaluated with the board
// cards as its best high combination under the rules' hand and table limits.
// Passes on the evaluation's and the comparison's exceptions.
bool isValidChineseArrangement(const CGameParameters& rules, const std::vector<int>& boardCards,
                               const CCardsSet& arrangement);

} // namespace Vivor
