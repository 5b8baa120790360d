#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("clubId", r.clubId);
    t.u32("tournamentId", r.tournamentId, notDumped);
    t.u32("playerId", r.playerId);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.flag("reviewed", r.reviewed);
    t.flag("accepted", r.accepted);
    t.text("requestTimestamp", r.requestTimestamp);
    t.text("decisionTimestamp", r.decisionTimestamp);
    t.text("playerNick", r.playerNick);
    t.u32("playerAvatarId", r.playerAvatarId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubTournamentRegistrationRequestInfo( ").separatedBy(",");

} // namespace

void CClubTournamentRegistrationRequestInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubTournamentRegistrationRequestInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubTournamentRegistrationRequestInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubTournamentRegistrationRequestInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
