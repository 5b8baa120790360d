// The hand-rank tables and the searches built on them. The tables must order
// every five-card hand class exactly as the combination comparison does; the
// searches (hold'em, short deck, stud, omaha with four to six hand cards, the
// eight-or-better lows) must return what the exhaustive search returns: the
// same cards in the same order, kind and code, also when several card sets tie
// for the best. Run with --gtest_repeat=N for N times as many random deals.

#include "HandCards.h"
#include "ReferenceSearch.h"

#include "game/combinations/CombinationEvaluator.h"
#include "game/combinations/HandRankTables.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using Vivor::CCombination;
using Vivor::CCombinationEvaluator;
using Vivor::CCombinationRules;
using Vivor::CGameParameters;
using Vivor::CHandRankTables;
using handtest::CReferenceSearch;
using handtest::sign;

namespace {

// One generator for the whole run, so that repeated runs deal new cards.
std::mt19937& dealer()
{
    static std::mt19937 random(20261217);
    return random;
}

CGameParameters withLowestCard(std::int32_t gameType, std::int32_t lowestCard, std::int32_t orderOf)
{
    CGameParameters rules(gameType);
    rules.setLowerCardInDeck(lowestCard);
    rules.setCombinationOrder(CGameParameters(orderOf).combinationOrder());
    return rules;
}

// Rules whose kinds rank upside down: no pair above everything, a royal flush
// below everything. A flush then ranks below the same cards unsuited.
CGameParameters upsideDown(std::int32_t gameType)
{
    CGameParameters rules(gameType);
    CGameParameters::TOrder order;
    for (std::int32_t kind = 0; kind <= 9; ++kind)
        order[kind] = 9 - kind;
    rules.setCombinationOrder(order);
    return rules;
}

// Plain high rules that rank differently: the kind orders of hold'em, six-plus
// and short deck, the straights of a deck from the six, the seven or the ten,
// and kinds upside down.
std::vector<CGameParameters> plainHighRules()
{
    return {CGameParameters('H'),         CGameParameters('6'),         CGameParameters('Z'),
            CGameParameters('Q'),         withLowestCard('H', 20, '6'), withLowestCard('H', 32, 'H'),
            upsideDown('H')};
}

// A five-card hand of each class: every multiset of values (at most four
// alike) with suits that differ, and every five distinct values in one suit.
struct SClassHand
{
    std::vector<int> cards; // highest value first
    std::vector<int> values;
    bool suited;
};

std::vector<SClassHand> everyClass()
{
    std::vector<SClassHand> hands;
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b <= a; ++b)
            for (int c = 0; c <= b; ++c)
                for (int d = 0; d <= c; ++d)
                    for (int e = 0; e <= d; ++e) {
                        if (a == e)
                            continue; // five alike
                        const std::vector<int> values = {a, b, c, d, e};
                        const bool distinct = a > b && b > c && c > d && d > e;
                        for (bool suited : {false, true}) {
                            if (suited && !distinct)
                                continue;
                            SClassHand hand{{}, values, suited};
                            int copy = 0;
                            for (std::size_t i = 0; i < values.size(); ++i) {
                                copy = i > 0 && values[i] == values[i - 1] ? copy + 1 : 0;
                                // Five distinct values never share their value's suit.
                                const int suit = suited ? a % 4 : (values[i] + copy) % 4;
                                hand.cards.push_back(values[i] * 4 + suit);
                            }
                            hands.push_back(hand);
                        }
                    }
    return hands;
}

std::uint32_t fiveIndex(const std::vector<int>& values)
{
    std::uint32_t index = 0;
    for (std::size_t k = 0; k < 5; ++k)
        index += Vivor::hand_ranks::kFiveTerms[k][static_cast<std::size_t>(values[k])];
    return index;
}

