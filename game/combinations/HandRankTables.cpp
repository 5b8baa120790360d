#include "game/combinations/HandRankTables.h"

#include "game/combinations/CombinationKernel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace Vivor {

namespace kernel = Vivor::combination_kernel;

namespace {

constexpr int kMostOfAValue = 4;

// Calls visit with every multiset of `size` values (at most four alike), its
// values highest first.
void forEachMultiset(int size, const std::function<void(const int*)>& visit)
{
    std::vector<int> values(static_cast<std::size_t>(size), 0);
    std::function<void(int, int, int)> place = [&](int position, int highest, int alike) {
        if (position == size) {
            visit(values.data());
            return;
        }
        // Positions further down take values no higher than the one above.
        for (int value = 0; value <= highest; ++value) {
            const int run = position > 0 && value == values[static_cast<std::size_t>(position - 1)] ? alike + 1 : 1;
            if (run > kMostOfAValue)
                continue;
            values[static_cast<std::size_t>(position)] = value;
            place(position + 1, value, run);
        }
    };
    for (int top = 0; top < CHandRankTables::kValues; ++top) {
        values[0] = top;
        place(1, top, 1);
    }
}

std::uint32_t multisetIndex(const int* values, int size) noexcept
{
    const hand_ranks::TTerms& terms = size == 2   ? hand_ranks::kTwoTerms
                                      : size == 3 ? hand_ranks::kThreeTerms
                                      : size == 5 ? hand_ranks::kFiveTerms
                                                  : hand_ranks::kSevenTerms;
    std::uint32_t index = 0;
    for (int position = 0; position < size; ++position)
        index += terms[static_cast<std::size_t>(position)][static_cast<std::size_t>(values[position])];
    return index;
}

// The five positions of every five of `count` items, in search order
// (increasing order of the positions, the first position varying slowest).
std::vector<std::array<int, 5>> fivesOf(int count)
{
    std::vector<std::array<int, 5>> fives;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            for (int c = b + 1; c < count; ++c)
                for (int d = c + 1; d < count; ++d)
                    for (int e = d + 1; e < count; ++e)
                        fives.push_back({a, b, c, d, e});
    return fives;
}

int bitCount(std::uint32_t mask) noexcept
{
    int count = 0;
    for (; mask != 0; mask &= mask - 1)
        ++count;
    return count;
}

// One hand of each class: five cards whose values run highest first, each
// value's copies in the suits 0, 1, 2 ... and, unless `suited`, not all of one
// suit.
kernel::TSlots sampleHand(const int* values, bool suited) noexcept
{
    kernel::TSlots slots{};
    int copy = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        copy = i > 0 && values[i] == values[i - 1] ? copy + 1 : 0;
        slots[i] = values[i] * 4 + (suited ? 0 : copy);
    }
    if (!suited && std::all_of(slots.begin(), slots.end(), [&](int card) { return cards::suitOf(card) == 0; }))
        slots[4] += 1;
    return slots;
}

struct SSample
{
    kernel::TSlots slots;
    std::int32_t kind;
    bool suited;
    std::uint32_t index; // the value multiset's index, or the suited value mask
};

