#include "game/combinations/CombinationKernel.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

#include <algorithm>

namespace Vivor::combination_kernel {

using namespace Vivor::cards;

namespace {

// The named 2-7 lows, best first: five values, highest first, and the kind.
struct SNamedLow
{
    int values[5];
    std::int32_t kind;
};

constexpr int k2 = 0, k3 = 1, k4 = 2, k5 = 3, k6 = 4, k7 = 5, k8 = 6, k9 = 7;

constexpr SNamedLow kNamedLows[] = {
    {{k7, k5, k4, k3, k2}, -111}, {{k7, k6, k4, k3, k2}, -110}, {{k7, k6, k5, k3, k2}, -109},
    {{k7, k6, k5, k4, k2}, -108}, {{k8, k5, k4, k3, k2}, -107}, {{k8, k6, k4, k3, k2}, -106},
    {{k8, k6, k5, k3, k2}, -105}, {{k8, k6, k5, k4, k2}, -104}, {{k8, k6, k5, k4, k3}, -103},
    {{k8, k7, k4, k3, k2}, -102}, {{k8, k7, k5, k3, k2}, -101}, {{k8, k7, k5, k4, k2}, -100},
    {{k8, k7, k5, k4, k3}, -99},  {{k8, k7, k6, k3, k2}, -98},  {{k8, k7, k6, k4, k2}, -97},
    {{k8, k7, k6, k4, k3}, -96},  {{k8, k7, k6, k5, k2}, -95},  {{k8, k7, k6, k5, k3}, -94},
    {{k9, k5, k4, k3, k2}, -93},
};

constexpr std::int32_t kGameBadugi = 'B';
constexpr std::int32_t kGameDeuceToSeven = 'D';
constexpr std::int32_t kGameBadeucy = 'E';
constexpr std::int32_t kGameRazz = 'R';
constexpr std::int32_t kGameDeuceToSevenSingle = '^';

bool isAdjacentPair(const TSlots& c, int i) noexcept
{
    const auto a = static_cast<std::size_t>(i);
    return isReal(c[a]) && isReal(c[a + 1]) && valueOf(c[a]) == valueOf(c[a + 1]);
}

// How many of slots 0, 1, 3 and 4 share slot 2's value.
int countLikeMiddle(const TSlots& c) noexcept
{
    const int middle = valueOf(c[2]);
    int count = 0;
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        if (valueOf(c[i]) == middle)
            ++count;
    }
    return count;
}

std::int32_t namedDeuceToSevenLow(const TSlots& c) noexcept
{
    for (const SNamedLow& row : kNamedLows) {
        bool match = true;
        for (std::size_t i = 0; i < 5 && match; ++i)
            match = valueOf(c[i]) == row.values[i];
        if (match)
            return row.kind;
    }
    return 0;
}

std::int32_t badeucyLow(const TSlots& c) noexcept
{
    const std::int32_t named = namedDeuceToSevenLow(c);
    if (named != 0)
        return named;
    const bool full = std::all_of(c.begin(), c.end(), [](int card) { return isReal(card); });
    return full ? kBadeucyLow : 0;
}

std::int32_t badugiKind(std::size_t size) noexcept
{
    if (size == 0)
        return 0;
    return size >= 4 ? -89 : static_cast<std::int32_t>(kBadugiOfOne + 1 - static_cast<int>(size));
}

} // namespace

bool isFlush(const TSlots& c, bool threeCardMode) noexcept
{
    if (!isReal(c[0]) || !isReal(c[1]) || !isReal(c[2]))
        return false;
    const int suit = suitOf(c[0]);
    if (suitOf(c[1]) != suit || suitOf(c[2]) != suit)
        return false;
    for (std::size_t i : {3u, 4u}) {
        const bool suited = isReal(c[i]) && suitOf(c[i]) == suit;
        if (!suited && !(threeCardMode && c[i] == kEmpty))
            return false;
    }
    return true;
}

