// The evaluator's search (with its fast path for the plain high games) against
// a plain transcription of the exhaustive search: every allowed card set in
// increasing order of the sorted cards, each evaluated as a CCombination and
// kept when it compares strictly better. Both must return the same cards, kind
// and half for every deal.

#include "HandCards.h"
#include "ReferenceSearch.h"

#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using Vivor::CCombination;
using Vivor::CCombinationEvaluator;
using Vivor::CGameParameters;
using handtest::CReferenceSearch;

namespace {

struct SDealPlan
{
    CGameParameters rules;
    int deals;
    // Deal fewer cards than the game's full hand and board in some deals.
    bool partial;
};

void compareWithReference(const SDealPlan& plan, std::mt19937& random)
{
    const CGameParameters& rules = plan.rules;
    const auto handFull = static_cast<int>(std::min<std::uint64_t>(rules.cardsOnHand(), 13));
    const auto tableFull = static_cast<int>(rules.cardsOnTable());
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int deal = 0; deal < plan.deals; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        int handCount = handFull;
        int tableCount = tableFull;
        if (plan.partial && deal % 3 == 0) {
            handCount = std::uniform_int_distribution<int>(0, handFull)(random);
            tableCount = std::uniform_int_distribution<int>(0, tableFull)(random);
        }
        const std::vector<int> hand(deck.begin(), deck.begin() + handCount);
        const std::vector<int> table(deck.begin() + handCount, deck.begin() + handCount + tableCount);
        const std::uint64_t fromHand = rules.cardsFromHandInCombination();
        const std::uint64_t fromTable = rules.cardsFromTableInCombination();

        CReferenceSearch reference(rules, hand, table, fromHand, fromTable);
        CCombinationEvaluator evaluator(rules, hand, table, fromHand, fromTable);
        const CCombination high = evaluator.bestHigh();
        const CCombination expectedHigh = reference.bestHigh();
        const CCombination low = evaluator.bestLow();
        const CCombination expectedLow = reference.bestLow();

        const std::string dealText = handtest::text(hand) + " | " + handtest::text(table);
        ASSERT_EQ(handtest::slots(high), handtest::slots(expectedHigh)) << dealText;
        ASSERT_EQ(high.kind(), expectedHigh.kind()) << dealText;
        ASSERT_FALSE(high.isLow());
        ASSERT_EQ(handtest::slots(low), handtest::slots(expectedLow)) << dealText;
        ASSERT_EQ(low.kind(), expectedLow.kind()) << dealText;
        ASSERT_TRUE(low.isLow());
    }
}

TEST(CombinationSearchReference, PlainHighGamesMatchTheExhaustiveSearch)
{
    // Custom rules that the fast search must honour: another kind order and
    // a shorter deck.
    CGameParameters shortDeck('H');
    shortDeck.setLowerCardInDeck(20);
    shortDeck.setCombinationOrder(CGameParameters('6').combinationOrder());
    CGameParameters stripped('H');
    stripped.setLowerCardInDeck(32);

    const SDealPlan plans[] = {
        {CGameParameters('H'), 3000, true},  {CGameParameters('O'), 1500, true},  {CGameParameters('P'), 400, true},
        {CGameParameters('X'), 300, true},   {CGameParameters('['), 200, true},   {CGameParameters('Y'), 200, true},
        {CGameParameters('J'), 300, true},   {CGameParameters('6'), 1000, true},  {CGameParameters('Z'), 1000, true},
        {CGameParameters('S'), 500, true},   {CGameParameters('T'), 300, true},   {shortDeck, 1000, true},
        {stripped, 500, true},
    };
    std::mt19937 random(20261216);
    for (const SDealPlan& plan : plans) {
        SCOPED_TRACE(std::string("game ") + std::to_string(plan.rules.gameType()));
        compareWithReference(plan, random);
    }
}

TEST(CombinationSearchReference, EveryOtherVariantMatchesTheExhaustiveSearch)
{
    // Games with suit ranks, low aces, Big2 deuces, lowball kinds and three-card hands.
    const int games[] = {'R', 'B', 'C', 'D', 'E', '^', 'K', 'Q', 92, 96, '_', 'a', '7', 'G', ']'};
    std::mt19937 random(7);
    for (int game : games) {
        SCOPED_TRACE(std::string("game ") + std::to_string(game));
        compareWithReference({CGameParameters(game), 150, true}, random);
    }
    // Thirteen hand cards, five of them per candidate.
    for (int game : {'N', 'F', 'L', 'c', 'd'}) {
        SCOPED_TRACE(std::string("game ") + std::to_string(game));
        compareWithReference({CGameParameters(game), 6, false}, random);
    }
}

} // namespace
