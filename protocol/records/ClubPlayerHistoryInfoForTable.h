#pragma once

// A club member's row of the club game results for one table: what the
// member brought to the table and took from it, commission and rake.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// From this version the player's rows carry the id of the stay or entry.
constexpr std::uint32_t kClubHistoryEntryIdsSinceVersion = 387;

class CClubPlayerHistoryInfoForTable : public ISerializable
{
public:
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
    qal::base::CStringUtf8 startedStamp;
    qal::base::CStringUtf8 endedStamp;
    long long toTable = 0;
    long long commission = 0;
    long long fromTable = 0;
    std::int32_t potType = 'F';
    std::int32_t moneyType = '_';
    long long sumRake = 0;
    std::uint32_t playerOnTableId = 0;
};

} // namespace Vivor
