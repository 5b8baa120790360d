// Best-hand evaluations per second over one million distinct random deals,
// made up front so that each evaluation reads a deal that is not in the cache
// (a small set cycled over would stay in the cache and flatter the figures).
// One benchmark iteration evaluates every deal once; items per second are
// hands per second.
//
// Hold'em (two hand cards and a full board), short-deck hold'em on its own
// deck, stud (seven hand cards), omaha with four and six hand cards, the
// omaha hi-lo low half, and hold'em with suit ranks, which the full search
// handles (the cost of the search without the plain-game evaluator).

#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kDeals = 1000000;

struct SDeal
{
    std::vector<int> hand;
    std::vector<int> board;
};

// kDeals deals of handCards and boardCards cards from the deck whose lowest
// card is lowestCard; no two deals hold the same hand and board. The deals'
// card lists are allocated one after the other, in the order the benchmarks
// read them.
std::vector<SDeal> makeDeals(std::size_t handCards, std::size_t boardCards, int lowestCard)
{
    std::mt19937_64 random(2026);
    std::vector<int> deck(static_cast<std::size_t>(52 - lowestCard));
    std::iota(deck.begin(), deck.end(), lowestCard);
    const std::size_t dealt = handCards + boardCards;

    // A few more deals than needed, the cards of each one after the other;
    // repeated deals are dropped below.
    const std::size_t candidates = kDeals + kDeals / 16;
    std::vector<int> cards(candidates * dealt);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> keys(candidates);
    for (std::size_t d = 0; d < candidates; ++d) {
        // The first cards of a partial shuffle.
        for (std::size_t i = 0; i < dealt; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
            std::swap(deck[i], deck[pick(random)]);
        }
        std::copy(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(dealt), cards.begin() + d * dealt);
        std::uint64_t handMask = 0;
        std::uint64_t boardMask = 0;
        for (std::size_t i = 0; i < handCards; ++i)
            handMask |= std::uint64_t{1} << deck[i];
        for (std::size_t i = handCards; i < dealt; ++i)
            boardMask |= std::uint64_t{1} << deck[i];
        keys[d] = {handMask, boardMask};
    }
    std::vector<std::size_t> order(candidates);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<bool> repeated(candidates, false);
    for (std::size_t i = 1; i < candidates; ++i)
        repeated[order[i]] = keys[order[i]] == keys[order[i - 1]];

    std::vector<SDeal> deals;
    deals.reserve(kDeals);
    for (std::size_t d = 0; d < candidates && deals.size() < kDeals; ++d) {
        if (repeated[d])
            continue;
        const auto first = cards.begin() + static_cast<std::ptrdiff_t>(d * dealt);
        const auto split = first + static_cast<std::ptrdiff_t>(handCards);
        SDeal deal{std::vector<int>(first, split), std::vector<int>(split, first + static_cast<std::ptrdiff_t>(dealt))};
        deals.push_back(std::move(deal));
    }
    return deals;
}

// The deals of one shape, made once for every benchmark that uses them.
const std::vector<SDeal>& deals(std::size_t handCards, std::size_t boardCards, int lowestCard = 0)
{
    static std::map<std::tuple<std::size_t, std::size_t, int>, std::vector<SDeal>> made;
    const auto key = std::make_tuple(handCards, boardCards, lowestCard);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, makeDeals(handCards, boardCards, lowestCard)).first;
    return it->second;
}

enum class EHalf { High, Low };

// The rules shared by every evaluator, as a table keeps them.
void evaluateShared(benchmark::State& state, const Vivor::CGameParameters& rules, const std::vector<SDeal>& set,
                    EHalf half)
{
    const Vivor::CCombinationRules::TShared shared = Vivor::CCombinationRules::share(rules);
    const std::uint64_t fromHand = rules.cardsFromHandInCombination();
    const std::uint64_t fromTable = rules.cardsFromTableInCombination();
    // Whatever the evaluator makes once (its look-up tables) is made before
    // the clock runs.
    Vivor::CCombinationEvaluator(shared, set.front().hand, set.front().board, fromHand, fromTable).bestHigh();
    Vivor::CCombinationEvaluator(shared, set.front().hand, set.front().board, fromHand, fromTable).bestLow();
    for (auto _ : state) {
        std::int64_t kinds = 0;
        for (const SDeal& deal : set) {
            Vivor::CCombinationEvaluator evaluator(shared, deal.hand, deal.board, fromHand, fromTable);
            const Vivor::CCombination best = half == EHalf::High ? evaluator.bestHigh() : evaluator.bestLow();
            kinds += best.kind();
            benchmark::DoNotOptimize(best);
        }
        benchmark::DoNotOptimize(kinds);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(set.size()));
}

// Each evaluator with its own copy of the rules.
void evaluateCopied(benchmark::State& state, const Vivor::CGameParameters& rules, const std::vector<SDeal>& set)
{
    const std::uint64_t fromHand = rules.cardsFromHandInCombination();
    const std::uint64_t fromTable = rules.cardsFromTableInCombination();
    Vivor::CCombinationEvaluator(rules, set.front().hand, set.front().board, fromHand, fromTable).bestHigh();
    for (auto _ : state) {
        std::int64_t kinds = 0;
        for (const SDeal& deal : set) {
            Vivor::CCombinationEvaluator evaluator(rules, deal.hand, deal.board, fromHand, fromTable);
            const Vivor::CCombination best = evaluator.bestHigh();
            kinds += best.kind();
            benchmark::DoNotOptimize(best);
        }
        benchmark::DoNotOptimize(kinds);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(set.size()));
}

// Hold'em rules that rank suits, which the full search handles.
Vivor::CGameParameters holdemWithSuitRanks()
{
    Vivor::CGameParameters rules('H');
    rules.setSuitOrder(Vivor::CGameParameters::suitOrderOf('H'));
    return rules;
}

void BM_Holdem7Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('H'), deals(2, 5), EHalf::High);
}

void BM_Holdem7CardsOwnRulesCopy(benchmark::State& state)
{
    evaluateCopied(state, Vivor::CGameParameters('H'), deals(2, 5));
}

void BM_Holdem7CardsFullSearch(benchmark::State& state)
{
    evaluateShared(state, holdemWithSuitRanks(), deals(2, 5), EHalf::High);
}

void BM_ShortDeck7Cards(benchmark::State& state)
{
    const Vivor::CGameParameters rules('Z');
    evaluateShared(state, rules, deals(2, 5, rules.lowerCardInDeck()), EHalf::High);
}

void BM_Stud7Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('S'), deals(7, 0), EHalf::High);
}

void BM_Omaha9Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('O'), deals(4, 5), EHalf::High);
}

void BM_Omaha9CardsOwnRulesCopy(benchmark::State& state)
{
    evaluateCopied(state, Vivor::CGameParameters('O'), deals(4, 5));
}

void BM_Omaha11Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('['), deals(6, 5), EHalf::High);
}

void BM_OmahaHiLo9CardsLow(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('P'), deals(4, 5), EHalf::Low);
}

} // namespace

BENCHMARK(BM_Holdem7Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Holdem7CardsOwnRulesCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Holdem7CardsFullSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortDeck7Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stud7Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Omaha9Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Omaha9CardsOwnRulesCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Omaha11Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmahaHiLo9CardsLow)->Unit(benchmark::kMillisecond);
