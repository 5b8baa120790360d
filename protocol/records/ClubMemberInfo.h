#pragma once

// The statistics of one club member: games, hands, rake and money results.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubMemberInfo : public ISerializable
{
public:
    // playerId u32; from version 193 totalGames and totalHands as their low 32
    // bits and totalRake as money; then as money totalSumFromTable and
    // totalSumToTable for versions 193 and 194 only, or totalSumResult and
    // totalFee from 195.
    void write(CBinaryOutStream& out) const override;
    // The totals an older version does not carry become 0, except the sums
    // from and to tables, which keep their values.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubMemberInfo( playerId=7totalGames=0..." with each label glued to the
    // value before it, the fields the version carries, then " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // Every field back to 0.
    void reset() noexcept;

    std::uint32_t playerId = 0;
    std::uint64_t totalGames = 0;
    std::uint64_t totalHands = 0;
    long long totalRake = 0;
    long long totalSumFromTable = 0;
    long long totalSumToTable = 0;
    long long totalSumResult = 0;
    long long totalFee = 0;
};

} // namespace Vivor
