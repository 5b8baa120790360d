#include "protocol/records/TransHistoryRec.h"

#include "protocol/money/MoneyTypes.h"
#include "protocol/records/FieldDumper.h"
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

using namespace fields;

// A type above 255 shows as its number, others as their character.
void appendType(CRecordText& text, std::int32_t type)
{
    if (type > 255)
        text.number("", type);
    else
        text.charCode("", type);
}

// Amounts show in the money text of no particular currency.

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("transactionId", r.transactionId);
    t.text("stamp", r.stamp);
    t.i32("type", r.type, dumpedAs(appendType));
    t.u32("subType", r.subType);
    t.money("amount", r.amount, asFunds(kNoMoneyType));
    t.text("notes", r.notes);
    t.charCode("moneyType", r.moneyType);
    t.money("bb", r.bb, asFunds(kNoMoneyType));
    t.money("ba", r.ba, asFunds(kNoMoneyType));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTransHistoryRec( ").closedBy(")");

} // namespace

void CTransHistoryRec::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTransHistoryRec::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTransHistoryRec::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTransHistoryRec::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

// Amounts show in the money text of no particular currency.
} // namespace Vivor
