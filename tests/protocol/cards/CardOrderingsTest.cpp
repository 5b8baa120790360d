#include "protocol/cards/CardOrderings.h"
#include "protocol/cards/CardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int k2c = 0, k2s = 3, k3d = 5, kKd = 45, kKs = 47, kAc = 48, kAh = 50, kAs = 51, kJoker = 52;
constexpr int kHidden = -1;

std::string texts(const std::vector<int>& cards)
{
    return Vivor::cardsToString(cards).c_str();
}

TEST(CardOrderings, ByValue)
{
    std::vector<int> cards{kKd, k2c, kKs};
    Vivor::sortCardsByValue(cards);
    EXPECT_EQ(cards[0], k2c);
    EXPECT_TRUE((cards[1] == kKd && cards[2] == kKs) || (cards[1] == kKs && cards[2] == kKd)) << texts(cards);

    std::vector<int> mixed{kJoker, kAs, k3d, kHidden, k2s};
    Vivor::sortCardsByValue(mixed);
    EXPECT_EQ(texts(mixed), "{## 2s 3d As Joker}");
}

TEST(CardOrderings, BySuit)
{
    std::vector<int> cards{kAs, kHidden, k3d, kAh, k2c, kKs};
    Vivor::sortCardsBySuit(cards);
    std::vector<int> suits;
    for (int card : cards)
        suits.push_back(card & 3);
    EXPECT_TRUE(std::is_sorted(suits.begin(), suits.end())) << texts(cards);
    EXPECT_EQ(cards[0], k2c);
    EXPECT_EQ(cards[1], k3d);
    EXPECT_EQ(cards[2], kAh);
    // The hidden card sorts among the spades.
    EXPECT_EQ(std::count(cards.begin() + 3, cards.end(), kHidden), 1);
}

TEST(CardOrderings, DescendingCode)
{
    std::vector<int> cards{k2c, kHidden, kAc, kJoker, kKs, kAs, kAh};
    std::sort(cards.begin(), cards.end(), Vivor::isHigherCardCode);
    EXPECT_EQ(texts(cards), "{Joker As Ah Ac Ks 2c ##}");
}

TEST(CardOrderings, EmptyAndSingleListsStay)
{
    std::vector<int> empty;
    Vivor::sortCardsByValue(empty);
    Vivor::sortCardsBySuit(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{kKd};
    Vivor::sortCardsByValue(one);
    Vivor::sortCardsBySuit(one);
    EXPECT_EQ(one, std::vector<int>{kKd});
}

} // namespace
