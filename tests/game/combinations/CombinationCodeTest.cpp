#include "HandCards.h"

#include "base/errors/Exception.h"
#include "game/combinations/Combination.h"
#include "game/combinations/CombinationCode.h"
#include "game/rules/GameParameters.h"

#include <gtest/gtest.h>

#include <string>

using qal::base::CStringUtf8;
using Vivor::CCombination;
using Vivor::CGameParameters;
using handtest::cards;

namespace {

TEST(CombinationCode, KindCharactersReadBack)
{
    const int kinds[] = {9,   8,   7,   6,   5,   4,   3,   2,   1,    0,    -1,   -2,   -3,
                         -4,  -79, -86, -87, -88, -89, -93, -94, -95,  -96,  -97,  -98,  -99,
                         -100, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111, -112};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Vivor::kindFromCodeChar(Vivor::kindCodeChar(kind)), kind);
    }
    EXPECT_EQ(Vivor::kindCodeChar(9), 'A');
    EXPECT_EQ(Vivor::kindCodeChar(-79), '1');
    EXPECT_EQ(Vivor::kindCodeChar(-95), '&');
    EXPECT_EQ(Vivor::kindCodeChar(-111), 'P');
    // The badeucy low has no character of its own and is written '0'.
    EXPECT_EQ(Vivor::kindCodeChar(-112), '0');
    EXPECT_EQ(Vivor::kindCodeChar(-5), '0');
    EXPECT_EQ(Vivor::kindFromCodeChar('0'), -112);
    EXPECT_EQ(Vivor::kindFromCodeChar('J'), 0);
    EXPECT_EQ(Vivor::kindFromCodeChar('z'), 0);
}

TEST(CombinationCode, CodesRoundTrip)
{
    struct SRow
    {
        const char* code;
        int gameType;
        bool low;
        int kind;
        const char* slots;
    };
    const SRow rows[] = {
        {"A.51;47;43;39;35.H.H", 'H', false, 9, "As Ks Qs Js 10s"},
        // The ace of a low stands last.
        {"K.24;16;8;0;48.P.L", 'P', true, -1, "8c 6c 4c 2c Ac"},
        // A badeucy low outside the named 2-7 lows.
        {"0.28;24;16;8;0.E.L", 'E', true, -112, "9c 8c 6c 4c 2c"},
        {"X.8;4;48.B.H", 'B', false, -88, "4c 3c Ac - -"},
        {"J.5.H.H", 'H', false, 0, "3d - - - -"},
        {"F.0;51;12;8;4.c.H", 'c', false, 4, "2c As 5c 4c 3c"},
        // Telesina (92) is the game type character "\\" and sorts by suit ranks.
        {"G.43;34;22;21;23.\\.H", 92, false, 3, "Qs 10h 7h 7d 7s"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.code);
        ASSERT_TRUE(Vivor::isCombinationCode(row.code));
        const CCombination combination = CCombination::fromCombinationCode(row.code);
        EXPECT_EQ(combination.rules().gameType(), row.gameType);
        EXPECT_EQ(combination.isLow(), row.low);
        EXPECT_EQ(combination.kind(), row.kind);
        if (row.slots != nullptr) {
            EXPECT_EQ(handtest::slots(combination), row.slots);
        }
        EXPECT_STREQ(combination.combinationCode().c_str(), row.code);
    }
}

TEST(CombinationCode, EvaluatedCombinationsWriteTheirCode)
{
    const CCombination badeucy = CCombination::fromCards(CGameParameters('E'), cards("9c 8d 6h 4s 2c"), false);
    EXPECT_STREQ(badeucy.combinationCode().c_str(), "0.28;25;18;11;0.E.L");
    EXPECT_EQ(CCombination::fromCombinationCode(badeucy.combinationCode()).compare(badeucy), 0);

    const CCombination razz = CCombination::fromCards(CGameParameters('R'), cards("Ah 3d 7c"), true);
    EXPECT_STREQ(razz.combinationCode().c_str(), "J.20;5;50.R.H");
    EXPECT_STREQ(razz.combinationCode(2).c_str(), "J.20;5;50;-1;-1.R.H");
}

TEST(CombinationCode, LenientReading)
{
    struct SRow
    {
        const char* code;
        int gameType;
        bool low;
        const char* cards;
    };
    const SRow rows[] = {
        // Without game type and half: hold'em, high; the cards sorted.
        {"J.5;9;13", 'H', false, "5d 4d 3d - -"},
        // A half marker other than L is high.
        {"J.5.P.X", 'P', false, "3d - - - -"},
        // The word ends at white space.
        {"J.5;9.P.L trailing", 'P', true, "4d 3d - - -"},
        // Reading the cards stops at the first entry that is no number.
        {"J.5;x;9.H.H", 'H', false, "3d - - - -"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.code);
        const CCombination combination = CCombination::fromCombinationCode(row.code);
        EXPECT_EQ(combination.rules().gameType(), row.gameType);
        EXPECT_EQ(combination.isLow(), row.low);
        EXPECT_EQ(handtest::slots(combination), row.cards);
    }
    EXPECT_EQ(Vivor::cardsOfCombinationCode("J.5;9;13.H.H"), (std::vector<int>{5, 9, 13}));
}