// Sorts the samples by the combination comparison, lowest first, and gives
// each its class number in that order (equal hands share one), from 0.
std::vector<std::uint32_t> classesInOrder(const CCombinationRules& rules, std::vector<SSample>& samples, bool low)
{
    const auto compare = [&rules, low](const SSample& a, const SSample& b) {
        return kernel::compare(kernel::SHand{&rules, &a.slots, a.kind, low},
                               kernel::SHand{&rules, &b.slots, b.kind, low});
    };
    std::sort(samples.begin(), samples.end(),
              [&compare](const SSample& a, const SSample& b) { return compare(a, b) < 0; });
    std::vector<std::uint32_t> classes(samples.size(), 0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        classes[i] = classes[i - 1] + (compare(samples[i - 1], samples[i]) != 0 ? 1u : 0u);
    return classes;
}

// Rank of two values x >= y and three values a >= b >= c by the table index
// of the pair and the triple; 0 where a value would occur more than four times.
std::vector<std::uint16_t> splitTable(const std::vector<std::uint16_t>& plain)
{
    std::vector<std::uint16_t> split(CHandRankTables::kPairIndices * CHandRankTables::kTripleIndices, 0);
    forEachMultiset(2, [&](const int* pair) {
        forEachMultiset(3, [&](const int* triple) {
            int values[5] = {pair[0], pair[1], triple[0], triple[1], triple[2]};
            std::sort(values, values + 5, std::greater<int>());
            for (int i = 0; i + kMostOfAValue < 5; ++i) {
                if (values[i] == values[i + kMostOfAValue])
                    return;
            }
            split[multisetIndex(pair, 2) * CHandRankTables::kTripleIndices + multisetIndex(triple, 3)] =
                plain[multisetIndex(values, 5)];
        });
    });
    return split;
}

void makeHigh(const CCombinationRules& rules, CHandRankTables::SHigh& high)
{
    std::vector<SSample> samples;
    forEachMultiset(5, [&](const int* values) {
        const bool distinct = std::adjacent_find(values, values + 5) == values + 5;
        for (bool suited : {false, true}) {
            if (suited && !distinct)
                continue;
            SSample sample{sampleHand(values, suited), 0, suited, 0};
            sample.kind = kernel::evaluateHigh(rules, rules.gameType(), sample.slots, 0, false);
            if (suited) {
                for (int i = 0; i < 5; ++i)
                    sample.index |= 1u << values[i];
            } else {
                sample.index = multisetIndex(values, 5);
            }
            samples.push_back(sample);
        }
    });
    const std::vector<std::uint32_t> classes = classesInOrder(rules, samples, false);

    high.plain.assign(CHandRankTables::kFiveIndices, 0);
    high.suited.assign(CHandRankTables::kMasks, 0);
    high.kinds.assign(classes.back() + 2, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto rank = static_cast<std::uint16_t>(classes[i] + 1);
        (samples[i].suited ? high.suited : high.plain)[samples[i].index] = rank;
        high.kinds[rank] = static_cast<std::int8_t>(samples[i].kind);
    }
    high.split = splitTable(high.plain);

    // Five values of one suit must rank above the same values of mixed suits
    // for the best of seven to split into a mixed and a suited part.
    high.suitedAbovePlain = true;
    for (std::uint32_t mask = 0; mask < CHandRankTables::kMasks; ++mask) {
        if (bitCount(mask) != 5)
            continue;
        int values[5];
        int n = 0;
        for (int value = CHandRankTables::kValues - 1; value >= 0; --value) {
            if (mask >> value & 1u)
                values[n++] = value;
        }
        if (high.suited[mask] <= high.plain[multisetIndex(values, 5)])
            high.suitedAbovePlain = false;
    }
    if (!high.suitedAbovePlain)
        return;

    // Plain arrays in the loops below: they run a million times.
    std::uint32_t terms[5][CHandRankTables::kValues];
    for (std::size_t k = 0; k < 5; ++k)
        std::copy(hand_ranks::kFiveTerms[k].begin(), hand_ranks::kFiveTerms[k].end(), terms[k]);
    const std::uint16_t* plain = high.plain.data();
    const std::vector<std::array<int, 5>> fivesOfSeven = fivesOf(7);
    int fives[21][5];
    std::uint32_t fivePositions[21];
    for (std::size_t f = 0; f < fivesOfSeven.size(); ++f) {
        fivePositions[f] = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            fives[f][k] = fivesOfSeven[f][k];
            fivePositions[f] |= 1u << (6 - fives[f][k]);
        }
    }
    high.bestOfSeven.assign(CHandRankTables::kSevenIndices, 0);
    std::uint32_t* bestOfSeven = high.bestOfSeven.data();
    forEachMultiset(7, [&](const int* values) {
        std::uint32_t best = 0;
        std::uint32_t chosen = 0;
        // The first of the best in search order: only a strictly better rank
        // replaces it.
        for (int f = 0; f < 21; ++f) {
            const int* five = fives[f];
            const std::uint32_t rank = plain[terms[0][values[five[0]]] + terms[1][values[five[1]]] +
                                             terms[2][values[five[2]]] + terms[3][values[five[3]]] +
                                             terms[4][values[five[4]]]];
            if (rank > best) {
                best = rank;
                chosen = fivePositions[f];
            }
        }
        bestOfSeven[multisetIndex(values, 7)] = best << 7 | chosen;
    });

    high.bestSuited.assign(CHandRankTables::kMasks, 0);
    const std::vector<std::array<int, 5>> fivesOfCount[3] = {fivesOf(5), fivesOf(6), fivesOf(7)};
    for (std::uint32_t mask = 0; mask < CHandRankTables::kMasks; ++mask) {
        const int count = bitCount(mask);
        if (count < 5 || count > 7)
            continue;
        int bits[7];
        int n = 0;
        for (int value = CHandRankTables::kValues - 1; value >= 0; --value) {
            if (mask >> value & 1u)
                bits[n++] = value;
        }
        std::uint32_t best = 0;
        std::uint32_t chosen = 0;
        // Fives of one suit come in search order highest values first; the
        // first of the best is the one with the highest mask.
        for (const auto& five : fivesOfCount[count - 5]) {
            std::uint32_t sub = 0;
            for (int k : five)
                sub |= 1u << bits[k];
            const std::uint32_t rank = high.suited[sub];
            if (rank > best || (rank == best && sub > chosen)) {
                best = rank;
                chosen = sub;
            }
        }
        high.bestSuited[mask] = best << 13 | chosen;
    }
}

