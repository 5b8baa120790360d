#include "HandCards.h"

#include "base/errors/Exception.h"
#include "game/combinations/Combination.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Vivor::CCombination;
using Vivor::CGameParameters;
using handtest::sign;
using handtest::cards;

namespace {

struct SOrderRow
{
    int gameType;
    bool high;
    const char* a;
    const char* b;
    // The sign of compare (a, b): 1 a higher, -1 lower, 0 a tie. For a low
    // half the better hand is the lower one.
    int expected;
};

void expectOrders(const SOrderRow* begin, const SOrderRow* end)
{
    for (const SOrderRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(std::string(1, static_cast<char>(row->gameType)) + " " + row->a + " vs " + row->b);
        const CGameParameters rules(row->gameType);
        const CCombination a = CCombination::fromCards(rules, cards(row->a), row->high);
        const CCombination b = CCombination::fromCards(rules, cards(row->b), row->high);
        EXPECT_EQ(sign(a.compare(b)), row->expected);
        EXPECT_EQ(sign(b.compare(a)), -row->expected);
    }
}

TEST(CombinationComparison, KindOrdersOfTheVariants)
{
    const SOrderRow rows[] = {
        // Six-plus: flush over full house, three of a kind over straight.
        {'6', true, "Ah 10h 9h 8h 6h", "Kc Kd Ks 9c 9d", 1},
        {'6', true, "7c 7d 7s Kc 9d", "10c 9d 8h 7s 6c", 1},
        // Short-deck hold'em: flush over full house, straight still over trips.
        {'Z', true, "Ah 10h 9h 8h 6h", "Kc Kd Ks 9c 9d", 1},
        {'Z', true, "7c 7d 7s Kc 9d", "10c 9d 8h 7s 6c", -1},
        // Teen patti: trips, straight flush, straight, flush; A-K-Q, A-2-3, K-Q-J.
        {'7', true, "2c 2d 2h", "Qh Jh 10h", 1},
        {'7', true, "Qh Jh 10h", "Qc Jd 10h", 1},
        {'7', true, "Qc Jd 10h", "Ah 9h 4h", 1},
        {'7', true, "Ac Kd Qh", "Ac 2d 3h", 1},
        {'7', true, "Ac 2d 3h", "Kc Qd Jh", 1},
        {'7', true, "Kc Qd Jh", "Qc Jd 10h", 1},
        // Plain hold'em.
        {'H', true, "5c 4d 3h 2s Ac", "6c 5d 4h 3s 2c", -1},
        {'H', true, "6c 5d 4h 3s 2c", "6h 5s 4c 3d 2h", 0},
        {'H', true, "Ac Ad Kh 9s 2c", "Ac Ad Kh 9s 3c", -1},
        {'H', true, "Kc Kd 4h 4s 2c", "Kc Kd 3h 3s Ac", 1},
        {'H', true, "Kh Ks Kd 2c 2s", "Qh Qs Qd Ac As", 1},
        {'H', true, "9c 9s 9h 9d Ac", "9c 9s 9h 9d Kc", 1},
    };
    expectOrders(std::begin(rows), std::end(rows));
}

TEST(CombinationComparison, SuitRanksBreakTies)
{
    const SOrderRow rows[] = {
        // Turkish poker: hearts, spades, diamonds, clubs.
        {'K', true, "10h 9c 8c 7c 6c", "10s 9d 8d 7d 6d", 1},
        {'K', true, "10s 9c 8c 7c 6c", "10d 9h 8h 7h 6h", 1},
        {'K', true, "Kc Kd 9c 8c 7c", "Kh Ks 9d 8d 7d", -1},
        // Telesina: hearts, diamonds, clubs, spades.
        {92, true, "Ac Kh 9c 8c 7c", "As Kd 9d 8d 7d", 1},
        {92, true, "Ad Kh 9c 8c 7c", "Ah Kd 9d 8d 7d", -1},
        // Big2: the deuce is the top card; spades, hearts, clubs, diamonds.
        {'c', true, "2c 6d 5h 4s 3c", "Ac Kd Qh Js 10c", 1},
        {'c', true, "2s Ad 5h 4s 3c", "2h 6d 5h 4s 3c", 1},
        {'c', true, "2c Ad 5h 4s 3c", "2d 6d 5h 4s 3c", 1},
        {'c', true, "Kc Kd 3h 3s 2c", "Ac Ad 4h 4s 9c", -1},
    };
    expectOrders(std::begin(rows), std::end(rows));
}

TEST(CombinationComparison, LowballRanksTheLowerHandHigher)
{
    const SOrderRow rows[] = {
        {'R', true, "5c 4d 3h 2s Ac", "5h 4s 3c 2d Ad", 0},
        {'R', true, "7c 5d 3h 2s Ac", "7h 5s 4c 2d Ad", 1},
        {'R', true, "Ac Ad 7h 5s 2c", "Kc Kd 7h 5s 2c", 1},
        {'R', true, "8c 6d 4h 3s 2c", "Kc Kd 7h 5s 2c", 1},
        {'D', true, "7c 5d 4h 3s 2c", "7c 6d 4h 3s 2c", 1},
        {'D', true, "7c 5d 4h 3s 2c", "7h 5s 4c 3d 2h", 0},
        {'D', true, "Kc Qd 9h 4s 2c", "3c 3d 5h 6s 7c", 1},
        {'D', true, "3c 3d 5h 6s 7c", "7c 6d 5h 4s 3c", 1},
        {'D', true, "Kc Qd 9h 4s 2c", "Kh Qs 9c 5d 2h", 1},
        {'B', true, "Kc Qd Jh 10s", "Ac 2d 3h 3s", 1},
        {'B', true, "7c 5d 3h 2s", "8c 4d 3h 2s", 1},
        // Aces count lowest.
        {'B', true, "Ac 2c 3h 4s", "2c 2d 3h 4s", 1},
        // The badeucy low: named 2-7 lows, then the unnamed ones, then pairs.
        {'E', false, "8c 5d 4h 3s 2c", "9c 8d 6h 4s 2c", -1},
        {'E', false, "9c 8d 6h 4s 2c", "9c 9d 6h 4s 2c", -1},
        {'E', false, "8c 5d 4h 3s 2c", "9c 9d 6h 4s 2c", -1},
        {'E', false, "9c 8d 6h 4s 2c", "10c 8d 6h 4s 2c", -1},
        // Eight or better: the lowest low is the best.
        {'P', false, "5c 4d 3h 2s Ac", "8c 6d 4h 2s Ac", -1},
        {'P', false, "8c 6d 4h 2s Ac", "8c 6d 5h 2s Ac", -1},
        {'P', false, "8c 6d 4h 2s Ac", "8c 6d 4h 3s 2c", -1},
        {'P', false, "8c 6d 4h 2s Ac", "9c 6d 4h 2s Ac", -1},
    };
    expectOrders(std::begin(rows), std::end(rows));
}

TEST(CombinationComparison, AnEmptyCombinationLosesInEitherHalf)
{
    const CGameParameters rules('P');
    const CCombination emptyHigh(rules);
    CCombination emptyLow(rules);
    emptyLow.setLow(true);
    const CCombination highCard = CCombination::fromCards(rules, cards("9c 7d"), true);
    const CCombination noLow = CCombination::fromCards(rules, cards("Kc Qd Jh 9s 8c"), false);
    EXPECT_EQ(noLow.kind(), 0);

    EXPECT_GT(highCard.compare(emptyHigh), 0);
    EXPECT_LT(emptyHigh.compare(highCard), 0);
    EXPECT_LT(noLow.compare(emptyLow), 0) << "a low with cards is the better, lower one";
    EXPECT_GT(emptyLow.compare(noLow), 0);
    EXPECT_EQ(emptyHigh.compare(CCombination(rules)), 0);
}

TEST(CombinationComparison, CombinationsOfDifferentRulesCannotBeCompared)
{
    const CCombination holdem = CCombination::fromCards(CGameParameters('H'), cards("Ac Ad"), true);
    const CCombination omaha = CCombination::fromCards(CGameParameters('O'), cards("Ac Ad"), true);
    try {
        holdem.compare(omaha);
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Cannot compare combinations of different game types: 72 and 79");
    }

    CGameParameters reordered('H');
    reordered.setCombinationOrder({{0, 0}, {1, 5}});
    const CCombination custom = CCombination::fromCards(reordered, cards("Ac Ad"), true);
    try {
        holdem.compare(custom);
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Cannot compare combinations with different evaluate rules");
    }
}

TEST(CombinationComparison, SuitTieBreakFailures)
{
    const CGameParameters turkish('K');
    CCombination pair(turkish);
    pair.setCards(cards("Kc Kd 9c"), 1);
    CCombination noPair(turkish);
    noPair.setCards(cards("Kc Qd 9c"), 1);
    CCombination highCard(turkish);
    highCard.setCards(cards("Kc Qd 9c"), 0);

    const auto expectMessage = [](const auto& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    expectMessage([&] { pair.compareBySuits(highCard); }, "Same combination exepected");
    expectMessage([&] { noPair.compareBySuits(pair); }, "Wrong card index");

    CGameParameters otherSuits('K');
    otherSuits.setSuitOrder(CGameParameters::suitOrderOf('c'));
    CCombination big2Suits(otherSuits);
    big2Suits.setCards(cards("Kc Kd 9c"), 1);
    expectMessage([&] { pair.compareBySuits(big2Suits); }, "Suit compare rules are different");

    EXPECT_THROW(Vivor::compareGroupsBySuit(cards("Kc"), cards("Kd"), {{0, 1}, {2, 2}}), std::out_of_range);
    EXPECT_EQ(Vivor::compareGroupsBySuit(cards("Kc Kh"), cards("Ks Kd"), turkish.suitOrder()), 1);
    EXPECT_EQ(Vivor::bestSuitCard(cards("Kc Ks Kd"), turkish.suitOrder()), cards("Ks")[0]);
}

} // namespace
