#include "protocol/records/ClubOwnerHistoryInfoForTable.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/IndexedLinesText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSumOnTableSinceVersion = 201;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.text("tableName", r.tableName);
    t.u32("clubId", r.clubId);
    t.text("clubName", r.clubName);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.money("lowBet", r.lowBet);
    t.money("highBet", r.highBet);
    t.money("sumToTable", r.sumToTable);
    t.money("sumFromTable", r.sumFromTable);
    t.money("sumCommission", r.sumCommission);
    t.text("resumeStamp", r.resumeStamp);
    t.u64AsU32("playTimeLimit", r.playTimeLimit);
    t.shown("playersInfoSize", r.playersInfo.size());
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.text("endedStamp", r.endedStamp);
    t.money("sumRake", r.sumRake);
    t.money("sumInsurance", r.sumInsurance);
    t.money("sumBuyIn", r.sumBuyIn);
    t.money("sumOnTable", r.sumOnTable, since(kSumOnTableSinceVersion));
    t.listReplaced("playersInfo", r.playersInfo, wire::u32Count(), asIndexedLines);
};

// The head names the player's table row, as the server's log texts do.
constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubPlayerHistoryInfoForTable( ");

} // namespace

void CClubOwnerHistoryInfoForTable::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubOwnerHistoryInfoForTable::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubOwnerHistoryInfoForTable::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubOwnerHistoryInfoForTable::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

// The head names the player's table row, as the server's log texts do.
} // namespace Vivor
