#pragma once

// A club member's row of the club game results for one tournament: buy-in,
// fees, commission, place and prizes.

#include "base/strings/StringUtf8.h"
#include "protocol/records/ClubPlayerHistoryInfoForTable.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubPlayerHistoryInfoForTournament : public ISerializable
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tournamentId = 0;
    qal::base::CStringUtf8 tournamentName;
    std::uint32_t clubId = 0;
    qal::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    std::int32_t potType = 'F';
    qal::base::CStringUtf8 startedStamp;
    qal::base::CStringUtf8 endedStamp;
    long long buyin = 0;
    std::int32_t moneyType = '_';
    // -1: no place.
    std::int32_t place = -1;
    // -1: none set.
    std::int32_t tournamentType = -1;
    long long entryFee = 0;
    long long sumRebuyFee = 0;
    long long sumAddonFee = 0;
    long long commission = 0;
    long long mainPrizeAmount = 0;
    long long secondPrizeAmount = 0;
    long long bountyPrizeAmount = 0;
    long long bountyKnockoutWinnerReward = 0;
    long long ticketPrice = 0;
    long long sumAddon = 0;
    long long sumRebuy = 0;
    long long bountyKnockoutValue = 0;
    std::uint32_t playerInTournamentId = 0;
};

} // namespace Vivor
