#include "protocol/records/BatchTransactionItem.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSpendingPrioritySince = 263;
constexpr std::uint32_t kEntitySince = 309;
constexpr std::uint32_t kSkipCreationSince = 317;
constexpr std::uint32_t kResultCodeSince = 391;

using namespace fields;

// Every member whatever the version, in an order of its own.
constexpr const char* kDumpOrder[] = {"playerId",        "moneyType",           "amount",          "subtype",
                                      "notes",           "isReverse",           "isResultSuccess", "resultCode",
                                      "resultText",      "resultTransactionId", "entityType",      "entityId",
                                      "spendingPriority"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.charCode("moneyType", r.moneyType);
    t.money("amount", r.amount);
    t.i32("subtype", r.subtype);
    t.text("notes", r.notes);
    t.flag("isReverse", r.isReverse);
    t.flag("isResultSuccess", r.isResultSuccess);
    t.text("resultText", r.resultText);
    t.u32("resultTransactionId", r.resultTransactionId);
    t.i32("spendingPriority", r.spendingPriority, since(kSpendingPrioritySince));
    t.varI32("entityType", r.entityType, since(kEntitySince));
    t.u32("entityId", r.entityId, since(kEntitySince));
    t.flag("skipCreation", r.skipCreation, since(kSkipCreationSince));
    t.varI32("resultCode", r.resultCode, since(kResultCodeSince));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CBatchTransactionItem( ").closedBy(")").showingAbsentFields().ordered(kDumpOrder);

} // namespace

void CBatchTransactionItem::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CBatchTransactionItem::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CBatchTransactionItem::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CBatchTransactionItem::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
