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
#include <array>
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

// The cards in the evaluator's order, with their places in search order.
struct SCards
{
    EShape shape = EShape::AnyFive;
    int count = 0;
    // The hand cards and the table cards, in order.
    int handCount = 0;
    int tableCount = 0;
    int hand[kMaxCards];
    int table[kMaxCards];
    int card[kMaxCards];
    int value[kMaxCards];
    int suit[kMaxCards];
    int position[kMaxCards];
    // The card's value bit and position bit.
    std::uint32_t valueBit[kMaxCards];
    std::uint32_t positionBit[kMaxCards];
    // The card at each place in search order.
    int byPosition[kMaxCards];
};

std::uint32_t positionBit(int position) noexcept
{
    return 1u << (kTopBit - position);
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
    std::uint64_t repeated = 0;
    int allCards = 0;
    for (int i = 0; i < count; ++i) {
        const int card = entries[i].card;
        allCards |= card;
        const std::uint64_t bit = std::uint64_t{1} << (card & 63);
        repeated |= seen & bit;
        seen |= bit;
    }
    if ((allCards & ~63) != 0 || (seen >> 52) != 0 || repeated != 0)
        return false;

    // A card's place: the cards of higher value, then the earlier cards of
    // its value. The entries come hand cards first, unless an earlier search
    // sorted them, which kept cards of one value in their order.
    int perValue[CHandRankTables::kValues] = {};
    int earlier[kMaxCards];
    cards.handCount = 0;
    cards.tableCount = 0;
    for (int i = 0; i < count; ++i) {
        const int card = entries[i].card;
        const bool fromHand = entries[i].source == kFromHand;
        cards.hand[cards.handCount] = i;
        cards.table[cards.tableCount] = i;
        cards.handCount += fromHand ? 1 : 0;
        cards.tableCount += fromHand ? 0 : 1;
        cards.card[i] = card;
        cards.value[i] = card >> 2;
        cards.suit[i] = card & 3;
        cards.valueBit[i] = 1u << (card >> 2);
        earlier[i] = perValue[card >> 2]++;
    }
    int above[CHandRankTables::kValues];
    above[CHandRankTables::kValues - 1] = 0;
    for (int value = CHandRankTables::kValues - 2; value >= 0; --value)
        above[value] = above[value + 1] + perValue[value + 1];
    for (int i = 0; i < count; ++i) {
        const int position = above[cards.value[i]] + earlier[i];
        cards.position[i] = position;
        cards.positionBit[i] = positionBit(position);
        cards.byPosition[position] = cards.card[i];
    }
    return true;
}

// The slots of the best (rank, positions) pair: the cards of its positions in
// search order.
CCombination::TSlots slotsOf(const SCards& cards, std::uint32_t best) noexcept
{
    CCombination::TSlots slots;
    std::uint32_t positions = best & ((1u << kRankShift) - 1);
    for (int& slot : slots) {
        // The highest bit left is the first position left.
        const int bit = 31 - __builtin_clz(positions);
        slot = cards.byPosition[kTopBit - bit];
        positions &= ~(1u << bit);
    }
    return slots;
}

// The five positions of each set of five of seven positions, three bits each,
// by the set's mask (bit 6 - p for position p).
constexpr std::array<std::uint32_t, 128> fivesOfSeven() noexcept
{
    std::array<std::uint32_t, 128> fives{};
    for (std::uint32_t mask = 0; mask < 128; ++mask) {
        std::uint32_t packed = 0;
        int placed = 0;
        for (int p = 0; p < 7; ++p) {
            if (mask >> (6 - p) & 1u)
                packed |= static_cast<std::uint32_t>(p) << (3 * placed++);
        }
        fives[mask] = placed == 5 ? packed : 0;
    }
    return fives;
}

constexpr std::array<std::uint32_t, 128> kFivesOfSeven = fivesOfSeven();

