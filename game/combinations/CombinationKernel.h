#pragma once

// The evaluation and comparison of five card slots under shared rules, used by
// CCombination and, without building a combination per candidate, by the
// best-combination search. Slots hold card codes in evaluation order; -1 is an
// empty slot.

#include "game/combinations/CombinationRules.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vivor::combination_kernel {

using TSlots = std::array<int, 5>;

// One side of a comparison.
struct SHand
{
    const CCombinationRules* rules;
    const TSlots* cards;
    std::int32_t kind;
    bool low;
};

// Kinds with a meaning of their own in the lowball games.
inline constexpr std::int32_t kRazzWheel = -79;
inline constexpr std::int32_t kBestDeuceToSeven = -111;
inline constexpr std::int32_t kWorstNamedDeuceToSeven = -93;
inline constexpr std::int32_t kBadeucyLow = -112;
inline constexpr std::int32_t kBadugiOfOne = -86;

// The tests of the high evaluation, each alone; lowHalf only decides whether
// the 2-7 rules keep an ace from starting a wheel.
bool isFlush(const TSlots& c, bool threeCardMode) noexcept;
bool isStraight(const CCombinationRules& rules, const TSlots& c, bool lowHalf, bool threeCardMode) noexcept;
bool isRoyalFlush(const CCombinationRules& rules, const TSlots& c, bool lowHalf, bool threeCardMode) noexcept;
bool isFourOfAKind(const TSlots& c) noexcept;
bool isFullHouse(const TSlots& c) noexcept;
bool isThreeOfAKind(const TSlots& c) noexcept;
bool isTwoPairs(const TSlots& c) noexcept;
bool isPair(const TSlots& c) noexcept;

// Slot of the first adjacent pair of real cards, and of the next one that
// starts behind it; -1 when there is none.
int pairIndex(const TSlots& c) noexcept;
int secondPairIndex(const TSlots& c) noexcept;

// The high kind of the slots under the rules; gameRulesType is the table's own
// game type (the badeucy low is told apart by it). The badugi evaluation
// rewrites the slots with the chosen cards.
std::int32_t evaluateHigh(const CCombinationRules& rules, std::int32_t gameRulesType, TSlots& c,
                          std::int32_t onlyKind, bool threeCardMode);
std::int32_t evaluateBadugi(const CCombinationRules& rules, TSlots& c);
// The low kind; badacey and badeucy judge their low half under the default
// rules of razz and 2-7 triple draw.
std::int32_t evaluateLow(const CCombinationRules& rules, TSlots& c);

// Sorts the slots highest first in the rules' card order for the half; equal
// cards keep their order.
void sortSlots(const CCombinationRules& rules, bool lowHalf, TSlots& c);

// Positive when a is higher, negative when lower, 0 on a tie.
int compare(const SHand& a, const SHand& b);
int compareBySuits(const SHand& a, const SHand& b);

} // namespace Vivor::combination_kernel
