#include "base/errors/Exception.h"
#include "protocol/cards/CardText.h"

#include <gtest/gtest.h>

using namespace Vivor;
using qal::base::CStringUtf8;

namespace {

TEST(CardText, EncodeCard)
{
    struct SRow
    {
        int card;
        bool masked;
        const char* text;
    };
    const SRow rows[] = {
        {51, false, "As"}, {34, false, "10h"}, {0, false, "2c"},      {-1, false, "##"}, {-1, true, "##"},
        {51, true, "**"},  {52, false, "Joker"}, {55, false, "Joker"}, {56, false, "c"},  {-2, false, "h"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(encodeCard(row.card, row.masked), row.text) << row.card;
}

TEST(CardText, DecodeCard)
{
    struct SRow
    {
        const char* text;
        int card;
    };
    const SRow rows[] = {
        {"As", 51}, {"Th", 34}, {"10h", 34}, {" 2c\t", 0}, {"##", -1}, {"Joker", 52}, {"Kd", 45},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(decodeCard(row.text), row.card) << row.text;
}

TEST(CardText, DecodeCardErrors)
{
    struct SRow
    {
        const char* text;
        const char* message;
    };
    const SRow rows[] = {
        {"", "Decode card error"},
        {"   ", "Decode card error"},
        {"10", "Decode card suit error"},
        {"AH", "Decode card suit error"},
        {"xx", "Decode card suit error"}, // wrong in both: the suit is tested first
        {"ah", "Decode card value error"},
        {"1h", "Decode card value error"},
        {"s", "Decode card value error"},
        {"Jokerh", "Decode card value error"},
    };
    for (const SRow& row : rows) {
        try {
            decodeCard(row.text);
            ADD_FAILURE() << "no exception for '" << row.text << "'";
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), row.message) << row.text;
        }
    }
}

TEST(CardText, Names)
{
    EXPECT_EQ(cardValueName(8), "10");
    EXPECT_EQ(cardValueName(13), "Joker");
    EXPECT_EQ(cardValueName(14), "");
    EXPECT_EQ(cardSuitName(3), "spades");
    EXPECT_EQ(cardSuitName(4), "");
    EXPECT_EQ(cardSuitLetter(1), "d");
    EXPECT_EQ(cardValueLongName(0), "Deuce");
    EXPECT_EQ(cardValueLongName(13), "");
    EXPECT_EQ(cardValuePluralName(4), "Sixes");
    EXPECT_EQ(cardValuePluralName(12), "Aces");
    EXPECT_EQ(cardValuePluralName(13), "");
    EXPECT_EQ(cardValueFromName("T"), 8);
    EXPECT_EQ(cardValueFromName("A"), 12);
    EXPECT_EQ(cardValueFromName("Joker"), -1);
    EXPECT_EQ(cardValueFromName("a"), -1);
    EXPECT_EQ(cardSuitFromLetter("s"), 3);
    EXPECT_EQ(cardSuitFromLetter("S"), -1);
}

TEST(CardText, CardListForms)
{
    const std::vector<int> cards{51, 34, -1};
    EXPECT_EQ(encodeCards(cards), "As;10h;##");
    EXPECT_EQ(encodeCards({}), "");
    EXPECT_EQ(cardsToString(cards), "{As 10h ##}");
    EXPECT_EQ(cardsToBracketString(cards), "[As 10h ##]");
    EXPECT_EQ(cardsToBracketString({}), "[]");
}

TEST(CardText, DecodeCardsSet)
{
    struct SRow
    {
        const char* text;
        CCardsSet::TCards cards;
    };
    const SRow rows[] = {
        {"As; 10h;;##", {51, 34, -1}},
        {"1 0h", {34}},
        {"Th;", {34}},
        {"", {}},
    };
    for (const SRow& row : rows) {
        CCardsSet set({1, 2});
        set.appendGroup(1);
        set.setGroupsMode(CCardsSet::kFreeGroups);
        decodeCardsSet(row.text, set);
        EXPECT_EQ(set.cards(), row.cards) << row.text;
        EXPECT_EQ(set.groupCount(), 0u) << row.text;
        EXPECT_EQ(set.groupsMode(), CCardsSet::kFreeGroups) << row.text;
    }
}

TEST(CardText, DecodeCardsSetStopsAtABadTokenKeepingTheCardsBefore)
{
    CCardsSet set;
    try {
        decodeCardsSet("As;Kd;Zz;2c", set);
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Decode card suit error");
    }
    EXPECT_EQ(set.cards(), (CCardsSet::TCards{51, 45}));
}

CCardsSet numbersSet(const CCardsSet::TCards& cards, const CCardsSet::TGroups& groups)
{
    CCardsSet set(cards);
    for (std::uint64_t size : groups)
        set.appendGroup(size);
    return set;
}

TEST(CardText, NumericFormRoundTrips)
{
    struct SRow
    {
        CCardsSet set;
        const char* text;
    };
    const SRow rows[] = {
        {numbersSet({51, 34, -1}, {2}), "51;34;-1-2"},
        {numbersSet({-1, 5}, {}), "-1;5"},
        {numbersSet({1, 2, 3, 4, 5}, {3, 2}), "1;2;3;4;5-3-2"},
        {numbersSet({}, {}), ""},
        {numbersSet({7}, {0}), "7-0"},
    };
    for (const SRow& row : rows) {
        EXPECT_EQ(cardsSetToNumbers(row.set), row.text);
        CCardsSet back({9});
        cardsSetFromNumbers(row.text, back);
        EXPECT_EQ(back, row.set) << row.text;
    }
}

TEST(CardText, NumericFormReader)
{
    struct SRow
    {
        const char* text;
        CCardsSet set;
    };
    const SRow rows[] = {
        {" 51 ; 34 ;-1 - 2", numbersSet({51, 34, -1}, {2})},
        {"-2", numbersSet({-2}, {})}, // a set with groups but no cards comes back as one card
        {"1;2-3;4", numbersSet({1, 2}, {3})}, // nothing is read after the group sizes
        {"1;x;3", numbersSet({1}, {})},
        {"5-", numbersSet({5}, {})},
        {"junk", numbersSet({}, {})},
    };
    for (const SRow& row : rows) {
        CCardsSet set;
        cardsSetFromNumbers(row.text, set);
        EXPECT_EQ(set, row.set) << row.text;
    }
}

TEST(CardText, IntegerAndIndexLists)
{
    EXPECT_EQ(intsToText({3, -4, 0}), "3;-4;0");
    std::vector<int> values{99};
    intsFromText("3;-4,0 x", values);
    EXPECT_EQ(values, (std::vector<int>{3, -4, 0}));
    intsFromText("", values);
    EXPECT_TRUE(values.empty());

    EXPECT_EQ(indexesToText({0, 4}), "1;5");
    std::vector<std::uint64_t> indexes;
    indexesFromText("1;5", indexes);
    EXPECT_EQ(indexes, (std::vector<std::uint64_t>{0, 4}));
}

} // namespace