// What a card adds to the counts of the seven-card look-up, by the card's low
// six bits: one in the four bits of its value (codes 52 to 63 count above the
// thirteen values), its bit among the cards, and one in the four bits of its
// suit.
template <typename Count>
constexpr std::array<Count, 64> cardCounts(int (*shift)(int)) noexcept
{
    std::array<Count, 64> counts{};
    for (int card = 0; card < 64; ++card)
        counts[static_cast<std::size_t>(card)] = Count{1} << shift(card);
    return counts;
}

constexpr std::array<std::uint64_t, 64> kValueCount =
    cardCounts<std::uint64_t>([](int card) { return 4 * (card >> 2); });
constexpr std::array<std::uint64_t, 64> kCardBit = cardCounts<std::uint64_t>([](int card) { return card; });
constexpr std::array<std::uint32_t, 64> kSuitCount =
    cardCounts<std::uint32_t>([](int card) { return 4 * (card & 3); });

// kSevenTerms with sixteen values a position, so that a term's place is a
// shift and an addition.
constexpr std::array<std::uint32_t, 7 * 16> sevenTerms() noexcept
{
    std::array<std::uint32_t, 7 * 16> terms{};
    for (std::size_t position = 0; position < 7; ++position)
        for (std::size_t value = 0; value < CHandRankTables::kValues; ++value)
            terms[position * 16 + value] = kSevenTerms[position][value];
    return terms;
}

constexpr std::array<std::uint32_t, 7 * 16> kSevenTermsBy16 = sevenTerms();

// Seven cards, any five, high half, read straight from the entries: the best
// mixed five from the values, the best suited five from the values of a suit
// with five cards or more. False for cards that are not real or not distinct.
//
// A card's position in search order is the number of cards of higher value
// plus the number of earlier cards of its value, both read from the count of
// each value in four bits.
template <typename Entry>
bool bestOfSeven(const Entry* entries, const CHandRankTables::SHigh& high, CCombination::TSlots& slots,
                 std::uint32_t& rank) noexcept
{
    // Each card with the number of earlier cards of its value above it.
    int cardAndEarlier[7];
    std::uint64_t valueCounts = 0;
    std::uint64_t seen = 0;
    std::uint64_t repeated = 0;
    std::uint32_t suitCounts = 0;
    int allCards = 0;
    for (int i = 0; i < 7; ++i) {
        const int card = entries[i].card;
        allCards |= card;
        const auto low = static_cast<std::size_t>(card & 63);
        // Four times the value of a real card: the card without its suit.
        cardAndEarlier[i] = card | static_cast<int>(valueCounts >> (card & 60) & 15) << 6;
        valueCounts += kValueCount[low];
        repeated |= seen & kCardBit[low];
        seen |= kCardBit[low];
        suitCounts += kSuitCount[low];
    }
    // Cards from 0 to 51, each once: codes from 52 to 63 count in the
    // fourteenth four bits of the value counts.
    if ((allCards & ~63) != 0 || (valueCounts >> 52) != 0 || repeated != 0)
        return false;
    int byPosition[7];
    std::uint32_t index = 0;
    for (int entry : cardAndEarlier) {
        const int card = entry & 63;
        // The sum of the counts above the value: the multiplication adds all
        // four-bit counts into the top four bits (seven at most, no carry).
        const auto higher = static_cast<int>(((valueCounts >> ((card & 60) + 4)) * 0x1111111111111111ull) >> 60);
        const int position = higher + (entry >> 6);
        index += kSevenTermsBy16[static_cast<std::size_t>(position * 16 + (card >> 2))];
        byPosition[position] = card;
    }

    const std::uint32_t mixed = high.bestOfSeven[index];
    rank = mixed >> 7;
    std::uint32_t positions = mixed & 0x7Fu;
    // A suit of five cards or more: its count plus 3 reaches 8.
    const std::uint32_t fiveOfASuit = (suitCounts + 0x3333u) & 0x8888u;
    if (fiveOfASuit != 0) {
        const int suit = __builtin_ctz(fiveOfASuit) >> 2;
        std::uint32_t values = 0;
        for (int c : byPosition)
            values |= ((c & 3) == suit ? 1u : 0u) << (c >> 2);
        const std::uint32_t suited = high.bestSuited[values];
        if ((suited >> 13) > rank) {
            rank = suited >> 13;
            positions = 0;
            for (int p = 0; p < 7; ++p) {
                const int c = byPosition[p];
                const bool chosen = (c & 3) == suit && (suited >> (c >> 2) & 1u) != 0;
                positions |= (chosen ? 1u : 0u) << (6 - p);
            }
        }
    }
    const std::uint32_t five = kFivesOfSeven[positions];
    for (std::size_t k = 0; k < 5; ++k)
        slots[k] = byPosition[five >> (3 * k) & 7u];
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

// The sets of two and of three of n items, in an order in which the sets of
// the first n - 1 items come first: the first C(n, 2) or C(n, 3) entries are
// those of n items.
template <std::size_t kSize, std::size_t kCount>
constexpr std::array<std::array<std::uint8_t, kSize>, kCount> setsInOrder() noexcept
{
    std::array<std::array<std::uint8_t, kSize>, kCount> sets{};
    std::size_t placed = 0;
    for (int last = static_cast<int>(kSize) - 1; last < kMaxCards; ++last) {
        for (int a = 0; a < last; ++a) {
            if (kSize == 2) {
                sets[placed++] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(last)};
                continue;
            }
            for (int b = a + 1; b < last; ++b) {
                std::array<std::uint8_t, kSize> set{};
                set[0] = static_cast<std::uint8_t>(a);
                set[1] = static_cast<std::uint8_t>(b);
                set[kSize - 1] = static_cast<std::uint8_t>(last);
                sets[placed++] = set;
            }
        }
    }
    return sets;
}

