#include "protocol/records/IPGeoManualInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CIPGeoManualInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::varU32().write(out, flags);
    wire::text().write(out, ipFrom);
    wire::text().write(out, ipTo);
    wire::text().write(out, comment);
}

void CIPGeoManualInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::varU32().read(in, flags);
    wire::text().read(in, ipFrom);
    wire::text().read(in, ipTo);
    wire::text().read(in, comment);
}

std::uint64_t CIPGeoManualInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + wire::varU32().size(flags) + wire::text().size(ipFrom) + wire::text().size(ipTo) +
        wire::text().size(comment);
}

CStringUtf8 CIPGeoManualInfo::dump(std::uint32_t /*version*/) const
{
    const char letters[] = {(flags & 1u) != 0 ? 'L' : '_', (flags & 2u) != 0 ? 'R' : '_',
                            (flags & 4u) != 0 ? 'V' : '_', '\0'};
    return CRecordText("IPGeoManual")
        .number("( id=", id)
        .text(", ipFrom=", ipFrom)
        .text(", ipTo=", ipTo)
        .raw(", flags=[")
        .raw(letters)
        .text("], comment=", comment)
        .raw(")")
        .take();
}

} // namespace Vivor
