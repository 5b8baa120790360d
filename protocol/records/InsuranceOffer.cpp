#include "protocol/records/InsuranceOffer.h"

#include "protocol/records/RecordWire.h"
#include "protocol/records/OfferLists.h"
#include "protocol/records/RecordText.h"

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
    const std::uint32_t version = out.version();
    if (version >= kOfferTypeSince)
        wire::u32AsU8().write(out, type);
    const ELayout layout = layoutFor(version, type);
    if (layout == ELayout::typeOnly)
        return;
    wire::u64AsU8().write(out, favSeatIdx);
    if (layout == ELayout::full)
        wire::u64AsU8().write(out, potIdx);
    wire::money().write(out, pot);
    wire::varU32().write(out, timeout);
    if (layout != ELayout::full)
        return;
    wire::money().write(out, turn);
    wire::money().write(out, bet);
    wire::f64().write(out, maxPotPart);
    offerlists::writeOuts(out, outs);
    offerlists::writeSeats(out, seats);
}

void CInsuranceOffer::read(CBinaryInStream& in)
{
    const std::uint32_t version = in.version();
    if (version >= kOfferTypeSince)
        wire::u32AsU8().read(in, type);
    else
        type = kNoType;
    const ELayout layout = layoutFor(version, type);
    if (layout == ELayout::typeOnly)
        return;
    wire::u64AsU8().read(in, favSeatIdx);
    if (layout == ELayout::full)
        wire::u64AsU8().read(in, potIdx);
    wire::money().read(in, pot);
    wire::varU32().read(in, timeout);
    if (layout != ELayout::full)
        return;
    wire::money().read(in, turn);
    wire::money().read(in, bet);
    wire::f64().read(in, maxPotPart);
    offerlists::readOuts(in, outs);
    offerlists::readSeats(in, seats);
}

std::uint64_t CInsuranceOffer::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = version >= kOfferTypeSince ? 1 : 0;
    const ELayout layout = layoutFor(version, type);
    if (layout == ELayout::typeOnly)
        return size;
    size += 1 + wire::money().size(pot) + wire::varU32().size(timeout);
    if (layout != ELayout::full)
        return size;
    size += 1 + wire::money().size(turn) + wire::money().size(bet) + 8;
    return size + offerlists::outsSize(outs) + offerlists::seatsSize(seats);
}

CStringUtf8 CInsuranceOffer::dump(std::uint32_t /*version*/) const
{
    CRecordText text("InsuranceOffer");
    text.number("( type=", type)
        .number(", favSeatIdx=", favSeatIdx)
        .number(", potIdx=", potIdx)
        .number(", pot=", pot)
        .number(", timeout=", timeout)
        .number(", turn=", turn)
        .number(", bet=", bet)
        .real(", maxPotPart=", maxPotPart);
    CStringUtf8 result = text.take();
    offerlists::appendOutsAndSeats(result, outs, seats);
    return result;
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
