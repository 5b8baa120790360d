#pragma once

// Rank-only evaluation of five-card poker hands by table look-up, for the
// plain high games (hold'em, omaha, stud and their short-deck forms) and the
// eight-or-better low half. A rank is a small number whose order is exactly
// the order CCombination::compare gives the hands under the rules the tables
// were made for: a higher rank is a better hand (the lower low for the low
// half), equal ranks are equal hands, 0 is no hand.
//
// Hands are looked up by their values as a multiset, in the combinatorial
// number system (five values sorted highest first, v0 >= ... >= v4, have the
// index C(v0+4,5) + C(v1+3,4) + C(v2+2,3) + C(v3+1,2) + v4, below 6188; seven
// values likewise, below 50388), and five cards of one suit by the mask of
// their values. The tables are worked out once per set of rules that rank
// alike (the kind order and the deck's lowest value for the high half, the
// order of the low kinds for the low half) by sorting one hand of each class
// with the combination comparison itself, so they cannot order two hands
// differently from it.

#include "game/combinations/CombinationRules.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Vivor {

// The index of a multiset of values in the combinatorial number system: the
// sum of the terms of its values, highest first.
namespace hand_ranks {

constexpr int kValues = 13;

constexpr std::uint32_t binomial(int n, int k) noexcept
{
    if (k < 0 || n < k)
        return 0;
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return static_cast<std::uint32_t>(result);
}

// terms[position][value] for multisets of `size` values: C(value + size - 1 -
// position, size - position), position 0 holding the highest value.
using TTerms = std::array<std::array<std::uint32_t, kValues>, 7>;

constexpr TTerms termsOf(int size) noexcept
{
    TTerms terms{};
    for (int position = 0; position < size; ++position)
        for (int value = 0; value < kValues; ++value)
            terms[static_cast<std::size_t>(position)][static_cast<std::size_t>(value)] =
                binomial(value + size - 1 - position, size - position);
    return terms;
}

inline constexpr TTerms kTwoTerms = termsOf(2);
inline constexpr TTerms kThreeTerms = termsOf(3);
inline constexpr TTerms kFiveTerms = termsOf(5);
inline constexpr TTerms kSevenTerms = termsOf(7);

} // namespace hand_ranks

class CHandRankTables
{
public:
    static constexpr int kValues = hand_ranks::kValues;
    static constexpr std::uint32_t kFiveIndices = 6188;   // C(17, 5)
    static constexpr std::uint32_t kSevenIndices = 50388; // C(19, 7)
    static constexpr std::uint32_t kPairIndices = 91;     // C(14, 2)
    static constexpr std::uint32_t kTripleIndices = 455;  // C(15, 3)
    static constexpr std::uint32_t kMasks = 1u << kValues;

    // The high half of the plain high games.
    struct SHigh
    {
        // Rank of five cards not all of one suit, by the index of their values.
        std::vector<std::uint16_t> plain;
        // Rank of five cards of one suit, by the mask of their values.
        std::vector<std::uint16_t> suited;
        // Rank of two cards with values x >= y and three others a >= b >= c,
        // not all of one suit, at (C(x+1,2) + y) * 455 + C(a+2,3) + C(b+1,2) + c.
        std::vector<std::uint16_t> split;
        // For seven values by their index: the best rank of five of them when
        // no five share a suit, shifted left by 7, and the positions (bit 6
        // the highest value, bit 0 the lowest) of the first five in search
        // order that make it.
        std::vector<std::uint32_t> bestOfSeven;
        // For five to seven values of one suit by their mask: the best rank of
        // five of them, shifted left by 13, and the mask of the first five in
        // search order (the highest values) that make it.
        std::vector<std::uint32_t> bestSuited;
        // The combination kind of each rank.
        std::vector<std::int8_t> kinds;
        // Five values of one suit rank above the same values of mixed suits
        // (flushes above straights and high cards, straight flushes above
        // straights): the best of seven cards is the better of the best mixed
        // five and the best suited five, and bestOfSeven and bestSuited are
        // made.
        bool suitedAbovePlain = false;
    };

    // The eight-or-better low half. Suits play no part in it.
    struct SLow
    {
        std::vector<std::uint16_t> plain;
        std::vector<std::uint16_t> split;
        std::vector<std::int8_t> kinds;
    };

    // The tables of the high half for rules that rank alike; nullptr unless
    // the high half is plain. The tables live as long as the program.
    static const CHandRankTables* forHighHalf(const CCombinationRules& rules);
    // The tables of the low half; nullptr without an eight-or-better low.
    static const CHandRankTables* forLowHalf(const CCombinationRules& rules);

    // The tables, made on first use from these rules (any of the rules that
    // share them); high() of tables for the high half, low() of the low half.
    const SHigh& high(const CCombinationRules& rules) const
    {
        if (!m_made.load(std::memory_order_acquire))
            make(rules);
        return m_high;
    }
    const SLow& low(const CCombinationRules& rules) const
    {
        if (!m_made.load(std::memory_order_acquire))
            make(rules);
        return m_low;
    }

    // What the tables depend on: the half, the places of its kinds in the kind
    // order, and for the high half the deck's lowest value.
    struct SKey
    {
        bool lowHalf = false;
        std::array<std::uint32_t, 10> places{};
        int lowestValue = 0;

        bool operator==(const SKey& other) const noexcept;
    };

    explicit CHandRankTables(const SKey& key) : m_key(key) {}
    CHandRankTables(const CHandRankTables&) = delete;
    CHandRankTables& operator=(const CHandRankTables&) = delete;

private:
    static const CHandRankTables* shared(const SKey& key);

    // Makes the tables of the key's half unless another thread has.
    void make(const CCombinationRules& rules) const;

    SKey m_key;
    // Set once the tables are made; the mutex guards the making.
    mutable std::atomic<bool> m_made{false};
    mutable std::mutex m_making;
    mutable SHigh m_high;
    mutable SLow m_low;
};

} // namespace Vivor
