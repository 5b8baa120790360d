#include "game/callbreak/CallBreakGameResults.h"

#include "protocol/records/FieldDumper.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

using TRounds = CallBreakGameResults::TRounds;

// A one-byte round count, then per round a one-byte entry count and per entry
// the seat byte and the seat's result. A read replaces the rounds.
struct SRounds
{
    using Value = TRounds;
    using DefaultForm = SNoDefaultForm;

    static void write(CBinaryOutStream& out, const TRounds& rounds)
    {
        wire::u8Count().writeCount(out, wire::listCount(rounds.size()), 0);
        for (const CallBreakGameResults::TRound& round : rounds) {
            wire::u8Count().writeCount(out, wire::listCount(round.size()), 0);
            for (const auto& [seat, result] : round) {
                wire::u64AsU8().write(out, seat);
                result.write(out);
            }
        }
    }
    static void read(CBinaryInStream& in, TRounds& rounds)
    {
        // A record read again must not keep the rounds of its earlier contents.
        rounds.clear();
        unsigned int roundCount = 0;
        wire::u8Count().readCount(in, roundCount, 0, 0);
        for (unsigned int i = 0; i < roundCount; ++i) {
            unsigned int entryCount = 0;
            wire::u8Count().readCount(in, entryCount, 0, 0);
            CallBreakGameResults::TRound round;
            for (unsigned int j = 0; j < entryCount; ++j) {
                std::uint64_t seat = 0;
                CallBreakGameResults::SeatResult result;
                wire::u64AsU8().read(in, seat);
                result.read(in);
                round[seat] = result;
            }
            rounds.push_back(std::move(round));
        }
    }
    static std::uint64_t size(const TRounds& rounds, std::uint32_t version)
    {
        std::uint64_t size = 1;
        for (const CallBreakGameResults::TRound& round : rounds) {
            size += 1;
            for (const auto& entry : round)
                size += 1 + entry.second.serializedSize(version);
        }
        return size;
    }
};

// Per round " [" and its entries "(seatIdx=.. res=..)", then "]".
void appendRounds(CRecordText& text, const TRounds& rounds, std::uint32_t version)
{
    for (const CallBreakGameResults::TRound& round : rounds) {
        text.raw(" [");
        for (const auto& [seat, result] : round)
            text.number("(seatIdx=", seat).text(" res=", result.dump(version)).raw(")");
        text.raw("]");
    }
}

constexpr auto kFields = [](auto& r, auto& t) {
    t.field("rounds", r.rounds, SRounds{}, dumpedRaw(appendRounds));
    t.flag("aa", r.aa, label(" aa="));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CallBreakGameResults( ");

} // namespace

void CallBreakGameResults::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CallBreakGameResults::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CallBreakGameResults::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CallBreakGameResults::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
