#include "protocol/records/RunItTwiceOffer.h"

#include "protocol/records/OfferLists.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

CRunItTwiceOffer::CRunItTwiceOffer(std::uint64_t favSeat, long long potAmount, std::vector<std::int32_t> outCards)
    : favSeatIdx(favSeat), pot(potAmount), outs(std::move(outCards))
{
}

void CRunItTwiceOffer::write(CBinaryOutStream& out) const
{
    wire::u64AsU8().write(out, favSeatIdx);
    wire::money().write(out, pot);
    wire::varU32().write(out, timeout);
    offerlists::writeOuts(out, outs);
    offerlists::writeSeats(out, seats);
}

void CRunItTwiceOffer::read(CBinaryInStream& in)
{
    wire::u64AsU8().read(in, favSeatIdx);
    wire::money().read(in, pot);
    wire::varU32().read(in, timeout);
    offerlists::readOuts(in, outs);
    offerlists::readSeats(in, seats);
}

std::uint64_t CRunItTwiceOffer::serializedSize(std::uint32_t /*version*/) const
{
    return 1 + wire::money().size(pot) + wire::varU32().size(timeout) + offerlists::outsSize(outs) +
           offerlists::seatsSize(seats);
}

CStringUtf8 CRunItTwiceOffer::dump(std::uint32_t /*version*/) const
{
    CRecordText text("RunItTwiceOffer");
    text.number("( favSeatIdx=", favSeatIdx).number(", pot=", pot).number(", timeout=", timeout);
    CStringUtf8 result = text.take();
    offerlists::appendOutsAndSeats(result, outs, seats);
    return result;
}

bool CRunItTwiceOffer::operator==(const CRunItTwiceOffer& other) const
{
    return favSeatIdx == other.favSeatIdx && pot == other.pot && timeout == other.timeout && outs == other.outs &&
           seats == other.seats;
}

} // namespace Vivor
