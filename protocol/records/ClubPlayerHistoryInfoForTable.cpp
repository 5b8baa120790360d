#include "protocol/records/ClubPlayerHistoryInfoForTable.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferPlayerTableRow(TRecord& r, TTransfer& t)
{
    t.u32(r.tableId);
    t.text(r.tableName);
    t.u32(r.clubId);
    t.text(r.clubName);
    t.charCode(r.gameType);
    t.money(r.lowBet);
    t.money(r.highBet);
    t.text(r.startedStamp);
    t.text(r.endedStamp);
    t.money(r.toTable);
    t.money(r.commission);
    t.money(r.fromTable);
    t.charCode(r.potType);
    t.charCode(r.moneyType);
    t.money(r.sumRake);
    if (t.version() >= kClubHistoryEntryIdsSinceVersion)
        t.u32(r.playerOnTableId);
    else
        t.absent(r.playerOnTableId, 0u);
}

} // namespace

void CClubPlayerHistoryInfoForTable::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferPlayerTableRow(*this, writer);
}

void CClubPlayerHistoryInfoForTable::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferPlayerTableRow(*this, reader);
}

std::uint64_t CClubPlayerHistoryInfoForTable::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferPlayerTableRow(*this, sizer);
    return sizer.size();
}

CStringUtf8 CClubPlayerHistoryInfoForTable::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubPlayerHistoryInfoForTable( ")
        .number("tableId=", tableId)
        .text(", tableName=", tableName)
        .number(", clubId=", clubId)
        .text(", clubName=", clubName)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .number(", lowBet=", lowBet)
        .number(", highBet=", highBet)
        .text(", startedStamp=", startedStamp)
        .text(", endedStamp=", endedStamp)
        .number(", toTable=", toTable)
        .number(", commission=", commission)
        .number(", fromTable=", fromTable)
        .valueKey(", potType=", converters::kPotType, potType)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .number(", sumRake=", sumRake)
        .number(", playerOnTableId=", playerOnTableId)
        .raw(")")
        .take();
}

} // namespace Vivor
