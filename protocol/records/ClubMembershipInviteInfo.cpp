#include "protocol/records/ClubMembershipInviteInfo.h"

#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubMembershipInviteInfo;
    v.u32("id=", &R::id);
    v.u32(",clubId=", &R::clubId);
    v.u32(",playerId=", &R::playerId);
    v.flag(",reviewed=", &R::reviewed);
    v.flag(",accepted=", &R::accepted);
    v.text(",comment=", &R::comment);
    v.text(",inviteTimestamp=", &R::inviteTimestamp);
    v.text(",decisionTimestamp=", &R::decisionTimestamp);
}

} // namespace

void CClubMembershipInviteInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubMembershipInviteInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubMembershipInviteInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubMembershipInviteInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubMembershipInviteInfo( ", [](auto& v) { visitFields(v); });
}

} // namespace Vivor
