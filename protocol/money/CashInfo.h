#pragma once

// One balance of the player in one money type, with its bonus part.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The protocol version from which a balance carries its bonus amount.
constexpr std::uint32_t kCashBonusSinceVersion = 331;

class CCashInfo : public ISerializable
{
public:
    CCashInfo() = default;
    CCashInfo(std::int32_t moneyType, long long amount, long long bonusAmount = 0);

    // mt as one signed byte, ma as money, bma as money from version 331.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "cashInfo( mt=mt.unknown, ma=0 bma=0 )"; bma from version 331.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::int32_t mt = '_';
    long long ma = 0;
    long long bma = 0;
};

} // namespace Vivor
