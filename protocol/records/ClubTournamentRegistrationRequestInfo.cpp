#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"

#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubTournamentRegistrationRequestInfo;
    v.u32("id=", &R::id);
    v.u32(",clubId=", &R::clubId);
    // Travels but is not shown.
    v.u32(nullptr, &R::tournamentId);
    v.u32(",playerId=", &R::playerId);
    v.smallCounter(",playerEntryIdx=", &R::playerEntryIdx);
    v.flag(",reviewed=", &R::reviewed);
    v.flag(",accepted=", &R::accepted);
    v.text(",requestTimestamp=", &R::requestTimestamp);
    v.text(",decisionTimestamp=", &R::decisionTimestamp);
    v.text(",playerNick=", &R::playerNick);
    v.u32(",playerAvatarId=", &R::playerAvatarId);
}

} // namespace

void CClubTournamentRegistrationRequestInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubTournamentRegistrationRequestInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubTournamentRegistrationRequestInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubTournamentRegistrationRequestInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubTournamentRegistrationRequestInfo( ",
                                  [](auto& v) { visitFields(v); });
}

} // namespace Vivor
