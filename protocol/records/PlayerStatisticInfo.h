#pragma once

// A player's computed statistics for a game type and stakes, as per-mille
// values (vpip 235 is shown as 23.5 %).

#include "base/strings/StringUtf8.h"
#include "protocol/records/PlayerStatisticBaseInfo.h"

#include <cstdint>

namespace Vivor {

class CPlayerStatisticRawInfo;

class CPlayerStatisticInfo : public CPlayerStatisticBaseInfo
{
public:
    CPlayerStatisticInfo() = default;
    // numHands, GT and BB from the raw record and the ten statistics computed
    // from its counters; the players, the statistic type and the extra values
    // keep their defaults.
    explicit CPlayerStatisticInfo(const CPlayerStatisticRawInfo& raw);

    // Its own form, not the head's: numHands is a fixed u32 here; BB from
    // version 186, wwsf and ats from 374, the extra values from 398.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPlayerStatisticInfo( " dumpCompact " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // The extra values are not shown; a statistic type byte of 0x80 or more
    // shows as its number.
    qal::base::CStringUtf8 dumpCompact() const override;

    // count x 1000 / base, truncated; 0 for a base of 0.
    static std::uint32_t perMille(std::uint32_t count, std::uint32_t base) noexcept;

    std::int32_t GT = 0;
    char statisticType = 'A';
    long long BB = 0;
    std::uint32_t vpip = 0;
    std::uint32_t pfr = 0;
    std::uint32_t bet3 = 0;
    std::uint32_t foldToBet3 = 0;
    std::uint32_t afq = 0;
    std::uint32_t cbet = 0;
    std::uint32_t wtsd = 0;
    std::uint32_t wsd = 0;
    std::uint32_t wwsf = 0;
    std::uint32_t ats = 0;
    std::uint32_t extraStat1 = 0;
    std::uint32_t extraStat2 = 0;
    std::uint32_t extraStat3 = 0;
    std::uint32_t extraStat4 = 0;
    std::uint32_t extraStat5 = 0;
};

} // namespace Vivor
