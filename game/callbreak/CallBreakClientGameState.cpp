#include "game/callbreak/CallBreakClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "protocol/records/AnimationEvent.h"
#include "game/state/StateFieldKinds.h"
#include "game/state/StateFields.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;
using namespace wire::kinds;

// A trick card: the seat, then the card code's low byte (sign-extended on
// read, so a face-down card comes back as -1).
struct STrickCardFields
{
    template <typename TCard, typename TTransfer>
    void operator()(TCard& c, TTransfer& t) const
    {
        t.u64AsU8("seatIdx", c.seatIdx);
        t.charCode("card", c.card);
    }
};

struct SSeatBidFields
{
    template <typename TBid, typename TTransfer>
    void operator()(TBid& b, TTransfer& t) const
    {
        t.u32AsU8("first", b.first);
        t.u32AsU8("second", b.second);
        t.i32("third", b.third);
    }
};

// The lists behind one-byte counts; a read resizes each to its count and
// reads the elements in place.
template <typename TList, typename TKind>
using TByteCountedList = TCountedList<TList, &wire::u8Count, TResizedElements<TKind>>;
using TPrizes = TByteCountedList<CClientGameStateBase::TAmounts, Money>;
using TTrickList = TByteCountedList<CallBreakClientGameState::TTrick,
                                    TFieldsOf<CallBreakClientGameState::TrickCard, STrickCardFields>>;
using TBidList = TByteCountedList<CallBreakClientGameState::TBids,
                                  TFieldsOf<CallBreakClientGameState::SeatBid, SSeatBidFields>>;

void appendPrizes(CRecordText& text, const CClientGameStateBase::TAmounts& prizes)
{
    if (prizes.empty())
        return;
    text.raw("Shared prizes [");
    for (long long prize : prizes)
        text.number("", prize).raw(" ");
    text.raw("]\n");
}

void appendTrick(CRecordText& text, const CallBreakClientGameState::TTrick& trick)
{
    text.raw("CurrentTrick=[");
    for (const CallBreakClientGameState::TrickCard& entry : trick)
        text.number("{", entry.seatIdx).number(",", entry.card).raw("}");
    text.raw("]");
}

void appendBids(CRecordText& text, const CallBreakClientGameState::TBids& bids)
{
    if (bids.empty())
        return;
    text.raw("SeatsBids=[");
    for (const CallBreakClientGameState::SeatBid& bid : bids)
        text.number("{", bid.first).number(",", bid.second).number(",", bid.third).raw("}");
    text.raw("]");
}

