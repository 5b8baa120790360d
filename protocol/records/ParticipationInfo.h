#pragma once

// One player's part in one finished game (hand), as "GameDone" lists it: the
// player and entry, bet and pot, going out and winning, rake, points, cards,
// street bets, jackpot and insurance amounts, the hand-statistics indicators
// and, at call-break tables, the seat results.

#include "base/strings/StringUtf8.h"
#include "protocol/cards/CardsSet.h"
#include "protocol/records/CallBreakSeatResult.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// From this version the statistics word travels whole; before it, bit by bit.
constexpr std::uint32_t kParticipationStatWordSinceVersion = 397;

class CParticipationInfo : public ISerializable
{
public:
    // The hand-statistics indicators of statFlags. Each statistic after the
    // first two is a pair of bits; bits 18 to 31 only travel in the whole word.
    static constexpr std::uint32_t kStatVpip = 1u << 0;
    static constexpr std::uint32_t kStatPfr = 1u << 1;
    static constexpr std::uint32_t kStat3Bet = 3u << 2;
    static constexpr std::uint32_t kStatFoldTo3Bet = 3u << 4;
    static constexpr std::uint32_t kStatAfq = 3u << 6;
    static constexpr std::uint32_t kStatCbet = 3u << 8;
    static constexpr std::uint32_t kStatWtsd = 3u << 10;
    static constexpr std::uint32_t kStatWsd = 3u << 12;
    static constexpr std::uint32_t kStatWwsf = 3u << 14;
    static constexpr std::uint32_t kStatAts = 3u << 16;

    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    long long bet = 0;
    long long pot = 0;
    CCardsSet cards;
    bool isOut = false;
    // The round in which the player went out.
    std::uint64_t outRnd = 0;
    bool isWin = false;
    // Thousandths.
    long long rake = 0;
    long long ratePoints = 0;
    long long jackpotPotAmountX100 = 0;
    long long jackpotRakeAmountX100 = 0;
    long long lastCashAmount = 0;
    bool lastCashValid = false;
    long long firstCashAmount = 0;
    bool cardsShown = false;
    bool isAway = false;
    bool isSB = false;
    bool isBB = false;
    bool isStraddle = false;
    std::int32_t scorePoints = 0;
    std::int32_t wonPoints = 0;
    std::int32_t totalPoints = 0;
    std::uint32_t loginSessionId = 0;
    long long extras = 0;
    long long jackpotFeeFromWinningAmount = 0;
    long long governmentFee = 0;
    long long betOnPreflop = 0;
    long long betOnFlop = 0;
    long long betOnTurn = 0;
    long long betOnRiver = 0;
    long long insuranceFee = 0;
    long long insuranceClaim = 0;
    std::int32_t rank = 0;
    std::vector<CallBreakSeatResult> callbreak;
    std::uint32_t statFlags = 0;
    std::uint32_t potId = 0;
};

} // namespace Vivor
