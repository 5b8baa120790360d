#pragma once

// The player's money limits in one money type.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The protocol version from which the limits say whether they concern the
// bonus balance.
constexpr std::uint32_t kLimitsBonusFlagSinceVersion = 305;

class CFinancialLimitsInfo : public ISerializable
{
public:
    // mt as one signed byte, the eight amounts as money in member order, then
    // isBonusBalanceLimit as a flag from version 305.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The amounts as money texts of the record's money type.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::int32_t mt = '_';
    // Limits for cash games, sit-and-go and multi-table tournaments,
    // player-to-player transfers and withdrawals.
    long long lcsh = 0;
    long long lsng = 0;
    long long lmtt = 0;
    long long lp2p = 0;
    long long lwd = 0;
    long long la = 0;
    long long tranml = 0;
    long long tournml = 0;
    bool isBonusBalanceLimit = false;
};

} // namespace Vivor
