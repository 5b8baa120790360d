#include "base/errors/Exception.h"
#include "protocol/cards/CardText.h"
#include "protocol/cards/CardsSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Vivor::CCardsSet;

namespace {

CCardsSet setOf(const char* compact)
{
    CCardsSet set;
    Vivor::decodeCardsSet(compact, set);
    return set;
}

std::string shown(const CCardsSet& set)
{
    return Vivor::cardsSetToString(set).c_str();
}

// Hands of 1, 2 and 2 cards and two leaved cards.
CCardsSet dealt()
{
    CCardsSet set = setOf("As;Kd;Kh;9c;9s;2c;3d");
    set.setChineseHandSize(0, 1);
    set.setChineseHandSize(1, 2);
    set.setChineseHandSize(2, 2);
    return set;
}

TEST(ChineseHands, MovingCardsBetweenHandsAndLeavedCards)
{
    CCardsSet set = dealt();
    EXPECT_EQ(shown(set), "{As Kd Kh 9c 9s 2c 3d (f=1 m=2 b=2)}");
    EXPECT_EQ(Vivor::encodeCards(set.leavedCards()), "2c;3d");

    // The first leaved card joins the front hand behind its card.
    set.moveCardToChineseHand(5, 0);
    EXPECT_EQ(shown(set), "{As 2c Kd Kh 9c 9s 3d (f=2 m=2 b=2)}");

    // The last middle card moved to the middle hand stays where it is.
    set.moveCardToChineseHand(3, 1);
    EXPECT_EQ(shown(set), "{As 2c Kd Kh 9c 9s 3d (f=2 m=2 b=2)}");

    // A front card changes to the back hand.
    set.moveCardToChineseHand(0, 2);
    EXPECT_EQ(shown(set), "{2c Kd Kh 9c 9s As 3d (f=1 m=2 b=3)}");

    set.moveChineseHandCardToLeaved(0, 2);
    EXPECT_EQ(shown(set), "{2c Kd Kh 9s As 3d 9c (f=1 m=2 b=2)}");
    set.moveCardToLeaved(1);
    EXPECT_EQ(shown(set), "{2c Kh 9s As 3d 9c Kd (f=1 m=1 b=2)}");
    EXPECT_EQ(set.chineseHandsCardsCount(), 4u);
}

TEST(ChineseHands, ChangesSwitchToTheChineseLayout)
{
    CCardsSet set = setOf("As;Kd;Kh");
    set.setGroups({1, 1, 0, 1});
    EXPECT_EQ(set.chineseHandsCardsCount(), 2u);
    set.moveCardToLeaved(0);
    EXPECT_EQ(set.groupsMode(), CCardsSet::kChineseHands);
    EXPECT_EQ(shown(set), "{Kd Kh As (f=0 m=1 b=0)}");

    CCardsSet bad = setOf("As;Kd");
    EXPECT_THROW(bad.moveCardToChineseHand(2, 0), std::out_of_range);
    EXPECT_EQ(bad.groupsMode(), CCardsSet::kChineseHands) << "the layout changes before the index is checked";
    EXPECT_EQ(bad.groupCount(), 3u);
    EXPECT_THROW(bad.moveCardToLeaved(5), std::out_of_range);

    bad.setChineseHandSize(2, 3);
    EXPECT_THROW(bad.leavedCards(), std::length_error);
}

TEST(ChineseHands, SplitDistributesCardsIntoSortedHands)
{
    CCardsSet set = setOf("2c;Ah;Kd;9s;5h");
    set.splitCardsToChineseHands({3}, {0, 1}, {});
    EXPECT_EQ(shown(set), "{9s Ah 2c Kd 5h (f=1 m=2 b=0)}");

    // Cards already in a hand stay in it; the hand is sorted again.
    set.splitCardsToChineseHands({4}, {}, {3});
    EXPECT_EQ(shown(set), "{9s 5h Ah 2c Kd (f=2 m=2 b=1)}");

    CCardsSet plain = setOf("2c;Ah;Kd");
    plain.splitCardsToChineseHands({}, {}, {});
    EXPECT_EQ(Vivor::encodeCards(plain.cards()), "2c;Ah;Kd");
    EXPECT_EQ(plain.groupsMode(), CCardsSet::kChineseHands);
    EXPECT_EQ(plain.groups(), (CCardsSet::TGroups{0, 0, 0}));
}

TEST(ChineseHands, FailedSplitLeavesTheSetUnchanged)
{
    struct SRow
    {
        const char* cards;
        CCardsSet::TIndexes front;
        CCardsSet::TIndexes middle;
        const char* message;
    };
    const SRow rows[] = {
        {"2c;Ah;Kd", {0}, {0}, "CCardsSet::splitCardsToChineseHands invalid new cards amount: new=4, prev=3"},
        {"2c;##;##", {}, {}, "CCardsSet::splitCardsToChineseHands invalid new cards amount: new=2, prev=3"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.cards);
        CCardsSet set = setOf(row.cards);
        try {
            set.splitCardsToChineseHands(row.front, row.middle, {});
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(set.groupsMode(), CCardsSet::kNoGroups);
        EXPECT_EQ(set.groupCount(), 0u);
        EXPECT_EQ(set, setOf(row.cards));
    }
}

} // namespace
