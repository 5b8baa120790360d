#pragma once

// One player's share of a jackpot award: amount, jackpot bank, jackpot kinds
// and the winning combination.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPersonalJackpot : public ISerializable
{
public:
    // The fields in order, the entry index as one byte and the three kinds as
    // one byte each; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    qal::base::CStringUtf8 playerNickOrDisplayName;
    long long amount = 0;
    std::uint32_t jackpotBankId = 0;
    std::int32_t jackpotType = '_';
    std::int32_t jackpotMoneyType = '_';
    std::int32_t jackpotPlayerType = '_';
    qal::base::CStringUtf8 combination;
};

} // namespace Vivor
