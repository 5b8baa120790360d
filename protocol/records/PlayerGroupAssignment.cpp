#include "protocol/records/PlayerGroupAssignment.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerGroupAssignment::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::u32().write(out, objectId);
    wire::flag().write(out, canObserve);
    wire::flag().write(out, canPlay);
}

void CPlayerGroupAssignment::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::u32().read(in, objectId);
    wire::flag().read(in, canObserve);
    wire::flag().read(in, canPlay);
}

std::uint64_t CPlayerGroupAssignment::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + 1 + 1;
}

CStringUtf8 CPlayerGroupAssignment::dump(std::uint32_t version) const
{
    return CRecordText("CPlayerGroupAssignment( ").raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CPlayerGroupAssignment::dumpCompact(std::uint32_t /*version*/) const
{
    return CRecordText()
        .number("playerId=", playerId)
        .number(" objectId=", objectId)
        .digit(" canObserve=", canObserve)
        .digit(" canPlay=", canPlay)
        .take();
}

} // namespace Vivor
