#include "HandCards.h"

#include "base/errors/Exception.h"
#include "game/combinations/Combination.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <string>

using Vivor::CCombination;
using Vivor::CGameParameters;
using handtest::cards;

namespace {

struct SEvaluationRow
{
    char gameType;
    const char* hand;
    bool high;
    int kind;
    // The slots after evaluation; nullptr when only the kind matters.
    const char* slots;
};

void expectEvaluations(const SEvaluationRow* begin, const SEvaluationRow* end)
{
    for (const SEvaluationRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(std::string(1, row->gameType) + " " + row->hand + (row->high ? " high" : " low"));
        const CCombination combination = CCombination::fromCards(CGameParameters(row->gameType), cards(row->hand),
                                                                 row->high);
        EXPECT_EQ(combination.kind(), row->kind);
        EXPECT_EQ(combination.isLow(), !row->high);
        if (row->slots != nullptr) {
            EXPECT_EQ(handtest::slots(combination), row->slots);
        }
    }
}

TEST(CombinationEvaluation, HighKindsOfPlainAndShortDeckGames)
{
    const SEvaluationRow rows[] = {
        {'H', "As Ks Qs Js 10s", true, 9, "As Ks Qs Js 10s"},
        {'H', "5c 4d 3h 2s Ac", true, 4, "Ac 5c 4d 3h 2s"},
        {'H', "5h 4h 3h 2h Ah", true, 8, nullptr},
        {'H', "Kh Ks Kd 9c 9s", true, 6, "Kh Ks Kd 9c 9s"},
        {'H', "9c 9s Kh Ks Kd", true, 6, "Kh Ks Kd 9c 9s"},
        {'H', "9c 9s 9h 9d 2c", true, 7, nullptr},
        {'H', "Jc Jd 8h 8s 2c", true, 2, nullptr},
        {'H', "Jc 2d 8h 8s 3c", true, 1, "Jc 8h 8s 3c 2d"},
        {'H', "Jc 2d 8h 5s 3c", true, 0, nullptr},
        {'H', "Kh 9h 7h 4h 2h", true, 5, nullptr},
        // Six-plus: a short deck keeps the ordinary wheel and adds A-9-8-7-6.
        {'6', "Ah 9c 8d 7s 6h", true, 4, nullptr},
        {'6', "Ah 5c 4d 3s 2h", true, 4, nullptr},
        // An empty candidate has no kind in either half.
        {'H', "", true, 0, "- - - - -"},
        {'P', "", false, 0, "- - - - -"},
    };
    expectEvaluations(std::begin(rows), std::end(rows));
}

TEST(CombinationEvaluation, ThreeCardAndBig2Hands)
{
    const SEvaluationRow rows[] = {
        // Teen patti evaluates three cards; the royal flush test never holds.
        {'7', "Ah 9h 4h", true, 5, nullptr},
        {'7', "Kc Qd Jh", true, 4, nullptr},
        {'7', "Ac 2d 3h", true, 4, "Ac 3h 2d - -"},
        {'7', "9h 8h 7h", true, 8, nullptr},
        {'7', "Ah Kh Qh", true, 8, nullptr},
        {'7', "Qc Qd Qh", true, 3, nullptr},
        {'7', "Qc Qd 3h", true, 1, nullptr},
        // Big2 sorts the deuce first and lets it start A-2-3-4-5 and 2-3-4-5-6.
        {'c', "2c Ad 5h 4s 3c", true, 4, "2c Ad 5h 4s 3c"},
        {'c', "2c 6d 5h 4s 3c", true, 4, nullptr},
        {'c', "2c Ad Kh Qs Jc", true, 0, nullptr},
    };
    expectEvaluations(std::begin(rows), std::end(rows));
}

TEST(CombinationEvaluation, RazzAndDeuceToSevenHands)
{
    const SEvaluationRow rows[] = {
        {'R', "5c 4d 3h 2s Ac", true, -79, "5c 4d 3h 2s Ac"},
        {'R', "6c 4d 3h 2s Ac", true, 0, nullptr},
        {'R', "Kc Kd 7h 5s 2c", true, 1, nullptr},
        // Razz has no straights and no flushes.
        {'R', "5h 4h 3h 2h Ah", true, -79, nullptr},
        {'R', "9h 8h 7h 6h 5h", true, 0, nullptr},
        {'D', "7c 5d 4h 3s 2c", true, -111, nullptr},
        {'D', "7c 6d 4h 3s 2c", true, -110, nullptr},
        {'D', "8c 7d 6h 5s 3c", true, -94, nullptr},
        {'D', "9c 5d 4h 3s 2c", true, -93, nullptr},
        {'D', "9c 6d 5h 4s 2c", true, 0, nullptr},
        {'D', "7c 6d 5h 4s 3c", true, 4, nullptr},
        {'D', "Kh 9h 7h 4h 2h", true, 5, nullptr},
        // The ace is high in 2-7: no wheel.
        {'D', "Ah 5c 4d 3s 2h", true, 0, nullptr},
        {'^', "7c 5d 4h 3s 2c", true, -111, nullptr},
        // The badeucy low: an unnamed five-card 2-7 low, or nothing when a
        // card is missing.
        {'E', "9c 8d 6h 4s 2c", false, -112, nullptr},
        {'E', "8c 5d 4h 3s 2c", false, -107, nullptr},
        {'E', "9c 8d 6h 4s", false, 0, nullptr},
        {'E', "9c 9d 6h 4s 2c", false, 1, nullptr},
        // The badacey low half is razz.
        {'C', "5c 4d 3h 2s Ac", false, -79, nullptr},
        {'C', "7c 4d 3h 2s Ac", false, 0, nullptr},
    };
    expectEvaluations(std::begin(rows), std::end(rows));
}

TEST(CombinationEvaluation, BadugiKeepsTheBestCardsOfDistinctSuitsAndValues)
{
    const SEvaluationRow rows[] = {
        {'B', "Ac 2d 3h 4s", true, -89, "4s 3h 2d Ac -"},
        // The ace beats the deuce as the lower card of the same suit.
        {'B', "Ac 2c 3h 4s", true, -88, "4s 3h Ac - -"},
        {'B', "Kc Kd Qd 2h", true, -88, "Kc Qd 2h - -"},
        {'B', "Kc Qc 5c 2c", true, -86, "2c - - - -"},
        {'B', "Kc Qd", true, -87, "Kc Qd - - -"},
        // Badeucy's badugi half counts aces high.
        {'E', "Ac 2c 3h 4s", true, -88, "4s 3h 2c - -"},
        {'C', "Ac 2c 3h 4s", true, -88, "4s 3h Ac - -"},
    };
    expectEvaluations(std::begin(rows), std::end(rows));
}

TEST(CombinationEvaluation, EightOrBetterLows)
{
    const SEvaluationRow rows[] = {
        {'P', "8c 6d 4h 2s Ac", false, -1, "8c 6d 4h 2s Ac"},
        {'P', "7c 6d 4h 2s Ac", false, -2, nullptr},
        {'P', "6c 5d 4h 2s Ac", false, -3, nullptr},
        {'P', "5c 4d 3h 2s Ac", false, -4, nullptr},
        {'P', "9c 5d 4h 3s 2c", false, 0, nullptr},
        {'P', "8c 8d 4h 2s Ac", false, 0, nullptr},
        {'T', "5h 4h 3h 2h Ah", false, -4, nullptr},
    };
    expectEvaluations(std::begin(rows), std::end(rows));
}

TEST(CombinationEvaluation, LowballGamesWithoutALowHalfHaveNoLowKind)
{
    CCombination razz(CGameParameters('R'));
    razz.setCards(cards("5c 4d 3h 2s Ac"), 0);
    razz.evaluateForHigh(0, false);
    EXPECT_EQ(razz.kind(), -79);
    razz.evaluateForLow();
    EXPECT_EQ(razz.kind(), 0);
    EXPECT_TRUE(razz.isLow());
}

TEST(CombinationEvaluation, BadaceyLowLeavesBothRuleCopiesOnTheTablesRules)
{
    const CCombination low = CCombination::fromCards(CGameParameters('C'), cards("5c 4d 3h 2s Ac"), false);
    EXPECT_EQ(low.kind(), -79);
    EXPECT_EQ(low.rules().gameType(), 'C');
    EXPECT_EQ(low.gameRules().gameType(), 'C');
}

TEST(CombinationEvaluation, StoredOrderPutsLowAcesLastAndPaddingBehindTheCards)
{
    CCombination razz(CGameParameters('R'));
    razz.setCards(cards("Ah 7c 3d"), 0);
    EXPECT_EQ(handtest::slots(razz), "7c 3d Ah - -");
    razz.setCards(cards("Ah - 7c - 3d"), 0);
    EXPECT_EQ(handtest::slots(razz), "7c 3d - - Ah");
    EXPECT_EQ(razz.kind(), 0);

    CCombination holdem;
    holdem.setCards(cards("2c Ah Kd"), 3);
    EXPECT_EQ(handtest::slots(holdem), "Ah Kd 2c - -");
    EXPECT_EQ(holdem.kind(), 3) << "setCards takes the kind as given";
}

TEST(CombinationEvaluation, TooManyCardsNameBothSizesWhenTheyDiffer)
{
    struct SRow
    {
        char gameType;
        bool low;
        const char* hand;
        const char* message;
    };
    const SRow rows[] = {
        {'B', false, "Ac 2d 3h 4s 5c",
         "Combination size must be not more than 4 for high combination or 0 for low combination"},
        {'C', true, "Ac 2d 3h 4s 5c 6d",
         "Combination size must be not more than 4 for high combination or 5 for low combination"},
        {'P', false, "Ac 2d 3h 4s 5c 6d", "Combination size must be not more than 5"},
        {'H', true, "Ac", "Combination size must be not more than 5 for high combination or 0 for low combination"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.hand);
        CCombination combination(CGameParameters(row.gameType));
        combination.setLow(row.low);
        try {
            combination.setCards(cards(row.hand), 0);
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(handtest::slots(combination), "- - - - -") << "a refused list leaves the slots";
    }
}

TEST(CombinationEvaluation, OnlyKindRestrictsTheTests)
{
    CCombination fullHouse;
    fullHouse.setCards(cards("Kh Ks Kd 9c 9s"), 0);
    fullHouse.evaluateForHigh(1, false);
    EXPECT_EQ(fullHouse.kind(), 1);
    fullHouse.evaluateForHigh(5, false);
    EXPECT_EQ(fullHouse.kind(), 0);
    fullHouse.evaluateForHigh(0, false);
    EXPECT_EQ(fullHouse.kind(), 6);
}

TEST(CombinationEvaluation, ReevaluatedJudgesTheSameCardsUnderOtherRules)
{
    const CCombination holdem = CCombination::fromCards(CGameParameters('H'), cards("As Kh Qh Jh 10h"), true);
    EXPECT_EQ(holdem.kind(), 4);
    const CCombination deuceToSeven = holdem.reevaluated(CGameParameters('D'));
    EXPECT_EQ(deuceToSeven.rules().gameType(), 'D');
    EXPECT_EQ(deuceToSeven.kind(), 4);
    const CCombination razz = holdem.reevaluated(CGameParameters('R'));
    EXPECT_EQ(razz.kind(), 0);
    EXPECT_EQ(handtest::slots(razz), "Kh Qh Jh 10h As");
}

TEST(CombinationEvaluation, Queries)
{
    CCombination twoPair;
    twoPair.setCards(cards("Kh Ks 9c 9s 2d"), 2);
    EXPECT_EQ(twoPair.pairIndex(), 0);
    EXPECT_EQ(twoPair.secondPairIndex(), 2);
    EXPECT_EQ(twoPair.pairValue(), 11);
    EXPECT_EQ(twoPair.secondPairValue(), 7);
    EXPECT_EQ(twoPair.tripsValue(), -1);
    EXPECT_EQ(twoPair.firstKickerValue(), 0);
    EXPECT_EQ(twoPair.secondKickerValue(), -1);
    EXPECT_EQ(twoPair.valueCount(7), 2);
    EXPECT_TRUE(twoPair.contains(cards("9c")[0]));
    EXPECT_FALSE(twoPair.contains(-1));
    EXPECT_EQ(twoPair.countContained(cards("9c 9d 2d -")), 2);
    EXPECT_TRUE(twoPair.isKingsOrBetter());
    EXPECT_TRUE(twoPair.isTwoPairs());
    EXPECT_FALSE(twoPair.isThreeOfAKind());

    CCombination queens;
    queens.setCards(cards("Qh Qs Ac 9s 2d"), 1);
    EXPECT_FALSE(queens.isKingsOrBetter());
    EXPECT_EQ(queens.firstKickerValue(), 12);
    EXPECT_EQ(queens.thirdKickerValue(), 0);

    const CCombination wheel = CCombination::fromCards(CGameParameters('P'), cards("5c 4d 3h 2s Ac"), false);
    EXPECT_EQ(wheel.lowRanks(), (std::array<int, 5>{4, 3, 2, 1, 0}));
    EXPECT_TRUE(wheel.allowsStraightsAndFlushes());
    const CCombination badugi = CCombination::fromCards(CGameParameters('B'), cards("Ac 2d 3h 4s"), true);
    EXPECT_FALSE(badugi.allowsPairs());
    EXPECT_FALSE(badugi.allowsStraightsAndFlushes());
    EXPECT_EQ(badugi.cardList().size(), 4u);

    const CCombination broadway = CCombination::fromCards(CGameParameters('H'), cards("As Kh Qh Jh 10h"), true);
    EXPECT_TRUE(broadway.isRoyalStraight());
    EXPECT_FALSE(broadway.isRoyalFlush());
}

} // namespace
