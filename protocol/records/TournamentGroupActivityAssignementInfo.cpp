#include "protocol/records/TournamentGroupActivityAssignementInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("tournamentId", r.tournamentId);
    t.u32("groupActivityId", r.groupActivityId);
    t.flag("archived", r.archived);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTournamentGroupActivityAssignementInfo( ");

} // namespace

void CTournamentGroupActivityAssignementInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentGroupActivityAssignementInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentGroupActivityAssignementInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentGroupActivityAssignementInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CTournamentGroupActivityAssignementInfo::operator==(const CTournamentGroupActivityAssignementInfo& other) const
{
    return id == other.id && tournamentId == other.tournamentId && groupActivityId == other.groupActivityId &&
        archived == other.archived;
}

} // namespace Vivor
