#include "protocol/records/TournamentPlayerSeatedDown.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTournamentPlayerSeatedDown::CTournamentPlayerSeatedDown(std::uint32_t tableId, std::uint32_t playerId,
                                                         std::uint64_t playerEntryIdx, std::int32_t causeCode,
                                                         std::uint32_t playerInTournamentId)
    : tableId(tableId),
      playerId(playerId),
      playerEntryIdx(playerEntryIdx),
      playerInTournamentId(playerInTournamentId),
      causeCode(causeCode)
{
}

void CTournamentPlayerSeatedDown::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
    wire::u32().write(out, playerId);
    wire::u64AsU8().write(out, playerEntryIdx);
    wire::u32().writeSince(out, playerInTournamentId, kSeatedDownEntryIdSinceVersion);
    wire::i32().writeSince(out, causeCode, kSeatedDownCauseSinceVersion);
}

void CTournamentPlayerSeatedDown::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::u32().read(in, playerId);
    wire::u64AsU8().read(in, playerEntryIdx);
    wire::u32().readSince(in, playerInTournamentId, 0, kSeatedDownEntryIdSinceVersion);
    wire::i32().readSince(in, causeCode, 0, kSeatedDownCauseSinceVersion);
}

std::uint64_t CTournamentPlayerSeatedDown::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + 4 + 1;
    if (version >= kSeatedDownEntryIdSinceVersion)
        size += 4;
    if (version >= kSeatedDownCauseSinceVersion)
        size += 4;
    return size;
}

CStringUtf8 CTournamentPlayerSeatedDown::dump(std::uint32_t version) const
{
    CRecordText text("CTournamentPlayerSeatedDown(");
    text.number(" tableId=", tableId).number(" playerId=", playerId).number(" playerEntryIdx=", playerEntryIdx);
    if (version >= kSeatedDownEntryIdSinceVersion)
        text.number(" playerInTournamentId=", playerInTournamentId);
    if (version >= kSeatedDownCauseSinceVersion)
        text.number(" causeCode=", causeCode);
    return text.raw(" )").take();
}

} // namespace Vivor
