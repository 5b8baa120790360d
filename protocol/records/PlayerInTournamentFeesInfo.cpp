#include "protocol/records/PlayerInTournamentFeesInfo.h"

#include "protocol/records/FieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferFeeFields(TRecord& r, TTransfer& t)
{
    t.u32(r.playerId);
    t.u64AsU8(r.playerEntryIdx);
    t.money(r.buyIn);
    t.money(r.extraBuyIn);
    t.money(r.entryFee);
    t.money(r.rebuyFee);
    t.money(r.addonFee);
    t.u32(r.numberRebuy);
    t.u32(r.numberAddon);
    if (t.version() >= kEntrantFeesPlacesSinceVersion) {
        t.u32(r.placeFrom);
        t.u32(r.placeTo);
        t.i32(r.level);
    } else {
        t.absent(r.placeFrom, 0u);
        t.absent(r.placeTo, 0u);
        t.absent(r.level, 0);
    }
}

} // namespace

void CPlayerInTournamentFeesInfo::write(CBinaryOutStream& out) const
{
    wire::CFieldWriter writer(out);
    transferFeeFields(*this, writer);
}

void CPlayerInTournamentFeesInfo::read(CBinaryInStream& in)
{
    wire::CFieldReader reader(in);
    transferFeeFields(*this, reader);
}

std::uint64_t CPlayerInTournamentFeesInfo::serializedSize(std::uint32_t version) const
{
    wire::CFieldSizer sizer(version);
    transferFeeFields(*this, sizer);
    return sizer.size();
}

CStringUtf8 CPlayerInTournamentFeesInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerInTournamentFeesInfo( ")
        .number("playerId=", playerId)
        .number(", playerEntryIdx=", playerEntryIdx)
        .number(", buyIn=", buyIn)
        .number(", extraBuyIn=", extraBuyIn)
        .number(", entryFee=", entryFee)
        .number(", rebuyFee=", rebuyFee)
        .number(", addonFee=", addonFee)
        .number(", numberRebuy=", numberRebuy)
        .number(", numberAddon=", numberAddon)
        .number(", placeFrom=", placeFrom)
        .number(", placeTo=", placeTo)
        .number(", level=", level)
        .raw(" )")
        .take();
}

bool CPlayerInTournamentFeesInfo::operator==(const CPlayerInTournamentFeesInfo& o) const
{
    return playerId == o.playerId && playerEntryIdx == o.playerEntryIdx && buyIn == o.buyIn &&
        extraBuyIn == o.extraBuyIn && entryFee == o.entryFee && rebuyFee == o.rebuyFee && addonFee == o.addonFee &&
        numberRebuy == o.numberRebuy && numberAddon == o.numberAddon && placeFrom == o.placeFrom &&
        placeTo == o.placeTo && level == o.level;
}

} // namespace Vivor
