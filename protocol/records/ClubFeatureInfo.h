#pragma once

// A feature granted to a club until a date-time (or for a count of uses),
// with the level and the limits that come with it.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The converter that names club feature type codes in log texts.
inline constexpr const char* kClubFeatureTypeConverter = "ClubFeatureype";

class CClubFeatureInfo : public ISerializable
{
public:
    CClubFeatureInfo();

    // clubId u32, featureType u8, on flag, expiration text, expirationCount,
    // lvl, lcmmgr, lcmmbr u32, latcu and latju flags; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CClubFeatureInfo( " + dumpCompact() + " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // "clb=.., FT=<type key>, on=.., exp=.., expc=.., lvl=.., lcmmgr=..,
    // lcmmbr=.., latcu=.., latju=..".
    virtual qal::base::CStringUtf8 dumpCompact() const;

    std::uint32_t clubId = 0;
    char featureType = 'X';
    bool on = false;
    // Date-time text at which the feature ends.
    qal::base::CStringUtf8 expiration;
    std::uint32_t expirationCount = 0;
    std::uint32_t lvl = 0;
    std::uint32_t lcmmgr = 0;
    std::uint32_t lcmmbr = 0;
    bool latcu = false;
    bool latju = false;
};

} // namespace Vivor