bool isStraight(const CCombinationRules& rules, const TSlots& c, bool lowHalf, bool threeCardMode) noexcept
{
    // Runs use plain values: an ace is 12, an empty slot -1.
    const int x0 = valueOf(c[0]), x1 = valueOf(c[1]), x2 = valueOf(c[2]), x3 = valueOf(c[3]), x4 = valueOf(c[4]);
    const bool runOfThree = x1 == x0 - 1 && x2 == x0 - 2;
    if (runOfThree && x3 == x0 - 3 && x4 == x0 - 4)
        return true;
    if (threeCardMode && runOfThree) {
        if (x3 == x0 - 3 && c[4] == kEmpty)
            return true;
        if (c[3] == kEmpty && (c[4] == kEmpty || x4 == x0 - 4))
            return true;
    }
    // Big2 sorts the deuce first: A-2-3-4-5 and 2-3-4-5-6.
    if (rules.isBig2() && isDeuce(c[0]) && (isAce(c[1]) || x1 == 4) && x2 == 3 && x3 == 2 && x4 == 1)
        return true;
    if (isAce(c[0]) && !rules.isDeuceToSevenLow(lowHalf)) {
        if (x1 == 3 && x2 == 2 && x3 == 1 && isDeuce(c[4]))
            return true;
        const int low = rules.lowerValue();
        if (x1 == low + 3 && x2 == low + 2 && x3 == low + 1 && x4 == low)
            return true;
        if (threeCardMode && x1 == 1 && isDeuce(c[2]) && c[3] == kEmpty && c[4] == kEmpty)
            return true;
    }
    return false;
}

bool isRoyalFlush(const CCombinationRules& rules, const TSlots& c, bool lowHalf, bool threeCardMode) noexcept
{
    return !rules.isTeenPatti() && !rules.isBig2() && isStraight(rules, c, lowHalf, threeCardMode) &&
           isFlush(c, threeCardMode) && isAce(c[0]) && valueOf(c[1]) == kKingValue;
}

bool isFourOfAKind(const TSlots& c) noexcept
{
    return isReal(c[2]) && countLikeMiddle(c) == 3;
}

bool isFullHouse(const TSlots& c) noexcept
{
    if (!isReal(c[2]) || countLikeMiddle(c) != 2)
        return false;
    const int middle = valueOf(c[2]);
    int rest[2];
    int found = 0;
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        if (valueOf(c[i]) != middle)
            rest[found++] = c[i];
    }
    return isReal(rest[0]) && isReal(rest[1]) && valueOf(rest[0]) == valueOf(rest[1]);
}

bool isThreeOfAKind(const TSlots& c) noexcept
{
    return isReal(c[2]) && countLikeMiddle(c) == 2;
}

int pairIndex(const TSlots& c) noexcept
{
    for (int i = 0; i < 4; ++i) {
        if (isAdjacentPair(c, i))
            return i;
    }
    return -1;
}

int secondPairIndex(const TSlots& c) noexcept
{
    const int first = pairIndex(c);
    if (first < 0)
        return -1;
    for (int i = first + 2; i < 4; ++i) {
        if (isAdjacentPair(c, i))
            return i;
    }
    return -1;
}

bool isTwoPairs(const TSlots& c) noexcept
{
    const int first = pairIndex(c);
    return (first == 0 || first == 1) && secondPairIndex(c) >= 0;
}

bool isPair(const TSlots& c) noexcept
{
    return pairIndex(c) >= 0;
}

std::int32_t evaluateHigh(const CCombinationRules& rules, std::int32_t gameRulesType, TSlots& c,
                          std::int32_t onlyKind, bool threeCardMode)
{
    using namespace combination_kind;
    const std::int32_t evaluation = rules.evaluationType(false);
    const bool straightsAndFlushes = evaluation != kGameRazz && evaluation != kGameBadugi;
    const bool pairs = evaluation != kGameBadugi;
    const auto tested = [onlyKind](std::int32_t kind) { return onlyKind == 0 || onlyKind == kind; };

    if (straightsAndFlushes) {
        if (tested(kRoyalFlush) && isRoyalFlush(rules, c, false, threeCardMode))
            return kRoyalFlush;
        if (tested(kStraightFlush) && isStraight(rules, c, false, threeCardMode) && isFlush(c, threeCardMode))
            return kStraightFlush;
    }
    if (pairs) {
        if (tested(kFourOfAKind) && isFourOfAKind(c))
            return kFourOfAKind;
        if (tested(kFullHouse) && isFullHouse(c))
            return kFullHouse;
    }
    if (straightsAndFlushes) {
        if (tested(kFlush) && isFlush(c, threeCardMode))
            return kFlush;
        if (tested(kStraight) && isStraight(rules, c, false, threeCardMode))
            return kStraight;
    }
    if (pairs) {
        if (tested(kThreeOfAKind) && isThreeOfAKind(c))
            return kThreeOfAKind;
        if (tested(kTwoPair) && isTwoPairs(c))
            return kTwoPair;
        if (tested(kPair) && isPair(c))
            return kPair;
    }
    if (!rules.isLowball())
        return kNone;

    switch (evaluation) {
    case kGameBadugi:
        return evaluateBadugi(rules, c);
    case kGameDeuceToSeven:
        return gameRulesType == kGameBadeucy ? badeucyLow(c) : namedDeuceToSevenLow(c);
    case kGameRazz:
        return valueOf(c[0]) == k5 ? kRazzWheel : kNone;
    case kGameDeuceToSevenSingle:
        return namedDeuceToSevenLow(c);
    default:
        throw qal::base::ELogicError(qal::base::formatText("evaluateForHigh( ) - invalid game type %1", evaluation));
    }
}

