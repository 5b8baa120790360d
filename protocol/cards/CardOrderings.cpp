#include "protocol/cards/CardOrderings.h"

#include "protocol/cards/CardText.h"

#include <algorithm>
#include <cstdint>

namespace Vivor {

void sortCardsByValue(std::vector<int>& cards)
{
    std::sort(cards.begin(), cards.end(), [](int a, int b) { return cardValue(a) < cardValue(b); });
}

void sortCardsBySuit(std::vector<int>& cards)
{
    // The codes taken as unsigned: the suit of a hidden card is 3.
    const auto suit = [](int card) { return static_cast<std::uint32_t>(card) & 3u; };
    std::sort(cards.begin(), cards.end(), [&](int a, int b) { return suit(a) < suit(b); });
}

} // namespace Vivor
