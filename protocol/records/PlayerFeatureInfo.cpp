#include "protocol/records/PlayerFeatureInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

CPlayerFeatureInfo::CPlayerFeatureInfo() : expiration(qal::base::zeroDateTimeString())
{
}

void CPlayerFeatureInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::character().write(out, featureType);
    wire::flag().write(out, on);
    wire::text().write(out, expiration);
    wire::u32().write(out, expirationCount);
    wire::text().write(out, icon);
    wire::u32().write(out, param);
}

void CPlayerFeatureInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::character().read(in, featureType);
    wire::flag().read(in, on);
    wire::text().read(in, expiration);
    wire::u32().read(in, expirationCount);
    wire::text().read(in, icon);
    wire::u32().read(in, param);
}

std::uint64_t CPlayerFeatureInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + 1 + wire::text().size(expiration) + 4 + wire::text().size(icon) + 4;
}

CStringUtf8 CPlayerFeatureInfo::dumpCompact() const
{
    return CRecordText("plr=")
        .number("", playerId)
        .valueKey(", FT=", kPlayerFeatureTypeConverter, static_cast<unsigned char>(featureType))
        .digit(", on=", on)
        .text(", exp=", expiration)
        .number(", expc=", expirationCount)
        .text(", icon=", icon)
        .number(", param=", param)
        .take();
}

CStringUtf8 CPlayerFeatureInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerFeatureInfo( ").raw(dumpCompact()).raw(" )").take();
}

} // namespace Vivor
