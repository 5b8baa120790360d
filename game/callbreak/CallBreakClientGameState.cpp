#include "game/callbreak/CallBreakClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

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
    CClientGameStateBase::write(out);
    writeOwn(out);
}

void CallBreakClientGameState::writeOwn(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, tableState);
    gameResults.write(out);

    wire::u8Count().writeCount(out, wire::listCount(sharedPrizes.size()), 0);
    for (long long prize : sharedPrizes)
        wire::money().write(out, prize);

    suitableCards.write(out);

    wire::u8Count().writeCount(out, wire::listCount(currentTrick.size()), 0);
    for (const TrickCard& entry : currentTrick) {
        wire::u64AsU8().write(out, entry.seatIdx);
        wire::i32AsI8().write(out, entry.card);
    }

    wire::u8Count().writeCount(out, wire::listCount(seatsBids.size()), 0);
    for (const SeatBid& bid : seatsBids) {
        wire::u32AsU8().write(out, bid.first);
        wire::u32AsU8().write(out, bid.second);
        wire::i32().write(out, bid.third);
    }

    wire::u64AsU8().write(out, bestSeatIdxSoFar);
}

void CallBreakClientGameState::read(CBinaryInStream& in)
{
    CClientGameStateBase::read(in);
    readOwn(in);
}

void CallBreakClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    if (options == kSkipBaseOption)
        readOwn(in);
    else
        read(in);
}

void CallBreakClientGameState::readOwn(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, tableState);
    gameResults.read(in);

    unsigned int count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    sharedPrizes.resize(count);
    for (long long& prize : sharedPrizes)
        wire::money().read(in, prize);

    suitableCards.read(in);

    count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    currentTrick.resize(count);
    for (TrickCard& entry : currentTrick) {
        wire::u64AsU8().read(in, entry.seatIdx);
        // The card byte is the card code's low byte: sign-extended, a face-down
        // card (-1) comes back as -1.
        wire::i32AsI8().read(in, entry.card);
    }

    count = 0;
    wire::u8Count().readCount(in, count, 0, 0);
    seatsBids.resize(count);
    for (SeatBid& bid : seatsBids) {
        wire::u32AsU8().read(in, bid.first);
        wire::u32AsU8().read(in, bid.second);
        wire::i32().read(in, bid.third);
    }

    wire::u64AsU8().read(in, bestSeatIdxSoFar);
}

std::uint64_t CallBreakClientGameState::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CClientGameStateBase::serializedSize(version);
    size += 1;
    size += gameResults.serializedSize(version);
    size += 1;
    for (long long prize : sharedPrizes)
        size += wire::money().size(prize);
    size += suitableCards.serializedSize(version);
    size += 1 + 2 * currentTrick.size();
    size += 1 + 6 * seatsBids.size();
    return size + 1;
}

CStringUtf8 CallBreakClientGameState::dump(std::uint32_t version) const
{
    CRecordText text("CallBreakClientGameState(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType);
    text.real(" secFromStart=", secFromStart).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number("   activeIdx=", activeIdx);
    text.number("   clientIdx=", clientIdx).number("   playerEntryIdx=", playerEntryIdx);
    text.number("   bestSeatIdxSoFar=", bestSeatIdxSoFar).raw("\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN).raw("\n");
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
    if (!gameResults.isEmpty())
        text.raw("Hand results [\n    ").raw(gameResults.dump(version)).raw("\n]\n");
    text.text("SuitableCards=[", suitableCards.dump(version)).raw("]\n");
    text.raw("CurrentTrick=[");
    for (const TrickCard& entry : currentTrick)
        text.number("{", entry.seatIdx).number(",", entry.card).raw("}");
    text.raw("]");
    if (!seatsBids.empty()) {
        text.raw("SeatsBids=[");
        for (const SeatBid& bid : seatsBids)
            text.number("{", bid.first).number(",", bid.second).number(",", bid.third).raw("}");
        text.raw("]");
    }
    return text.take();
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
