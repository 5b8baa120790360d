#include "protocol/records/TableInfoForTableHistory.h"

#include "protocol/records/IndexedLinesText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferTableHistory(TRecord& r, TTransfer& t)
{
    t.u32(r.tableId);
    t.text(r.tableName);
    t.charCode(r.gameType);
    t.money(r.lowBet);
    t.money(r.highBet);
    t.money(r.sumToTable);
    t.money(r.sumFromTable);
    t.text(r.resumeStamp);
    t.u64AsU32(r.playTimeLimit);
    t.charCode(r.potType);
    t.charCode(r.moneyType);
    t.text(r.endedStamp);
    t.money(r.sumRake);
    t.money(r.maxPot);
    if (t.version() >= kTableHistoryInsuranceSinceVersion) {
        t.money(r.sumInsuranceFee);
        t.money(r.sumInsuranceClaimback);
    } else {
        t.absent(r.sumInsuranceFee, 0LL);
        t.absent(r.sumInsuranceClaimback, 0LL);
    }
    t.listReplaced(wire::u32Count(), r.players);
}

} // namespace

void CTableInfoForTableHistory::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferTableHistory(*this, writer);
}

void CTableInfoForTableHistory::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferTableHistory(*this, reader);
}

std::uint64_t CTableInfoForTableHistory::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferTableHistory(*this, sizer);
    return sizer.size();
}

CStringUtf8 CTableInfoForTableHistory::dump(std::uint32_t version) const
{
    CRecordText text("CTableInfoForTableHistory( ");
    text.number("tableId=", tableId)
        .text(", tableName=", tableName)
        .valueKey(", gameType=", converters::kGameType, gameType)
        .number(", lowBet=", lowBet)
        .number(", highBet=", highBet)
        .number(", sumToTable=", sumToTable)
        .number(", sumFromTable=", sumFromTable)
        .text(", resumeStamp=", resumeStamp)
        .number(", playTimeLimit=", playTimeLimit)
        .number(", playersInfoSize=", players.size())
        .valueKey(", potType=", converters::kPotType, potType)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .text(", endedStamp=", endedStamp)
        .number(", sumRake=", sumRake)
        .number(", maxPot=", maxPot);
    if (version >= kTableHistoryInsuranceSinceVersion)
        text.number(", sumInsuranceFee=", sumInsuranceFee).number(", sumInsuranceClaimback=", sumInsuranceClaimback);
    appendIndexedLines(text, players, version);
    text.raw(" )");
    return text.take();
}

} // namespace Vivor