TEST(CombinationCode, TextsThatAreNoCode)
{
    const char* texts[] = {"J.5.H", "JJ5;9.H.H", "z.5;9.H.H", "", "high card"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Vivor::isCombinationCode(text));
        const CCombination combination = CCombination::fromCombinationCode(text);
        EXPECT_EQ(combination.kind(), 0);
        EXPECT_EQ(combination.rules().gameType(), 'H');
        EXPECT_FALSE(combination.isLow());
        EXPECT_EQ(handtest::slots(combination), "- - - - -");
        EXPECT_TRUE(Vivor::cardsOfCombinationCode(text).empty());
    }
}

TEST(CombinationCode, CodesThatCannotBeRebuiltThrow)
{
    struct SRow
    {
        const char* code;
        const char* message;
    };
    const SRow rows[] = {
        {"J.5;9.~.H", "Unknown game type: ~"},
        {"A.1;2;3;4;5;6.H.H", "Combination size must be not more than 5 for high combination or 0 for low combination"},
        {"J.1;2;3;4;5.B.H", "Combination size must be not more than 4 for high combination or 0 for low combination"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.code);
        try {
            CCombination::fromCombinationCode(row.code);
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST(CombinationText, HistoryTexts)
{
    struct SRow
    {
        int gameType;
        const char* hand;
        const char* text;
    };
    const SRow rows[] = {
        {'H', "Ac Ad Kh 9s 2c", "a pair of Aces"},
        {'H', "Kc Kd 5h 5s 2c", "two pair, Kings and Fives"},
        {'H', "3c 3d 3h 6s 6c", "a full house, Threes full of Sixes"},
        {'H', "6c 6d 3h 3s 3c", "a full house, Threes full of Sixes"},
        {'H', "Qc Qd Qh 6s 2c", "three of a kind, Queens"},
        {'H', "7c 7d 7h 7s 2c", "four of a kind, Sevens"},
        {'H', "5c 4d 3h 2s Ac", "a straight, Ace to Five"},
        {'H', "Ac Kd Qh Js 10c", "a straight, Ten to Ace"},
        {'H', "9h 8h 7h 6h 5h", "a straight flush, Five to Nine"},
        {'H', "Kh 9h 7h 4h 2h", "a flush, King high"},
        {'H', "Ah Kh Qh Jh 10h", "a royal flush, "},
        {'H', "Ac Jd 8h 5s 3c", "high card Ace"},
        {'H', "", "high card #"},
        // Six-plus: the short wheel runs from the ace to the nine.
        {'6', "Ah 9c 8d 7s 6h", "a straight, Ace to Nine"},
        // Low aces give way to the cards behind them.
        {'R', "8c 6d 4h 2s Ac", "high card Eight"},
        {'B', "Ac 2c 3h 4s", "high card Four"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.hand);
        const CCombination combination = CCombination::fromCards(CGameParameters(row.gameType), cards(row.hand), true);
        EXPECT_STREQ(combination.historyText().c_str(), row.text);
    }
}

TEST(CombinationText, MadeCardsAndDisplayOrder)
{
    struct SRow
    {
        const char* hand;
        const char* order;
        const char* made;
    };
    const SRow rows[] = {
        {"Ac Kd Kh Qs Jc", "Kd Kh Ac Qs Jc", "Kd Kh"},
        {"Ac Kd Kh Qs Qc", "Kd Kh Qs Qc Ac", "Kd Kh Qs Qc"},
        {"Kd Kh Ac Qs Qc", "Kd Kh Qs Qc Ac", "Kd Kh Qs Qc"},
        {"Ac As Ad Ah Kc", "Ac As Ad Ah Kc", "Ac As Ad Ah"},
        {"Kc Qs Qd Qh Qc", "Qs Qd Qh Qc Kc", "Qs Qd Qh Qc"},
        {"Ac Kd Kh Ks 2c", "Kd Kh Ks Ac 2c", "Kd Kh Ks"},
        {"Kd Kh 2s 2c 2d", "2s 2c 2d Kd Kh", "2s 2c 2d Kd Kh"},
        {"Kh 9h 7h 4h 2h", "Kh 9h 7h 4h 2h", "Kh 9h 7h 4h 2h"},
        {"5c 4d 3h 2s Ac", "5c 4d 3h 2s Ac", "5c 4d 3h 2s Ac"},
        {"Ac Jd 8h 5s 3c", "Ac Jd 8h 5s 3c", "Ac"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.hand);
        const CCombination combination = CCombination::fromCards(CGameParameters('H'), cards(row.hand), true);
        EXPECT_EQ(handtest::text(combination.displayOrder()), row.order);
        EXPECT_EQ(handtest::text(combination.madeCards().cards()), row.made);
    }
}

TEST(CombinationText, DisplayCardsDropEmptySlotsAndShowLowAcesLast)
{
    const CCombination low = CCombination::fromCombinationCode("K.24;16;8;0;48.P.L");
    EXPECT_EQ(handtest::text(low.displayCards()), "8c 6c 4c 2c Ac");
    const CCombination three = CCombination::fromCards(CGameParameters('7'), cards("Ac 2d 3h"), true);
    EXPECT_EQ(handtest::text(three.displayCards()), "Ac 3h 2d");
    EXPECT_EQ(handtest::text(three.displayOrder()), "3h 2d Ac");

    // Slots stored for the high half, where the ace is high, shown as a low.
    CCombination omaha(CGameParameters('P'));
    omaha.setCards(cards("Ac As 5d 3h"), 0);
    omaha.setLow(true);
    EXPECT_EQ(handtest::slots(omaha), "Ac As 5d 3h -");
    EXPECT_EQ(handtest::text(omaha.displayCards()), "5d 3h Ac As");
}

} // namespace
