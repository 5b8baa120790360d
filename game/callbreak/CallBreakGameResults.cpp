#include "game/callbreak/CallBreakGameResults.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

void CallBreakGameResults::write(CBinaryOutStream& out) const
{
    wire::u8Count().writeCount(out, wire::listCount(rounds.size()), 0);
    for (const TRound& round : rounds) {
        wire::u8Count().writeCount(out, wire::listCount(round.size()), 0);
        for (const auto& [seat, result] : round) {
            wire::u64AsU8().write(out, seat);
            result.write(out);
        }
    }
    wire::flag().write(out, aa);
}

void CallBreakGameResults::read(CBinaryInStream& in)
{
    // A record read again must not keep the rounds of its earlier contents.
    rounds.clear();
    unsigned int roundCount = 0;
    wire::u8Count().readCount(in, roundCount, 0, 0);
    for (unsigned int i = 0; i < roundCount; ++i) {
        unsigned int entryCount = 0;
        wire::u8Count().readCount(in, entryCount, 0, 0);
        TRound round;
        for (unsigned int j = 0; j < entryCount; ++j) {
            std::uint64_t seat = 0;
            SeatResult result;
            wire::u64AsU8().read(in, seat);
            result.read(in);
            round[seat] = result;
        }
        rounds.push_back(std::move(round));
    }
    wire::flag().read(in, aa);
}

std::uint64_t CallBreakGameResults::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 1;
    for (const TRound& round : rounds) {
        size += 1;
        for (const auto& entry : round)
            size += 1 + entry.second.serializedSize(version);
    }
    return size + 1;
}

CStringUtf8 CallBreakGameResults::dump(std::uint32_t version) const
{
    CRecordText text("CallBreakGameResults( ");
    for (const TRound& round : rounds) {
        text.raw(" [");
        for (const auto& [seat, result] : round)
            text.number("(seatIdx=", seat).text(" res=", result.dump(version)).raw(")");
        text.raw("]");
    }
    text.digit(" aa=", aa).raw(" )");
    return text.take();
}

void CallBreakGameResults::clear()
{
    rounds.clear();
    aa = false;
}

void CallBreakGameResults::appendTotals()
{
    TRound totals;
    for (const TRound& round : rounds) {
        for (const auto& [seat, result] : round)
            totals[seat].pointsX10 += result.pointsX10;
    }
    rounds.push_back(std::move(totals));
    aa = true;
}

bool CallBreakGameResults::operator==(const CallBreakGameResults& other) const
{
    return rounds == other.rounds;
}

} // namespace Vivor
