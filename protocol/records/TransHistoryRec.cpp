#include "protocol/records/TransHistoryRec.h"

#include "protocol/money/MoneyTypes.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

template <typename TRecord, typename TTransfer>
void transferTransaction(TRecord& r, TTransfer& t)
{
    t.u32(r.transactionId);
    t.text(r.stamp);
    t.i32(r.type);
    t.u32(r.subType);
    t.money(r.amount);
    t.text(r.notes);
    t.charCode(r.moneyType);
    t.money(r.bb);
    t.money(r.ba);
}

} // namespace

void CTransHistoryRec::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferTransaction(*this, writer);
}

void CTransHistoryRec::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferTransaction(*this, reader);
}

std::uint64_t CTransHistoryRec::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferTransaction(*this, sizer);
    return sizer.size();
}

// Amounts show in the money text of no particular currency.
CStringUtf8 CTransHistoryRec::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CTransHistoryRec( ");
    text.number("transactionId=", transactionId).text(", stamp=", stamp);
    if (type > 255)
        text.number(", type=", type);
    else
        text.charCode(", type=", type);
    return text.number(", subType=", subType)
        .funds(", amount=", amount, kNoMoneyType)
        .text(", notes=", notes)
        .number(", moneyType=", moneyType)
        .funds(", bb=", bb, kNoMoneyType)
        .funds(", ba=", ba, kNoMoneyType)
        .raw(")")
        .take();
}

} // namespace Vivor
