#pragma once

// A player's responsible-gaming limits, one entry per limit type (1 the
// self-restriction period, 3 the cash-table limit, 4 and 5 the tournament
// buy-in limits, 6 the deposit limit).

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <map>

namespace Vivor {

class CPlayerLimitsInfo : public ISerializable
{
public:
    struct LimitEntry
    {
        qal::base::CStringUtf8 start;
        qal::base::CStringUtf8 end;
        long long amount = 0;
        long long param = 0;
        // A limit value that takes effect later.
        long long futureAmount = 0;
    };

    // Up to version 303 a fixed block of six legacy groups (types 6, 1, 2, 3,
    // 4, 5); from 304 the entries with a varuint32 count (more than 10000
    // refused), futureAmount from 314. A read replaces every entry.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPlayerLimits( playerId=0, moneyType=80, limits=[(type=6, amount=500)])":
    // the entries in type order, each showing only its non-zero amounts and
    // non-empty texts.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool hasLimit(std::uint32_t type) const { return limits.count(type) != 0; }
    // A copy of the type's entry, or an empty entry.
    LimitEntry getLimit(std::uint32_t type) const;

    std::uint32_t playerId = 0;
    std::int32_t moneyType = 'P';
    std::map<std::uint32_t, LimitEntry> limits;
};

} // namespace Vivor
