#pragma once

// The raw counters from which a player's statistics are computed. On the
// wire it carries only the common head; the counters stay local.

#include "protocol/records/PlayerStatisticBaseInfo.h"

#include <cstdint>

namespace Vivor {

class CPlayerStatisticRawInfo : public CPlayerStatisticBaseInfo
{
public:
    // Game type code.
    std::int32_t GT = 0;
    // The kind of statistic.
    char statisticType = 'A';
    // Big blind of the stakes covered.
    long long BB = 0;
    std::uint32_t vpipCount = 0;
    std::uint32_t pfrCount = 0;
    std::uint32_t bet3Count = 0;
    std::uint32_t bet3Base = 0;
    std::uint32_t foldToBet3Count = 0;
    std::uint32_t foldToBet3Base = 0;
    std::uint32_t afqCount = 0;
    std::uint32_t afqBase = 0;
    std::uint32_t cbetCount = 0;
    std::uint32_t cbetBase = 0;
    std::uint32_t wtsdCount = 0;
    std::uint32_t wtsdBase = 0;
    std::uint32_t wsdCount = 0;
    std::uint32_t wsdBase = 0;
    std::uint32_t wwsfCount = 0;
    std::uint32_t wwsfBase = 0;
    std::uint32_t atsCount = 0;
    std::uint32_t atsBase = 0;
};

} // namespace Vivor
