#include "protocol/records/OfferLists.h"

#include "protocol/cards/CardText.h"
#include "protocol/serialization/CountedList.h"

#include <cmath>
#include <limits>

namespace Vivor::offerlists {

using qal::base::CStringUtf8;

namespace {

// A chance beyond the range of float becomes the infinity of its sign rather
// than an undefined conversion.
float narrowToFloat(double value) noexcept
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest)
        return std::numeric_limits<float>::infinity();
    if (value < -kLargest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

void SOuts::write(CBinaryOutStream& out, const std::vector<std::int32_t>& outs)
{
    wire::u8Count().writeCount(out, wire::listCount(outs.size()), 0);
    for (std::int32_t card : outs)
        wire::i32AsI8().write(out, card);
}

void SOuts::read(CBinaryInStream& in, std::vector<std::int32_t>& outs)
{
    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    readCountedInPlace(in, outs, count, [&in](std::int32_t& card) { wire::i32AsI8().read(in, card); });
}

void writeSeatChance(CBinaryOutStream& out, std::uint64_t idx, float win, std::uint64_t outs)
{
    wire::u64AsU8().write(out, idx);
    wire::f64().write(out, static_cast<double>(win));
    wire::u64AsU8().write(out, outs);
}

void readSeatChance(CBinaryInStream& in, std::uint64_t& idx, float& win, std::uint64_t& outs)
{
    wire::u64AsU8().read(in, idx);
    double chance = static_cast<double>(win);
    wire::f64().read(in, chance);
    win = narrowToFloat(chance);
    wire::u64AsU8().read(in, outs);
}

void SAsCards::append(CRecordText& text, const std::vector<std::int32_t>& outs, std::uint32_t) const
{
    text.raw(encodeCards(outs));
}

void appendSeatChance(CRecordText& text, std::uint64_t idx, float win, std::uint64_t outs)
{
    text.number("( idx=", idx).real(", win=", static_cast<double>(win)).number(", outs=", outs).raw(") ");
}

} // namespace Vivor::offerlists
