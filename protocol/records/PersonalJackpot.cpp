#include "protocol/records/PersonalJackpot.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The amount is shown without a money type.
constexpr std::int32_t kNoMoneyTypeForDump = -1;

} // namespace

void CPersonalJackpot::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::u64AsU8().write(out, playerEntryIdx);
    wire::text().write(out, playerNickOrDisplayName);
    wire::money().write(out, amount);
    wire::u32().write(out, jackpotBankId);
    wire::i32AsI8().write(out, jackpotType);
    wire::i32AsI8().write(out, jackpotMoneyType);
    wire::i32AsI8().write(out, jackpotPlayerType);
    wire::text().write(out, combination);
}

void CPersonalJackpot::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::u64AsU8().read(in, playerEntryIdx);
    wire::text().read(in, playerNickOrDisplayName);
    wire::money().read(in, amount);
    wire::u32().read(in, jackpotBankId);
    wire::i32AsI8().read(in, jackpotType);
    wire::i32AsI8().read(in, jackpotMoneyType);
    wire::i32AsI8().read(in, jackpotPlayerType);
    wire::text().read(in, combination);
}

std::uint64_t CPersonalJackpot::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + wire::text().size(playerNickOrDisplayName) + wire::money().size(amount) + 4 + 1 + 1 + 1 +
        wire::text().size(combination);
}

CStringUtf8 CPersonalJackpot::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPersonalJackpot")
        .number("( playerId=", playerId)
        .number(", playerEntryIdx=", playerEntryIdx)
        .text(", playerNickOrDisplayName=", playerNickOrDisplayName)
        .funds(", amount=", amount, kNoMoneyTypeForDump)
        .number(", jackpotBankId=", jackpotBankId)
        .charCode(", jackpotType=", jackpotType)
        .charCode(", jackpotMoneyType=", jackpotMoneyType)
        .charCode(", jackpotPlayerType=", jackpotPlayerType)
        .text(", combination=", combination)
        .raw(" )")
        .take();
}

} // namespace Vivor
