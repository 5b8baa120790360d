#include "game/rummy/RummyClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "protocol/cards/CardText.h"
#include "protocol/records/AnimationEvent.h"
#include "game/state/StateFieldKinds.h"
#include "game/state/StateFields.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;
using namespace wire::kinds;

// A card of the open deck: the card code's low byte, then the seat.
struct SOpenDeckCardFields
{
    template <typename TCard, typename TTransfer>
    void operator()(TCard& c, TTransfer& t) const
    {
        t.charCode("card", c.card);
        t.u64AsU8("seatIdx", c.seatIdx);
    }
};

// The seat texts: a seat and its text each. A read replaces the map.
struct SSeatTextElements
{
    static void write(CBinaryOutStream& out, const CRummyClientGameState::TSeatTexts::value_type& entry)
    {
        wire::u64AsU8().write(out, entry.first);
        wire::text().write(out, entry.second);
    }
    static void readInto(CBinaryInStream& in, CRummyClientGameState::TSeatTexts& texts, std::size_t count)
    {
        texts.clear();
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t seat = 0;
            CStringUtf8 text;
            wire::u64AsU8().read(in, seat);
            wire::text().read(in, text);
            texts.insert_or_assign(seat, text);
        }
    }
    static std::uint64_t size(const CRummyClientGameState::TSeatTexts::value_type& entry, std::uint32_t)
    {
        return 1 + wire::text().size(entry.second);
    }
};

// The lists behind one-byte counts; a read resizes each to its count and
// reads the elements in place.
template <typename TList, typename TKind>
using TByteCountedList = TCountedList<TList, &wire::u8Count, TResizedElements<TKind>>;
using TOpenDeckList = TByteCountedList<CRummyClientGameState::TOpenDeck,
                                       TFieldsOf<CRummyClientGameState::OpenDeckCard, SOpenDeckCardFields>>;
using THandResultList = TByteCountedList<CRummyClientGameState::THandResults, Record<CRummyHandResults>>;
using TPrizes = TByteCountedList<CClientGameStateBase::TAmounts, Money>;
using TSeatTextMap = TCountedList<CRummyClientGameState::TSeatTexts, &wire::u8Count, SSeatTextElements>;

void appendCard(CRecordText& text, std::int32_t card)
{
    text.raw(encodeCard(card));
}

void appendOpenDeck(CRecordText& text, const CRummyClientGameState::TOpenDeck& deck)
{
    text.raw("   openDeck=[");
    for (const CRummyClientGameState::OpenDeckCard& entry : deck)
        text.number("( ", entry.seatIdx).text(" : ", encodeCard(entry.card)).raw(" )");
    text.raw("]\n");
}

void appendPrizes(CRecordText& text, const CClientGameStateBase::TAmounts& prizes)
{
    if (prizes.empty())
        return;
    text.raw("Shared prizes [");
    for (long long prize : prizes)
        text.number("", prize).raw(" ");
    text.raw("]\n");
}

void appendSeatTexts(CRecordText& text, const CRummyClientGameState::TSeatTexts& texts)
{
    if (texts.empty())
        return;
    text.raw("seatsAtBatchStart={");
    for (const auto& [seat, name] : texts)
        text.number(" [", seat).text("] ", name);
    text.raw("}\n");
}

// The head line, the seats and actions, then lines of indexes, the cards on
// the table, ids, levels and the batch, and timers; the flags, rakes, prizes,
// results and the seat texts.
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
    "wildJoker",
    "finishSlot",
    "finishSeat",
    "openDeck",
    "gameId",
    "tableId",
    "tournId",
    "tournLevel",
    "roundN",
    "batchHandNumber",
    "batchHandCount",
    "tablePauseType",
    "pausedSec",
    "secPerMove",
    "secRemains",
    "secTimeBank",
    "secSitOut",
    "flags",
    "seatRakes",
    "sharedPrizes",
    "handResults",
    "seatsAtBatchStart",
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CRummyClientGameState(").closedBy("").showingAbsentFields().ordered(kDumpOrder);

} // namespace

