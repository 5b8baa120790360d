#include "protocol/records/PlayerNotificationInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerNotificationInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::text().write(out, externalId);
    wire::text().write(out, externalSystemCode);
    wire::u32().write(out, skinId);
}

void CPlayerNotificationInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::text().read(in, externalId);
    wire::text().read(in, externalSystemCode);
    wire::u32().read(in, skinId);
}

std::uint64_t CPlayerNotificationInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + wire::text().size(externalId) + wire::text().size(externalSystemCode) + 4;
}

CStringUtf8 CPlayerNotificationInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerNotificationInfo(")
        .number(" playerId=", playerId)
        .text(" externalId=", externalId)
        .text(" externalSystemCode=", externalSystemCode)
        .number(" skinId=", skinId)
        .raw(")")
        .take();
}

} // namespace Vivor
