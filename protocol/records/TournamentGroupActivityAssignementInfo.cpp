#include "protocol/records/TournamentGroupActivityAssignementInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTournamentGroupActivityAssignementInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, tournamentId);
    wire::u32().write(out, groupActivityId);
    wire::flag().write(out, archived);
}

void CTournamentGroupActivityAssignementInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, tournamentId);
    wire::u32().read(in, groupActivityId);
    wire::flag().read(in, archived);
}

std::uint64_t CTournamentGroupActivityAssignementInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 13;
}

CStringUtf8 CTournamentGroupActivityAssignementInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTournamentGroupActivityAssignementInfo( ")
        .number("id=", id)
        .number(", tournamentId=", tournamentId)
        .number(", groupActivityId=", groupActivityId)
        .digit(", archived=", archived)
        .raw(" )")
        .take();
}

bool CTournamentGroupActivityAssignementInfo::operator==(const CTournamentGroupActivityAssignementInfo& other) const
{
    return id == other.id && tournamentId == other.tournamentId && groupActivityId == other.groupActivityId &&
        archived == other.archived;
}

} // namespace Vivor