std::int32_t evaluateBadugi(const CCombinationRules& rules, TSlots& c)
{
    using TGroup = std::vector<int>;
    std::size_t count = std::min<std::size_t>(rules.combinationSize(false), c.size());
    while (count > 0 && c[count - 1] == kEmpty)
        --count;

    // Highest card first; low aces go to the back, the first one last.
    const bool aceLow = rules.isAceLow(false);
    TGroup list(count);
    std::size_t front = 0;
    std::size_t back = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (aceLow && isAce(c[i]))
            list[--back] = c[i];
        else
            list[front++] = c[i];
    }

    // Every way of keeping cards of distinct values and suits: a group that
    // cannot take the card leaves a copy without the clashing card behind,
    // which takes it when its turn comes.
    std::vector<TGroup> groups(1);
    for (int card : list) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const TGroup& group = groups[g];
            const bool suitTaken = std::any_of(group.begin(), group.end(),
                                               [card](int held) { return suitOf(held) == suitOf(card); });
            if (group.empty() || (valueOf(group.back()) != valueOf(card) && !suitTaken)) {
                groups[g].push_back(card);
            } else if (valueOf(group.back()) == valueOf(card)) {
                TGroup copy(group.begin(), group.end() - 1);
                groups.push_back(std::move(copy));
            } else {
                TGroup copy = group;
                const auto clash = std::find_if(copy.rbegin(), copy.rend(),
                                                [card](int held) { return suitOf(held) == suitOf(card); });
                copy.erase(std::next(clash).base());
                groups.push_back(std::move(copy));
            }
        }
    }

    std::size_t chosen = 0;
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const std::int32_t kind = badugiKind(groups[g].size());
        const std::int32_t best = badugiKind(groups[chosen].size());
        if (kind < best) {
            chosen = g;
        } else if (kind == best) {
            const TGroup& a = groups[g];
            const TGroup& b = groups[chosen];
            for (std::size_t i = 0; i < a.size(); ++i) {
                const int valueA = rules.effectiveValue(a[i], false);
                const int valueB = rules.effectiveValue(b[i], false);
                if (valueA != valueB) {
                    if (valueA < valueB)
                        chosen = g;
                    break;
                }
            }
        }
    }

    const TGroup& best = groups[chosen];
    c.fill(kEmpty);
    std::copy(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(std::min(best.size(), c.size())), c.begin());
    return badugiKind(best.size());
}

std::int32_t evaluateLow(const CCombinationRules& rules, TSlots& c)
{
    if (rules.isLowball()) {
        const std::int32_t evaluation = rules.evaluationType(true);
        // Badugi, 2-7 and razz have no low half of their own.
        if (evaluation == rules.gameType())
            return combination_kind::kNone;
        const CCombinationRules::TShared lowRules = CCombinationRules::defaults(evaluation);
        return evaluateHigh(*lowRules, rules.gameType(), c, 0, false);
    }
    // Eight or better.
    if (pairIndex(c) >= 0)
        return combination_kind::kNone;
    const int top = isAce(c[0]) ? valueOf(c[1]) : valueOf(c[0]);
    switch (top) {
    case k5:
        return -4;
    case k6:
        return -3;
    case k7:
        return -2;
    case k8:
        return -1;
    default:
        return combination_kind::kNone;
    }
}

void sortSlots(const CCombinationRules& rules, bool lowHalf, TSlots& c)
{
    // Insertion sort: stable, and the fastest for five entries.
    for (std::size_t i = 1; i < c.size(); ++i) {
        const int card = c[i];
        std::size_t j = i;
        while (j > 0 && rules.compareCards(card, c[j - 1], lowHalf) > 0) {
            c[j] = c[j - 1];
            --j;
        }
        c[j] = card;
    }
}

} // namespace Vivor::combination_kernel
