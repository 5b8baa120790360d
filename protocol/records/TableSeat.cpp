#include "protocol/records/TableSeat.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTableSeat::CTableSeat(std::uint32_t serverId, std::uint32_t tableId, std::int32_t tableMT, long long buyInAmount,
                       std::uint32_t buyInBBMult, std::uint64_t seatIdx)
    : tableId(tableId),
      serverId(serverId),
      seatIdx(seatIdx),
      tableMT(tableMT),
      buyInAmount(buyInAmount),
      buyInBBMult(buyInBBMult)
{
}

void CTableSeat::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
    wire::i32AsI8().write(out, tableMT);
    wire::money().write(out, buyInAmount);
    wire::u32().write(out, buyInBBMult);
    wire::u64AsU32().write(out, seatIdx);
    wire::u32().write(out, serverId);
}

void CTableSeat::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::i32AsI8().read(in, tableMT);
    wire::money().read(in, buyInAmount);
    wire::u32().read(in, buyInBBMult);
    wire::u64AsU32().read(in, seatIdx);
    wire::u32().read(in, serverId);
}

std::uint64_t CTableSeat::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + wire::money().size(buyInAmount) + 4 + 4 + 4;
}

CStringUtf8 CTableSeat::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CTableSeat( ")
        .number("tableId=", tableId)
        .valueKey(", tableMT=", converters::kMoneyType, tableMT)
        .number(", buyInAmount=", buyInAmount)
        .number(", buyInBBMult=", buyInBBMult)
        .number(", seatIdx=", seatIdx)
        .number(", serverId=", serverId)
        .raw(" )")
        .take();
}

} // namespace Vivor
