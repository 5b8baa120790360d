#include "protocol/records/TournamentShootoutRoundTableInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// "[", each player's text and a space, "]".
void appendPlayers(CRecordText& text, const std::vector<CTournamentShootoutRoundPlayerInfo>& players,
                   std::uint32_t version)
{
    text.raw("[");
    for (const CTournamentShootoutRoundPlayerInfo& player : players)
        text.raw(player.dump(version)).raw(" ");
    text.raw("]");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.varU32("batch", r.batch);
    t.varU32("batchCount", r.batchCount, label("/"));
    t.text("started", r.started);
    t.text("ended", r.ended);
    t.listResized("players", r.players, wire::varU32Count(), dumpedAs(appendPlayers));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("Table {").closedBy("}");

} // namespace

CTournamentShootoutRoundTableInfo::CTournamentShootoutRoundTableInfo()
    : CTournamentShootoutRoundTableInfo(0, 0, 0)
{
}

CTournamentShootoutRoundTableInfo::CTournamentShootoutRoundTableInfo(std::uint32_t table, std::uint32_t tableBatch,
                                                                     std::uint32_t roundBatches)
    : tableId(table),
      batch(tableBatch),
      batchCount(roundBatches),
      started(qal::base::zeroDateTimeString()),
      ended(qal::base::zeroDateTimeString())
{
}

void CTournamentShootoutRoundTableInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentShootoutRoundTableInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentShootoutRoundTableInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentShootoutRoundTableInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
