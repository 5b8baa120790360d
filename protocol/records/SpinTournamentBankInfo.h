#pragma once

// One prize bank of spin tournaments: its money type, prize table and pool.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CSpinTournamentBankInfo : public ISerializable
{
public:
    // id u32, moneyType one character, prizeTable text, pool, poolUpperLimit
    // and autoTopUp as money.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The money type as its decimal code.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CSpinTournamentBankInfo& other) const;
    bool operator!=(const CSpinTournamentBankInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    // A money-type character; '_' for none.
    std::int32_t moneyType = '_';
    qal::base::CStringUtf8 prizeTable = "Default";
    long long pool = 0;
    long long poolUpperLimit = 0;
    long long autoTopUp = 0;
};

} // namespace Vivor
