#include "protocol/records/ClubTableParticipationRequestInfo.h"

#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubTableParticipationRequestInfo;
    v.u32("id=", &R::id);
    v.u32(",clubId=", &R::clubId);
    v.u32(",playerId=", &R::playerId);
    v.flag(",reviewed=", &R::reviewed);
    v.flag(",accepted=", &R::accepted);
    v.text(",requestTimestamp=", &R::requestTimestamp);
    v.text(",decisionTimestamp=", &R::decisionTimestamp);
    v.money(",buyIn=", &R::buyIn);
    v.text(",playerNick=", &R::playerNick);
    v.u32(",playerAvatarId=", &R::playerAvatarId);
}

} // namespace

void CClubTableParticipationRequestInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubTableParticipationRequestInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubTableParticipationRequestInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubTableParticipationRequestInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubTableParticipationRequestInfo( ",
                                  [](auto& v) { visitFields(v); });
}

} // namespace Vivor
