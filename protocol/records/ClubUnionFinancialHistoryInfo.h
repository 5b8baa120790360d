#pragma once

// One money movement in a club union's cashier history: when, how much, the
// money and transaction types, the club that received it and the player who
// started it.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubUnionFinancialHistoryInfo : public ISerializable
{
public:
    // The same wire form at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Opens with the club record's name: "CClubFinancialHistoryInfo( ".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    qal::base::CStringUtf8 transactionStamp;
    long long amount = 0;
    std::int32_t moneyType = '_';
    std::int32_t transactionType = '_';
    std::int32_t transactionSubtype = 0;
    std::uint32_t toClubId = 0;
    qal::base::CStringUtf8 toClubName;
    std::uint32_t initPlayerId = 0;
    qal::base::CStringUtf8 initPlayerNick;
    std::uint32_t initPlayerAvatarId = 0;
    qal::base::CStringUtf8 initPlayerDisplayName;
};

} // namespace Vivor
