#include "protocol/records/TournamentShootoutRoundTableInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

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
    wire::u32().write(out, tableId);
    wire::varU32().write(out, batch);
    wire::varU32().write(out, batchCount);
    wire::text().write(out, started);
    wire::text().write(out, ended);
    wire::varU32().writeCount(out, static_cast<unsigned int>(players.size()), 0);
    for (const CTournamentShootoutRoundPlayerInfo& player : players)
        player.write(out);
}

void CTournamentShootoutRoundTableInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::varU32().read(in, batch);
    wire::varU32().read(in, batchCount);
    wire::text().read(in, started);
    wire::text().read(in, ended);
    unsigned int count = 0;
    wire::varU32().readCount(in, count, 0, 0);
    players.resize(count);
    for (CTournamentShootoutRoundPlayerInfo& player : players)
        player.read(in);
}

std::uint64_t CTournamentShootoutRoundTableInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + wire::varU32().size(batch) + wire::varU32().size(batchCount) +
        wire::text().size(started) + wire::text().size(ended) +
        wire::varU32().size(static_cast<unsigned int>(players.size()));
    for (const CTournamentShootoutRoundPlayerInfo& player : players)
        size += player.serializedSize(version);
    return size;
}

CStringUtf8 CTournamentShootoutRoundTableInfo::dump(std::uint32_t version) const
{
    CRecordText text("Table {");
    text.number("tableId=", tableId)
        .number(", batch=", batch)
        .number("/", batchCount)
        .text(", started=", started)
        .text(", ended=", ended)
        .raw(", players=[");
    for (const CTournamentShootoutRoundPlayerInfo& player : players)
        text.raw(player.dump(version)).raw(" ");
    text.raw("]}");
    return text.take();
}

} // namespace Vivor
