#include "protocol/records/BountyPlayerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CBountyPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, playerId);
    wire::u32().write(out, tournamentId);
}

void CBountyPlayerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, playerId);
    wire::u32().read(in, tournamentId);
}

std::uint64_t CBountyPlayerInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 12;
}

CStringUtf8 CBountyPlayerInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CBountyPlayerInfo( ")
        .number("playerId=", playerId)
        .number(", tournamentId=", tournamentId)
        .raw(" )")
        .take();
}

bool CBountyPlayerInfo::operator==(const CBountyPlayerInfo& other) const
{
    return id == other.id && playerId == other.playerId && tournamentId == other.tournamentId;
}

} // namespace Vivor
