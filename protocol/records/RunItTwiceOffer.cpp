#include "protocol/records/RunItTwiceOffer.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/OfferLists.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u64AsU8("favSeatIdx", r.favSeatIdx);
    t.money("pot", r.pot);
    t.varU32("timeout", r.timeout);
    t.field("outs", r.outs, offerlists::SOuts{});
    t.field("seats", r.seats, offerlists::TSeats<CRunItTwiceOffer::SeatChance>{});
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("RunItTwiceOffer( ").closedBy("");

} // namespace

CRunItTwiceOffer::CRunItTwiceOffer(std::uint64_t favSeat, long long potAmount, std::vector<std::int32_t> outCards)
    : favSeatIdx(favSeat), pot(potAmount), outs(std::move(outCards))
{
}

void CRunItTwiceOffer::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CRunItTwiceOffer::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CRunItTwiceOffer::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CRunItTwiceOffer::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CRunItTwiceOffer::operator==(const CRunItTwiceOffer& other) const
{
    return favSeatIdx == other.favSeatIdx && pot == other.pot && timeout == other.timeout && outs == other.outs &&
           seats == other.seats;
}

} // namespace Vivor
