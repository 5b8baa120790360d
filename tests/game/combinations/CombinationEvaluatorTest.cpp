#include "HandCards.h"

#include "base/errors/Exception.h"
#include "game/combinations/CombinationEvaluator.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <string>

using Vivor::CCombination;
using Vivor::CCombinationEvaluator;
using Vivor::CGameParameters;
using handtest::cards;

namespace {

struct SSearchRow
{
    int gameType;
    const char* hand;
    const char* table;
    bool high;
    int kind;
    const char* slots;
};

CCombination best(const SSearchRow& row)
{
    const CGameParameters rules(row.gameType);
    CCombinationEvaluator evaluator(rules, cards(row.hand), cards(row.table), rules.cardsFromHandInCombination(),
                                    rules.cardsFromTableInCombination());
    return row.high ? evaluator.bestHigh() : evaluator.bestLow();
}

TEST(CombinationEvaluator, BestCombinationUnderEachGamesLimits)
{
    const SSearchRow rows[] = {
        // Hold'em may play the board alone.
        {'H', "2c 3d", "As Ks Qs Js 10s", true, 9, "As Ks Qs Js 10s"},
        {'H', "Ah Kd", "Ac Kc 7s 7d 2h", true, 2, "Ah Ac Kd Kc 7s"},
        // Omaha plays exactly two hand cards and three board cards.
        {'O', "Ah Kh 5h 2h", "9h 7h 3h Jc Qd", true, 5, "Ah Kh 9h 7h 3h"},
        {'O', "Ah Kc 5d 2s", "9h 7h 3h Jh Qd", true, 0, nullptr},
        {'O', "Ac Ad Kc Kd", "9c 8d 7h 6s 5c", true, 1, "Ac Ad 9c 8d 7h"},
        // Before the flop: the best two hand cards.
        {'O', "Kc Ac Kd Ad", "", true, 1, "Ac Ad - - -"},
        {'O', "Ac Kd 9c 2d", "", true, 0, "Ac Kd - - -"},
        {'P', "Ac 2d Kc Kd", "3h 4s 5c Jd Qh", false, -4, "5c 4s 3h 2d Ac"},
        {'P', "Ac 2d 3c 4d", "5h 6s 7c Kd Qh", false, -2, "7c 6s 5h 2d Ac"},
        {'P', "Kc Kd Qc Qd", "3h 4s 5c 6d 7h", false, 0, nullptr},
        // Stud and razz: the best five of seven; third street is one candidate.
        {'S', "Ac Ad Kc Kd Qs 2c 3d", "", true, 2, "Ac Ad Kc Kd Qs"},
        {'S', "Ac Ad Kc", "", true, 1, "Ac Ad Kc - -"},
        {'R', "Kc Kd 5h 4s 3c 2d Ac", "", true, -79, "5h 4s 3c 2d Ac"},
        {'R', "7c 3d Ah", "", true, 0, "7c 3d Ah - -"},
        // Telesina with vela: the vela may join the hand. Telesina ranks the
        // suits hearts, diamonds, clubs, spades, and sorts by them.
        {'_', "Ac Ad 9c 8d 7h", "As", true, 3, "Ad Ac As 9c 8d"},
        {'7', "3h Ac 2d", "", true, 4, "Ac 3h 2d - -"},
        {'H', "", "", true, 0, "- - - - -"},
        {'H', "Ac Ad", "Kc Kd 2s", false, 0, "- - - - -"},
        // Draw games: the whole hand.
        {'B', "Kc Qd Jh 10s", "", true, -89, "Kc Qd Jh 10s -"},
        {'D', "2c 4d 5h 3s 7c", "", true, -111, "7c 5h 4d 3s 2c"},
        {'E', "2c 4d 5h 3s 7c", "", false, -111, "7c 5h 4d 3s 2c"},
    };
    for (const SSearchRow& row : rows) {
        SCOPED_TRACE(std::string(1, static_cast<char>(row.gameType)) + " " + row.hand + " | " + row.table);
        const CCombination combination = best(row);
        EXPECT_EQ(combination.kind(), row.kind);
        EXPECT_EQ(combination.isLow(), !row.high);
        if (row.slots != nullptr) {
            EXPECT_EQ(handtest::slots(combination), row.slots);
        }
    }
}

TEST(CombinationEvaluator, AmongEqualCombinationsTheEarlierCardsStay)
{
    // Both tens make the same straight; hand cards come first and keep their order.
    const CGameParameters rules('H');
    CCombinationEvaluator tenOfHearts(rules, cards("10h 10d"), cards("Ac Kc Qc Jc 2d"), 2, 5);
    EXPECT_EQ(handtest::slots(tenOfHearts.bestHigh()), "Ac Kc Qc Jc 10h");
    CCombinationEvaluator tenOfDiamonds(rules, cards("10d 10h"), cards("Ac Kc Qc Jc 2d"), 2, 5);
    EXPECT_EQ(handtest::slots(tenOfDiamonds.bestHigh()), "Ac Kc Qc Jc 10d");
}

TEST(CombinationEvaluator, AllOfKindListsCandidatesInSearchOrder)
{
    CCombinationEvaluator evaluator(CGameParameters('H'), cards("Qc 2s Kc Qd Kd"), {}, 2, 0);
    const std::vector<CCombination> pairs = evaluator.allOfKind(1, false);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(handtest::slots(pairs[0]), "Kc Kd - - -");
    EXPECT_EQ(handtest::slots(pairs[1]), "Qc Qd - - -");
    EXPECT_EQ(pairs[0].kind(), 1);
}

TEST(CombinationEvaluator, TheKindOfAllOfKindStaysForLaterSearches)
{
    CCombinationEvaluator evaluator(CGameParameters('D'), cards("Kc Kd Ks 2c 2d"), {}, 5, 0);
    EXPECT_EQ(evaluator.bestHigh().kind(), 6);
    EXPECT_EQ(evaluator.allOfKind(1, false).size(), 1u);
    EXPECT_EQ(evaluator.bestHigh().kind(), 1) << "only pairs are tested now";
}

TEST(CombinationEvaluator, MoreThanEighteenCardsAreRefused)
{
    const std::vector<int> nineteen = cards("2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2d 3d 4d 5d 6d 7d");
    const std::vector<int> eighteen(nineteen.begin(), nineteen.end() - 1);
    EXPECT_NO_THROW(CCombinationEvaluator(CGameParameters('H'), eighteen, {}, 2, 5));
    try {
        CCombinationEvaluator(CGameParameters('H'), cards("2c 3c"), std::vector<int>(nineteen.begin() + 2,
                                                                                      nineteen.end()), 2, 5);
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::EInvalidArgument& error) {
        EXPECT_STREQ(error.what(), "Invalid cards sets for evaluate.");
    }
}

} // namespace
