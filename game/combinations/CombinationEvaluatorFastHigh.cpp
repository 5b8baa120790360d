// The best-high search for the plain high games (hold'em, omaha, stud and
// their kin): no suit ranks, no low aces, no Big2 deuces, five-card hands.
// It visits the same candidates in the same order as the full search and keeps
// the first of the best ones, but scores each candidate as one integer whose
// order is exactly the order CCombination::compare gives these hands:
//
//   bits 28-31  the place of the kind in the kind order
//   bits 24-27  first deciding value (pair, trips, quads, straight top)
//   bits 20-23  second deciding value (second pair, full house pair)
//   bits  0-19  the five values, highest first (the all-card comparison)
//
// It applies only when every candidate has five cards and the ten kinds rank
// apart, so that the comparison is a total order on these scores. The loops
// carry what the first cards of a candidate share with the next ones: their
// values, which neighbours are equal, and whether their suits agree.
//
// The ranked search (CombinationEvaluatorRanked.cpp) takes most of these deals;
// this one takes the rest: limits that allow other card sets than any five or
// two hand and three table cards, and cards given twice.

#include "game/combinations/CombinationEvaluator.h"

#include <algorithm>

namespace Vivor {

namespace {

constexpr int kFromHand = 1;
constexpr int kAce = 12;
constexpr int kKing = 11;

// What the pattern of equal neighbours (bit i: values i and i + 1 are equal)
// makes of five sorted values, with the slots of the deciding values.
struct SPattern
{
    int kind;
    int first;  // slot of the first deciding value, -1 none
    int second; // slot of the second deciding value, -1 none
    bool allCards;
};

constexpr SPattern kPatterns[16] = {
    {0, -1, -1, true}, // all values apart: decided separately
    {1, 0, -1, true},  // 0-1
    {1, 1, -1, true},  // 1-2
    {3, 2, -1, true},  // 0-2
    {1, 2, -1, true},  // 2-3
    {2, 0, 2, true},   // 0-1, 2-3
    {3, 2, -1, true},  // 1-3
    {7, 1, -1, true},  // 0-3
    {1, 3, -1, true},  // 3-4
    {2, 0, 3, true},   // 0-1, 3-4
    {2, 1, 3, true},   // 1-2, 3-4
    {6, 2, 3, false},  // 0-2, 3-4
    {3, 2, -1, true},  // 2-4
    {6, 2, 0, false},  // 0-1, 2-4
    {7, 1, -1, true},  // 1-4
    {2, 0, 2, true},   // five equal values (a card given twice): two pairs
};

inline int valueAt(std::uint32_t values, int slot) noexcept
{
    return static_cast<int>(values >> (16 - 4 * slot)) & 15;
}

class CScorer
{
public:
    explicit CScorer(const CCombinationRules& rules) : m_places(rules.plainKindPlaces()), m_lowest(rules.lowerValue())
    {
    }

    // The score of five real cards whose values (four bits each, highest
    // first) run highest first; kind receives the kind the full evaluation
    // gives them.
    std::uint32_t score(std::uint32_t values, unsigned pattern, bool flush, int& kind) const noexcept
    {
        if (pattern == 0) {
            const int top = valueAt(values, 0);
            const int second = valueAt(values, 1);
            const int bottom = valueAt(values, 4);
            // Values apart and sorted: a run of five, or the ace above the
            // wheel or above the short deck's lowest four.
            const bool aceRun = top == kAce && ((second == 3 && bottom == 0) ||
                                                (second == m_lowest + 3 && bottom == m_lowest));
            if (top - bottom == 4 || aceRun) {
                if (flush && top == kAce && second == kKing)
                    return scored(kind = 9, 0, 0, values);
                // A run down to the deck's lowest card has the ace below it.
                const int high = top == kAce && bottom == m_lowest ? second : top;
                return scored(kind = flush ? 8 : 4, high, 0, 0);
            }
            return scored(kind = flush ? 5 : 0, 0, 0, values);
        }
        const SPattern& made = kPatterns[pattern];
        // Only a card given twice puts a pair into a flush; four of a kind and
        // full houses are tested before flushes, the rest after.
        if (flush && made.kind != 7 && made.kind != 6)
            return scored(kind = 5, 0, 0, values);
        kind = made.kind;
        return scored(kind, made.first < 0 ? 0 : valueAt(values, made.first),
                      made.second < 0 ? 0 : valueAt(values, made.second), made.allCards ? values : 0);
    }

private:
    std::uint32_t scored(int kind, int first, int second, std::uint32_t values) const noexcept
    {
        return m_places[static_cast<std::size_t>(kind)] << 28 | static_cast<std::uint32_t>(first) << 24 |
               static_cast<std::uint32_t>(second) << 20 | values;
    }

    const std::array<std::uint32_t, 10>& m_places;
    int m_lowest;
};

struct SBest
{
    std::uint32_t score = 0;
    int kind = 0;
    int slots[5] = {0, 1, 2, 3, 4};
    bool found = false;

