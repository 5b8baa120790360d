#pragma once

// One player's stay at a table: when the player sat down, stood up and left,
// the money moved and the results of the stay.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerOnTableInfoDataBase : public ISerializable
{
public:
    // id, playerId, plEntryIdx (low 32 bits), tableId u32, standupStamp and
    // sitdownStamp texts, sumToTable, sumFromTable, sumRake money, sumHands
    // (low 32 bits), leaveMethod one character, leaveStamp text, then nine
    // amounts as money; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CPlayerOnTableInfoDataBase& other) const;
    bool operator!=(const CPlayerOnTableInfoDataBase& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t playerId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint32_t tableId = 0;
    // Date-time texts.
    qal::base::CStringUtf8 sitdownStamp;
    qal::base::CStringUtf8 standupStamp;
    long long sumToTable = 0;
    long long sumFromTable = 0;
    long long sumRake = 0;
    std::uint64_t sumHands = 0;
    // How the player left; '_' for none.
    char leaveMethod = '_';
    qal::base::CStringUtf8 leaveStamp;
    long long leaveAmount = 0;
    long long maxPot = 0;
    long long sumInsuranceFee = 0;
    long long sumInsuranceClaimBack = 0;
    long long sumOnTable = 0;
    long long sumBet = 0;
    long long sumUseStackForPurchase = 0;
    // Jackpot sums multiplied by 100.
    long long sumJackpotPotAmountX100 = 0;
    long long sumJackpotRakeAmountX100 = 0;
};

} // namespace Vivor
