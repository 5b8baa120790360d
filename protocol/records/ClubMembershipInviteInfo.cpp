#include "protocol/records/ClubMembershipInviteInfo.h"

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
    t.text("comment", r.comment);
    t.text("inviteTimestamp", r.inviteTimestamp);
    t.text("decisionTimestamp", r.decisionTimestamp);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubMembershipInviteInfo( ").separatedBy(",");

} // namespace

void CClubMembershipInviteInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubMembershipInviteInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubMembershipInviteInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubMembershipInviteInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
