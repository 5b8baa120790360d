#include "protocol/records/ReferalInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CReferalInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, rrplr);
    wire::u32().write(out, rlplr);
    wire::u32().write(out, iplr);
    wire::text().write(out, rrplrn);
    wire::text().write(out, rlplnr);
}

void CReferalInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, rrplr);
    wire::u32().read(in, rlplr);
    wire::u32().read(in, iplr);
    wire::text().read(in, rrplrn);
    wire::text().read(in, rlplnr);
}

std::uint64_t CReferalInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + 4 + wire::text().size(rrplrn) + wire::text().size(rlplnr);
}

CStringUtf8 CReferalInfo::dumpCompact() const
{
    return CRecordText("rrplr=")
        .number("", rrplr)
        .number(", rlplr=", rlplr)
        .text(", rrplrn=", rrplrn)
        .text(", rlplnr=", rlplnr)
        .number(", iplr=", iplr)
        .take();
}

CStringUtf8 CReferalInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CReferalInfo( ").raw(dumpCompact()).raw(" )").take();
}

} // namespace Vivor
