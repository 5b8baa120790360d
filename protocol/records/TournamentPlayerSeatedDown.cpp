#include "protocol/records/TournamentPlayerSeatedDown.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.u32("playerId", r.playerId);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.u32("playerInTournamentId", r.playerInTournamentId, since(kSeatedDownEntryIdSinceVersion));
    t.i32("causeCode", r.causeCode, since(kSeatedDownCauseSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTournamentPlayerSeatedDown( ").separatedBy(" ");

} // namespace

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
    wire::writeFields(*this, out, kFields);
}

void CTournamentPlayerSeatedDown::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentPlayerSeatedDown::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentPlayerSeatedDown::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
