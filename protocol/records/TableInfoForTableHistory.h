#pragma once

// One table's history over a period: stakes, the sums over its players, rake,
// largest pot, insurance, and one row per player.

#include "base/strings/StringUtf8.h"
#include "protocol/records/PlayerInfoForTableHistory.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CTableInfoForTableHistory : public ISerializable
{
public:
    // The player rows go last with a u32 count (more than 10000 refused on
    // write and on read); a read replaces the rows, keeping those read before
    // a failure.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    qal::base::CStringUtf8 tableName;
    std::int32_t gameType = 0;
    long long lowBet = 0;
    long long highBet = 0;
    long long sumToTable = 0;
    long long sumFromTable = 0;
    qal::base::CStringUtf8 resumeStamp;
    // Travels as its low 32 bits.
    std::uint64_t playTimeLimit = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    qal::base::CStringUtf8 endedStamp;
    long long sumRake = 0;
    long long maxPot = 0;
    long long sumInsuranceFee = 0;
    long long sumInsuranceClaimback = 0;
    std::vector<CPlayerInfoForTableHistory> players;
};

} // namespace Vivor
