#include "protocol/records/ClubUnionFinancialHistoryInfo.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferUnionMovement(TRecord& r, TTransfer& t)
{
    t.text(r.transactionStamp);
    t.money(r.amount);
    t.charCode(r.moneyType);
    t.charCode(r.transactionType);
    t.i32(r.transactionSubtype);
    t.u32(r.toClubId);
    t.text(r.toClubName);
    t.u32(r.initPlayerId);
    t.text(r.initPlayerNick);
    t.u32(r.initPlayerAvatarId);
    t.text(r.initPlayerDisplayName);
}

} // namespace

void CClubUnionFinancialHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferUnionMovement(*this, writer);
}

void CClubUnionFinancialHistoryInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferUnionMovement(*this, reader);
}

std::uint64_t CClubUnionFinancialHistoryInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferUnionMovement(*this, sizer);
    return sizer.size();
}

CStringUtf8 CClubUnionFinancialHistoryInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CClubFinancialHistoryInfo( ")
        .text("transactionStamp=", transactionStamp)
        .number(", amount=", amount)
        .valueKey(", moneyType=", converters::kMoneyType, moneyType)
        .valueKey(", transactionType=", converters::kMoneyTransactionType, transactionType)
        .number(", transactionSubtype=", transactionSubtype)
        .number(", toClubId=", toClubId)
        .text(", toClubName=", toClubName)
        .number(", initPlayerId=", initPlayerId)
        .text(", initPlayerNick=", initPlayerNick)
        .number(", initPlayerAvatarId=", initPlayerAvatarId)
        .text(", initPlayerDisplayName=", initPlayerDisplayName)
        .raw(")")
        .take();
}

} // namespace Vivor
