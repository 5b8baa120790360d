#include "protocol/records/ClubFeatureInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

CClubFeatureInfo::CClubFeatureInfo() : expiration(qal::base::zeroDateTimeString())
{
}

void CClubFeatureInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, clubId);
    wire::character().write(out, featureType);
    wire::flag().write(out, on);
    wire::text().write(out, expiration);
    wire::u32().write(out, expirationCount);
    wire::u32().write(out, lvl);
    wire::u32().write(out, lcmmgr);
    wire::u32().write(out, lcmmbr);
    wire::flag().write(out, latcu);
    wire::flag().write(out, latju);
}

void CClubFeatureInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, clubId);
    wire::character().read(in, featureType);
    wire::flag().read(in, on);
    wire::text().read(in, expiration);
    wire::u32().read(in, expirationCount);
    wire::u32().read(in, lvl);
    wire::u32().read(in, lcmmgr);
    wire::u32().read(in, lcmmbr);
    wire::flag().read(in, latcu);
    wire::flag().read(in, latju);
}

std::uint64_t CClubFeatureInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + 1 + wire::text().size(expiration) + 4 + 4 + 4 + 4 + 1 + 1;
}

CStringUtf8 CClubFeatureInfo::dumpCompact() const
{
    return CRecordText("clb=")
        .number("", clubId)
        .valueKey(", FT=", kClubFeatureTypeConverter, static_cast<unsigned char>(featureType))
        .digit(", on=", on)
        .text(", exp=", expiration)
        .number(", expc=", expirationCount)
        .number(", lvl=", lvl)
        .number(", lcmmgr=", lcmmgr)
        .number(", lcmmbr=", lcmmbr)
        .digit(", latcu=", latcu)
        .digit(", latju=", latju)
        .take();
}

CStringUtf8 CClubFeatureInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubFeatureInfo( ").raw(dumpCompact()).raw(" )").take();
}

} // namespace Vivor