    void offer(std::uint32_t candidate, int candidateKind, int a, int b, int c, int d, int e) noexcept
    {
        // A later candidate replaces the best one only when strictly better.
        if (found && candidate <= score)
            return;
        found = true;
        score = candidate;
        kind = candidateKind;
        slots[0] = a;
        slots[1] = b;
        slots[2] = c;
        slots[3] = d;
        slots[4] = e;
    }
};

// Every five-card set in increasing entry order. With limits, a set may hold
// at most handLimit hand cards and tableLimit table cards.
template <bool kLimited>
void searchFive(const CScorer& scorer, int count, const int* value, const int* suit, const int* hand, int handLimit,
                int tableLimit, SBest& best) noexcept
{
    const auto fits = [&](int hands, int placed) {
        return !kLimited || (hands <= handLimit && placed - hands <= tableLimit);
    };
    for (int a = 0; a + 4 < count; ++a) {
        const int ha = hand[a];
        if (!fits(ha, 1))
            continue;
        const int va = value[a];
        const int sa = suit[a];
        const std::uint32_t valuesA = static_cast<std::uint32_t>(va) << 16;
        for (int b = a + 1; b + 3 < count; ++b) {
            const int hb = ha + hand[b];
            if (!fits(hb, 2))
                continue;
            const int vb = value[b];
            const unsigned patternB = va == vb ? 1u : 0u;
            const bool suitedB = suit[b] == sa;
            const std::uint32_t valuesB = valuesA | static_cast<std::uint32_t>(vb) << 12;
            for (int c = b + 1; c + 2 < count; ++c) {
                const int hc = hb + hand[c];
                if (!fits(hc, 3))
                    continue;
                const int vc = value[c];
                const unsigned patternC = patternB | (vb == vc ? 2u : 0u);
                const bool suitedC = suitedB && suit[c] == sa;
                const std::uint32_t valuesC = valuesB | static_cast<std::uint32_t>(vc) << 8;
                for (int d = c + 1; d + 1 < count; ++d) {
                    const int hd = hc + hand[d];
                    if (!fits(hd, 4))
                        continue;
                    const int vd = value[d];
                    const unsigned patternD = patternC | (vc == vd ? 4u : 0u);
                    const bool suitedD = suitedC && suit[d] == sa;
                    const std::uint32_t valuesD = valuesC | static_cast<std::uint32_t>(vd) << 4;
                    for (int e = d + 1; e < count; ++e) {
                        if (!fits(hd + hand[e], 5))
                            continue;
                        const int ve = value[e];
                        int kind = 0;
                        const std::uint32_t score =
                            scorer.score(valuesD | static_cast<std::uint32_t>(ve), patternD | (vd == ve ? 8u : 0u),
                                         suitedD && suit[e] == sa, kind);
                        best.offer(score, kind, a, b, c, d, e);
                    }
                }
            }
        }
    }
}

} // namespace

bool CCombinationEvaluator::fastHighApplies() const noexcept
{
    if (m_onlyKind != 0 || m_threeCardMode || !m_rules->isPlainHigh())
        return false;
    // Every candidate must have five cards.
    if (std::min(m_maxFromHand, m_handCount) + std::min(m_maxFromTable, m_tableCount) < 5)
        return false;
    for (std::size_t i = 0; i < m_cardCount; ++i) {
        if (m_entries[i].card < 0 || m_entries[i].card > 51)
            return false;
    }
    return true;
}

CCombination CCombinationEvaluator::fastBestHigh()
{
    const auto count = static_cast<int>(m_cardCount);

    // The card order of these rules is the order of values; the insertion sort
    // keeps cards of one value in their given order, as sortCards does.
    for (int i = 1; i < count; ++i) {
        const SEntry entry = m_entries[static_cast<std::size_t>(i)];
        int j = i;
        while (j > 0 && (m_entries[static_cast<std::size_t>(j - 1)].card >> 2) < (entry.card >> 2)) {
            m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j - 1)];
            --j;
        }
        m_entries[static_cast<std::size_t>(j)] = entry;
    }

    int value[kMaxCards];
    int suit[kMaxCards];
    int hand[kMaxCards];
    for (int i = 0; i < count; ++i) {
        const SEntry& entry = m_entries[static_cast<std::size_t>(i)];
        value[i] = entry.card >> 2;
        suit[i] = entry.card & 3;
        hand[i] = entry.source == kFromHand ? 1 : 0;
    }
    const auto handLimit = static_cast<int>(std::min(m_maxFromHand, m_handCount));
    const auto tableLimit = static_cast<int>(std::min(m_maxFromTable, m_tableCount));
    const CScorer scorer(*m_rules);
    SBest best;
    // When every card may be used the limits never bind.
    if (static_cast<std::uint64_t>(handLimit) == m_handCount && static_cast<std::uint64_t>(tableLimit) == m_tableCount)
        searchFive<false>(scorer, count, value, suit, hand, handLimit, tableLimit, best);
    else
        searchFive<true>(scorer, count, value, suit, hand, handLimit, tableLimit, best);
    m_firstCandidate = false;

    TSlots slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = m_entries[static_cast<std::size_t>(best.slots[i])].card;
    return CCombination(m_rules, slots, best.kind, false);
}

} // namespace Vivor
