#include "protocol/records/ClubUnionInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// Every field once, in wire and log order.
template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubUnionInfo;
    v.u32("id=", &R::id);
    v.text(", name=", &R::name);
    v.text(", createdStamp=", &R::createdStamp);
    v.u32(", unionOwnerClubId=", &R::unionOwnerClubId);
    v.code(", gamePermissionSchema=", &R::gamePermissionSchema);
    v.flag(", archived=", &R::archived);
    v.u32(", searchId=", &R::searchId);
    v.counter(", maxClubsPerUnion=", &R::maxClubsPerUnion);
    v.f64(", tableCreationComissionPart=", &R::tableCreationComissionPart);
    v.f64(", tournamentCreationComissionPart=", &R::tournamentCreationComissionPart);
    v.u32(", groupActivityId=", &R::groupActivityId);
    v.u32(", unionPlayerId=", &R::unionPlayerId);
    v.code(", maxRoleForUnionMembers=", &R::maxRoleForUnionMembers);
    v.code(", allowClubPurchaseChipsInUnion=", &R::allowClubPurchaseChipsInUnion);
    v.code(", allowTransferFromUnionToClub=", &R::allowTransferFromUnionToClub);
    v.flag(", useSeparateJackpotBank=", &R::useSeparateJackpotBank);
    v.money(", badBeatJackpot=", &R::badBeatJackpot);
    v.money(", monteCarloBoardJackpot=", &R::monteCarloBoardJackpot);
    v.money(", smartJackpot=", &R::smartJackpot);
    v.money(", badBeatMonteCarloBoardJackpot=", &R::badBeatMonteCarloBoardJackpot);
    v.flag(", jackpotAutoTopUp=", &R::jackpotAutoTopUp);
    v.balances(", balanceListSize=", &R::balanceList);
}

} // namespace

CClubUnionInfo::CClubUnionInfo() : createdStamp(qal::base::zeroDateTimeString()) {}

void CClubUnionInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubUnionInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubUnionInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubUnionInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubUnionInfo( ", [](auto& v) { visitFields(v); });
}

bool CClubUnionInfo::operator==(const CClubUnionInfo& other) const
{
    return clubfields::recordsEqual(*this, other, [](auto& v) { visitFields(v); });
}

} // namespace Vivor
