#include "protocol/records/ClubPlayerHistoryInfoForTable.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.text("tableName", r.tableName);
    t.u32("clubId", r.clubId);
    t.text("clubName", r.clubName);
    t.charCode("gameType", r.gameType, asKey(converters::kGameType));
    t.money("lowBet", r.lowBet);
    t.money("highBet", r.highBet);
    t.text("startedStamp", r.startedStamp);
    t.text("endedStamp", r.endedStamp);
    t.money("toTable", r.toTable);
    t.money("commission", r.commission);
    t.money("fromTable", r.fromTable);
    t.charCode("potType", r.potType, asKey(converters::kPotType));
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.money("sumRake", r.sumRake);
    t.u32("playerOnTableId", r.playerOnTableId, since(kClubHistoryEntryIdsSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CClubPlayerHistoryInfoForTable( ").closedBy(")").showingAbsentFields();

} // namespace

void CClubPlayerHistoryInfoForTable::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubPlayerHistoryInfoForTable::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubPlayerHistoryInfoForTable::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubPlayerHistoryInfoForTable::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
