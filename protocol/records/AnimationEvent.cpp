#include "protocol/records/AnimationEvent.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

bool carriesMnemonics(std::int32_t type) noexcept
{
    return type == CAnimationEvent::kPotToPlayer || type == CAnimationEvent::kPlayerAction ||
        type == CAnimationEvent::kPlayerWin || type == CAnimationEvent::kPotToCash;
}

bool carriesTableMessage(std::int32_t type) noexcept
{
    return type == CAnimationEvent::kTableMessage;
}

} // namespace

void CAnimationEvent::write(CBinaryOutStream& out) const
{
    wire::i32AsI8().write(out, type);
    wire::i32AsI8().write(out, action);
    wire::money().write(out, funds);
    wire::money().writeSince(out, extraFunds, kAnimationExtraFundsSinceVersion);
    wire::u64AsU8().write(out, seatIdx);
    wire::text().writeSince(out, textParam, kAnimationTextParamSinceVersion);
    if (carriesMnemonics(type)) {
        wire::text().write(out, highCMnemoU);
        wire::text().write(out, lowCMnemoU);
        wire::text().write(out, highCMnemoL);
        wire::text().write(out, lowCMnemoL);
    }
    if (carriesTableMessage(type))
        wire::text().write(out, tableMessage);
}

void CAnimationEvent::read(CBinaryInStream& in)
{
    wire::i32AsI8().read(in, type);
    wire::i32AsI8().read(in, action);
    wire::money().read(in, funds);
    wire::money().readSince(in, extraFunds, 0, kAnimationExtraFundsSinceVersion);
    wire::u64AsU8().read(in, seatIdx);
    wire::text().readSince(in, textParam, CStringUtf8(), kAnimationTextParamSinceVersion);
    if (carriesMnemonics(type)) {
        wire::text().read(in, highCMnemoU);
        wire::text().read(in, lowCMnemoU);
        wire::text().read(in, highCMnemoL);
        wire::text().read(in, lowCMnemoL);
    }
    if (carriesTableMessage(type))
        wire::text().read(in, tableMessage);
}

std::uint64_t CAnimationEvent::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 1 + 1 + wire::money().size(funds) + 1;
    if (version >= kAnimationExtraFundsSinceVersion)
        size += wire::money().size(extraFunds);
    if (version >= kAnimationTextParamSinceVersion)
        size += wire::text().size(textParam);
    if (carriesMnemonics(type)) {
        for (const CStringUtf8* mnemonic : {&highCMnemoU, &lowCMnemoU, &highCMnemoL, &lowCMnemoL})
            size += wire::text().size(*mnemonic);
    }
    if (carriesTableMessage(type))
        size += wire::text().size(tableMessage);
    return size;
}

CStringUtf8 CAnimationEvent::dump(std::uint32_t version) const
{
    CRecordText text("CAnimationEvent( ");
    text.valueKey("type=", converters::kAnimationType, type).number(", action=", action).number(", funds=", funds);
    if (version >= kAnimationExtraFundsSinceVersion)
        text.number(", extraFunds=", extraFunds);
    text.number(", seatIdx=", seatIdx).text(", textParam=", textParam);
    if (carriesMnemonics(type)) {
        text.text(" highCMnemoU=", highCMnemoU)
            .text(" lowCMnemoU=", lowCMnemoU)
            .text(" highCMnemoL=", highCMnemoL)
            .text(" lowCMnemoL=", lowCMnemoL);
    } else {
        text.raw(" highCMnemo= lowCMnemo=");
    }
    if (carriesTableMessage(type))
        text.text(" tableMessage=", tableMessage);
    return text.raw(" )").take();
}

bool CAnimationEvent::hasCombinationMnemonics() const noexcept
{
    return carriesMnemonics(type);
}

bool CAnimationEvent::isUncalledBet() const noexcept
{
    return (type == kPotToPlayer || type == kPotToCash) && highCMnemoU == kUncalledBetMarker;
}

bool CAnimationEvent::isTimedOut() const noexcept
{
    return type == kPlayerAction && highCMnemoU == kTimedOutMarker;
}

bool CAnimationEvent::operator==(const CAnimationEvent& other) const
{
    return type == other.type && seatIdx == other.seatIdx && action == other.action && funds == other.funds &&
        extraFunds == other.extraFunds && textParam == other.textParam && highCMnemoU == other.highCMnemoU &&
        lowCMnemoU == other.lowCMnemoU && highCMnemoL == other.highCMnemoL && lowCMnemoL == other.lowCMnemoL &&
        seatList == other.seatList && tableMessage == other.tableMessage;
}

} // namespace Vivor
