#include "protocol/records/PlayerFeatureInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("plr", r.playerId);
    t.character("FT", r.featureType, asKey(kPlayerFeatureTypeConverter));
    t.flag("on", r.on);
    t.text("exp", r.expiration);
    t.u32("expc", r.expirationCount);
    t.text("icon", r.icon);
    t.u32("param", r.param);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

CPlayerFeatureInfo::CPlayerFeatureInfo() : expiration(qal::base::zeroDateTimeString())
{
}

void CPlayerFeatureInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerFeatureInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerFeatureInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerFeatureInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerFeatureInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CPlayerFeatureInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kDump, kFields);
}

} // namespace Vivor
