#pragma once

// One money transaction of the player: id, time, type and sub-type, amount,
// notes, money type and the balances before and after.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTransHistoryRec : public ISerializable
{
public:
    // The same wire form at every version; the type travels in all 32 bits.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t transactionId = 0;
    qal::base::CStringUtf8 stamp;
    // A character code, or a number above 255.
    std::int32_t type = '_';
    std::uint32_t subType = 0;
    long long amount = 0;
    qal::base::CStringUtf8 notes;
    std::int32_t moneyType = '_';
    // Balance before and after the transaction.
    long long bb = 0;
    long long ba = 0;
};

} // namespace Vivor
