#include "game/big2/Big2HandResults.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

using TSeatResults = CBig2HandResults::TSeatResults;

// A one-byte entry count, then per entry the seat byte, the score in 16 bits
// and the funds as money. A read adds the entries to the ones held; a seat
// read twice keeps its later entry.
struct SSeatResults
{
    using Value = TSeatResults;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const TSeatResults& results)
    {
        wire::u8Count().writeCount(out, wire::listCount(results.size()), 0);
        for (const auto& [seat, result] : results) {
            wire::u64AsU8().write(out, seat);
            wire::i32AsI16().write(out, result.score);
            wire::money().write(out, result.funds);
        }
    }
    static void read(CBinaryInStream& in, TSeatResults& results)
    {
        unsigned int count = 0;
        wire::u8Count().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count; ++i) {
            std::uint64_t seat = 0;
            CBig2HandResults::SeatResult result;
            wire::u64AsU8().read(in, seat);
            wire::i32AsI16().read(in, result.score);
            wire::money().read(in, result.funds);
            results[seat] = result;
        }
    }
    static std::uint64_t size(const TSeatResults& results, std::uint32_t)
    {
        std::uint64_t size = 1;
        for (const auto& entry : results)
            size += 1 + 2 + wire::money().size(entry.second.funds);
        return size;
    }
};

void appendSeatResults(CRecordText& text, const TSeatResults& results)
{
    for (const auto& [seat, result] : results)
        text.number(", [seat=", seat).number(", score=", result.score).number(", funds=", result.funds).raw("]");
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32AsU8("handNumber", r.handNumber);
    t.field("seatResults", r.seatResults, SSeatResults{}, dumpedRaw(appendSeatResults));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CBig2HandResults( ");

} // namespace

CBig2HandResults::CBig2HandResults(std::int32_t handNumber_) : handNumber(handNumber_)
{
}

void CBig2HandResults::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CBig2HandResults::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CBig2HandResults::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CBig2HandResults::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

CBig2HandResults::SeatResult CBig2HandResults::seatResult(std::uint64_t seat) const
{
    const auto found = seatResults.find(seat);
    return found == seatResults.end() ? SeatResult() : found->second;
}

void CBig2HandResults::setSeatResult(std::uint64_t seat, std::int32_t score, long long funds)
{
    seatResults[seat] = SeatResult{score, funds};
}

} // namespace Vivor
