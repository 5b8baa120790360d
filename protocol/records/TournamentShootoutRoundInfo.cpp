#include "protocol/records/TournamentShootoutRoundInfo.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The tables on lines of their own, numbered from 1.
void appendTables(CRecordText& text, const std::vector<CTournamentShootoutRoundTableInfo>& tables,
                  std::uint32_t version)
{
    text.raw("\n        tables=[\n");
    for (std::size_t i = 0; i < tables.size(); ++i)
        text.number("        [", i + 1).raw("] ").raw(tables[i].dump(version)).raw("\n");
    text.raw("]");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.charCode("updateKind", r.updateKind, notDumped);
    t.u32("roundId", r.roundId);
    if (r.updateKind == CTournamentShootoutRoundInfo::kUnchanged) {
        t.dumpText(" [UNCHANGED]");
        return;
    }
    t.u32("tournamentId", r.tournamentId);
    t.varU32("roundNum", r.roundNum);
    t.varU32("roundTime", r.roundTime);
    t.varU32("numPlayers", r.numPlayers, label(", numPlayers="));
    t.varU32("numTables", r.numTables, label(", numTables="));
    t.varU32("numWinners", r.numWinners, label(", numWinners="));
    t.listResized("tables", r.tables, wire::varU32Count(), dumpedRaw(appendTables));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTournamentShootoutRoundInfo(").separatedBy(" ").closedBy(")");

} // namespace

void CTournamentShootoutRoundInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentShootoutRoundInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentShootoutRoundInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentShootoutRoundInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
