#include "protocol/records/ClubMembershipRequestInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.u32("clubId", r.clubId);
    t.u32("playerId", r.playerId);
    t.flag("reviewed", r.reviewed);
    t.flag("accepted", r.accepted);
    t.text("requestTimestamp", r.requestTimestamp);
    t.text("decisionTimestamp", r.decisionTimestamp);
    t.text("comment", r.comment);
    t.text("requestText", r.requestText);
    t.u32("agentPlayerId", r.agentPlayerId);
    t.text("playerNick", r.playerNick);
    t.u32("playerAvatarId", r.playerAvatarId);
    t.text("agentNick", r.agentNick);
    t.u32("agentAvatarId", r.agentAvatarId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubMembershipRequestInfo( ").separatedBy(",");

} // namespace

void CClubMembershipRequestInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubMembershipRequestInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubMembershipRequestInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubMembershipRequestInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
