#include "protocol/records/ClubUnionFinancialHistoryInfo.h"

#include "protocol/records/FieldDumper.h"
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

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("transactionStamp", r.transactionStamp);
    t.money("amount", r.amount);
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.charCode("transactionType", r.transactionType, asKey(converters::kMoneyTransactionType));
    t.i32("transactionSubtype", r.transactionSubtype);
    t.u32("toClubId", r.toClubId);
    t.text("toClubName", r.toClubName);
    t.u32("initPlayerId", r.initPlayerId);
    t.text("initPlayerNick", r.initPlayerNick);
    t.u32("initPlayerAvatarId", r.initPlayerAvatarId);
    t.text("initPlayerDisplayName", r.initPlayerDisplayName);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubFinancialHistoryInfo( ").closedBy(")");

} // namespace

void CClubUnionFinancialHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubUnionFinancialHistoryInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubUnionFinancialHistoryInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubUnionFinancialHistoryInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
