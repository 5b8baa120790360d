#include "protocol/records/ClubUnionMembershipRequestInfo.h"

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
    t.text("clubName", r.clubName);
    t.u32("clubAvatarId", r.clubAvatarId);
    t.u32("clubSearchId", r.clubSearchId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubUnionMembershipRequestInfo( ").separatedBy(",");

} // namespace

void CClubUnionMembershipRequestInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubUnionMembershipRequestInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubUnionMembershipRequestInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubUnionMembershipRequestInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
