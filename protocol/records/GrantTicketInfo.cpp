#include "protocol/records/GrantTicketInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The flag that older peers know, as a bool of its own.
void transferOldFlag(wire::CRecordFieldWriter& t, std::uint32_t flags)
{
    t.flag((flags & CGrantTicketInfo::kFlagC) != 0);
}

void transferOldFlag(wire::CRecordFieldReader& t, std::uint32_t& flags)
{
    bool flagC = false;
    t.flag(flagC);
    flags = flagC ? CGrantTicketInfo::kFlagC : 0;
}

void transferOldFlag(wire::CRecordFieldSizer& t, std::uint32_t /*flags*/)
{
    t.addBytes(1);
}

template <typename TRecord, typename TTransfer>
void transferTicket(TRecord& r, TTransfer& t)
{
    t.u32(r.id);
    t.text(r.name);
    t.charCode(r.status);
    t.text(r.expirationDate);
    t.money(r.amount);
    t.charCode(r.moneyType);
    if (t.version() < kTicketDetailsSinceVersion) {
        transferOldFlag(t, r.flags);
        t.absent(r.ttl, 0u);
        t.absent(r.playerId, 0u);
        t.absent(r.issueDate, CStringUtf8());
        t.absent(r.issueReason, std::int32_t('_'));
        t.absent(r.obtainTournamentId, 0u);
        t.absent(r.spendTournamentId, 0u);
        return;
    }
    t.u32(r.flags);
    t.varU32(r.ttl);
    t.u32(r.playerId);
    t.text(r.issueDate);
    t.charCode(r.issueReason);
    t.u32(r.obtainTournamentId);
    t.u32(r.spendTournamentId);
}

constexpr char kFlagLetters[] = "TCHAFUR";

} // namespace

CGrantTicketInfo::CGrantTicketInfo()
    : expirationDate(qal::base::zeroDateTimeString()), issueDate(qal::base::zeroDateTimeString())
{
}

void CGrantTicketInfo::write(CBinaryOutStream& out) const
{
    wire::CRecordFieldWriter writer(out);
    transferTicket(*this, writer);
}

void CGrantTicketInfo::read(CBinaryInStream& in)
{
    wire::CRecordFieldReader reader(in);
    transferTicket(*this, reader);
}

std::uint64_t CGrantTicketInfo::serializedSize(std::uint32_t version) const
{
    wire::CRecordFieldSizer sizer(version);
    transferTicket(*this, sizer);
    return sizer.size();
}

CStringUtf8 CGrantTicketInfo::dump(std::uint32_t /*version*/) const
{
    char letters[8] = {};
    for (unsigned bit = 0; bit < 7; ++bit)
        letters[bit] = (flags & (1u << bit)) != 0 ? kFlagLetters[bit] : '_';
    return CRecordText("CGrantTicketInfo( ")
        .number("id=", id)
        .text(", name=", name)
        .number(", status=", status)
        .number(", ttl=", ttl)
        .text(", expirationDate=", expirationDate)
        .number(", amount=", amount)
        .number(", moneyType=", moneyType)
        .number(", playerId=", playerId)
        .text(", issueDate=", issueDate)
        .charCode(", issueReason=", issueReason)
        .number(", obtainTournamentId=", obtainTournamentId)
        .number(", spendTournamentId=", spendTournamentId)
        .raw(", flags=[")
        .raw(letters)
        .raw("])")
        .take();
}

bool CGrantTicketInfo::operator==(const CGrantTicketInfo& o) const
{
    return id == o.id && name == o.name && status == o.status && ttl == o.ttl &&
        expirationDate == o.expirationDate && amount == o.amount && moneyType == o.moneyType &&
        playerId == o.playerId && issueDate == o.issueDate && issueReason == o.issueReason &&
        obtainTournamentId == o.obtainTournamentId && spendTournamentId == o.spendTournamentId &&
        (flags & kFlagMask) == (o.flags & kFlagMask);
}

} // namespace Vivor
