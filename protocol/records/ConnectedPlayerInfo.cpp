#include "protocol/records/ConnectedPlayerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

void CConnectedPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::text().write(out, nick);
    wire::text().write(out, ip);
}

void CConnectedPlayerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::text().read(in, nick);
    wire::text().read(in, ip);
}

std::uint64_t CConnectedPlayerInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + wire::text().size(nick) + wire::text().size(ip);
}

qal::base::CStringUtf8 CConnectedPlayerInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CConnectedPlayerInfo( ")
        .number("id=", id)
        .text(", nick=", nick)
        .text(", ip=", ip)
        .raw(" )")
        .take();
}

} // namespace Vivor
