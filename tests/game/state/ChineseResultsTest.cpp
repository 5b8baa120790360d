// The Chinese-poker result queries of the poker state.

#include "support/GameStateBuilders.h"

#include "game/state/ClientGameState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace {

CChineseP2PResult p2p(std::uint32_t player, std::uint32_t opponent, std::int32_t points)
{
    CChineseP2PResult result;
    result.playerId = player;
    result.opponentId = opponent;
    result.points = points;
    return result;
}

CChineseHandResults hand(std::int32_t number, std::vector<CChineseHandResults::TPlayerPoints> points)
{
    CChineseHandResults result(number);
    result.playerPoints = std::move(points);
    return result;
}

// Seats of players 7, 9, 5 and a free seat.
class CChineseTable : public ::testing::Test
{
protected:
    CChineseTable() { state.seats = {takenSeat(7), takenSeat(9), takenSeat(5), CClientSeat()}; }

    CClientGameState state;
};

TEST_F(CChineseTable, ResultBetweenTwoSeatsInEitherOrientation)
{
    state.chineseP2PResults = {p2p(7, 9, 12)};
    EXPECT_EQ(state.chineseP2PResultBetween(0, 1), p2p(7, 9, 12));
    EXPECT_EQ(state.chineseP2PResultBetween(1, 0), p2p(9, 7, -12));
    EXPECT_EQ(state.chineseP2PResultBetween(takenSeat(9), takenSeat(7)), p2p(9, 7, -12));
    // No record for the pair: the empty result.
    EXPECT_EQ(state.chineseP2PResultBetween(0, 2), CChineseP2PResult());

    // The first record that matches either way wins.
    state.chineseP2PResults = {p2p(9, 7, 3), p2p(7, 9, 12)};
    EXPECT_EQ(state.chineseP2PResultBetween(0, 1), p2p(7, 9, -3));
}

TEST_F(CChineseTable, TotalOfASeat)
{
    state.chineseP2PResults = {p2p(7, 9, 12), p2p(5, 7, 4)};
    EXPECT_EQ(state.chineseP2PTotalOf(0), p2p(0, 0, 8));
    EXPECT_EQ(state.chineseP2PTotalOf(1), p2p(0, 0, -12));
    EXPECT_EQ(state.chineseP2PTotalOf(takenSeat(5)), p2p(0, 0, 4));
    EXPECT_EQ(state.chineseP2PTotalOf(3), CChineseP2PResult());
}

TEST_F(CChineseTable, PlayerHandResultsOfASeat)
{
    CChinesePlayerHandResults rows(9);
    rows.extraPoints = 6;
    rows.handResults[2].bonusPoints = 4;
    state.chinesePlayerHandResults = {CChinesePlayerHandResults(5), rows};
    EXPECT_EQ(state.chinesePlayerHandResultsOf(1), rows);

    // No record: three empty rows front, middle and back for the player.
    const CChinesePlayerHandResults none = state.chinesePlayerHandResultsOf(0);
    EXPECT_EQ(none.playerId, 7u);
    EXPECT_EQ(none.extraPoints, 0);
    ASSERT_EQ(none.handResults.size(), 3u);
    for (std::int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(none.handResults[row].handType, row);
        EXPECT_EQ(none.handResults[row].points, 0);
        EXPECT_EQ(none.handResults[row].bonusPoints, 0);
    }
}

TEST_F(CChineseTable, HandResultsAndBatchTotals)
{
    state.chineseHandResults = {hand(1, {{7, 5}, {9, -5}}), hand(2, {{9, 3}, {4, -3}})};

    const CChineseHandResults totals = state.chineseHandResultsOf(-1);
    EXPECT_EQ(totals, hand(-1, {{7, 5}, {9, -2}, {4, -3}}));
    EXPECT_EQ(state.chineseHandResultsOf(2), hand(2, {{9, 3}, {4, -3}}));
    EXPECT_EQ(state.chineseHandResultsOf(3), hand(3, {}));
}

TEST_F(CChineseTable, RowCount)
{
    state.chineseHandResults = {hand(1, {}), hand(2, {})};
    state.chineseBatchHandNumber = 4;
    EXPECT_EQ(state.chineseHandRowCount(), 4u);
    state.chineseBatchHandNumber = 1;
    EXPECT_EQ(state.chineseHandRowCount(), 2u);
}

TEST_F(CChineseTable, IndexFormsRefuseASeatPastTheList)
{
    EXPECT_THROW(state.chineseP2PResultBetween(4, 0), std::out_of_range);
    EXPECT_THROW(state.chineseP2PResultBetween(0, 4), std::out_of_range);
    EXPECT_THROW(state.chineseP2PTotalOf(4), std::out_of_range);
    EXPECT_THROW(state.chinesePlayerHandResultsOf(4), std::out_of_range);
}

} // namespace
