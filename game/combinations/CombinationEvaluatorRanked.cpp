// The best-high and best-low searches by hand ranks (CHandRankTables) for the
// plain high games and the eight-or-better low. They give the result of the
// full search: the best rank, and among the candidates of that rank the first
// one in search order, with its cards in search order.
//
// The full search visits the five-card sets of the sorted cards (highest value
// first; cards of one value in their given order, hand cards first) in
// increasing order of their positions and keeps the first of the best. Of two
// sets, the one first in that order holds the lowest position that only one of
// them holds; so with bit 17 - p standing for position p, the first set has
// the higher mask, and the result is the set with the highest (rank, mask)
// pair, whatever the order in which the sets are looked at.
//
// Two shapes of search are served: any five of the cards (hold'em, stud, the
// draw hands) and two hand cards with three table cards (omaha). Seven cards
// in any five are looked up at once for the high half; the other searches rank
// every candidate.

#include "game/combinations/CombinationEvaluator.h"

#include "game/combinations/CombinationKernel.h"
#include "game/combinations/HandRankTables.h"

#include <algorithm>
#include <cstdint>

namespace Vivor {

namespace {

using hand_ranks::kFiveTerms;
using hand_ranks::kSevenTerms;
using hand_ranks::kThreeTerms;
using hand_ranks::kTwoTerms;

constexpr int kFromHand = 1;
constexpr int kSuits = 4;
constexpr int kMaxCards = static_cast<int>(CCombinationEvaluator::kMaxCards);
// Bit of position 0 in a candidate's position mask; ranks stand above it.
constexpr int kTopBit = kMaxCards - 1;
constexpr int kRankShift = kMaxCards;
constexpr int kMaxPairs = kMaxCards * (kMaxCards - 1) / 2;
constexpr int kMaxTriples = kMaxPairs * (kMaxCards - 2) / 3;

enum class EShape { AnyFive, TwoAndThree };

// The cards in their given order, with their places in search order.
struct SCards
{
    EShape shape = EShape::AnyFive;
    int count = 0;
    int card[kMaxCards];
    int value[kMaxCards];
    int suit[kMaxCards];
    int position[kMaxCards];
    bool fromHand[kMaxCards];
};

std::uint32_t positionBit(int position) noexcept
{
    return 1u << (kTopBit - position);
}

int bitCount(std::uint32_t bits) noexcept
{
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Reads the cards and works out the shape of the search; false when the
// ranked search does not apply: fewer than five cards, limits that allow
// other sets than any five or two hand and three table cards, or a card that
// is not a real card or is given twice.
template <typename Entry>
bool readCards(const Entry* entries, int count, std::uint64_t maxFromHand, std::uint64_t maxFromTable,
               std::uint64_t handCount, std::uint64_t tableCount, SCards& cards) noexcept
{
    if (count < 5)
        return false;
    // Every five cards are a candidate when neither limit binds; two hand
    // and three table cards are when the limits allow exactly those.
    const bool anyFive = maxFromHand >= std::min<std::uint64_t>(5, handCount) &&
                         maxFromTable >= std::min<std::uint64_t>(5, tableCount);
    const bool twoAndThree = std::min(maxFromHand, handCount) == 2 && std::min(maxFromTable, tableCount) == 3;
    if (!anyFive && !twoAndThree)
        return false;
    cards.shape = anyFive ? EShape::AnyFive : EShape::TwoAndThree;
    cards.count = count;

    std::uint64_t seen = 0;
    bool invalid = false;
    // The search order as one number per card: the higher number first.
    int order[kMaxCards];
    for (int i = 0; i < count; ++i) {
        const int card = entries[i].card;
        const std::uint64_t bit = std::uint64_t{1} << (card & 63);
        invalid |= static_cast<unsigned>(card) > 51 || (seen & bit) != 0;
        seen |= bit;
        cards.card[i] = card;
        cards.value[i] = card >> 2;
        cards.suit[i] = card & 3;
        cards.fromHand[i] = entries[i].source == kFromHand;
        order[i] = (card >> 2) * 32 + (31 - i);
    }
    if (invalid)
        return false;
    for (int i = 0; i < count; ++i) {
        int before = 0;
        for (int j = 0; j < count; ++j)
            before += order[j] > order[i] ? 1 : 0;
        cards.position[i] = before;
    }
    return true;
}

// The cards of the chosen positions in search order. Each card goes to the
// slot that counts the chosen positions before its own, six bits a slot, so
// that no card needs a branch or a store of its own.
CCombination::TSlots chosenCards(const int* card, const int* position, int count, std::uint32_t positions) noexcept
{
    std::uint64_t packed = 0;
    for (int i = 0; i < count; ++i) {
        const int p = position[i];
        const std::uint32_t chosen = positions >> (kTopBit - p) & 1u;
        // Chosen positions before p stand above its bit.
        const int slot = bitCount(positions >> (kTopBit + 1 - p));
        packed |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(card[i]) * chosen) << (6 * slot);
    }
    return {static_cast<int>(packed & 63), static_cast<int>(packed >> 6 & 63), static_cast<int>(packed >> 12 & 63),
            static_cast<int>(packed >> 18 & 63), static_cast<int>(packed >> 24 & 63)};
}

// The slots of the best (rank, positions) pair.
CCombination::TSlots slotsOf(const SCards& cards, std::uint32_t best) noexcept
{
    return chosenCards(cards.card, cards.position, cards.count, best & ((1u << kRankShift) - 1));
}

// Seven cards, any five, high half, read straight from the entries: the best
// mixed five from the values, the best suited five from the values of a suit
// with five cards or more. False for cards that are not real or not distinct.
template <typename Entry>
bool bestOfSeven(const Entry* entries, const CHandRankTables::SHigh& high, CCombination::TSlots& slots,
                 std::uint32_t& rank) noexcept
{
    int card[7];
    int value[7];
    int order[7];
    std::uint64_t seen = 0;
    bool invalid = false;
    std::uint32_t suitCounts = 0;
    for (int i = 0; i < 7; ++i) {
        card[i] = entries[i].card;
        const std::uint64_t bit = std::uint64_t{1} << (card[i] & 63);
        invalid |= static_cast<unsigned>(card[i]) > 51 || (seen & bit) != 0;
        seen |= bit;
        value[i] = card[i] >> 2;
        order[i] = value[i] * 8 + (7 - i);
        suitCounts += 1u << (4 * (card[i] & 3));
    }
    if (invalid)
        return false;
    int position[7];
    std::uint32_t index = 0;
    for (int i = 0; i < 7; ++i) {
        int before = 0;
        for (int j = 0; j < 7; ++j)
            before += order[j] > order[i] ? 1 : 0;
        position[i] = before;
        index += kSevenTerms[static_cast<std::size_t>(before)][static_cast<std::size_t>(value[i])];
    }
    // Positions 0 to 6 of the table stand at bits 17 to 11.
    const std::uint32_t mixed = high.bestOfSeven[index];
    rank = mixed >> 7;
    std::uint32_t positions = (mixed & 0x7Fu) << (kTopBit - 6);
    // A suit of five cards or more: its count plus 3 reaches 8.
    const std::uint32_t fiveOfASuit = (suitCounts + 0x3333u) & 0x8888u;
    if (fiveOfASuit != 0) {
        const int suit = __builtin_ctz(fiveOfASuit) >> 2;
        std::uint32_t values = 0;
        for (int i = 0; i < 7; ++i)
            values |= ((card[i] & 3) == suit ? 1u : 0u) << value[i];
        const std::uint32_t suited = high.bestSuited[values];
        if ((suited >> 13) > rank) {
            rank = suited >> 13;
            positions = 0;
            for (int i = 0; i < 7; ++i) {
                const bool chosen = (card[i] & 3) == suit && (suited >> value[i] & 1u) != 0;
                positions |= (chosen ? 1u : 0u) << (kTopBit - position[i]);
            }
        }
    }
    slots = chosenCards(card, position, 7, positions);
    return true;
}

// Every candidate of any five cards; rankOf(look-up index, suits in common,
// value mask) ranks one. Returns the highest rank << 18 | positions.
template <typename RankOf>
std::uint32_t bestOfAnyFive(const SCards& cards, RankOf rankOf) noexcept
{
    const int n = cards.count;
    std::uint32_t term[5][kMaxCards];
    std::uint32_t suit[kMaxCards];
    std::uint32_t value[kMaxCards];
    for (int i = 0; i < n; ++i) {
        const int p = cards.position[i];
        for (std::size_t k = 0; k < 5; ++k)
            term[k][p] = kFiveTerms[k][static_cast<std::size_t>(cards.value[i])];
        suit[p] = 1u << cards.suit[i];
        value[p] = 1u << cards.value[i];
    }
    std::uint32_t best = 0;
    for (int a = 0; a + 4 < n; ++a) {
        for (int b = a + 1; b + 3 < n; ++b) {
            const std::uint32_t indexB = term[0][a] + term[1][b];
            const std::uint32_t suitB = suit[a] & suit[b];
            const std::uint32_t valuesB = value[a] | value[b];
            const std::uint32_t positionsB = positionBit(a) | positionBit(b);
            for (int c = b + 1; c + 2 < n; ++c) {
                const std::uint32_t indexC = indexB + term[2][c];
                const std::uint32_t suitC = suitB & suit[c];
                const std::uint32_t valuesC = valuesB | value[c];
                const std::uint32_t positionsC = positionsB | positionBit(c);
                for (int d = c + 1; d + 1 < n; ++d) {
                    const std::uint32_t indexD = indexC + term[3][d];
                    const std::uint32_t suitD = suitC & suit[d];
                    const std::uint32_t valuesD = valuesC | value[d];
                    const std::uint32_t positionsD = positionsC | positionBit(d);
                    for (int e = d + 1; e < n; ++e) {
                        const std::uint32_t rank = rankOf(indexD + term[4][e], suitD & suit[e], valuesD | value[e]);
                        best = std::max(best, rank << kRankShift | positionsD | positionBit(e));
                    }
                }
            }
        }
    }
    return best;
}

// The parts of two-and-three candidates: the two hand cards or three table
// cards, as structure-of-arrays for the loop over every pairing.
struct SParts
{
    int count = 0;
    // Look-up index of the values (pairs: already times the triples' count).
    std::uint32_t index[kMaxTriples];
    // The suit all cards share, or a value of its own when they differ.
    std::uint32_t suit[kMaxTriples];
    std::uint32_t values[kMaxTriples];
    std::uint32_t positions[kMaxTriples];
};

void pairsOf(const SCards& cards, SParts& pairs) noexcept
{
    int hand[kMaxCards];
    int handCount = 0;
    for (int i = 0; i < cards.count; ++i) {
        if (cards.fromHand[i])
            hand[handCount++] = i;
    }
    pairs.count = 0;
    for (int i = 0; i < handCount; ++i) {
        for (int j = i + 1; j < handCount; ++j) {
            const int x = hand[i];
            const int y = hand[j];
            const auto high = static_cast<std::size_t>(std::max(cards.value[x], cards.value[y]));
            const auto low = static_cast<std::size_t>(std::min(cards.value[x], cards.value[y]));
            const int n = pairs.count++;
            pairs.index[n] = (kTwoTerms[0][high] + kTwoTerms[1][low]) * CHandRankTables::kTripleIndices;
            pairs.suit[n] = cards.suit[x] == cards.suit[y] ? static_cast<std::uint32_t>(cards.suit[x]) : kSuits;
            pairs.values[n] = 1u << cards.value[x] | 1u << cards.value[y];
            pairs.positions[n] = positionBit(cards.position[x]) | positionBit(cards.position[y]);
        }
    }
}

void triplesOf(const SCards& cards, SParts& triples) noexcept
{
    int table[kMaxCards];
    int tableCount = 0;
    for (int i = 0; i < cards.count; ++i) {
        if (!cards.fromHand[i])
            table[tableCount++] = i;
    }
    triples.count = 0;
    for (int i = 0; i < tableCount; ++i) {
        for (int j = i + 1; j < tableCount; ++j) {
            for (int k = j + 1; k < tableCount; ++k) {
                const int a = table[i];
                const int b = table[j];
                const int c = table[k];
                const int x = cards.value[a];
                const int y = cards.value[b];
                const int z = cards.value[c];
                const int v0 = std::max(std::max(x, y), z);
                const int v2 = std::min(std::min(x, y), z);
                const int v1 = x + y + z - v0 - v2;
                const bool suited = cards.suit[a] == cards.suit[b] && cards.suit[b] == cards.suit[c];
                const int n = triples.count++;
                triples.index[n] = kThreeTerms[0][static_cast<std::size_t>(v0)] +
                                   kThreeTerms[1][static_cast<std::size_t>(v1)] +
                                   kThreeTerms[2][static_cast<std::size_t>(v2)];
                triples.suit[n] = suited ? static_cast<std::uint32_t>(cards.suit[a]) : kSuits + 1;
                triples.values[n] = 1u << cards.value[a] | 1u << cards.value[b] | 1u << cards.value[c];
                triples.positions[n] =
                    positionBit(cards.position[a]) | positionBit(cards.position[b]) | positionBit(cards.position[c]);
            }
        }
    }
}

// Every pairing of a pair and a triple ranked by the split table as if the
// five were not of one suit. Returns the highest rank << 18 | positions.
std::uint32_t bestSplit(const SParts& pairs, const SParts& triples, const std::vector<std::uint16_t>& split) noexcept
{
    std::uint32_t best = 0;
    for (int i = 0; i < pairs.count; ++i) {
        const std::uint32_t pairIndex = pairs.index[i];
        const std::uint32_t pairPositions = pairs.positions[i];
        for (int j = 0; j < triples.count; ++j) {
            const std::uint32_t rank = split[pairIndex + triples.index[j]];
            best = std::max(best, rank << kRankShift | pairPositions | triples.positions[j]);
        }
    }
    return best;
}

// Two hand cards and three table cards, high half.
std::uint32_t bestOfTwoAndThree(const SCards& cards, const CHandRankTables::SHigh& high) noexcept
{
    SParts pairs;
    SParts triples;
    pairsOf(cards, pairs);
    triplesOf(cards, triples);
    if (!high.suitedAbovePlain) {
        std::uint32_t best = 0;
        for (int i = 0; i < pairs.count; ++i) {
            for (int j = 0; j < triples.count; ++j) {
                const std::uint32_t rank = pairs.suit[i] == triples.suit[j]
                                               ? high.suited[pairs.values[i] | triples.values[j]]
                                               : high.split[pairs.index[i] + triples.index[j]];
                best = std::max(best, rank << kRankShift | pairs.positions[i] | triples.positions[j]);
            }
        }
        return best;
    }
    // A suited five ranks above the same values unsuited, so ranking it
    // unsuited as well cannot make it the best: the suited fives are added
    // on their own.
    std::uint32_t best = bestSplit(pairs, triples, high.split);
    for (int j = 0; j < triples.count; ++j) {
        if (triples.suit[j] >= kSuits)
            continue;
        for (int i = 0; i < pairs.count; ++i) {
            if (pairs.suit[i] != triples.suit[j])
                continue;
            const std::uint32_t rank = high.suited[pairs.values[i] | triples.values[j]];
            best = std::max(best, rank << kRankShift | pairs.positions[i] | triples.positions[j]);
        }
    }
    return best;
}

} // namespace

bool CCombinationEvaluator::rankedBestHigh(TSlots& slots, std::int32_t& kind) const
{
    const CHandRankTables* tables = m_rules->highRankTables();
    if (tables == nullptr || m_onlyKind != 0 || m_threeCardMode)
        return false;
    // Seven cards of which any five may play (hold'em, stud) come first.
    if (m_cardCount == 7 && m_maxFromHand >= std::min<std::uint64_t>(5, m_handCount) &&
        m_maxFromTable >= std::min<std::uint64_t>(5, m_tableCount)) {
        const CHandRankTables::SHigh& high = tables->high(*m_rules);
        std::uint32_t rank = 0;
        if (high.suitedAbovePlain && bestOfSeven(m_entries.data(), high, slots, rank)) {
            kind = high.kinds[rank];
            return true;
        }
    }
    SCards cards;
    if (!readCards(m_entries.data(), static_cast<int>(m_cardCount), m_maxFromHand, m_maxFromTable, m_handCount,
                   m_tableCount, cards))
        return false;
    const CHandRankTables::SHigh& high = tables->high(*m_rules);

    std::uint32_t best = 0;
    if (cards.shape == EShape::TwoAndThree) {
        best = bestOfTwoAndThree(cards, high);
    } else {
        best = bestOfAnyFive(cards, [&high](std::uint32_t index, std::uint32_t suits, std::uint32_t values) {
            return std::uint32_t{suits != 0 ? high.suited[values] : high.plain[index]};
        });
    }
    slots = slotsOf(cards, best);
    kind = high.kinds[best >> kRankShift];
    return true;
}

bool CCombinationEvaluator::rankedBestLow(TSlots& slots, std::int32_t& kind) const
{
    const CHandRankTables* tables = m_rules->lowRankTables();
    if (tables == nullptr)
        return false;
    SCards cards;
    if (!readCards(m_entries.data(), static_cast<int>(m_cardCount), m_maxFromHand, m_maxFromTable, m_handCount,
                   m_tableCount, cards))
        return false;
    const CHandRankTables::SLow& low = tables->low(*m_rules);

    std::uint32_t best = 0;
    if (cards.shape == EShape::TwoAndThree) {
        SParts pairs;
        SParts triples;
        pairsOf(cards, pairs);
        triplesOf(cards, triples);
        best = bestSplit(pairs, triples, low.split);
    } else {
        best = bestOfAnyFive(cards, [&low](std::uint32_t index, std::uint32_t, std::uint32_t) {
            return std::uint32_t{low.plain[index]};
        });
    }
    // The candidate's cards are sorted again in the low half's order.
    slots = slotsOf(cards, best);
    combination_kernel::sortSlots(*m_rules, true, slots);
    kind = low.kinds[best >> kRankShift];
    return true;
}

} // namespace Vivor
