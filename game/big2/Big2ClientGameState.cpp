#include "game/big2/Big2ClientGameState.h"

#include "game/state/FamilyStateParts.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

CBig2ClientGameState::CBig2ClientGameState() = default;

CBig2ClientGameState::CBig2ClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CBig2ClientGameState::~CBig2ClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CBig2ClientGameState::clone() const
{
    return std::make_unique<CBig2ClientGameState>(*this);
}

CClientGameStateBase::TAmounts CBig2ClientGameState::lastHandSeatFunds() const
{
    TAmounts funds;
    if (handResults.empty())
        return funds;
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
        funds.push_back(handResults.back().seatResult(seat).funds);
    return funds;
}

void CBig2ClientGameState::write(CBinaryOutStream& out) const
{
    CClientGameStateBase::write(out);
    writeOwn(out);
}

void CBig2ClientGameState::writeOwn(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, tableState);
    wire::u64AsU8().write(out, lastPlayedIdx);

    wire::varU32Count().writeCount(out, wire::listCount(possibleCombinations.size()), 0);
    for (const CCombination& combination : possibleCombinations)
        wire::text().write(out, combination.combinationCode());

    if (out.version() < kBig2HandResultsSinceVersion) {
        const TAmounts funds = lastHandSeatFunds();
        wire::varU32Count().writeCount(out, wire::listCount(funds.size()), 0);
        for (long long amount : funds)
            wire::money().write(out, amount);
    }
    // The hand number goes before the hand count.
    wire::varU32().writeSince(out, batchHandNumber, kBig2BatchSinceVersion);
    wire::varU32().writeSince(out, batchHandCount, kBig2BatchSinceVersion);
    if (out.version() >= kBig2HandResultsSinceVersion) {
        wire::varU32Count().writeCount(out, wire::listCount(handResults.size()), 0);
        for (const CBig2HandResults& results : handResults)
            results.write(out);
    }
}

void CBig2ClientGameState::read(CBinaryInStream& in)
{
    CClientGameStateBase::read(in);
    readOwn(in);
}

void CBig2ClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption)
        readOwn(in);
    else
        read(in);
}

void CBig2ClientGameState::readOwn(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, tableState);
    wire::u64AsU8().read(in, lastPlayedIdx);

    unsigned int count = 0;
    wire::varU32Count().readCount(in, count, 0, 0);
    possibleCombinations.clear();
    for (unsigned int i = 0; i < count; ++i) {
        CStringUtf8 code;
        wire::text().read(in, code);
        possibleCombinations.push_back(CCombination::fromCombinationCode(code));
    }

    handResults.clear();
    if (in.version() < kBig2HandResultsSinceVersion) {
        count = 0;
        wire::varU32Count().readCount(in, count, 0, 0);
        CBig2HandResults lastHand(0);
        for (unsigned int seat = 0; seat < count; ++seat) {
            long long funds = 0;
            wire::money().read(in, funds);
            lastHand.setSeatResult(seat, 0, funds);
        }
        handResults.push_back(lastHand);
    }
    wire::varU32().readSince(in, batchHandNumber, 0u, kBig2BatchSinceVersion);
    wire::varU32().readSince(in, batchHandCount, 0u, kBig2BatchSinceVersion);
    if (in.version() >= kBig2HandResultsSinceVersion) {
        count = 0;
        wire::varU32Count().readCount(in, count, 0, 0);
        for (unsigned int i = 0; i < count; ++i) {
            CBig2HandResults results;
            results.read(in);
            handResults.push_back(results);
        }
    }
}

std::uint64_t CBig2ClientGameState::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CClientGameStateBase::serializedSize(version);
    size += 1 + 1;
    size += wire::varU32Count().size(wire::listCount(possibleCombinations.size()));
    for (const CCombination& combination : possibleCombinations)
        size += wire::text().size(combination.combinationCode());
    if (version < kBig2HandResultsSinceVersion) {
        const TAmounts funds = lastHandSeatFunds();
        size += wire::varU32Count().size(wire::listCount(funds.size()));
        for (long long amount : funds)
            size += wire::money().size(amount);
    }
    if (version >= kBig2BatchSinceVersion)
        size += wire::varU32().size(batchHandNumber) + wire::varU32().size(batchHandCount);
    if (version >= kBig2HandResultsSinceVersion) {
        size += wire::varU32Count().size(wire::listCount(handResults.size()));
        for (const CBig2HandResults& results : handResults)
            size += results.serializedSize(version);
    }
    return size;
}

CStringUtf8 CBig2ClientGameState::dump(std::uint32_t version) const
{
    CRecordText text("CBig2ClientGameState(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number("   activeIdx=", activeIdx);
    text.number("   clientIdx=", clientIdx).number("   lastPlayedIdx=", lastPlayedIdx);
    text.number("   playerEntryIdx=", playerEntryIdx).raw("\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN);
    text.number("   batch=", batchHandNumber).number("/", batchHandCount).raw("\n");
    text.number("tablePauseType=", tablePauseType).number("   pausedSec=", pausedSec);
    text.number("   secPerMove=", secPerMove).number("   secRemains=", secRemains);
    text.number("   secTimeBank=", secTimeBank).raw("\n");
    text.raw(familyFlagsText(flags));
    text.raw(seatRakesText());
    text.raw("Possible combinations [");
    for (const CCombination& combination : possibleCombinations)
        text.raw(combination.combinationCode()).raw(" ");
    text.raw("]\n");
    if (!handResults.empty()) {
        text.raw("Hand results [");
        for (const CBig2HandResults& results : handResults)
            text.raw(results.dump(version)).raw(" ");
        text.raw("]\n");
    }
    return text.take();
}

} // namespace Vivor
