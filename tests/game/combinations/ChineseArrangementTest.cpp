#include "HandCards.h"

#include "game/combinations/ChineseArrangement.h"
#include "game/rules/GameParameters.h"
#include "protocol/cards/CardsSet.h"

#include <gtest/gtest.h>

#include <string>

using Vivor::CCardsSet;
using Vivor::CGameParameters;
using handtest::cards;

namespace {

CCardsSet arrangement(const std::string& front, const std::string& middle, const std::string& back)
{
    CCardsSet set(cards(front + " " + middle + " " + back + " "));
    set.setChineseHandSize(0, cards(front).size());
    set.setChineseHandSize(1, cards(middle).size());
    set.setChineseHandSize(2, cards(back).size());
    return set;
}

TEST(ChineseArrangement, RowsMustNotGetWeakerTowardsTheBack)
{
    struct SRow
    {
        int gameType;
        const char* front;
        const char* middle;
        const char* back;
        bool valid;
    };
    const SRow rows[] = {
        {'N', "Ac Ad 3c", "Kc Kd Qh Qs 2d", "9c 9d 9h 5s 5c", true},
        {'N', "Kc Kd Ks", "Ac Ad Qh Qs 2d", "9c 9d 9h 5s 5c", false},
        {'N', "Ac Ad 3c", "9c 9d 9h 5s 5c", "Kc Kd Qh Qs 2d", false},
        // Equal rows do not foul.
        {'F', "2c 3d 4h", "Kc Qd 9h 5s 3c", "Kd Qh 9s 5c 3h", true},
        // Open-face 2-7 pineapple: the back beats the front and the middle is
        // at most ten high without a combination.
        {'L', "2c 3d 4h", "10c 8d 6h 4s 3c", "Ac Ad Kc Kd 9s", true},
        {'L', "2c 3d 4h", "2s 2d 6h 4s 3c", "Ac Ad Kc Kd 9s", false},
        {'L', "2c 3d 4h", "Jc 8d 6h 4s 3c", "Ac Ad Kc Kd 9s", false},
        {'L', "Ac Ad Ah", "10c 8d 6h 4s 3c", "Kc Kd Qc Qd 9s", false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::string(row.front) + " / " + row.middle + " / " + row.back);
        const CGameParameters rules(row.gameType);
        EXPECT_EQ(Vivor::isValidChineseArrangement(rules, {}, arrangement(row.front, row.middle, row.back)),
                  row.valid);
    }
}

TEST(ChineseArrangement, EmptyHandsFoulOnlyTheTwoSevenVariant)
{
    for (int gameType : CGameParameters::chineseGameTypes()) {
        SCOPED_TRACE(gameType);
        CCardsSet empty;
        empty.setGroupsMode(CCardsSet::kChineseHands);
        EXPECT_EQ(Vivor::isValidChineseArrangement(CGameParameters(gameType), {}, empty), gameType != 'L');
    }
}

} // namespace
