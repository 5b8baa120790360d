#include "protocol/records/ClubFinancialHistoryInfo.h"

#include "protocol/records/FieldDumper.h"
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

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.text("transactionStamp", r.transactionStamp);
    t.money("amount", r.amount);
    t.money("commission", r.commission);
    t.charCode("moneyType", r.moneyType, asKey(converters::kMoneyType));
    t.charCode("transactionType", r.transactionType, asKey(converters::kMoneyTransactionType));
    t.i32("transactionSubtype", r.transactionSubtype);
    // A transfer option received as a byte of 0x80 or more shows as its number.
    t.character("transferOption", r.transferOption);
    t.u32("fromPlayerId", r.fromPlayerId);
    t.text("fromPlayerNick", r.fromPlayerNick);
    t.u32("fromPlayerAvatarId", r.fromPlayerAvatarId);
    t.text("fromPlayerDisplayName", r.fromPlayerDisplayName);
    t.u32("toPlayerId", r.toPlayerId);
    t.text("toPlayerNick", r.toPlayerNick);
    t.u32("toPlayerAvatarId", r.toPlayerAvatarId);
    t.text("toPlayerDisplayName", r.toPlayerDisplayName);
    t.u32("initPlayerId", r.initPlayerId);
    t.text("initPlayerNick", r.initPlayerNick);
    t.u32("initPlayerAvatarId", r.initPlayerAvatarId);
    t.text("initPlayerDisplayName", r.initPlayerDisplayName);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CClubFinancialHistoryInfo( ").closedBy(")");

} // namespace

void CClubFinancialHistoryInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubFinancialHistoryInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubFinancialHistoryInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubFinancialHistoryInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

// A transfer option received as a byte of 0x80 or more shows as its number.
} // namespace Vivor
