#pragma once

// One money movement in a club's cashier history: when, how much, the
// commission, the money and transaction types, the transfer option, and the
// players the money came from, went to and who started the movement.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubFinancialHistoryInfo : public ISerializable
{
public:
    // The same wire form at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    qal::base::CStringUtf8 transactionStamp;
    long long amount = 0;
    long long commission = 0;
    std::int32_t moneyType = '_';
    std::int32_t transactionType = '_';
    std::int32_t transactionSubtype = 0;
    // 'X': unknown.
    char transferOption = 'X';
    std::uint32_t fromPlayerId = 0;
    qal::base::CStringUtf8 fromPlayerNick;
    std::uint32_t fromPlayerAvatarId = 0;
    qal::base::CStringUtf8 fromPlayerDisplayName;
    std::uint32_t toPlayerId = 0;
    qal::base::CStringUtf8 toPlayerNick;
    std::uint32_t toPlayerAvatarId = 0;
    qal::base::CStringUtf8 toPlayerDisplayName;
    std::uint32_t initPlayerId = 0;
    qal::base::CStringUtf8 initPlayerNick;
    std::uint32_t initPlayerAvatarId = 0;
    qal::base::CStringUtf8 initPlayerDisplayName;
};

} // namespace Vivor
