#include "protocol/records/TableInfoForTableHistory.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/IndexedLinesText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.text("tableName", r.tableName);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.money("lowBet", r.lowBet);
    t.money("highBet", r.highBet);
    t.money("sumToTable", r.sumToTable);
    t.money("sumFromTable", r.sumFromTable);
    t.text("resumeStamp", r.resumeStamp);
    t.u64AsU32("playTimeLimit", r.playTimeLimit);
    t.shown("playersInfoSize", r.players.size());
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.text("endedStamp", r.endedStamp);
    t.money("sumRake", r.sumRake);
    t.money("maxPot", r.maxPot);
    t.money("sumInsuranceFee", r.sumInsuranceFee, since(kTableHistoryInsuranceSinceVersion));
    t.money("sumInsuranceClaimback", r.sumInsuranceClaimback, since(kTableHistoryInsuranceSinceVersion));
    t.listReplaced("players", r.players, wire::u32Count(), asIndexedLines);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTableInfoForTableHistory( ");

} // namespace

void CTableInfoForTableHistory::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableInfoForTableHistory::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableInfoForTableHistory::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableInfoForTableHistory::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