// The rummy members after the base part, with the pieces of the base part
// that the rummy log text shows.
struct CRummyClientGameState::SOwnFields
{
    template <typename TState, typename TTransfer>
    void operator()(TState& r, TTransfer& t) const
    {
        const std::uint32_t version = t.version();
        t.charCode("tableState", r.tableState, label(" tableState="));
        t.charCode("wildJoker", r.wildJoker, label("wildJoker="), dumpedAs(appendCard));
        t.charCode("finishSlot", r.finishSlot, label("   finishSlot="), dumpedAs(appendCard));
        t.field("openDeck", r.openDeck, TOpenDeckList{}, dumpedRaw(appendOpenDeck));
        // The deal count goes before the deal number.
        t.u64AsU8("batchHandCount", r.batchHandCount, label("/"), dumpedAs(appendLine<std::uint64_t>));
        t.u64AsU8("batchHandNumber", r.batchHandNumber, label("   batch="));
        t.field("handResults", r.handResults, THandResultList{},
                dumpedRaw([version](CRecordText& text, const THandResults& results) {
                    if (results.empty())
                        return;
                    text.raw("Hand results [\n");
                    for (const CRummyHandResults& result : results)
                        text.raw("    ").raw(result.dump(version)).raw("\n");
                    text.raw("]\n");
                }));
        t.u64AsU8("finishSeat", r.finishSeat, label("   finishSeat="));
        t.field("sharedPrizes", r.sharedPrizes, TPrizes{}, dumpedRaw(appendPrizes));
        t.field("seatsAtBatchStart", r.seatsAtBatchStart, TSeatTextMap{}, dumpedRaw(appendSeatTexts));

        // The base part as the rummy log text shows it.
        t.shown("gameType", r.gameType, label(" gameType="), asKey(converters::kGameType));
        t.shown("secFromStart", r.secFromStart, label(" secFromStart="), dumpedAs(appendLine<double>));
        showSeatsAndActions(r, t);
        t.shown("dealerIdx", r.dealerIdx, label("dealerIdx="));
        t.shown("activeIdx", r.activeIdx, label("   activeIdx="));
        t.shown("clientIdx", r.clientIdx, label("   clientIdx="));
        t.shown("playerEntryIdx", r.playerEntryIdx, label("   playerEntryIdx="), dumpedAs(appendLine<std::uint64_t>));
        t.shown("gameId", r.gameId, label("gameId="));
        t.shown("tableId", r.tableId, label("   tableId="));
        t.shown("tournId", r.tournId, label("   tournId="), dumpedAs(appendLine<std::uint32_t>));
        t.shown("tournLevel", r.tournLevel, label("tournLevel="));
        t.shown("roundN", r.roundN, label("   roundN="));
        showPauseAndTimers(r, t);
        t.shown("secSitOut", r.secSitOut, label("   secSitout="));
        t.shown("flags", r.flags, dumpedRaw([](CRecordText& text, std::uint32_t flags) {
                    text.raw("\n").raw(familyFlagsText(flags));
                }));
        t.shown("seatRakes", r.seatRakes,
                dumpedRaw([&r](CRecordText& text, const auto&) { text.raw(r.seatRakesText()); }));
    }
};

CRummyClientGameState::CRummyClientGameState() = default;

CRummyClientGameState::CRummyClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CRummyClientGameState::~CRummyClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CRummyClientGameState::clone() const
{
    return std::make_unique<CRummyClientGameState>(*this);
}

void CRummyClientGameState::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, TFamilyStateFields<SOwnFields>{});
}

void CRummyClientGameState::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, TFamilyStateFields<SOwnFields>{});
}

void CRummyClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    if (options == kSkipBaseOption)
        wire::readFields(*this, in, SOwnFields{});
    else
        read(in);
}

std::uint64_t CRummyClientGameState::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, TFamilyStateFields<SOwnFields>{});
}

CStringUtf8 CRummyClientGameState::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, TFamilyStateFields<SOwnFields>{});
}

void CRummyClientGameState::takeTargetSeatCards(std::size_t seat, const CRummyClientGameState& target)
{
    seats.at(seat).setCards(target.seats.at(seat).cards);
}

void CRummyClientGameState::prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                                  bool parallel, bool prepare)
{
    const CRummyClientGameState& rummyTarget = familyStepTarget(*this, target);
    switch (event.type) {
    case CAnimationEvent::kCardToPlayer:
        // While dealing, each card lands in the first half of its event.
        if (tableState == kDealing)
            CClientGameStateBase::applyAnimationEvent(event, target, parallel, prepare);
        else
            CClientGameStateBase::prepareAnimationEvent(event, target, parallel, prepare);
        break;
    case CAnimationEvent::kRummyCardFromOpenDeck:
        openDeck = rummyTarget.openDeck;
        break;
    default:
        CClientGameStateBase::prepareAnimationEvent(event, target, parallel, prepare);
        break;
    }
}

void CRummyClientGameState::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                                bool parallel, bool prepare)
{
    const CRummyClientGameState& rummyTarget = familyStepTarget(*this, target);
    const std::size_t seat = eventSeat(event);
    switch (event.type) {
    case CAnimationEvent::kCardToPlayer:
        if (tableState != kDealing)
            CClientGameStateBase::applyAnimationEvent(event, target, parallel, prepare);
        break;
    case CAnimationEvent::kRummyCardToOpenDeck:
        takeTargetSeatCards(seat, rummyTarget);
        openDeck = rummyTarget.openDeck;
        break;
    case CAnimationEvent::kRummyCardFromOpenDeck:
    case CAnimationEvent::kRummyCardToFinishSlot:
        takeTargetSeatCards(seat, rummyTarget);
        break;
    default:
        CClientGameStateBase::applyAnimationEvent(event, target, parallel, prepare);
        break;
    }
}

bool CRummyClientGameState::operator==(const CRummyClientGameState& other) const
{
    if (!equals(other))
        return false;
    const auto sameCard = [](const OpenDeckCard& a, const OpenDeckCard& b) {
        return a.card == b.card && a.seatIdx == b.seatIdx;
    };
    return tableState == other.tableState && wildJoker == other.wildJoker && finishSlot == other.finishSlot &&
        finishSeat == other.finishSeat && openDeck.size() == other.openDeck.size() &&
        std::equal(openDeck.begin(), openDeck.end(), other.openDeck.begin(), sameCard) &&
        batchHandNumber == other.batchHandNumber && batchHandCount == other.batchHandCount &&
        handResults == other.handResults && sharedPrizes == other.sharedPrizes &&
        seatsAtBatchStart == other.seatsAtBatchStart;
}

} // namespace Vivor
