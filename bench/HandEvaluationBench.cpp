// Best-hand evaluations per second: hold'em (two hand cards and a full board,
// seven cards) and omaha (four hand cards and a full board, nine cards), over
// a fixed set of random deals.

#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

struct SDeal
{
    std::vector<int> hand;
    std::vector<int> board;
};

std::vector<SDeal> randomDeals(std::size_t handCards)
{
    std::mt19937 random(2026);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<SDeal> deals(1024);
    for (SDeal& deal : deals) {
        std::shuffle(deck.begin(), deck.end(), random);
        deal.hand.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(handCards));
        deal.board.assign(deck.begin() + static_cast<std::ptrdiff_t>(handCards),
                          deck.begin() + static_cast<std::ptrdiff_t>(handCards + 5));
    }
    return deals;
}

// The rules shared by every evaluator, as a table keeps them.
void evaluateShared(benchmark::State& state, const Vivor::CGameParameters& rules, std::size_t handCards)
{
    const std::vector<SDeal> deals = randomDeals(handCards);
    const Vivor::CCombinationRules::TShared shared = Vivor::CCombinationRules::share(rules);
    std::size_t next = 0;
    for (auto _ : state) {
        const SDeal& deal = deals[next++ % deals.size()];
        Vivor::CCombinationEvaluator evaluator(shared, deal.hand, deal.board, rules.cardsFromHandInCombination(),
                                               rules.cardsFromTableInCombination());
        Vivor::CCombination best = evaluator.bestHigh();
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Each evaluator with its own copy of the rules.
void evaluateCopied(benchmark::State& state, const Vivor::CGameParameters& rules, std::size_t handCards)
{
    const std::vector<SDeal> deals = randomDeals(handCards);
    std::size_t next = 0;
    for (auto _ : state) {
        const SDeal& deal = deals[next++ % deals.size()];
        Vivor::CCombinationEvaluator evaluator(rules, deal.hand, deal.board, rules.cardsFromHandInCombination(),
                                               rules.cardsFromTableInCombination());
        Vivor::CCombination best = evaluator.bestHigh();
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Hold'em rules that rank suits, which the full search handles: the cost of
// the search without the plain-game scoring, for comparison.
Vivor::CGameParameters holdemWithSuitRanks()
{
    Vivor::CGameParameters rules('H');
    rules.setSuitOrder(Vivor::CGameParameters::suitOrderOf('H'));
    return rules;
}

void BM_Holdem7Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('H'), 2);
}

void BM_Holdem7CardsOwnRulesCopy(benchmark::State& state)
{
    evaluateCopied(state, Vivor::CGameParameters('H'), 2);
}

void BM_Holdem7CardsFullSearch(benchmark::State& state)
{
    evaluateShared(state, holdemWithSuitRanks(), 2);
}

void BM_Omaha9Cards(benchmark::State& state)
{
    evaluateShared(state, Vivor::CGameParameters('O'), 4);
}

void BM_Omaha9CardsOwnRulesCopy(benchmark::State& state)
{
    evaluateCopied(state, Vivor::CGameParameters('O'), 4);
}

} // namespace

BENCHMARK(BM_Holdem7Cards);
BENCHMARK(BM_Holdem7CardsOwnRulesCopy);
BENCHMARK(BM_Holdem7CardsFullSearch);
BENCHMARK(BM_Omaha9Cards);
BENCHMARK(BM_Omaha9CardsOwnRulesCopy);
