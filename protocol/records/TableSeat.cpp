#include "protocol/records/TableSeat.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.charCode("tableMT", r.tableMT, asKey(converters::kMoneyType));
    t.money("buyInAmount", r.buyInAmount);
    t.u32("buyInBBMult", r.buyInBBMult);
    t.u64AsU32("seatIdx", r.seatIdx);
    t.u32("serverId", r.serverId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTableSeat( ");

} // namespace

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
    wire::writeFields(*this, out, kFields);
}

void CTableSeat::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableSeat::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableSeat::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
