#include "protocol/records/PlayerStatisticBaseInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("plr1", r.plr1);
    t.u32("plr2", r.plr2);
    t.varU32("numHands", r.numHands);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed();

} // namespace

void CPlayerStatisticBaseInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerStatisticBaseInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerStatisticBaseInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerStatisticBaseInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerStatisticBaseInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CPlayerStatisticBaseInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kDump, kFields);
}

} // namespace Vivor
