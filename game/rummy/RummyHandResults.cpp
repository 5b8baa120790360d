#include "game/rummy/RummyHandResults.h"

#include "protocol/cards/CardText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

const CAsSerializer<int, unsigned char>& i32AsU8()
{
    return sharedSerializer<CAsSerializer<int, unsigned char>>;
}

void writeSeatResult(CBinaryOutStream& out, std::uint64_t seat, const CRummyHandResults::SeatResult& result)
{
    wire::u64AsU8().write(out, seat);
    wire::i32AsI16().write(out, result.won);
    wire::i32AsI16().write(out, result.score);
    wire::money().write(out, result.funds);
    i32AsU8().write(out, result.type);
    wire::flag().write(out, result.lostBatch);
}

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
    i32AsU8().write(out, handNumber);
    wire::i32AsI8().writeSince(out, wildJoker, kRummyResultsWildJokerSinceVersion);
    wire::u32AsU8().writeCount(out, wire::listCount(seatResults.size()), 0);
    for (const auto& [seat, result] : seatResults)
        writeSeatResult(out, seat, result);
}

void CRummyHandResults::read(CBinaryInStream& in)
{
    i32AsU8().read(in, handNumber);
    wire::i32AsI8().readSince(in, wildJoker, -1, kRummyResultsWildJokerSinceVersion);
    unsigned int count = 0;
    wire::u32AsU8().readCount(in, count, 0, 0);
    // A record read again must not keep seats of its earlier contents.
    seatResults.clear();
    for (unsigned int i = 0; i < count; ++i) {
        std::uint64_t seat = 0;
        SeatResult result;
        wire::u64AsU8().read(in, seat);
        wire::i32AsI16().read(in, result.won);
        wire::i32AsI16().read(in, result.score);
        wire::money().read(in, result.funds);
        i32AsU8().read(in, result.type);
        wire::flag().read(in, result.lostBatch);
        seatResults[seat] = result;
    }
}

std::uint64_t CRummyHandResults::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 1 + 1;
    if (version >= kRummyResultsWildJokerSinceVersion)
        size += 1;
    for (const auto& entry : seatResults)
        size += 1 + 2 + 2 + wire::money().size(entry.second.funds) + 1 + 1;
    return size;
}

CStringUtf8 CRummyHandResults::dump(std::uint32_t version) const
{
    CRecordText text("CRummyHandResults(");
    text.number(" handNumber=", handNumber);
    if (version >= kRummyResultsWildJokerSinceVersion)
        text.text(", wildJoker=", encodeCard(wildJoker));
    for (const auto& [seat, result] : seatResults) {
        text.number(", [seat=", seat).number(", type=", result.type).number(", score=", result.score);
        text.number(", won=", result.won).number(", funds=", result.funds);
        text.digit(", lostBatch=", result.lostBatch).raw("]");
    }
    text.raw(" )");
    return text.take();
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
