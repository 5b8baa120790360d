#pragma once

// A club owner's row of the club game results for one club table: the totals
// over all players, with one line per player.

#include "base/strings/StringUtf8.h"
#include "protocol/records/ClubOwnerHistoryPlayerInfoForTable.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CClubOwnerHistoryInfoForTable : public ISerializable
{
public:
    // The player lines go last, with a u32 count (more than 10000 refused on
    // write and on read; a refused read leaves no lines).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    qal::base::CStringUtf8 tableName;
    std::uint32_t clubId = 0;
    qal::base::CStringUtf8 clubName;
    std::int32_t gameType = 0;
    long long lowBet = 0;
    long long highBet = 0;
    long long sumToTable = 0;
    long long sumFromTable = 0;
    long long sumCommission = 0;
    // When the table was last resumed.
    qal::base::CStringUtf8 resumeStamp;
    // Seconds; travels as its low 32 bits.
    std::uint64_t playTimeLimit = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    qal::base::CStringUtf8 endedStamp;
    long long sumRake = 0;
    long long sumInsurance = 0;
    long long sumBuyIn = 0;
    long long sumOnTable = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTable> playersInfo;
};

} // namespace Vivor
