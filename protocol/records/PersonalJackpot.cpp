#include "protocol/records/PersonalJackpot.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The amount is shown without a money type.
constexpr std::int32_t kNoMoneyTypeForDump = -1;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u64AsU8("playerEntryIdx", r.playerEntryIdx);
    t.text("playerNickOrDisplayName", r.playerNickOrDisplayName);
    t.money("amount", r.amount, asFunds(kNoMoneyTypeForDump));
    t.u32("jackpotBankId", r.jackpotBankId);
    t.charCode("jackpotType", r.jackpotType, asChar);
    t.charCode("jackpotMoneyType", r.jackpotMoneyType, asChar);
    t.charCode("jackpotPlayerType", r.jackpotPlayerType, asChar);
    t.text("combination", r.combination);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPersonalJackpot( ");

} // namespace

void CPersonalJackpot::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPersonalJackpot::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPersonalJackpot::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPersonalJackpot::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