constexpr auto kPairs = setsInOrder<2, static_cast<std::size_t>(kMaxPairs)>();
constexpr auto kTriples = setsInOrder<3, static_cast<std::size_t>(kMaxTriples)>();

// The parts of two-and-three candidates: the two hand cards or three table
// cards, as structure-of-arrays for the loop over every pairing.
struct SParts
{
    int count = 0;
    // Look-up index of the values (pairs: already times the triples' count).
    std::uint32_t index[kMaxTriples];
    // The suit all cards share; the suit codes of a pair and a triple are
    // equal only when all five cards share it: a pair of two suits has 16
    // added, a triple of more than one suit 8.
    std::uint32_t suit[kMaxTriples];
    std::uint32_t values[kMaxTriples];
    std::uint32_t positions[kMaxTriples];
};

// The look-up index of two values, times the triples' count, and of three
// values, by the values in any order.
constexpr std::array<std::uint32_t, 13 * 13> pairIndices() noexcept
{
    std::array<std::uint32_t, 13 * 13> indices{};
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y)
            indices[static_cast<std::size_t>(x * 13 + y)] =
                (kTwoTerms[0][static_cast<std::size_t>(std::max(x, y))] +
                 kTwoTerms[1][static_cast<std::size_t>(std::min(x, y))]) *
                CHandRankTables::kTripleIndices;
    return indices;
}

constexpr std::array<std::uint16_t, 13 * 13 * 13> tripleIndices() noexcept
{
    std::array<std::uint16_t, 13 * 13 * 13> indices{};
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y)
            for (int z = 0; z < 13; ++z) {
                const int high = std::max(std::max(x, y), z);
                const int low = std::min(std::min(x, y), z);
                const int middle = x + y + z - high - low;
                indices[static_cast<std::size_t>((x * 13 + y) * 13 + z)] = static_cast<std::uint16_t>(
                    kThreeTerms[0][static_cast<std::size_t>(high)] + kThreeTerms[1][static_cast<std::size_t>(middle)] +
                    kThreeTerms[2][static_cast<std::size_t>(low)]);
            }
    return indices;
}

constexpr std::array<std::uint32_t, 13 * 13> kPairIndices = pairIndices();
constexpr std::array<std::uint16_t, 13 * 13 * 13> kTripleIndices = tripleIndices();