// Ranks the class hands by the tables and checks them against the comparison:
// neighbours in rank order, and random pairs.
template <typename RankOf, typename Evaluate>
void checkOrder(const std::vector<SClassHand>& hands, RankOf rankOf, Evaluate evaluate, bool lowIsBetter)
{
    struct SRanked
    {
        CCombination combination;
        std::uint32_t rank;
    };
    std::vector<SRanked> ranked;
    for (const SClassHand& hand : hands) {
        ranked.push_back({evaluate(hand), rankOf(hand)});
        ASSERT_NE(ranked.back().rank, 0u) << handtest::text(hand.cards);
    }
    const auto expectAlike = [lowIsBetter](const SRanked& a, const SRanked& b) {
        const int byRank = sign(static_cast<int>(a.rank) - static_cast<int>(b.rank));
        const int byComparison = sign(a.combination.compare(b.combination));
        EXPECT_EQ(lowIsBetter ? -byComparison : byComparison, byRank)
            << handtest::slots(a.combination) << " against " << handtest::slots(b.combination);
        return byRank == (lowIsBetter ? -byComparison : byComparison);
    };
    std::sort(ranked.begin(), ranked.end(), [](const SRanked& a, const SRanked& b) { return a.rank < b.rank; });
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        if (!expectAlike(ranked[i - 1], ranked[i]))
            return;
    }
    std::uniform_int_distribution<std::size_t> pick(0, ranked.size() - 1);
    for (int i = 0; i < 2000; ++i) {
        if (!expectAlike(ranked[pick(dealer())], ranked[pick(dealer())]))
            return;
    }
}

TEST(HandRankTables, HighRanksOrderEveryHandClassLikeTheComparison)
{
    const std::vector<SClassHand> hands = everyClass();
    ASSERT_EQ(hands.size(), 7462u);
    for (const CGameParameters& params : plainHighRules()) {
        SCOPED_TRACE("game " + std::to_string(params.gameType()) + " from card " +
                     std::to_string(params.lowerCardInDeck()));
        const CCombinationRules::TShared rules = CCombinationRules::share(params);
        ASSERT_NE(rules->highRankTables(), nullptr);
        const CHandRankTables::SHigh& high = rules->highRankTables()->high(*rules);
        const auto rankOf = [&high](const SClassHand& hand) -> std::uint32_t {
            if (!hand.suited)
                return high.plain[fiveIndex(hand.values)];
            std::uint32_t mask = 0;
            for (int value : hand.values)
                mask |= 1u << value;
            return high.suited[mask];
        };
        const auto evaluate = [&](const SClassHand& hand) {
            CCombination combination(rules);
            combination.setCards(hand.cards, 0);
            combination.evaluateForHigh(0, false);
            EXPECT_EQ(combination.kind(), high.kinds[rankOf(hand)]) << handtest::text(hand.cards);
            return combination;
        };
        checkOrder(hands, rankOf, evaluate, false);
    }
}

TEST(HandRankTables, LowRanksOrderEveryHandClassLikeTheComparison)
{
    std::vector<SClassHand> hands = everyClass();
    hands.erase(std::remove_if(hands.begin(), hands.end(), [](const SClassHand& hand) { return hand.suited; }),
                hands.end());
    for (int game : {'P', 'G', ']', 'T'}) {
        SCOPED_TRACE("game " + std::to_string(game));
        const CCombinationRules::TShared rules = CCombinationRules::defaults(game);
        ASSERT_NE(rules->lowRankTables(), nullptr);
        const CHandRankTables::SLow& low = rules->lowRankTables()->low(*rules);
        const auto rankOf = [&low](const SClassHand& hand) -> std::uint32_t { return low.plain[fiveIndex(hand.values)]; };
        const auto evaluate = [&](const SClassHand& hand) {
            CCombination combination(rules);
            combination.setLow(true);
            combination.setCards(hand.cards, 0);
            combination.evaluateForLow();
            EXPECT_EQ(combination.kind(), low.kinds[rankOf(hand)]) << handtest::text(hand.cards);
            return combination;
        };
        checkOrder(hands, rankOf, evaluate, true);
    }
}

TEST(HandRankTables, RulesThatRankAlikeShareTables)
{
    const auto tables = [](int game) { return CCombinationRules::defaults(game)->highRankTables(); };
    EXPECT_EQ(tables('H'), tables('O'));
    EXPECT_EQ(tables('H'), tables('S'));
    EXPECT_EQ(tables('H'), tables('P'));
    EXPECT_NE(tables('H'), tables('Z'));
    EXPECT_NE(tables('6'), tables('Z'));
    EXPECT_EQ(CCombinationRules::defaults('P')->lowRankTables(), CCombinationRules::defaults('T')->lowRankTables());
    // Suit ranks, lowball and Big2 rules keep the full search.
    for (int game : {int{'K'}, int{'R'}, int{'D'}, int{'c'}, int{'7'}, 92})
        EXPECT_EQ(tables(game), nullptr) << game;
    EXPECT_EQ(CCombinationRules::defaults('H')->lowRankTables(), nullptr);
}

