#include "protocol/records/BountyKnockoutInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CBountyKnockoutInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, tournamentId);
    wire::u32().write(out, tableId);
    wire::u32().write(out, winnerPlayerId);
    wire::u64AsU8().write(out, winnerPlayerEntryIdx);
    wire::u32().write(out, looserPlayerId);
    wire::u64AsU8().write(out, looserPlayerEntryIdx);
    wire::i32AsI8().write(out, prizeKind);
    wire::money().write(out, prizeFunds);
    wire::i32AsI8().write(out, moneyType);
}

void CBountyKnockoutInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, tournamentId);
    wire::u32().read(in, tableId);
    wire::u32().read(in, winnerPlayerId);
    wire::u64AsU8().read(in, winnerPlayerEntryIdx);
    wire::u32().read(in, looserPlayerId);
    wire::u64AsU8().read(in, looserPlayerEntryIdx);
    wire::i32AsI8().read(in, prizeKind);
    wire::money().read(in, prizeFunds);
    wire::i32AsI8().read(in, moneyType);
}

std::uint64_t CBountyKnockoutInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + 4 + 4 + 1 + 4 + 1 + 1 + wire::money().size(prizeFunds) + 1;
}

CStringUtf8 CBountyKnockoutInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CBountyKnockoutInfo( ")
        .number("tournamentId=", tournamentId)
        .number(", tableId=", tableId)
        .number(", winnerPlayerId=", winnerPlayerId)
        .number(", winnerPlayerEntryIdx=", winnerPlayerEntryIdx)
        .number(", looserPlayerId=", looserPlayerId)
        .number(", looserPlayerEntryIdx=", looserPlayerEntryIdx)
        .charCode(", prizeKind=", prizeKind)
        .number(", prizeFunds=", prizeFunds)
        .charCode(", moneyType=", moneyType)
        .raw(" )")
        .take();
}

bool CBountyKnockoutInfo::operator==(const CBountyKnockoutInfo& other) const
{
    return id == other.id && tournamentId == other.tournamentId && tableId == other.tableId &&
        winnerPlayerId == other.winnerPlayerId && winnerPlayerEntryIdx == other.winnerPlayerEntryIdx &&
        looserPlayerId == other.looserPlayerId && looserPlayerEntryIdx == other.looserPlayerEntryIdx &&
        prizeKind == other.prizeKind && prizeFunds == other.prizeFunds && moneyType == other.moneyType;
}

} // namespace Vivor
