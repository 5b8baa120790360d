#include "game/rummy/RummyClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "protocol/cards/CardText.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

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
    CClientGameStateBase::write(out);
    writeOwn(out);
}

void CRummyClientGameState::writeOwn(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, tableState);
    wire::i32AsI8().write(out, wildJoker);
    wire::i32AsI8().write(out, finishSlot);

    wire::u8Count().writeCount(out, wire::listCount(openDeck.size()), 0);
    for (const OpenDeckCard& entry : openDeck) {
        wire::i32AsI8().write(out, entry.card);
        wire::u64AsU8().write(out, entry.seatIdx);
    }

    // The deal count goes before the deal number.
    wire::u64AsU8().write(out, batchHandCount);
    wire::u64AsU8().write(out, batchHandNumber);

    wire::u8Count().writeCount(out, wire::listCount(handResults.size()), 0);
    for (const CRummyHandResults& results : handResults)
        results.write(out);

    wire::u64AsU8().write(out, finishSeat);

    wire::u8Count().writeCount(out, wire::listCount(sharedPrizes.size()), 0);
    for (long long prize : sharedPrizes)
        wire::money().write(out, prize);

    wire::u8Count().writeCount(out, wire::listCount(seatsAtBatchStart.size()), 0);
    for (const auto& [seat, text] : seatsAtBatchStart) {
        wire::u64AsU8().write(out, seat);
        wire::text().write(out, text);
    }
}

void CRummyClientGameState::read(CBinaryInStream& in)
{
    CClientGameStateBase::read(in);
    readOwn(in);
}

void CRummyClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    if (options == kSkipBaseOption)
        readOwn(in);
    else
        read(in);
}

void CRummyClientGameState::readOwn(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, tableState);
    wire::i32AsI8().read(in, wildJoker);
    wire::i32AsI8().read(in, finishSlot);

    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    openDeck.resize(count);
    for (OpenDeckCard& entry : openDeck) {
        wire::i32AsI8().read(in, entry.card);
        wire::u64AsU8().read(in, entry.seatIdx);
    }

    wire::u64AsU8().read(in, batchHandCount);
    wire::u64AsU8().read(in, batchHandNumber);

    count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    handResults.resize(count);
    for (CRummyHandResults& results : handResults)
        results.read(in);

    wire::u64AsU8().read(in, finishSeat);

    count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    sharedPrizes.resize(count);
    for (long long& prize : sharedPrizes)
        wire::money().read(in, prize);

    count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    seatsAtBatchStart.clear();
    for (unsigned int i = 0; i < count; ++i) {
        std::uint64_t seat = 0;
        CStringUtf8 text;
        wire::u64AsU8().read(in, seat);
        wire::text().read(in, text);
        seatsAtBatchStart.insert_or_assign(seat, text);
    }
}

std::uint64_t CRummyClientGameState::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CClientGameStateBase::serializedSize(version);
    size += 1 + 1 + 1;
    size += 1 + 2 * openDeck.size();
    size += 1 + 1;
    size += 1;
    for (const CRummyHandResults& results : handResults)
        size += results.serializedSize(version);
    size += 1;
    size += 1;
    for (long long prize : sharedPrizes)
        size += wire::money().size(prize);
    size += 1;
    for (const auto& entry : seatsAtBatchStart)
        size += 1 + wire::text().size(entry.second);
    return size;
}

CStringUtf8 CRummyClientGameState::dump(std::uint32_t version) const
{
    CRecordText text("CRummyClientGameState(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType);
    text.real(" secFromStart=", secFromStart).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number("   activeIdx=", activeIdx);
    text.number("   clientIdx=", clientIdx).number("   playerEntryIdx=", playerEntryIdx).raw("\n");
    text.text("wildJoker=", encodeCard(wildJoker)).text("   finishSlot=", encodeCard(finishSlot));
    text.number("   finishSeat=", finishSeat).raw("   openDeck=[");
    for (const OpenDeckCard& entry : openDeck)
        text.number("( ", entry.seatIdx).text(" : ", encodeCard(entry.card)).raw(" )");
    text.raw("]\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN);
    text.number("   batch=", batchHandNumber).number("/", batchHandCount).raw("\n");
    text.number("tablePauseType=", tablePauseType).number("   pausedSec=", pausedSec);
    text.number("   secPerMove=", secPerMove).number("   secRemains=", secRemains);
    text.number("   secTimeBank=", secTimeBank).number("   secSitout=", secSitOut).raw("\n");
    text.raw(familyFlagsText(flags));
    text.raw(seatRakesText());
    if (!sharedPrizes.empty()) {
        text.raw("Shared prizes [");
        for (long long prize : sharedPrizes)
            text.number("", prize).raw(" ");
        text.raw("]\n");
    }
    if (!handResults.empty()) {
        text.raw("Hand results [\n");
        for (const CRummyHandResults& results : handResults)
            text.raw("    ").raw(results.dump(version)).raw("\n");
        text.raw("]\n");
    }
    if (!seatsAtBatchStart.empty()) {
        text.raw("seatsAtBatchStart={");
        for (const auto& [seat, name] : seatsAtBatchStart)
            text.number(" [", seat).text("] ", name);
        text.raw("}\n");
    }
    return text.take();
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
