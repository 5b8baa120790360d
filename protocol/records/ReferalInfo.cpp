#include "protocol/records/ReferalInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr const char* kDumpOrder[] = {"rrplr", "rlplr", "rrplrn", "rlplnr"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("rrplr", r.rrplr);
    t.u32("rlplr", r.rlplr);
    t.u32("iplr", r.iplr);
    t.text("rrplrn", r.rrplrn);
    t.text("rlplnr", r.rlplnr);
};

constexpr wire::SDumpStyle kDump = wire::SDumpStyle().unframed().ordered(kDumpOrder);

} // namespace

void CReferalInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CReferalInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CReferalInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CReferalInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CReferalInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CReferalInfo::dumpCompact() const
{
    return wire::dumpFields(*this, kFullProtocolVersion, kDump, kFields);
}

} // namespace Vivor
