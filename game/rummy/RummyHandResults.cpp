#include "game/rummy/RummyHandResults.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

using TSeatResults = CRummyHandResults::TSeatResults;

// A one-byte entry count, then per entry the seat byte, won and score in 16
// bits each, the funds as money, the type byte and lostBatch. A read replaces
// the entries; a seat read twice keeps its later entry.
struct SSeatResults
{
    using Value = TSeatResults;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const TSeatResults& results)
    {
        wire::u32AsU8().writeCount(out, wire::listCount(results.size()), 0);
        for (const auto& [seat, result] : results) {
            wire::u64AsU8().write(out, seat);
            wire::i32AsI16().write(out, result.won);
            wire::i32AsI16().write(out, result.score);
            wire::money().write(out, result.funds);
            wire::i32AsU8().write(out, result.type);
            wire::flag().write(out, result.lostBatch);
        }
    }
    static void read(CBinaryInStream& in, TSeatResults& results)
    {
        unsigned int count = 0;
        wire::u32AsU8().readCount(in, count, 0, 0);
        // A record read again must not keep seats of its earlier contents.
        results.clear();
        for (unsigned int i = 0; i < count; ++i) {
            std::uint64_t seat = 0;
            CRummyHandResults::SeatResult result;
            wire::u64AsU8().read(in, seat);
            wire::i32AsI16().read(in, result.won);
            wire::i32AsI16().read(in, result.score);
            wire::money().read(in, result.funds);
            wire::i32AsU8().read(in, result.type);
            wire::flag().read(in, result.lostBatch);
            results[seat] = result;
        }
    }
    static std::uint64_t size(const TSeatResults& results, std::uint32_t)
    {
        std::uint64_t size = 1;
        for (const auto& entry : results)
            size += 1 + 2 + 2 + wire::money().size(entry.second.funds) + 1 + 1;
        return size;
    }
};

void appendWildJoker(CRecordText& text, std::int32_t card)
{
    text.raw(encodeCard(card));
}

void appendSeatResults(CRecordText& text, const TSeatResults& results)
{
    for (const auto& [seat, result] : results) {
        text.number(", [seat=", seat).number(", type=", result.type).number(", score=", result.score);
        text.number(", won=", result.won).number(", funds=", result.funds);
        text.digit(", lostBatch=", result.lostBatch).raw("]");
    }
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.i32AsU8("handNumber", r.handNumber);
    t.charCode("wildJoker", r.wildJoker, since(kRummyResultsWildJokerSinceVersion, -1), dumpedAs(appendWildJoker));
    t.field("seatResults", r.seatResults, SSeatResults{}, dumpedRaw(appendSeatResults));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CRummyHandResults( ");

} // namespace

bool CRummyHandResults::SeatResult::operator==(const SeatResult& other) const
{
    return score == other.score && won == other.won && funds == other.funds && type == other.type &&
        lostBatch == other.lostBatch;
}

CRummyHandResults::CRummyHandResults(std::int32_t handNumber_, std::int32_t wildJoker_)
    : handNumber(handNumber_), wildJoker(wildJoker_)
{
}

void CRummyHandResults::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CRummyHandResults::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CRummyHandResults::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CRummyHandResults::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

CRummyHandResults::SeatResult CRummyHandResults::seatResult(std::uint64_t seat) const
{
    const auto found = seatResults.find(seat);
    return found == seatResults.end() ? SeatResult() : found->second;
}

void CRummyHandResults::setSeatResult(std::uint64_t seat, std::int32_t score, std::int32_t won, long long funds,
                                      std::int32_t type)
{
    SeatResult& result = seatResults[seat];
    result.score = score;
    result.won = won;
    result.funds = funds;
    result.type = type;
    result.lostBatch = false;
}

bool CRummyHandResults::operator==(const CRummyHandResults& other) const
{
    return handNumber == other.handNumber && seatResults == other.seatResults && wildJoker == other.wildJoker;
}

} // namespace Vivor