void expectSameResult(const CCombination& found, const CCombination& expected, const std::string& deal)
{
    ASSERT_EQ(handtest::slots(found), handtest::slots(expected)) << deal;
    ASSERT_EQ(found.kind(), expected.kind()) << deal;
    ASSERT_EQ(found.isLow(), expected.isLow()) << deal;
    ASSERT_EQ(std::string(found.combinationCode().c_str()), std::string(expected.combinationCode().c_str())) << deal;
}

struct SDeals
{
    CGameParameters rules;
    int handCards;
    int tableCards;
    int deals;
    // Deal from the deck of the rules' lowest card; otherwise from all 52.
    bool ownDeck;
};

void compareDeals(const SDeals& plan)
{
    const CGameParameters& rules = plan.rules;
    const CCombinationRules::TShared shared = CCombinationRules::share(rules);
    const bool lowHalf = rules.lowCombinationSize() > 0;
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    if (plan.ownDeck)
        deck.erase(deck.begin(), deck.begin() + rules.lowerCardInDeck());
    for (int deal = 0; deal < plan.deals; ++deal) {
        std::shuffle(deck.begin(), deck.end(), dealer());
        const std::vector<int> hand(deck.begin(), deck.begin() + plan.handCards);
        const std::vector<int> table(deck.begin() + plan.handCards, deck.begin() + plan.handCards + plan.tableCards);
        const std::uint64_t fromHand = rules.cardsFromHandInCombination();
        const std::uint64_t fromTable = rules.cardsFromTableInCombination();
        const std::string text = handtest::text(hand) + " | " + handtest::text(table);

        CReferenceSearch reference(rules, hand, table, fromHand, fromTable);
        CCombinationEvaluator evaluator(shared, hand, table, fromHand, fromTable);
        expectSameResult(evaluator.bestHigh(), reference.bestHigh(), text);
        if (lowHalf)
            expectSameResult(evaluator.bestLow(), reference.bestLow(), text);
    }
}

TEST(CombinationRankedSearch, MatchesTheExhaustiveSearchOnRandomDeals)
{
    const SDeals plans[] = {
        {CGameParameters('H'), 2, 5, 1000, false},
        {CGameParameters('Z'), 2, 5, 500, true},
        {CGameParameters('Z'), 2, 5, 300, false},
        {CGameParameters('6'), 2, 5, 300, true},
        {withLowestCard('H', 20, '6'), 2, 5, 300, false},
        {withLowestCard('H', 32, 'H'), 2, 5, 300, false},
        {upsideDown('H'), 2, 5, 300, false},
        {CGameParameters('S'), 7, 0, 300, false},
        {CGameParameters('T'), 7, 0, 300, false},
        {CGameParameters('O'), 4, 5, 300, false},
        {CGameParameters('P'), 4, 5, 200, false},
        {upsideDown('O'), 4, 5, 100, false},
        {CGameParameters('X'), 5, 5, 80, false},
        {CGameParameters('G'), 5, 5, 80, false},
        {CGameParameters('['), 6, 5, 40, false},
        {CGameParameters(']'), 6, 5, 40, false},
        // Fewer cards, and more: the flop, the turn, a draw hand, stud with a
        // shared card, omaha on the flop and the turn.
        {CGameParameters('H'), 2, 3, 200, false},
        {CGameParameters('H'), 2, 4, 200, false},
        {CGameParameters('Q'), 5, 0, 200, true},
        {CGameParameters('S'), 7, 1, 100, false},
        {CGameParameters('P'), 4, 3, 150, false},
        {CGameParameters('P'), 4, 4, 150, false},
        {CGameParameters('X'), 5, 4, 60, false},
    };
    for (const SDeals& plan : plans) {
        SCOPED_TRACE("game " + std::to_string(plan.rules.gameType()) + ", " + std::to_string(plan.handCards) + " + " +
                     std::to_string(plan.tableCards) + " cards from card " +
                     std::to_string(plan.ownDeck ? plan.rules.lowerCardInDeck() : 0));
        compareDeals(plan);
        if (HasFatalFailure())
            return;
    }
}

TEST(CombinationRankedSearch, OneEvaluatorGivesTheSameResultsAfterOtherSearches)
{
    // The full search sorts the evaluator's cards; the hand cards must still
    // be told from the table cards.
    const CGameParameters rules('P');
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int deal = 0; deal < 200; ++deal) {
        std::shuffle(deck.begin(), deck.end(), dealer());
        const std::vector<int> hand(deck.begin(), deck.begin() + 4);
        const std::vector<int> table(deck.begin() + 4, deck.begin() + 9);
        CCombinationEvaluator fresh(rules, hand, table, 2, 3);
        const CCombination high = fresh.bestHigh();
        const CCombination low = fresh.bestLow();
        const std::string text = handtest::text(hand) + " | " + handtest::text(table);

        CCombinationEvaluator again(rules, hand, table, 2, 3);
        again.sortCards();
        expectSameResult(again.bestLow(), low, text);
        expectSameResult(again.bestHigh(), high, text);
        again.allOfKind(1, false);
        expectSameResult(again.bestLow(), low, text);
    }
}

