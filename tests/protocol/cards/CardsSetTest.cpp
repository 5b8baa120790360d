#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/cards/CardsSet.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace testsupport;
using Vivor::CCardsSet;

namespace cardssettest {
namespace {

constexpr int kAs = 51, kAh = 50, kKd = 45, k2c = 0, kQs = 43, k10h = 34;

TBytes bytesOf(const CCardsSet& set)
{
    return recordBytes(set, Vivor::kFullProtocolVersion);
}

CCardsSet withGroups(const CCardsSet::TCards& cards, const CCardsSet::TGroups& groups)
{
    CCardsSet set(cards);
    for (std::uint64_t size : groups)
        set.appendGroup(size);
    return set;
}

TEST(CardsSet, WireForm)
{
    struct SRow
    {
        CCardsSet set;
        const char* bytes;
    };
    const SRow rows[] = {
        {CCardsSet({kAs, Vivor::kHiddenCard}), "02 33 FF 00"},
        {CCardsSet(), "00 00"},
        {withGroups({k2c, kKd, kAh}, {2, 1}), "03 00 2D 32 02 02 01"},
        {withGroups({}, {255}), "00 01 FF"},
    };
    for (const SRow& row : rows) {
        EXPECT_EQ(hexText(bytesOf(row.set)), row.bytes);
        EXPECT_EQ(row.set.serializedSize(0), fromHex(row.bytes).size());
        CCardsSet back({7, 7, 7});
        CWireInput input(fromHex(row.bytes));
        back.read(input.in());
        EXPECT_FALSE(input.failed());
        EXPECT_EQ(back, row.set) << row.bytes;
    }
}

TEST(CardsSet, ReadWidensCardsWithTheSignAndGroupSizesWithout)
{
    CCardsSet set;
    CWireInput input(fromHex("01 FF 01 FF"));
    set.read(input.in());
    ASSERT_EQ(set.cards().size(), 1u);
    EXPECT_EQ(set.cards()[0], -1);
    EXPECT_EQ(set.groupSizeAt(0), 255u);
}

TEST(CardsSet, ReadKeepsTheGroupsMode)
{
    CCardsSet set;
    set.setGroupsMode(CCardsSet::kChineseHands);
    CWireInput input(fromHex("00 00"));
    set.read(input.in());
    EXPECT_EQ(set.groupsMode(), CCardsSet::kChineseHands);
    EXPECT_EQ(set.groupCount(), 0u);
}

// A one-byte count cannot carry more than 255 cards: such a set is refused
// before anything of its card list is written, instead of going out with a
// wrapped count.
TEST(CardsSet, WriteRefusesMoreCardsThanOneByteCounts)
{
    const CCardsSet set(CCardsSet::TCards(256, k2c));
    EXPECT_THROW(bytesOf(set), qal::base::EVectorMaxSizeExceed);
    EXPECT_NO_THROW(bytesOf(CCardsSet(CCardsSet::TCards(255, k2c))));
}

TEST(CardsSet, RoundTripAtEveryVersion)
{
    sweepVersionGates(makeRecordSweep<CCardsSet>(
        "CCardsSet", [](CCardsSet& set) { set = withGroups({kAs, Vivor::kHiddenCard, k10h, 55}, {1, 2, 0, 200}); },
        {}));
}

TEST(CardsSet, DumpAndBraceForm)
{
    CCardsSet rummy = withGroups({k2c, 4, 8}, {});
    rummy.setGroups({3, 4});
    struct SRow
    {
        CCardsSet set;
        const char* brace;
    };
    const SRow rows[] = {
        {CCardsSet(), "{}"},
        {CCardsSet({kAh, kKd, k2c}), "{Ah Kd 2c}"},
        {withGroups({kAh, kKd, k2c, kQs}, {1, 2, 0}), "{Ah Kd 2c Qs (f=1 m=2 b=0)}"},
        {withGroups({kAh, kKd}, {2}), "{Ah Kd (f=2 m=0 b=0)}"},
        {withGroups({0, 4, 8, 30, 29, 31, 47, 45, 46}, {3, 3, 2, 1}),
         "{2c 3c 4c 9h 9d 9s Ks Kd Kh (3 3 2 1 )}"},
        {withGroups({kAh}, {0, 0}), "{Ah (0 0 )}"}, // groups that are all empty are no hands
        {rummy, "{2c 3c 4c (f=3 m=4 b=0)}"},        // the test looks at the sizes, not the mode
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::cardsSetToString(row.set), row.brace);
    EXPECT_EQ(CCardsSet({kAh, kKd, k2c}).dump(412), "CCardsSet( {Ah Kd 2c})");
}

TEST(CardsSet, EqualityIgnoresTheModeButNotTheGroups)
{
    CCardsSet a = withGroups({kAs, kKd}, {1, 1});
    CCardsSet b = a;
    b.setGroups({1, 1});
    EXPECT_NE(a.groupsMode(), b.groupsMode());
    EXPECT_EQ(a, b);
    b.setGroupSizeAt(1, 0);
    EXPECT_NE(a, b);
    EXPECT_NE(CCardsSet({kAs}), CCardsSet({kKd}));
}

TEST(CardsSet, GroupQueries)
{
    const CCardsSet set = withGroups({0, 1, 2, 3, 4}, {2, 1, 4});
    EXPECT_EQ(set.groupSize(5), 0u);
    EXPECT_EQ(set.groupSize(-1), 0u);
    EXPECT_THROW(set.groupSizeAt(5), std::out_of_range);
    EXPECT_EQ(set.groupedCardsCount(), 7u);
    EXPECT_EQ(set.groupCards(0), (CCardsSet::TCards{0, 1}));
    EXPECT_EQ(set.groupCards(2), (CCardsSet::TCards{3, 4})); // stops at the end of the cards
    EXPECT_TRUE(set.groupCards(3).empty());
}

TEST(CardsSet, CardEditsKeepTheGroupsInStep)
{
    CCardsSet set = withGroups({0, 1, 2, 3, 4}, {2, 2});
    set.removeCard(2); // the first card of group 1
    EXPECT_EQ(set.groups(), (CCardsSet::TGroups{2, 1}));
    EXPECT_EQ(set.cards(), (CCardsSet::TCards{0, 1, 3, 4}));

    set.insertCards(3, 2, 9); // just behind the grouped cards: no group grows
    EXPECT_EQ(set.groups(), (CCardsSet::TGroups{2, 1}));
    set.insertCards(1, 1, 8);
    EXPECT_EQ(set.groups(), (CCardsSet::TGroups{3, 1}));
    EXPECT_EQ(set.cards(), (CCardsSet::TCards{0, 8, 1, 3, 9, 9, 4}));
    EXPECT_THROW(set.removeCard(7), std::out_of_range);

    CCardsSet tail = withGroups({0, 1, 2}, {2, 1, 0});
    tail.removeLastCard(); // groups claim 3 of 2 cards: the last non-empty group shrinks
    EXPECT_EQ(tail.groups(), (CCardsSet::TGroups{2, 0, 0}));
    CCardsSet empty;
    empty.removeLastCard();
    EXPECT_TRUE(empty.empty());
}

TEST(CardsSet, SetCardsAndClearDropTheGroupsButKeepTheMode)
{
    CCardsSet set = withGroups({0, 1}, {});
    set.setGroupsMode(CCardsSet::kChineseHands);
    EXPECT_EQ(set.groups(), (CCardsSet::TGroups{0, 0, 0}));
    set.setCards({5});
    EXPECT_EQ(set.groupCount(), 0u);
    EXPECT_EQ(set.groupsMode(), CCardsSet::kChineseHands);
    set.setGroupsMode(CCardsSet::kNoGroups);
    EXPECT_EQ(set.groupsMode(), CCardsSet::kNoGroups);
}

TEST(CardsSet, CardLookups)
{
    const CCardsSet set({kAs, kKd, kAs, k2c});
    EXPECT_TRUE(set.contains(kKd));
    EXPECT_EQ(set.indexOf(kAs), 0u);
    EXPECT_EQ(set.indexOf(kQs), 4u);
    EXPECT_EQ(set.cardsFoundIn({k2c, kAs}), (CCardsSet::TCards{kAs, kAs, k2c}));
    EXPECT_TRUE(set.cardsFoundIn({}).empty());
}

TEST(CardsSet, SetGroupsByIndexes)
{
    struct SRow
    {
        const char* name;
        CCardsSet::TCards cards;
        std::vector<int> entries;
        CCardsSet::TCards regrouped;
        CCardsSet::TGroups groups;
    };
    const SRow rows[] = {
        {"split", {10, 11, 12, 13, 14}, {3, 4, -1, 0}, {13, 14, 10, 11, 12}, {2, 1, 2}},
        {"no entries", {10, 11, 12}, {}, {10, 11, 12}, {3}},
        {"trailing separator", {10, 11}, {1, 0, -1}, {11, 10}, {2}},
        {"leading separators", {10, 11}, {-1, -1, 1}, {11, 10}, {1, 1}},
    };
    for (const SRow& row : rows) {
        CCardsSet set(row.cards);
        set.setGroupsByIndexes(row.entries);
        EXPECT_EQ(set.cards(), row.regrouped) << row.name;
        EXPECT_EQ(set.groups(), row.groups) << row.name;
        EXPECT_EQ(set.groupsMode(), CCardsSet::kFreeGroups) << row.name;
    }
}

TEST(CardsSet, SetGroupsByIndexesRefusesBadIndexesAndKeepsTheCards)
{
    struct SRow
    {
        std::vector<int> entries;
        const char* message;
    };
    const SRow rows[] = {
        {{0, -1, 3}, "Card index [2]=3 is out of range 3"},
        {{0, 0}, "Cards sizes after split not equals"},
    };
    for (const SRow& row : rows) {
        CCardsSet set({10, 11, 12});
        try {
            set.setGroupsByIndexes(row.entries);
            ADD_FAILURE() << "no exception for " << row.message;
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
        EXPECT_EQ(set.cards(), (CCardsSet::TCards{10, 11, 12}));
        EXPECT_EQ(set.groupsMode(), CCardsSet::kFreeGroups);
    }
}

} // namespace
} // namespace cardssettest
