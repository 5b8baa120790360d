#include "game/big2/Big2HandResults.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

const CAsSerializer<int, unsigned char>& i32AsU8()
{
    return sharedSerializer<CAsSerializer<int, unsigned char>>;
}

} // namespace

CBig2HandResults::CBig2HandResults(std::int32_t handNumber_) : handNumber(handNumber_)
{
}

void CBig2HandResults::write(CBinaryOutStream& out) const
{
    i32AsU8().write(out, handNumber);
    wire::u8Count().writeCount(out, wire::listCount(seatResults.size()), 0);
    for (const auto& [seat, result] : seatResults) {
        wire::u64AsU8().write(out, seat);
        wire::i32AsI16().write(out, result.score);
        wire::money().write(out, result.funds);
    }
}

void CBig2HandResults::read(CBinaryInStream& in)
{
    i32AsU8().read(in, handNumber);
    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    for (unsigned int i = 0; i < count; ++i) {
        std::uint64_t seat = 0;
        SeatResult result;
        wire::u64AsU8().read(in, seat);
        wire::i32AsI16().read(in, result.score);
        wire::money().read(in, result.funds);
        seatResults[seat] = result;
    }
}

std::uint64_t CBig2HandResults::serializedSize(std::uint32_t /*version*/) const
{
    std::uint64_t size = 1 + 1;
    for (const auto& entry : seatResults)
        size += 1 + 2 + wire::money().size(entry.second.funds);
    return size;
}

CStringUtf8 CBig2HandResults::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CBig2HandResults(");
    text.number(" handNumber=", handNumber);
    for (const auto& [seat, result] : seatResults)
        text.number(", [seat=", seat).number(", score=", result.score).number(", funds=", result.funds).raw("]");
    text.raw(" )");
    return text.take();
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
