#include "protocol/records/ClubInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/ClubRecordFields.h"

namespace Vivor {

using qal::base::CStringUtf8;
using clubfields::SGate;

namespace {

// The union jackpot sums travel from 189 but are logged at every version.
constexpr SGate kJackpotSums{189, true};
constexpr SGate kSumInTournament{198, false};
constexpr SGate kWeekSumsOnTable{209, false};
constexpr SGate kPlayerAgentType{247, false};

// Every field once, in wire and log order.
template <typename TVisitor>
void visitFields(TVisitor& v)
{
    using R = CClubInfo;
    v.u32("id=", &R::id);
    v.text(", name=", &R::name);
    v.text(", createdStamp=", &R::createdStamp);
    v.u32(", groupActivityId=", &R::groupActivityId);
    v.u32(", ownerPlayerId=", &R::ownerPlayerId);
    v.u32(", clubPlayerId=", &R::clubPlayerId);
    v.f64(", tableBuyinCommission=", &R::tableBuyinCommission);
    v.f64(", tournamentBuyinCommission=", &R::tournamentBuyinCommission);
    v.f64(", transferCommission=", &R::transferCommission);
    v.flag(", archived=", &R::archived);
    v.u32(", searchId=", &R::searchId);
    v.counter(", numberOfClubMembers=", &R::numberOfClubMembers);
    v.counter(", numberOfClubTables=", &R::numberOfClubTables);
    v.counter(", numberOfClubAndUnionTables=", &R::numberOfClubAndUnionTables);
    v.counter(", numberOfClubTournaments=", &R::numberOfClubTournaments);
    v.counter(", numberOfClubAndUnionTournaments=", &R::numberOfClubAndUnionTournaments);
    v.u32(", avatarId=", &R::avatarId);
    v.text(", ownerNick=", &R::ownerNick);
    v.counter(", maxTablesPerClub=", &R::maxTablesPerClub);
    v.counter(", maxTournamentsPerClub=", &R::maxTournamentsPerClub);
    v.text(", lastPlayerActivity=", &R::lastPlayerActivity);
    v.code(", playerRole=", &R::playerRole);
    v.code(", playerAgentType=", &R::playerAgentType, kPlayerAgentType);
    v.u32(", unionId=", &R::unionId);
    v.flag(", levelIsOn=", &R::levelIsOn);
    v.counter(", level=", &R::level);
    v.text(", levelExpirationDate=", &R::levelExpirationDate);

    v.money(", unionSumToTable=", &R::unionSumToTable);
    v.money(", unionSumCommission=", &R::unionSumCommission);
    v.money(", unionSumFromTable=", &R::unionSumFromTable);
    v.money(", unionSumRake=", &R::unionSumRake);
    v.counter(", unionSumGames=", &R::unionSumGames);
    v.counter(", unionSumHands=", &R::unionSumHands);
    v.money(", unionSumInsurance=", &R::unionSumInsurance);
    v.money(", unionSumJackpot=", &R::unionSumJackpot, kJackpotSums);
    v.money(", unionSumJackpotFee=", &R::unionSumJackpotFee, kJackpotSums);
    v.money(", unionTrnClubEarnings=", &R::unionTrnClubEarnings);

    v.money(", unionWeekSumToTable=", &R::unionWeekSumToTable);
    v.money(", unionWeekSumCommission=", &R::unionWeekSumCommission);
    v.money(", unionWeekSumFromTable=", &R::unionWeekSumFromTable);
    v.money(", unionWeekSumRake=", &R::unionWeekSumRake);
    v.counter(", unionWeekSumGames=", &R::unionWeekSumGames);
    v.counter(", unionWeekSumHands=", &R::unionWeekSumHands);
    v.money(", unionWeekSumInsurance=", &R::unionWeekSumInsurance);
    v.money(", unionWeekSumJackpot=", &R::unionWeekSumJackpot, kJackpotSums);
    v.money(", unionWeekSumJackpotFee=", &R::unionWeekSumJackpotFee, kJackpotSums);
    v.money(", unionWeekTrnClubEarnings=", &R::unionWeekTrnClubEarnings);
    v.text(", unionWeekSumCheckStamp=", &R::unionWeekSumCheckStamp);

    v.money(", unionLastWeekSumToTable=", &R::unionLastWeekSumToTable);
    v.money(", unionLastWeekSumCommission=", &R::unionLastWeekSumCommission);
    v.money(", unionLastWeekSumFromTable=", &R::unionLastWeekSumFromTable);
    v.money(", unionLastWeekSumRake=", &R::unionLastWeekSumRake);
    v.counter(", unionLastWeekSumGames=", &R::unionLastWeekSumGames);
    v.counter(", unionLastWeekSumHands=", &R::unionLastWeekSumHands);
    v.money(", unionLastWeekSumInsurance=", &R::unionLastWeekSumInsurance);
    v.money(", unionLastWeekSumJackpot=", &R::unionLastWeekSumJackpot, kJackpotSums);
    v.money(", unionLastWeekSumJackpotFee=", &R::unionLastWeekSumJackpotFee, kJackpotSums);
    v.money(", unionLastWeekTrnClubEarnings=", &R::unionLastWeekTrnClubEarnings);
    v.text(", unionLastWeekSumCheckStamp=", &R::unionLastWeekSumCheckStamp);

    v.money(", sumOnTable=", &R::sumOnTable);
    v.money(", sumInTournament=", &R::sumInTournament, kSumInTournament);
    v.money(", weekSumOnTable=", &R::weekSumOnTable, kWeekSumsOnTable);
    v.money(", lastWeekSumOnTable=", &R::lastWeekSumOnTable, kWeekSumsOnTable);

    v.balances(", balanceListSize=", &R::balanceList);
    v.balances(", unionBalanceListSize=", &R::unionBalanceList);
    v.balances(", playerBalanceListSize=", &R::playerBalanceList);
}

} // namespace

CClubInfo::CClubInfo()
    : createdStamp(qal::base::zeroDateTimeString()),
      unionWeekSumCheckStamp(qal::base::zeroDateTimeString()),
      unionLastWeekSumCheckStamp(qal::base::zeroDateTimeString())
{
}

void CClubInfo::write(CBinaryOutStream& out) const
{
    clubfields::writeRecord(*this, out, [](auto& v) { visitFields(v); });
}

void CClubInfo::read(CBinaryInStream& in)
{
    clubfields::readRecord(*this, in, [](auto& v) { visitFields(v); });
}

std::uint64_t CClubInfo::serializedSize(std::uint32_t version) const
{
    return clubfields::recordSize(*this, version, [](auto& v) { visitFields(v); });
}

CStringUtf8 CClubInfo::dump(std::uint32_t version) const
{
    return clubfields::dumpRecord(*this, version, "ClubInfo( ", [](auto& v) { visitFields(v); });
}

bool CClubInfo::operator==(const CClubInfo& other) const
{
    return clubfields::recordsEqual(*this, other, [](auto& v) { visitFields(v); });
}

} // namespace Vivor
