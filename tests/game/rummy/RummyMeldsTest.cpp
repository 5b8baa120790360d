// Rummy melds and hand points under the table's wild joker.

#include "game/rummy/RummyMelds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vivor;

namespace {

// Card codes: value * 4 + suit (clubs, diamonds, hearts, spades).
constexpr int card(int value, int suit)
{
    return value * 4 + suit;
}
constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;
constexpr int k2 = 0, k3 = 1, k4 = 2, k5 = 3, k6 = 4, k7 = 5, k8 = 6, k9 = 7, kJ = 9, kQ = 10, kK = 11, kA = 12;
constexpr int kJoker = 52;
constexpr int kNoWild = -1;
const int kWildSeven = card(k7, kSpades);

struct SMeldRow
{
    const char* name;
    std::vector<int> cards;
    int wildJoker;
    int kind;
};

const SMeldRow kMeldRows[] = {
    {"two cards", {card(k5, kHearts), card(k6, kHearts)}, kNoWild, kRummyNoMeld},
    {"two jokers", {kJoker, kJoker + 1}, kNoWild, kRummyNoMeld},
    {"Q K A", {card(kQ, kHearts), card(kK, kHearts), card(kA, kHearts)}, kNoWild, kRummyPureSequence},
    {"A 2 3", {card(kA, kHearts), card(k2, kHearts), card(k3, kHearts)}, kNoWild, kRummyPureSequence},
    {"unsorted run", {card(k8, kClubs), card(k6, kClubs), card(k7, kClubs)}, kNoWild, kRummyPureSequence},
    {"K A 2", {card(kK, kHearts), card(kA, kHearts), card(k2, kHearts)}, kNoWild, kRummyNoMeld},
    {"K A 2 and a joker", {card(kK, kHearts), card(kA, kHearts), card(k2, kHearts), kJoker}, kNoWild,
     kRummyNoMeld},
    {"K A and a joker", {card(kK, kHearts), card(kA, kHearts), kJoker}, kNoWild, kRummyImpureSequence},
    {"mixed suits", {card(k5, kHearts), card(k6, kClubs), card(k7, kHearts)}, kNoWild, kRummyNoMeld},
    {"wild 7 in its own place", {card(k6, kHearts), card(k7, kHearts), card(k8, kHearts)}, kWildSeven,
     kRummyPureSequence},
    {"wild 7 fills the gap", {card(k6, kHearts), card(k7, kClubs), card(k8, kHearts)}, kWildSeven,
     kRummyImpureSequence},
    {"three wild 7s", {card(k7, kClubs), card(k7, kDiamonds), card(k7, kSpades)}, kWildSeven, kRummySet},
    {"printed joker wild: A 2 3", {card(kA, kHearts), card(k2, kHearts), card(k3, kHearts)}, kJoker,
     kRummyPureSequence},
    {"printed joker wild: an ace fills the gap", {card(k4, kHearts), card(kA, kClubs), card(k6, kHearts)}, kJoker,
     kRummyImpureSequence},
    {"three printed jokers", {kJoker, kJoker + 1, kJoker + 2}, kNoWild, kRummySet},
    {"six jokers", {kJoker, kJoker, kJoker, kJoker + 1, kJoker + 1, kJoker + 1}, kNoWild, kRummyNoMeld},
    {"one card and five jokers", {card(k9, kSpades), kJoker, kJoker, kJoker, kJoker + 1, kJoker + 1}, kNoWild,
     kRummyImpureSequence},
    {"two jokers bridge a gap of two", {card(k3, kDiamonds), kJoker, card(k6, kDiamonds), kJoker}, kNoWild,
     kRummyImpureSequence},
    {"one joker does not bridge a gap of two", {card(k3, kDiamonds), kJoker, card(k6, kDiamonds)}, kNoWild,
     kRummyNoMeld},
    {"set of three", {card(k9, kClubs), card(k9, kDiamonds), card(k9, kSpades)}, kNoWild, kRummySet},
    {"set with a joker", {card(k9, kClubs), card(k9, kDiamonds), kJoker}, kNoWild, kRummySet},
    {"two decks: repeated suit", {card(k7, kHearts), card(k7, kHearts), card(k7, kClubs)}, kNoWild, kRummyNoMeld},
    {"equal values never bridge", {card(k7, kHearts), card(k7, kHearts), kJoker}, kNoWild, kRummyNoMeld},
};

class RummyMeldKind : public ::testing::TestWithParam<SMeldRow>
{
};

TEST_P(RummyMeldKind, JudgesTheGroup)
{
    const SMeldRow& row = GetParam();
    const std::vector<int> before = row.cards;
    EXPECT_EQ(rummyMeldKind(row.cards, row.wildJoker), row.kind);
    EXPECT_EQ(row.cards, before);
}

INSTANTIATE_TEST_SUITE_P(Groups, RummyMeldKind, ::testing::ValuesIn(kMeldRows),
                         [](const ::testing::TestParamInfo<SMeldRow>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(RummyJokers, WildCardsFollowTheWildJoker)
{
    // Without a wild joker nothing is wild, but a printed joker is still a joker.
    EXPECT_FALSE(isRummyWildCard(card(k7, kHearts), kNoWild));
    EXPECT_TRUE(isRummyJoker(kJoker + 3, kNoWild));
    // Every card of the wild joker's value, whatever its suit.
    EXPECT_TRUE(isRummyWildCard(card(k7, kHearts), kWildSeven));
    EXPECT_FALSE(isRummyWildCard(card(k8, kSpades), kWildSeven));
    // A printed joker as wild joker makes the aces wild.
    EXPECT_TRUE(isRummyWildCard(card(kA, kDiamonds), kJoker));
    EXPECT_FALSE(isRummyWildCard(card(kK, kDiamonds), kJoker));
}

TEST(RummyCardOrder, AcesSortLowOnlyWhenAsked)
{
    EXPECT_TRUE(rummyCardOrder(card(kK, kHearts), card(kA, kClubs), false));
    EXPECT_TRUE(rummyCardOrder(card(kA, kClubs), card(k2, kHearts), true));
    EXPECT_FALSE(rummyCardOrder(card(k2, kHearts), card(k2, kClubs), false));
}

TEST(RummyCardPoints, FaceValuesTensAndTheJoker)
{
    const auto& points = rummyCardPoints();
    EXPECT_EQ(points.size(), 14u);
    EXPECT_EQ(points.at(k2), 2);
    EXPECT_EQ(points.at(k9), 9);
    EXPECT_EQ(points.at(kJ), 10);
    EXPECT_EQ(points.at(kA), 10);
    EXPECT_EQ(points.at(13), 0);
}

CCardsSet groupedHand(std::vector<std::vector<int>> groups, std::vector<int> ungrouped = {})
{
    std::vector<int> cards;
    CCardsSet::TGroups sizes;
    for (const auto& group : groups) {
        cards.insert(cards.end(), group.begin(), group.end());
        sizes.push_back(group.size());
    }
    cards.insert(cards.end(), ungrouped.begin(), ungrouped.end());
    CCardsSet hand(cards);
    hand.setGroups(sizes);
    return hand;
}

const std::vector<int> kPureRun = {card(k5, kHearts), card(k6, kHearts), card(k7, kHearts)};      // 18 points
const std::vector<int> kNineSet = {card(k9, kClubs), card(k9, kDiamonds), card(k9, kSpades)};     // 27
const std::vector<int> kKingSet = {card(kK, kClubs), card(kK, kDiamonds), card(kK, kHearts)};     // 30
const std::vector<int> kImpureRun = {card(k2, kClubs), card(k4, kClubs), kJoker};                  // 6
const std::vector<int> kDeadwood = {card(kJ, kDiamonds), card(k3, kSpades)};                       // 13

struct SPointsRow
{
    const char* name;
    CCardsSet hand;
    int wildJoker;
    int points;
};

TEST(RummyHandPoints, CountsTheGroupsThatAreDeadwood)
{
    const SPointsRow rows[] = {
        {"no groups", CCardsSet({card(kK, kClubs), card(kQ, kClubs)}), kNoWild, 0},
        {"one pure sequence: sets count", groupedHand({kPureRun, kNineSet, kKingSet, kDeadwood}), kNoWild,
         27 + 30 + 13},
        {"a second sequence: only invalid groups count",
         groupedHand({kPureRun, kNineSet, kKingSet, kImpureRun, kDeadwood}), kNoWild, 13},
        {"no pure sequence: every group counts", groupedHand({kImpureRun, kNineSet, kDeadwood}), kNoWild,
         6 + 27 + 13},
        {"capped at 80",
         groupedHand({kKingSet, {card(kQ, kSpades), card(kQ, kDiamonds), card(kQ, kHearts)},
                      {card(kJ, kClubs), card(kJ, kDiamonds), card(kJ, kSpades)}}),
         kNoWild, 80},
        {"wild cards score nothing", groupedHand({{card(k7, kDiamonds), card(k7, kHearts), card(kK, kClubs)}}),
         kWildSeven, 10},
        {"ungrouped cards do not count", groupedHand({kKingSet}, {card(kQ, kSpades)}), kNoWild, 30},
        {"face-down cards score nothing", groupedHand({{-1, -1, -1}, {-1, card(kK, kClubs)}}), kWildSeven, 10},
    };
    for (const SPointsRow& row : rows)
        EXPECT_EQ(rummyHandPoints(row.hand, row.wildJoker), row.points) << row.name;
}

TEST(RummyHandPoints, CodesWithoutPointsThrow)
{
    EXPECT_THROW(rummyHandPoints(groupedHand({{card(k5, kHearts), 56}}), kNoWild), std::out_of_range);
    EXPECT_THROW(rummyHandPoints(groupedHand({{-2, card(k5, kHearts)}}), kNoWild), std::out_of_range);
}

} // namespace
