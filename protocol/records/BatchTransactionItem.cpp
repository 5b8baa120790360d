#include "protocol/records/BatchTransactionItem.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSpendingPrioritySince = 263;
constexpr std::uint32_t kEntitySince = 309;
constexpr std::uint32_t kSkipCreationSince = 317;
constexpr std::uint32_t kResultCodeSince = 391;

template <typename TRecord, typename TTransfer>
void transferFields(TRecord& r, TTransfer& t)
{
    t.u32(r.playerId);
    t.charCode(r.moneyType);
    t.money(r.amount);
    t.i32(r.subtype);
    t.text(r.notes);
    t.flag(r.isReverse);
    t.flag(r.isResultSuccess);
    t.text(r.resultText);
    t.u32(r.resultTransactionId);
    if (t.version() >= kSpendingPrioritySince)
        t.i32(r.spendingPriority);
    else
        t.absent(r.spendingPriority, 0);
    if (t.version() >= kEntitySince) {
        t.varI32(r.entityType);
        t.u32(r.entityId);
    } else {
        t.absent(r.entityType, 0);
        t.absent(r.entityId, 0u);
    }
    if (t.version() >= kSkipCreationSince)
        t.flag(r.skipCreation);
    else
        t.absent(r.skipCreation, false);
    if (t.version() >= kResultCodeSince)
        t.varI32(r.resultCode);
    else
        t.absent(r.resultCode, 0);
}

} // namespace

void CBatchTransactionItem::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter writer(out);
    transferFields(*this, writer);
}

void CBatchTransactionItem::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader reader(in);
    transferFields(*this, reader);
}

std::uint64_t CBatchTransactionItem::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    transferFields(*this, sizer);
    return sizer.size();
}

CStringUtf8 CBatchTransactionItem::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CBatchTransactionItem( ")
        .number("playerId=", playerId)
        .number(", moneyType=", moneyType)
        .number(", amount=", amount)
        .number(", subtype=", subtype)
        .text(", notes=", notes)
        .digit(", isReverse=", isReverse)
        .digit(", isResultSuccess=", isResultSuccess)
        .number(", resultCode=", resultCode)
        .text(", resultText=", resultText)
        .number(", resultTransactionId=", resultTransactionId)
        .number(", entityType=", entityType)
        .number(", entityId=", entityId)
        .number(", spendingPriority=", spendingPriority)
        .digit(", skipCreation=", skipCreation)
        .raw(")")
        .take();
}

} // namespace Vivor
