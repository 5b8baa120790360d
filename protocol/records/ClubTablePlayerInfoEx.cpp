#include "protocol/records/ClubTablePlayerInfoEx.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/money/BalanceListDump.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;
using namespace clubmemberversions;

CClubTablePlayerInfoEx::CClubTablePlayerInfoEx() : clubLastLogin(qal::base::zeroDateTimeString()) {}

void CClubTablePlayerInfoEx::write(CBinaryOutStream& out) const
{
    CTablePlayerInfoEx::write(out);
    wire::u8().write(out, clubPlayerRole);
    wire::u8().writeSince(out, clubPlayerAgentType, kAgentTypeAndAccess);
    wire::u32().write(out, clubAgentPlayerId);
    wire::text().write(out, clubAgentPlayerNick);
    wire::flag().write(out, clubCanApproveMemberRequests);
    wire::flag().writeSince(out, clubAccessToAllGames, kAgentTypeAndAccess);
    wire::money().write(out, clubSumToTable);
    wire::money().write(out, clubSumCommission);
    wire::money().write(out, clubSumFromTable);
    wire::money().write(out, clubSumRake);
    wire::text().write(out, clubLastLogin);
    wire::u32().write(out, clubSumGames);
    wire::u32().write(out, clubSumHands);
    wire::money().writeSince(out, clubSumResult, kResultAndFee);
    wire::money().writeSince(out, clubSumFee, kResultAndFee);
    wire::money().writeSince(out, clubSumOnTable, kOnTableAndInTournament);
    wire::money().writeSince(out, clubSumInTournament, kOnTableAndInTournament);
    balanceList.write(out);
}

void CClubTablePlayerInfoEx::read(CBinaryInStream& in)
{
    CTablePlayerInfoEx::read(in);
    wire::u8().read(in, clubPlayerRole);
    wire::u8().readSince(in, clubPlayerAgentType, kUnsetRole, kAgentTypeAndAccess);
    wire::u32().read(in, clubAgentPlayerId);
    wire::text().read(in, clubAgentPlayerNick);
    wire::flag().read(in, clubCanApproveMemberRequests);
    wire::flag().readSince(in, clubAccessToAllGames, false, kAgentTypeAndAccess);
    wire::money().read(in, clubSumToTable);
    wire::money().read(in, clubSumCommission);
    wire::money().read(in, clubSumFromTable);
    wire::money().read(in, clubSumRake);
    wire::text().read(in, clubLastLogin);
    wire::u32().read(in, clubSumGames);
    wire::u32().read(in, clubSumHands);
    wire::money().readSince(in, clubSumResult, 0, kResultAndFee);
    wire::money().readSince(in, clubSumFee, 0, kResultAndFee);
    wire::money().readSince(in, clubSumOnTable, 0, kOnTableAndInTournament);
    wire::money().readSince(in, clubSumInTournament, 0, kOnTableAndInTournament);
    balanceList.read(in);
}

std::uint64_t CClubTablePlayerInfoEx::serializedSize(std::uint32_t version) const
{
    const auto& money = wire::money();
    std::uint64_t size = CTablePlayerInfoEx::serializedSize(version) + 1;
    if (version >= kAgentTypeAndAccess)
        size += 1 + 1;
    size += 4 + wire::text().size(clubAgentPlayerNick) + 1;
    size += money.size(clubSumToTable) + money.size(clubSumCommission) + money.size(clubSumFromTable) +
        money.size(clubSumRake);
    size += wire::text().size(clubLastLogin) + 4 + 4;
    if (version >= kResultAndFee)
        size += money.size(clubSumResult) + money.size(clubSumFee);
    if (version >= kOnTableAndInTournament)
        size += money.size(clubSumOnTable) + money.size(clubSumInTournament);
    return size + balanceList.serializedSize();
}

CStringUtf8 CClubTablePlayerInfoEx::dump(std::uint32_t version) const
{
    return dumpNamed("CClubTablePlayerInfoEx( ", version);
}

CStringUtf8 CClubTablePlayerInfoEx::dumpCompact(std::uint32_t version) const
{
    CRecordText text;
    text.raw(CTablePlayerInfoEx::dumpCompact(version)).number(", clubPlayerRole=", clubPlayerRole);
    if (version >= kAgentTypeAndAccess)
        text.number(", clubPlayerAgentType=", clubPlayerAgentType);
    text.number(", clubAgentPlayerId=", clubAgentPlayerId)
        .text(", clubAgentPlayerNick=", clubAgentPlayerNick)
        .trueFalse(", clubCanApproveMemberRequests=", clubCanApproveMemberRequests);
    if (version >= kAgentTypeAndAccess)
        text.trueFalse(", clubAccessToAllGames=", clubAccessToAllGames);
    text.number(", clubSumToTable=", clubSumToTable)
        .number(", clubSumCommission=", clubSumCommission)
        .number(", clubSumFromTable=", clubSumFromTable)
        .number(", clubSumRake=", clubSumRake)
        .text(", clubLastLogin=", clubLastLogin)
        .number(", clubSumGames=", clubSumGames)
        .number(", clubSumHands=", clubSumHands);
    if (version >= kResultAndFee)
        text.number(", clubSumResult=", clubSumResult).number(", clubSumFee=", clubSumFee);
    if (version >= kOnTableAndInTournament)
        text.number(", clubSumOnTable=", clubSumOnTable).number(", clubSumInTournament=", clubSumInTournament);
    return text.raw(balanceListDump(", balanceListSize=", balanceList)).take();
}

} // namespace Vivor
