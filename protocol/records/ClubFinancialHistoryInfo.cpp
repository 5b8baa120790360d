#include "protocol/records/ClubFinancialHistoryInfo.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferClubMovement(TRecord& r, TTransfer& t)
{
    t.text(r.transactionStamp);
    t.money(r.amount);
    t.money(r.commission);
    t.charCode(r.moneyType);
    t.charCode(r.transactionType);
    t.i32(r.transactionSubtype);
    t.character(r.transferOption);
    t.u32(r.fromPlayerId);
    t.text(r.fromPlayerNick);
    t.u32(r.fromPlayerAvatarId);
    t.text(r.fromPlayerDisplayName);
    t.u32(r.toPlayerId);
    t.text(r.toPlayerNick);
    t.u32(r.toPlayerAvatarId);
    t.text(r.toPlayerDisplayName);
    t.u32(r.initPlayerId);
    t.text(r.initPlayerNick);
    t.u32(r.initPlayerAvatarId);
    t.text(r.initPlayerDisplayName);
}

} // namespace

void CClubFinancialHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferClubMovement(*this, writer);
}

void CClubFinancialHistoryInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferClubMovement(*this, reader);
}

std::uint64_t CClubFinancialHistoryInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferClubMovement(*this, sizer);
    return sizer.size();
}

// A transfer option received as a byte of 0x80 or more shows as its number.
CStringUtf8 CClubFinancialHistoryInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubFinancialHistoryInfo( ")
        .text("transactionStamp=", transactionStamp)
        .number(", amount=", amount)
        .number(", commission=", commission)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .valueKey(", transactionType=", converters::kMoneyTransactionType, transactionType)
        .number(", transactionSubtype=", transactionSubtype)
        .charCode(", transferOption=", transferOption)
        .number(", fromPlayerId=", fromPlayerId)
        .text(", fromPlayerNick=", fromPlayerNick)
        .number(", fromPlayerAvatarId=", fromPlayerAvatarId)
        .text(", fromPlayerDisplayName=", fromPlayerDisplayName)
        .number(", toPlayerId=", toPlayerId)
        .text(", toPlayerNick=", toPlayerNick)
        .number(", toPlayerAvatarId=", toPlayerAvatarId)
        .text(", toPlayerDisplayName=", toPlayerDisplayName)
        .number(", initPlayerId=", initPlayerId)
        .text(", initPlayerNick=", initPlayerNick)
        .number(", initPlayerAvatarId=", initPlayerAvatarId)
        .text(", initPlayerDisplayName=", initPlayerDisplayName)
        .raw(")")
        .take();
}

} // namespace Vivor
