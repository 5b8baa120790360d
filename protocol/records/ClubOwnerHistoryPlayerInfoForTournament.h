#pragma once

// One player's line inside a club owner's tournament row of the club game
// results: finish, hands, buy-in, fees, add-ons, rebuys and prizes.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubOwnerHistoryPlayerInfoForTournament : public ISerializable
{
public:
    // The same wire form at every version; counts travel as their low 32 bits.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    qal::base::CStringUtf8 playerNick;
    std::uint32_t avatarId = 0;
    qal::base::CStringUtf8 displayName;
    qal::base::CStringUtf8 finishedStamp;
    std::uint64_t place = 0;
    std::uint64_t sumHands = 0;
    long long finishStack = 0;
    long long buyIn = 0;
    long long commission = 0;
    long long entryFee = 0;
    long long bountyKnockoutValue = 0;
    std::uint64_t numberAddon = 0;
    long long sumAddon = 0;
    long long sumAddonFee = 0;
    std::uint64_t numberRebuy = 0;
    long long sumRebuy = 0;
    long long sumRebuyFee = 0;
    long long mainPrizeAmount = 0;
    long long secondPrizeAmount = 0;
    long long bountyPrizeAmount = 0;
    long long bountyKnockoutWinnerReward = 0;
    long long ticketPrice = 0;
};

} // namespace Vivor