void pairsOf(const SCards& cards, SParts& pairs) noexcept
{
    const int n = cards.handCount;
    pairs.count = n * (n - 1) / 2;
    for (int k = 0; k < pairs.count; ++k) {
        const int x = cards.hand[kPairs[static_cast<std::size_t>(k)][0]];
        const int y = cards.hand[kPairs[static_cast<std::size_t>(k)][1]];
        const auto differ = static_cast<std::uint32_t>(cards.suit[x] ^ cards.suit[y]);
        pairs.index[k] = kPairIndices[static_cast<std::size_t>(cards.value[x] * 13 + cards.value[y])];
        pairs.suit[k] = static_cast<std::uint32_t>(cards.suit[x]) | ((differ + 15) & 16);
        pairs.values[k] = cards.valueBit[x] | cards.valueBit[y];
        pairs.positions[k] = cards.positionBit[x] | cards.positionBit[y];
    }
}

// kCount, when not 0, is the number of triples (so that the loop is unrolled
// for a full board).
template <int kCount>
void triplesOf(const SCards& cards, SParts& triples) noexcept
{
    const int n = cards.tableCount;
    triples.count = kCount != 0 ? kCount : n * (n - 1) * (n - 2) / 6;
    for (int k = 0; k < (kCount != 0 ? kCount : triples.count); ++k) {
        const int a = cards.table[kTriples[static_cast<std::size_t>(k)][0]];
        const int b = cards.table[kTriples[static_cast<std::size_t>(k)][1]];
        const int c = cards.table[kTriples[static_cast<std::size_t>(k)][2]];
        const auto differ =
            static_cast<std::uint32_t>((cards.suit[a] ^ cards.suit[b]) | (cards.suit[b] ^ cards.suit[c]));
        triples.index[k] =
            kTripleIndices[static_cast<std::size_t>((cards.value[a] * 13 + cards.value[b]) * 13 + cards.value[c])];
        triples.suit[k] = static_cast<std::uint32_t>(cards.suit[a]) | ((differ + 7) & 8);
        triples.values[k] = cards.valueBit[a] | cards.valueBit[b] | cards.valueBit[c];
        triples.positions[k] = cards.positionBit[a] | cards.positionBit[b] | cards.positionBit[c];
    }
}

void triplesOf(const SCards& cards, SParts& triples) noexcept
{
    // Ten triples: a board of five cards.
    if (cards.tableCount == 5)
        triplesOf<10>(cards, triples);
    else
        triplesOf<0>(cards, triples);
}

// Every pairing of a pair and a triple ranked by the split table as if the
// five were not of one suit. Returns the highest rank << 18 | positions.
// kTriples, when not 0, is the number of triples (so that the loop over them
// is unrolled for a full board).
template <int kTriples>
std::uint32_t bestSplitOf(const SParts& pairs, const SParts& triples, const std::uint16_t* split) noexcept
{
    const int tripleCount = kTriples != 0 ? kTriples : triples.count;
    std::uint32_t best = 0;
    for (int i = 0; i < pairs.count; ++i) {
        const std::uint16_t* row = split + pairs.index[i];
        // The pair's positions are the same bits in every pairing: they are
        // added to the best of the row.
        std::uint32_t bestOfRow = 0;
        for (int j = 0; j < tripleCount; ++j)
            bestOfRow = std::max(bestOfRow, std::uint32_t{row[triples.index[j]]} << kRankShift | triples.positions[j]);
        best = std::max(best, bestOfRow | pairs.positions[i]);
    }
    return best;
}

std::uint32_t bestSplit(const SParts& pairs, const SParts& triples, const std::vector<std::uint16_t>& split) noexcept
{
    // Ten triples: a board of five cards.
    return triples.count == 10 ? bestSplitOf<10>(pairs, triples, split.data())
                               : bestSplitOf<0>(pairs, triples, split.data());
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
            continue; // not of one suit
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