// The head line, the seats and actions, then lines of indexes, ids, levels
// and timers; the flags, rakes, prizes, results, suitable cards, the trick
// and the bids.
constexpr const char* kDumpOrder[] = {
    "tableState",
    "gameType",
    "secFromStart",
    "seats",
    "availableActions",
    "dealerIdx",
    "activeIdx",
    "clientIdx",
    "playerEntryIdx",
    "bestSeatIdxSoFar",
    "gameId",
    "tableId",
    "tournId",
    "tournLevel",
    "roundN",
    "tablePauseType",
    "pausedSec",
    "secPerMove",
    "secRemains",
    "secTimeBank",
    "secSitOut",
    "flags",
    "seatRakes",
    "sharedPrizes",
    "gameResults",
    "suitableCards",
    "currentTrick",
    "seatsBids",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CallBreakClientGameState(").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

// The call break members after the base part, with the pieces of the base
// part that the call break log text shows.
struct CallBreakClientGameState::SOwnFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        const std::uint32_t version = t.version();
        t.charCode("tableState", r.tableState, label(" tableState="));
        t.record("gameResults", r.gameResults,
                 dumpedRaw([version](CRecordText& text, const CallBreakGameResults& results) {
                     if (!results.isEmpty())
                         text.raw("Hand results [\n    ").raw(results.dump(version)).raw("\n]\n");
                 }));
        t.field("sharedPrizes", r.sharedPrizes, TPrizes{}, dumpedRaw(appendPrizes));
        t.record("suitableCards", r.suitableCards, label("SuitableCards=["),
                 dumpedAs([version](CRecordText& text, const CCardsSet& cards) {
                     text.raw(cards.dump(version)).raw("]\n");
                 }));
        t.field("currentTrick", r.currentTrick, TTrickList{}, dumpedRaw(appendTrick));
        t.field("seatsBids", r.seatsBids, TBidList{}, dumpedRaw(appendBids));
        t.u64AsU8("bestSeatIdxSoFar", r.bestSeatIdxSoFar, label("   bestSeatIdxSoFar="),
                  dumpedAs(appendLine<std::uint64_t>));

        // The base part as the call break log text shows it.
        t.shown("gameType", r.gameType, label(" gameType="), asKey(converters::kGameType));
        t.shown("secFromStart", r.secFromStart, label(" secFromStart="), dumpedAs(appendLine<double>));
        showSeatsAndActions(r, t);
        t.shown("dealerIdx", r.dealerIdx, label("dealerIdx="));
        t.shown("activeIdx", r.activeIdx, label("   activeIdx="));
        t.shown("clientIdx", r.clientIdx, label("   clientIdx="));
        t.shown("playerEntryIdx", r.playerEntryIdx, label("   playerEntryIdx="));
        t.shown("gameId", r.gameId, label("gameId="));
        t.shown("tableId", r.tableId, label("   tableId="));
        t.shown("tournId", r.tournId, label("   tournId="), dumpedAs(appendLine<std::uint32_t>));
        t.shown("tournLevel", r.tournLevel, label("tournLevel="));
        t.shown("roundN", r.roundN, label("   roundN="), dumpedAs(appendLine<std::uint32_t>));
        showPauseAndTimers(r, t);
        t.shown("secSitOut", r.secSitOut, label("   secSitout="));
        t.shown("flags", r.flags, dumpedRaw([](CRecordText& text, std::uint32_t flags) {
                    text.raw("\n").raw(familyFlagsText(flags));
                }));
        t.shown("seatRakes", r.seatRakes,
                dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.seatRakesText()); }));
    }
};

CallBreakClientGameState::CallBreakClientGameState() = default;

CallBreakClientGameState::CallBreakClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CallBreakClientGameState::~CallBreakClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CallBreakClientGameState::clone() const
{
    return std::make_unique<CallBreakClientGameState>(*this);
}

void CallBreakClientGameState::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, TFamilyStateFields<SOwnFields>{});
}

void CallBreakClientGameState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, TFamilyStateFields<SOwnFields>{});
}

void CallBreakClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    if (options == kSkipBaseOption)
        wire::readFields(*this, in, SOwnFields{});
    else
        read(in);
}

std::uint64_t CallBreakClientGameState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, TFamilyStateFields<SOwnFields>{});
}

CStringUtf8 CallBreakClientGameState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, TFamilyStateFields<SOwnFields>{});
}

void CallBreakClientGameState::prepareAnimationEvent(const CAnimationEvent& event,
                                                     const CClientGameStateBase& target, bool parallel, bool prepare)
{
    familyStepTarget(*this, target);
    CClientGameStateBase::prepareAnimationEvent(event, target, parallel, prepare);
}

void CallBreakClientGameState::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                                   bool parallel, bool prepare)
{
    familyStepTarget(*this, target);
    CClientGameStateBase::applyAnimationEvent(event, target, parallel, prepare);
}

bool CallBreakClientGameState::operator==(const CallBreakClientGameState& other) const
{
    return equals(other) && tableState == other.tableState && gameResults == other.gameResults &&
        sharedPrizes == other.sharedPrizes && bestSeatIdxSoFar == other.bestSeatIdxSoFar;
}

} // namespace Vivor