// Deals where several card sets make the best hand: the search keeps the first
// of them, made of the highest-sorted cards (hand cards before table cards of
// the same value).
struct STieRow
{
    int gameType;
    const char* hand;
    const char* table;
    bool high;
    int kind;
    const char* slots;
};

TEST(CombinationRankedSearch, TiesKeepTheFirstBestCardSet)
{
    const STieRow rows[] = {
        // The hand's nine before the board's.
        {'H', "9c 2d", "10h 9d 8s 7c 6h", true, 4, "10h 9c 8s 7c 6h"},
        {'H', "Ah 9c", "Ad 9d Kc Kd 2s", true, 2, "Ah Ad Kc Kd 9c"},
        // The board's jacks in their order.
        {'H', "Kc Kd", "Qs Qh Jc Jd 2s", true, 2, "Kc Kd Qs Qh Jc"},
        {'H', "Qc 8d", "Qh Js 8s 4c 3d", true, 2, "Qc Qh Js 8d 8s"},
        // The board plays.
        {'H', "2c 3d", "Ah Ad Ac Kh Kd", true, 6, "Ah Ad Ac Kh Kd"},
        {'H', "2c 3d", "9s 9h 7c 7d 5s", true, 2, "9s 9h 7c 7d 5s"},
        // Six cards of a suit, and a straight flush inside a flush.
        {'H', "Ah 2h", "Kh 9h 7h 5h 3c", true, 5, "Ah Kh 9h 7h 5h"},
        {'H', "9h 8h", "7h 6h 5h Ah Kh", true, 8, "9h 8h 7h 6h 5h"},
        // Two trips: the full house of the higher, with the first two queens.
        {'S', "Kc Kd Ks Qc Qd Qh 2c", "", true, 6, "Kc Kd Ks Qc Qd"},
        // Short-deck rules on a full deck: A-9-8-7-6 ties with 9-8-7-6-5 and
        // comes first; hold'em rules know only the second.
        {'Z', "Ac 5d", "9h 8s 7c 6d 2h", true, 4, "Ac 9h 8s 7c 6d"},
        {'H', "Ac 5d", "9h 8s 7c 6d 2h", true, 4, "9h 8s 7c 6d 5d"},
        // Omaha: two of three kings, the first two.
        {'O', "Kc Kd Kh 2s", "Ac Qd Jh 5s 4c", true, 1, "Ac Kc Kd Qd Jh"},
        {'O', "Ah Ad Kc Kd", "As Ks 7h 7d 2c", true, 6, "Ah Ad As 7h 7d"},
        // Lows: the first of two aces.
        {'P', "Ac Ad 2c 3d", "4h 5s 8c Kd Qh", false, -1, "8c 5s 4h 2c Ac"},
        {'T', "Ac 2d 3h 4s 5c 6d Ad", "", false, -4, "5c 4s 3h 2d Ac"},
        // No qualifying low: still the lowest of the rest.
        {'P', "Kc Kd Qc Qd", "3h 4s 5c 6d 7h", false, 0, "Qc Qd 5c 4s 3h"},
    };
    for (const STieRow& row : rows) {
        const CGameParameters rules(row.gameType);
        const std::vector<int> hand = handtest::cards(row.hand);
        const std::vector<int> table = handtest::cards(row.table);
        const std::uint64_t fromHand = rules.cardsFromHandInCombination();
        const std::uint64_t fromTable = rules.cardsFromTableInCombination();
        CCombinationEvaluator evaluator(rules, hand, table, fromHand, fromTable);
        CReferenceSearch reference(rules, hand, table, fromHand, fromTable);
        const CCombination found = row.high ? evaluator.bestHigh() : evaluator.bestLow();
        const std::string deal = std::string(row.hand) + " | " + row.table;
        EXPECT_EQ(handtest::slots(found), row.slots) << deal;
        EXPECT_EQ(found.kind(), row.kind) << deal;
        expectSameResult(found, row.high ? reference.bestHigh() : reference.bestLow(), deal);
    }
}

} // namespace
