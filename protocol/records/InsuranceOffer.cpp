#include "protocol/records/InsuranceOffer.h"

#include "protocol/records/FieldDumper.h"
#include "protocol/records/OfferLists.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The first protocol version that sends the offer type.
constexpr std::uint32_t kOfferTypeSince = 354;

enum class ELayout
{
    full,
    shortForm,
    typeOnly,
};

// The layout that follows the type. It is chosen by the type byte that is on
// the wire, so that a reader always finds the layout the writer chose.
ELayout layoutFor(std::uint32_t version, std::uint32_t type)
{
    if (version < kOfferTypeSince)
        return ELayout::full;
    switch (static_cast<std::uint8_t>(type)) {
    case CInsuranceOffer::kFullOffer:
        return ELayout::full;
    case CInsuranceOffer::kShortOffer:
        return ELayout::shortForm;
    default:
        return ELayout::typeOnly;
    }
}

// The integer part of a double as an amount; a value beyond the range of
// amounts gives the nearest limit and a NaN gives 0, instead of an undefined
// conversion.
long long wholeAmount(double whole)
{
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (std::isnan(whole))
        return 0;
    if (whole >= kLimit)
        return std::numeric_limits<long long>::max();
    if (whole < -kLimit)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32AsU8("type", r.type, since(kOfferTypeSince, CInsuranceOffer::kNoType));
    const ELayout layout = layoutFor(t.version(), r.type);
    const bool full = layout == ELayout::full;
    const bool withSeat = layout != ELayout::typeOnly;
    t.u64AsU8("favSeatIdx", r.favSeatIdx, onlyIf(withSeat));
    t.u64AsU8("potIdx", r.potIdx, onlyIf(full));
    t.money("pot", r.pot, onlyIf(withSeat));
    t.varU32("timeout", r.timeout, onlyIf(withSeat));
    t.money("turn", r.turn, onlyIf(full));
    t.money("bet", r.bet, onlyIf(full));
    t.f64("maxPotPart", r.maxPotPart, onlyIf(full));
    t.field("outs", r.outs, offerlists::SOuts{}, onlyIf(full));
    t.field("seats", r.seats, offerlists::TSeats<CInsuranceOffer::SeatChance>{}, onlyIf(full));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("InsuranceOffer( ").closedBy("").showingAbsentFields();

} // namespace

CInsuranceOffer::CInsuranceOffer(std::uint64_t favSeat, std::uint64_t potIndex, long long potAmount,
                                 std::vector<std::int32_t> outCards, long long turnAmount, double potPart)
    : type(kFullOffer),
      favSeatIdx(favSeat),
      potIdx(potIndex),
      pot(potAmount),
      turn(turnAmount),
      maxPotPart(potPart),
      outs(std::move(outCards))
{
}

CInsuranceOffer::CInsuranceOffer(std::uint64_t favSeat, long long potAmount)
    : type(kShortOffer), favSeatIdx(favSeat), pot(potAmount)
{
}

void CInsuranceOffer::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CInsuranceOffer::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CInsuranceOffer::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CInsuranceOffer::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

long long CInsuranceOffer::roundAmount(bool roundUp, double value)
{
    double whole = 0.0;
    const double fraction = std::modf(value, &whole);
    // The test is made on the double's exact fraction: 2.1 rounds up, 10.1 not.
    if (roundUp && fraction > 0.1)
        whole += 1.0;
    return wholeAmount(whole);
}

long long CInsuranceOffer::turnCoverAmount(bool allOuts, double odds, double restOdds) const
{
    const double turnAmount = static_cast<double>(turn);
    if (allOuts)
        return roundAmount(true, turnAmount / odds);
    return roundAmount(true, (restOdds + 1.0) * turnAmount / odds / restOdds);
}

long long CInsuranceOffer::maxAmount(double odds) const
{
    const double potAmount = static_cast<double>(pot);
    const double capped = potAmount * maxPotPart - static_cast<double>(turn);
    const double byOdds = potAmount / odds;
    // Equal values or a NaN take the second.
    return roundAmount(true, capped < byOdds ? capped : byOdds);
}

long long CInsuranceOffer::secureAmount(double odds) const
{
    return roundAmount(true, static_cast<double>(bet) / odds);
}

long long CInsuranceOffer::coverAmount(bool allOuts, long long amount, double odds) const
{
    if (allOuts)
        return 0;
    return roundAmount(true, static_cast<double>(amount + turn) / odds);
}

bool CInsuranceOffer::operator==(const CInsuranceOffer& other) const
{
    return type == other.type && favSeatIdx == other.favSeatIdx && potIdx == other.potIdx && pot == other.pot &&
           bet == other.bet && timeout == other.timeout && turn == other.turn && maxPotPart == other.maxPotPart &&
           outs == other.outs && seats == other.seats;
}

} // namespace Vivor
