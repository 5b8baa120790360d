#include "game/teenpatti/TeenPattiClientGameState.h"

#include "base/datetime/DateTimeText.h"
#include "game/state/FamilyStateParts.h"
#include "protocol/records/FieldKinds.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTeenPattiClientGameState::CTeenPattiClientGameState() = default;

CTeenPattiClientGameState::CTeenPattiClientGameState(std::size_t seatCount) : CClientGameStateBase(seatCount)
{
}

CTeenPattiClientGameState::~CTeenPattiClientGameState() = default;

std::unique_ptr<CClientGameStateBase> CTeenPattiClientGameState::clone() const
{
    return std::make_unique<CTeenPattiClientGameState>(*this);
}

void CTeenPattiClientGameState::write(CBinaryOutStream& out) const
{
    CClientGameStateBase::write(out);
    writeOwn(out);
}

void CTeenPattiClientGameState::writeOwn(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, tableState);
    wire::varU32().write(out, static_cast<std::uint32_t>(sideShowIdx));
    wire::money().write(out, currentBet);
    writeBetLimits(out, kTeenPattiBetLimitsSinceVersion);
}

void CTeenPattiClientGameState::read(CBinaryInStream& in)
{
    CClientGameStateBase::read(in);
    readOwn(in);
}

void CTeenPattiClientGameState::readWithOptions(CBinaryInStream& in, const CStringUtf8& options)
{
    // The game replay reads a snapshot's base part itself.
    if (options == kSkipBaseOption) {
        readOwn(in);
        receiptTime = qal::base::currentTimeString();
    } else {
        read(in);
    }
}

void CTeenPattiClientGameState::readOwn(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, tableState);
    std::uint32_t sideShow = static_cast<std::uint32_t>(sideShowIdx);
    wire::varU32().read(in, sideShow);
    sideShowIdx = sideShow;
    wire::money().read(in, currentBet);
    readBetLimits(in, kTeenPattiBetLimitsSinceVersion);
}

std::uint64_t CTeenPattiClientGameState::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = CClientGameStateBase::serializedSize(version);
    size += 1;
    size += wire::varU32().size(static_cast<std::uint32_t>(sideShowIdx));
    size += wire::money().size(currentBet);
    if (version >= kTeenPattiBetLimitsSinceVersion)
        size += betLimitsSize();
    return size;
}

CStringUtf8 CTeenPattiClientGameState::dump(std::uint32_t version) const
{
    CRecordText text("CTeenPattiClientGameState(");
    text.number(" tableState=", tableState);
    text.valueKey(" gameType=", converters::kGameType, gameType).raw("\n");
    text.raw(seatLinesText(version));
    text.raw(availableActionsText());
    text.number("dealerIdx=", dealerIdx).number("   activeIdx=", activeIdx);
    text.number("   clientIdx=", clientIdx).number("   sideShowIdx=", sideShowIdx);
    text.number("   currentBet=", currentBet).number("   playerEntryIdx=", playerEntryIdx).raw("\n");
    text.number("gameId=", gameId).number("   tableId=", tableId).number("   tournId=", tournId).raw("\n");
    text.number("tournLevel=", tournLevel).number("   roundN=", roundN).raw("\n");
    text.raw(betLimitsText());
    text.number("tablePauseType=", tablePauseType).number("   pausedSec=", pausedSec);
    text.number("   secPerMove=", secPerMove).number("   secRemains=", secRemains);
    text.number("   secTimeBank=", secTimeBank).raw("\n");
    text.raw(familyFlagsText(flags));
    text.raw(seatRakesText());
    return text.take();
}

} // namespace Vivor
