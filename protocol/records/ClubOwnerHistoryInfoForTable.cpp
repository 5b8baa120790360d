#include "protocol/records/ClubOwnerHistoryInfoForTable.h"

#include "protocol/records/IndexedLinesText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSumOnTableSinceVersion = 201;

template <typename TRecord, typename TTransfer>
void transferOwnerTableRow(TRecord& r, TTransfer& t)
{
    t.u32(r.tableId);
    t.text(r.tableName);
    t.u32(r.clubId);
    t.text(r.clubName);
    t.charCode(r.gameType);
    t.money(r.lowBet);
    t.money(r.highBet);
    t.money(r.sumToTable);
    t.money(r.sumFromTable);
    t.money(r.sumCommission);
    t.text(r.resumeStamp);
    t.u64AsU32(r.playTimeLimit);
    t.charCode(r.potType);
    t.charCode(r.moneyType);
    t.text(r.endedStamp);
    t.money(r.sumRake);
    t.money(r.sumInsurance);
    t.money(r.sumBuyIn);
    if (t.version() >= kSumOnTableSinceVersion)
        t.money(r.sumOnTable);
    else
        t.absent(r.sumOnTable, 0LL);
    t.listReplaced(wire::u32Count(), r.playersInfo);
}

} // namespace

void CClubOwnerHistoryInfoForTable::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferOwnerTableRow(*this, writer);
}

void CClubOwnerHistoryInfoForTable::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferOwnerTableRow(*this, reader);
}

std::uint64_t CClubOwnerHistoryInfoForTable::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferOwnerTableRow(*this, sizer);
    return sizer.size();
}

// The head names the player's table row, as the server's log texts do.
CStringUtf8 CClubOwnerHistoryInfoForTable::dump(std::uint32_t version) const
{
    CRecordText text("CClubPlayerHistoryInfoForTable( ");
    text.number("tableId=", tableId)
        .text(", tableName=", tableName)
        .number(", clubId=", clubId)
        .text(", clubName=", clubName)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .number(", lowBet=", lowBet)
        .number(", highBet=", highBet)
        .number(", sumToTable=", sumToTable)
        .number(", sumFromTable=", sumFromTable)
        .number(", sumCommission=", sumCommission)
        .text(", resumeStamp=", resumeStamp)
        .number(", playTimeLimit=", playTimeLimit)
        .number(", playersInfoSize=", playersInfo.size())
        .valueKey(", potType=", converters::kPotType, potType)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .text(", endedStamp=", endedStamp)
        .number(", sumRake=", sumRake)
        .number(", sumInsurance=", sumInsurance)
        .number(", sumBuyIn=", sumBuyIn);
    if (version >= kSumOnTableSinceVersion)
        text.number(", sumOnTable=", sumOnTable);
    appendIndexedLines(text, playersInfo, version);
    text.raw(" )");
    return text.take();
}

} // namespace Vivor
