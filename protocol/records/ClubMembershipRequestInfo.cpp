#include "protocol/records/ClubMembershipRequestInfo.h"

#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubMembershipRequestInfo;
    v.u32("id=", &R::id);
    v.u32(",clubId=", &R::clubId);
    v.u32(",playerId=", &R::playerId);
    v.flag(",reviewed=", &R::reviewed);
    v.flag(",accepted=", &R::accepted);
    v.text(",requestTimestamp=", &R::requestTimestamp);
    v.text(",decisionTimestamp=", &R::decisionTimestamp);
    v.text(",comment=", &R::comment);
    v.text(",requestText=", &R::requestText);
    v.u32(",agentPlayerId=", &R::agentPlayerId);
    v.text(",playerNick=", &R::playerNick);
    v.u32(",playerAvatarId=", &R::playerAvatarId);
    v.text(",agentNick=", &R::agentNick);
    v.u32(",agentAvatarId=", &R::agentAvatarId);
}

} // namespace

void CClubMembershipRequestInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubMembershipRequestInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubMembershipRequestInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubMembershipRequestInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubMembershipRequestInfo( ", [](auto& v) { visitFields(v); });
}

} // namespace Vivor
