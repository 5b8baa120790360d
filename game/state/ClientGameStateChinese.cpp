// What the table windows and the games store ask of a Chinese-poker state's
// results. Seats are matched to results by their player id (0 for a free seat).

#include "game/state/ClientGameState.h"

#include <algorithm>

namespace Vivor {

CChineseP2PResult CClientGameState::chineseP2PResultBetween(const CClientSeat& seat,
                                                             const CClientSeat& opponent) const
{
    const std::uint32_t player = seat.id;
    const std::uint32_t other = opponent.id;
    // One record stands for the pair in either orientation.
    for (const CChineseP2PResult& record : chineseP2PResults) {
        if (record.playerId == player && record.opponentId == other)
            return record;
        if (record.playerId == other && record.opponentId == player) {
            CChineseP2PResult reversed;
            reversed.playerId = player;
            reversed.opponentId = other;
            reversed.points = -record.points;
            return reversed;
        }
    }
    return CChineseP2PResult();
}

CChineseP2PResult CClientGameState::chineseP2PResultBetween(std::size_t seat, std::size_t opponent) const
{
    return chineseP2PResultBetween(seats.at(seat), seats.at(opponent));
}

CChineseP2PResult CClientGameState::chineseP2PTotalOf(const CClientSeat& seat) const
{
    CChineseP2PResult total;
    for (const CChineseP2PResult& record : chineseP2PResults) {
        if (record.playerId == seat.id)
            total.points += record.points;
        else if (record.opponentId == seat.id)
            total.points -= record.points;
    }
    return total;
}

CChineseP2PResult CClientGameState::chineseP2PTotalOf(std::size_t seat) const
{
    return chineseP2PTotalOf(seats.at(seat));
}

CChinesePlayerHandResults CClientGameState::chinesePlayerHandResultsOf(const CClientSeat& seat) const
{
    const auto found = std::find_if(chinesePlayerHandResults.begin(), chinesePlayerHandResults.end(),
                                    [&seat](const CChinesePlayerHandResults& results) {
                                        return results.playerId == seat.id;
                                    });
    return found != chinesePlayerHandResults.end() ? *found : CChinesePlayerHandResults(seat.id);
}

CChinesePlayerHandResults CClientGameState::chinesePlayerHandResultsOf(std::size_t seat) const
{
    return chinesePlayerHandResultsOf(seats.at(seat));
}

std::size_t CClientGameState::chineseHandRowCount() const
{
    return std::max(static_cast<std::size_t>(chineseBatchHandNumber), chineseHandResults.size());
}

CChineseHandResults CClientGameState::chineseHandResultsOf(std::int32_t handNumber) const
{
    CChineseHandResults result(handNumber);
    if (handNumber < 0) {
        // The batch's totals, players in the order they first appear.
        for (const CChineseHandResults& hand : chineseHandResults)
            result.addResults(hand);
        return result;
    }
    for (const CChineseHandResults& hand : chineseHandResults) {
        if (hand.handNumber == handNumber) {
            result.playerPoints = hand.playerPoints;
            break;
        }
    }
    return result;
}

} // namespace Vivor
