#include "protocol/records/ClubFeatureInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("clb", r.clubId);
    t.character("FT", r.featureType, asKey(kClubFeatureTypeConverter));
    t.flag("on", r.on);
    t.text("exp", r.expiration);
    t.u32("expc", r.expirationCount);
    t.u32("lvl", r.lvl);
    t.u32("lcmmgr", r.lcmmgr);
    t.u32("lcmmbr", r.lcmmbr);
    t.flag("latcu", r.latcu);
    t.flag("latju", r.latju);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

CClubFeatureInfo::CClubFeatureInfo() : expiration(qal::base::zeroDateTimeString())
{
}

void CClubFeatureInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubFeatureInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubFeatureInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubFeatureInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubFeatureInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CClubFeatureInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kDump, kFields);
}

} // namespace Vivor
