#include "game/combinations/Combination.h"

#include "base/format/FormatText.h"
#include "game/combinations/CombinationKernel.h"
#include "protocol/cards/CardText.h"

#include <algorithm>

namespace Vivor {

using namespace Vivor::cards;
using qal::base::CStringUtf8;
using qal::base::formatText;

namespace {

using TCards = CCombination::TCards;

// The slot of the first adjacent pair of real cards in a list, or -1.
int firstPairIn(const TCards& list) noexcept
{
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (isReal(list[i]) && isReal(list[i + 1]) && valueOf(list[i]) == valueOf(list[i + 1]))
            return static_cast<int>(i);
    }
    return -1;
}

int secondPairIn(const TCards& list, int first) noexcept
{
    for (std::size_t i = static_cast<std::size_t>(first) + 2; i + 1 < list.size(); ++i) {
        if (isReal(list[i]) && isReal(list[i + 1]) && valueOf(list[i]) == valueOf(list[i + 1]))
            return static_cast<int>(i);
    }
    return -1;
}

// Moves the entries [first, first + count) to the front, keeping their order.
void moveToFront(TCards& list, std::size_t first, std::size_t count)
{
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first),
                list.begin() + static_cast<std::ptrdiff_t>(first + count));
}

void moveToEnd(TCards& list, std::size_t index)
{
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(index), list.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                list.end());
}

CStringUtf8 pluralOfSlot(const CCombination::TSlots& c, int slot)
{
    return slot < 0 ? CStringUtf8() : cardValuePluralName(valueOf(c[static_cast<std::size_t>(slot)]));
}

} // namespace

CCombination::TCards CCombination::displayCards() const
{
    TCards list;
    for (std::size_t i = 0; i < halfSize(); ++i) {
        if (m_combinationCards[i] != kEmpty)
            list.push_back(m_combinationCards[i]);
    }
    if (m_rules->isAceLow(m_isLow)) {
        for (std::size_t moves = 0; moves < list.size() && isAce(list.front()); ++moves)
            moveToEnd(list, 0);
    }
    return list;
}

CCombination::TCards CCombination::displayOrder() const
{
    using namespace combination_kind;
    TCards list = cardList();
    switch (m_kind) {
    case kPair:
        if (list.size() >= 3) {
            const int pair = firstPairIn(list);
            if (pair > 0)
                moveToFront(list, static_cast<std::size_t>(pair), 2);
        }
        break;
    case kTwoPair:
        if (list.size() >= 5) {
            const int first = firstPairIn(list);
            const int second = first < 0 ? -1 : secondPairIn(list, first);
            if (second >= 0) {
                // The kicker is the one entry of the first five outside both pairs.
                for (std::size_t i = 0; i < 5; ++i) {
                    const auto slot = static_cast<int>(i);
                    const bool inPair = slot == first || slot == first + 1 || slot == second || slot == second + 1;
                    if (!inPair) {
                        if (slot < second)
                            moveToEnd(list, i);
                        break;
                    }
                }
            }
        }
        break;
    case kThreeOfAKind:
    case kFullHouse:
        if (list.size() >= 4) {
            for (std::size_t i = 0; i + 2 < list.size() && i <= 2; ++i) {
                const bool three = isReal(list[i]) && isReal(list[i + 1]) && isReal(list[i + 2]) &&
                                   valueOf(list[i]) == valueOf(list[i + 1]) &&
                                   valueOf(list[i]) == valueOf(list[i + 2]);
                if (three) {
                    moveToFront(list, i, 3);
                    break;
                }
            }
        }
        break;
    case kStraight:
    case kStraightFlush:
        if (!list.empty() && isAce(list.front()) && valueOf(list.back()) == m_rules->lowerValue())
            moveToEnd(list, 0);
        break;
    case kFourOfAKind:
        if (list.size() >= 5 && valueOf(list[0]) != valueOf(list[2]))
            moveToEnd(list, 0);
        break;
    default:
        break;
    }
    return list;
}

CCardsSet CCombination::madeCards() const
{
    using namespace combination_kind;
    TCards list = displayOrder();
    std::size_t keep = list.size();
    switch (m_kind) {
    case kNone:
        if (list.size() >= 2)
            keep = 1;
        break;
    case kPair:
        if (list.size() >= 3)
            keep = 2;
        break;
    case kTwoPair:
    case kFourOfAKind:
        if (list.size() >= 5)
            keep = 4;
        break;
    case kThreeOfAKind:
        if (list.size() >= 4)
            keep = 3;
        break;
    default:
        break;
    }
    list.resize(keep);
    return CCardsSet(list);
}

CStringUtf8 CCombination::historyText() const
{
    using namespace combination_kind;
    const TSlots& c = m_combinationCards;
    const int lowest = m_rules->lowerValue();
    const auto straightText = [&]() {
        if (isAce(c[0]) && valueOf(c[4]) == lowest)
            return formatText("%1 to %2", cardValueLongName(valueOf(c[0])), cardValueLongName(valueOf(c[1])));
        return formatText("%1 to %2", cardValueLongName(valueOf(c[4])), cardValueLongName(valueOf(c[0])));
    };
    switch (m_kind) {
    case kPair:
        return formatText("a pair of %1", pluralOfSlot(c, combination_kernel::pairIndex(c)));
    case kTwoPair:
        return formatText("two pair, %1", formatText("%1 and %2", pluralOfSlot(c, combination_kernel::pairIndex(c)),
                                                     pluralOfSlot(c, combination_kernel::secondPairIndex(c))));
    case kThreeOfAKind:
        return formatText("three of a kind, %1", pluralOfSlot(c, combination_kernel::pairIndex(c)));
    case kStraight:
        return formatText("a straight, %1", straightText());
    case kFlush:
        return formatText("a flush, %1", formatText("%1 high", cardValueLongName(valueOf(c[0]))));
    case kFullHouse: {
        const int pairSlot = valueOf(c[0]) == valueOf(c[2]) ? 3 : 0;
        return formatText("a full house, %1",
                          formatText("%1 full of %2", pluralOfSlot(c, 2), pluralOfSlot(c, pairSlot)));
    }
    case kFourOfAKind:
        return formatText("four of a kind, %1", pluralOfSlot(c, combination_kernel::pairIndex(c)));
    case kStraightFlush:
        return formatText("a straight flush, %1", straightText());
    case kRoyalFlush:
        return formatText("a royal flush, %1", CStringUtf8());
    default:
        break;
    }
    // The highest card; when aces are low, leading aces that have cards
    // behind them give way to those.
    std::size_t top = 0;
    if (m_rules->isAceLow(m_isLow)) {
        while (top + 1 < c.size() && isAce(c[top]) && c[top + 1] != kEmpty)
            ++top;
    }
    if (c[top] == kEmpty)
        return formatText("high card %1", "#");
    return formatText("high card %1", cardValueLongName(valueOf(c[top])));
}

} // namespace Vivor