void makeLow(const CCombinationRules& rules, CHandRankTables::SLow& low)
{
    std::vector<SSample> samples;
    forEachMultiset(5, [&](const int* values) {
        // A candidate's cards come in the search's order and are sorted again
        // for the low half.
        SSample sample{sampleHand(values, false), 0, false, multisetIndex(values, 5)};
        kernel::sortSlots(rules, true, sample.slots);
        sample.kind = kernel::evaluateLow(rules, sample.slots);
        samples.push_back(sample);
    });
    const std::vector<std::uint32_t> classes = classesInOrder(rules, samples, true);

    // The lowest low is the best: it gets the highest rank.
    const std::uint32_t top = classes.back() + 1;
    low.plain.assign(CHandRankTables::kFiveIndices, 0);
    low.kinds.assign(top + 1, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto rank = static_cast<std::uint16_t>(top - classes[i]);
        low.plain[samples[i].index] = rank;
        low.kinds[rank] = static_cast<std::int8_t>(samples[i].kind);
    }
    low.split = splitTable(low.plain);
}

} // namespace

bool CHandRankTables::SKey::operator==(const SKey& other) const noexcept
{
    return lowHalf == other.lowHalf && places == other.places && lowestValue == other.lowestValue;
}

const CHandRankTables* CHandRankTables::forHighHalf(const CCombinationRules& rules)
{
    if (!rules.isPlainHigh())
        return nullptr;
    SKey key;
    key.places = rules.plainKindPlaces();
    key.lowestValue = rules.lowerValue();
    return shared(key);
}

const CHandRankTables* CHandRankTables::forLowHalf(const CCombinationRules& rules)
{
    if (!rules.isEightOrBetterLow())
        return nullptr;
    SKey key;
    key.lowHalf = true;
    const auto& places = rules.eightOrBetterKindPlaces();
    std::copy(places.begin(), places.end(), key.places.begin());
    return shared(key);
}

const CHandRankTables* CHandRankTables::shared(const SKey& key)
{
    // A handful of rule sets rank differently; their tables are kept for good.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<CHandRankTables>> known;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const auto& tables : known) {
        if (tables->m_key == key)
            return tables.get();
    }
    known.push_back(std::make_unique<CHandRankTables>(key));
    return known.back().get();
}

void CHandRankTables::make(const CCombinationRules& rules) const
{
    const std::lock_guard<std::mutex> lock(m_making);
    if (m_made.load(std::memory_order_relaxed))
        return;
    if (m_key.lowHalf)
        makeLow(rules, m_low);
    else
        makeHigh(rules, m_high);
    m_made.store(true, std::memory_order_release);
}

} // namespace Vivor
