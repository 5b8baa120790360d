#include "protocol/records/AnimationEvent.h"

#include "protocol/records/FieldDumper.h"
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

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.charCode("type", r.type, asKey(converters::kAnimationType));
    t.charCode("action", r.action);
    t.money("funds", r.funds);
    t.money("extraFunds", r.extraFunds, since(kAnimationExtraFundsSinceVersion));
    t.u64AsU8("seatIdx", r.seatIdx);
    t.text("textParam", r.textParam, since(kAnimationTextParamSinceVersion).dumpedAlways());
    // The combination names travel only with the events that name combinations.
    const bool mnemonics = carriesMnemonics(r.type);
    t.text("highCMnemoU", r.highCMnemoU, onlyIf(mnemonics), label(" highCMnemoU="));
    t.text("lowCMnemoU", r.lowCMnemoU, onlyIf(mnemonics), label(" lowCMnemoU="));
    t.text("highCMnemoL", r.highCMnemoL, onlyIf(mnemonics), label(" highCMnemoL="));
    t.text("lowCMnemoL", r.lowCMnemoL, onlyIf(mnemonics), label(" lowCMnemoL="));
    if (!mnemonics)
        t.dumpText(" highCMnemo= lowCMnemo=");
    t.text("tableMessage", r.tableMessage, onlyIf(carriesTableMessage(r.type)), label(" tableMessage="));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CAnimationEvent( ");

} // namespace

void CAnimationEvent::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CAnimationEvent::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CAnimationEvent::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CAnimationEvent::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
