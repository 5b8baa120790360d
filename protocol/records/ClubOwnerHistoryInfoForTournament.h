#pragma once

// A club owner's row of the club game results for one club tournament: the
// sums over its players, with one line per player.

#include "base/strings/StringUtf8.h"
#include "protocol/records/ClubOwnerHistoryPlayerInfoForTournament.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CClubOwnerHistoryInfoForTournament : public ISerializable
{
public:
    // The same wire form at every version; the player lines go last, with a
    // u32 count (more than 10000 refused on write and on read).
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
    std::int32_t moneyType = '_';
    qal::base::CStringUtf8 startedStamp;
    qal::base::CStringUtf8 endedStamp;
    // -1: none set.
    std::int32_t tourType = -1;
    long long initialFunds = 0;
    long long sumBuyIn = 0;
    long long sumCommission = 0;
    long long sumEntryFee = 0;
    long long sumBountyKnockoutValue = 0;
    std::uint64_t sumNumberAddon = 0;
    long long sumAddon = 0;
    long long sumAddonFee = 0;
    std::uint64_t sumNumberRebuy = 0;
    long long sumRebuy = 0;
    long long sumRebuyFee = 0;
    long long sumMainPrizeAmount = 0;
    long long sumSecondPrizeAmount = 0;
    long long sumBountyPrizeAmount = 0;
    long long sumBountyKnockoutWinnerReward = 0;
    long long sumTicketPrice = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTournament> playersInfo;
};

} // namespace Vivor
