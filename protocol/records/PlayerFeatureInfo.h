#pragma once

// A feature granted to a player until a date-time (or for a count of uses):
// the account's features are tested by their type code before a form offers
// the feature.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The converter that names player feature type codes in log texts.
inline constexpr const char* kPlayerFeatureTypeConverter = "PlayerFeatureype";

class CPlayerFeatureInfo : public ISerializable
{
public:
    CPlayerFeatureInfo();

    // playerId u32, featureType u8, on flag, expiration text, expirationCount
    // u32, icon text, param u32; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPlayerFeatureInfo( " + dumpCompact() + " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // "plr=.., FT=<type key>, on=.., exp=.., expc=.., icon=.., param=..".
    virtual qal::base::CStringUtf8 dumpCompact() const;

    std::uint32_t playerId = 0;
    char featureType = 'X';
    bool on = false;
    // Date-time text at which the feature ends.
    qal::base::CStringUtf8 expiration;
    std::uint32_t expirationCount = 0;
    qal::base::CStringUtf8 icon;
    std::uint32_t param = 0;
};

} // namespace Vivor
