#include "protocol/records/TournamentShootoutRoundInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTournamentShootoutRoundInfo::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, updateKind);
    wire::u32().write(out, roundId);
    if (updateKind == kUnchanged)
        return;
    wire::u32().write(out, tournamentId);
    wire::varU32().write(out, roundNum);
    wire::varU32().write(out, roundTime);
    wire::varU32().write(out, numPlayers);
    wire::varU32().write(out, numTables);
    wire::varU32().write(out, numWinners);
    wire::varU32().writeCount(out, static_cast<unsigned int>(tables.size()), 0);
    for (const CTournamentShootoutRoundTableInfo& table : tables)
        table.write(out);
}

void CTournamentShootoutRoundInfo::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, updateKind);
    wire::u32().read(in, roundId);
    if (updateKind == kUnchanged)
        return;
    wire::u32().read(in, tournamentId);
    wire::varU32().read(in, roundNum);
    wire::varU32().read(in, roundTime);
    wire::varU32().read(in, numPlayers);
    wire::varU32().read(in, numTables);
    wire::varU32().read(in, numWinners);
    unsigned int count = 0;
    wire::varU32().readCount(in, count, 0, 0);
    tables.resize(count);
    for (CTournamentShootoutRoundTableInfo& table : tables)
        table.read(in);
}

std::uint64_t CTournamentShootoutRoundInfo::serializedSize(std::uint32_t version) const
{
    if (updateKind == kUnchanged)
        return 1 + 4;
    std::uint64_t size = 1 + 4 + 4 + wire::varU32().size(roundNum) + wire::varU32().size(roundTime) +
        wire::varU32().size(numPlayers) + wire::varU32().size(numTables) + wire::varU32().size(numWinners) +
        wire::varU32().size(static_cast<unsigned int>(tables.size()));
    for (const CTournamentShootoutRoundTableInfo& table : tables)
        size += table.serializedSize(version);
    return size;
}

CStringUtf8 CTournamentShootoutRoundInfo::dump(std::uint32_t version) const
{
    CRecordText text("CTournamentShootoutRoundInfo(");
    text.number("roundId=", roundId);
    if (updateKind == kUnchanged) {
        text.raw(" [UNCHANGED])");
        return text.take();
    }
    text.number(" tournamentId=", tournamentId)
        .number(" roundNum=", roundNum)
        .number(" roundTime=", roundTime)
        .number(", numPlayers=", numPlayers)
        .number(", numTables=", numTables)
        .number(", numWinners=", numWinners)
        .raw("\n        tables=[\n");
    for (std::size_t i = 0; i < tables.size(); ++i)
        text.number("        [", i + 1).raw("] ").raw(tables[i].dump(version)).raw("\n");
    text.raw("])");
    return text.take();
}

} // namespace Vivor
