#include "protocol/records/GrantTicketInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

// The flag that older peers know, as a flag byte of its own.
struct SOldFlag
{
    using Value = std::uint32_t;
    using DefaultForm = SNotDumped;

    static void write(CBinaryOutStream& out, std::uint32_t flags)
    {
        wire::flag().write(out, (flags & CGrantTicketInfo::kFlagC) != 0);
    }
    static void read(CBinaryInStream& in, std::uint32_t& flags)
    {
        bool flagC = false;
        wire::flag().read(in, flagC);
        flags = flagC ? CGrantTicketInfo::kFlagC : 0;
    }
    static std::uint64_t size(std::uint32_t, std::uint32_t) { return 1; }
};

constexpr char kFlagLetters[] = "TCHAFUR";

// "[" a letter or "_" per flag bit "]".
void appendFlagLetters(CRecordText& text, std::uint32_t flags)
{
    char letters[8] = {};
    for (unsigned bit = 0; bit < 7; ++bit)
        letters[bit] = (flags & (1u << bit)) != 0 ? kFlagLetters[bit] : '_';
    text.raw("[").raw(letters).raw("]");
}

// Every member whatever the version, the flags last.
constexpr const char* kDumpOrder[] = {
    "id",        "name",     "status",    "ttl",         "expirationDate",     "amount",
    "moneyType", "playerId", "issueDate", "issueReason", "obtainTournamentId", "spendTournamentId"};

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id);
    t.text("name", r.name);
    t.charCode("status", r.status);
    t.text("expirationDate", r.expirationDate);
    t.money("amount", r.amount);
    t.charCode("moneyType", r.moneyType);
    t.field("oldFlag", r.flags, SOldFlag{}, before(kTicketDetailsSinceVersion).keep());
    t.u32("flags", r.flags, since(kTicketDetailsSinceVersion).keep(), dumpedAs(appendFlagLetters));
    t.varU32("ttl", r.ttl, since(kTicketDetailsSinceVersion));
    t.u32("playerId", r.playerId, since(kTicketDetailsSinceVersion));
    t.text("issueDate", r.issueDate, since(kTicketDetailsSinceVersion));
    t.charCode("issueReason", r.issueReason, since(kTicketDetailsSinceVersion, std::int32_t('_')), asChar);
    t.u32("obtainTournamentId", r.obtainTournamentId, since(kTicketDetailsSinceVersion));
    t.u32("spendTournamentId", r.spendTournamentId, since(kTicketDetailsSinceVersion));
};

constexpr wire::SDumpStyle kDump =
    wire::dumpStyle("CGrantTicketInfo( ").closedBy(")").showingAbsentFields().ordered(kDumpOrder);

} // namespace

CGrantTicketInfo::CGrantTicketInfo()
    : expirationDate(qal::base::zeroDateTimeString()), issueDate(qal::base::zeroDateTimeString())
{
}

void CGrantTicketInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CGrantTicketInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CGrantTicketInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CGrantTicketInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
