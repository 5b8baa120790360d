#include "protocol/records/ClubUnionMembershipRequestInfo.h"

#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubUnionMembershipRequestInfo;
    v.u32("id=", &R::id);
    v.u32(",clubId=", &R::clubId);
    v.u32(",playerId=", &R::playerId);
    v.flag(",reviewed=", &R::reviewed);
    v.flag(",accepted=", &R::accepted);
    v.text(",requestTimestamp=", &R::requestTimestamp);
    v.text(",decisionTimestamp=", &R::decisionTimestamp);
    v.text(",comment=", &R::comment);
    v.text(",requestText=", &R::requestText);
    v.text(",clubName=", &R::clubName);
    v.u32(",clubAvatarId=", &R::clubAvatarId);
    v.u32(",clubSearchId=", &R::clubSearchId);
}

} // namespace

void CClubUnionMembershipRequestInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubUnionMembershipRequestInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubUnionMembershipRequestInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubUnionMembershipRequestInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubUnionMembershipRequestInfo( ",
                                  [](auto& v) { visitFields(v); });
}

} // namespace Vivor
