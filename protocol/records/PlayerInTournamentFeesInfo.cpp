#include "protocol/records/PlayerInTournamentFeesInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.money("buyIn", r.buyIn);
    t.money("extraBuyIn", r.extraBuyIn);
    t.money("entryFee", r.entryFee);
    t.money("rebuyFee", r.rebuyFee);
    t.money("addonFee", r.addonFee);
    t.u32("numberRebuy", r.numberRebuy);
    t.u32("numberAddon", r.numberAddon);
    t.u32("placeFrom", r.placeFrom, since(kEntrantFeesPlacesSinceVersion));
    t.u32("placeTo", r.placeTo, since(kEntrantFeesPlacesSinceVersion));
    t.i32("level", r.level, since(kEntrantFeesPlacesSinceVersion));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerInTournamentFeesInfo( ").showingAbsentFields();

} // namespace

void CPlayerInTournamentFeesInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerInTournamentFeesInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerInTournamentFeesInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerInTournamentFeesInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CPlayerInTournamentFeesInfo::operator==(const CPlayerInTournamentFeesInfo& o) const
{
    return playerId == o.playerId && playerEntryIdx == o.playerEntryIdx && buyIn == o.buyIn &&
        extraBuyIn == o.extraBuyIn && entryFee == o.entryFee && rebuyFee == o.rebuyFee && addonFee == o.addonFee &&
        numberRebuy == o.numberRebuy && numberAddon == o.numberAddon && placeFrom == o.placeFrom &&
        placeTo == o.placeTo && level == o.level;
}

} // namespace Vivor
