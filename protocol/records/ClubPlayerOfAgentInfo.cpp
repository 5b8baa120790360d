#include "protocol/records/ClubPlayerOfAgentInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kSumInTournamentSince = 198;
constexpr std::uint32_t kLastLoginSince = 203;
constexpr std::uint32_t kWeekSumOnTableSince = 209;

// Puts the log labels of the field list aside and hands the values to one of
// the shared wire transfers.
template <typename TTransfer>
class CUnnamedTransfer
{
public:
    explicit CUnnamedTransfer(TTransfer& transfer) : m_transfer(transfer) {}

    bool present(std::uint32_t since) const { return m_transfer.version() >= since; }

    template <typename T>
    void u32(const char*, T& value) { m_transfer.u32(value); }
    template <typename T>
    void counter(const char*, T& value) { m_transfer.u64AsU32(value); }
    template <typename T>
    void money(const char*, T& value) { m_transfer.money(value); }
    template <typename T>
    void text(const char*, T& value) { m_transfer.text(value); }
    template <typename TField, typename TValue>
    void absent(TField& field, const TValue& value) { m_transfer.absent(field, value); }

private:
    TTransfer& m_transfer;
};

// The log text: ", name=value" for every field the version carries.
class CNamedDump
{
public:
    explicit CNamedDump(std::uint32_t version) : m_version(version), m_text("ClubPlayerOfAgentInfo( ") {}

    bool present(std::uint32_t since) const { return m_version >= since; }

    void u32(const char* name, std::uint32_t value) { m_text.raw(separator()).raw(name).number("=", value); }
    void counter(const char* name, std::uint64_t value) { m_text.raw(separator()).raw(name).number("=", value); }
    void money(const char* name, long long value) { m_text.raw(separator()).raw(name).number("=", value); }
    void text(const char* name, const CStringUtf8& value) { m_text.raw(separator()).raw(name).text("=", value); }
    template <typename TField, typename TValue>
    void absent(const TField&, const TValue&)
    {
    }

    CStringUtf8 finish() { return m_text.raw(" )").take(); }

private:
    const char* separator()
    {
        const char* piece = m_first ? "" : ", ";
        m_first = false;
        return piece;
    }

    std::uint32_t m_version;
    CRecordText m_text;
    bool m_first = true;
};

// Every field once, in wire order, with its log label.
template <typename TRecord, typename TVisitor>
void visitFields(TRecord& r, TVisitor& v)
{
    v.u32("agentPlayerId", r.agentPlayerId);
    v.u32("playerId", r.playerId);

    v.money("sumToTable", r.sumToTable);
    v.money("sumCommission", r.sumCommission);
    v.money("sumFromTable", r.sumFromTable);
    v.money("sumRake", r.sumRake);
    v.counter("sumGames", r.sumGames);
    v.counter("sumHands", r.sumHands);
    v.money("sumInsurance", r.sumInsurance);
    v.money("sumJackpot", r.sumJackpot);
    v.money("sumJackpotFee", r.sumJackpotFee);
    v.money("trnClubResult", r.trnClubResult);
    v.money("trnClubFee", r.trnClubFee);

    v.money("weekSumToTable", r.weekSumToTable);
    v.money("weekSumCommission", r.weekSumCommission);
    v.money("weekSumFromTable", r.weekSumFromTable);
    v.money("weekSumRake", r.weekSumRake);
    v.counter("weekSumGames", r.weekSumGames);
    v.counter("weekSumHands", r.weekSumHands);
    v.money("weekSumInsurance", r.weekSumInsurance);
    v.money("weekSumJackpot", r.weekSumJackpot);
    v.money("weekSumJackpotFee", r.weekSumJackpotFee);
    v.money("weekTrnClubResult", r.weekTrnClubResult);
    v.money("weekTrnClubFee", r.weekTrnClubFee);
    v.text("weekCheckStamp", r.weekCheckStamp);

    v.money("lastWeekSumToTable", r.lastWeekSumToTable);
    v.money("lastWeekSumCommission", r.lastWeekSumCommission);
    v.money("lastWeekSumFromTable", r.lastWeekSumFromTable);
    v.money("lastWeekSumRake", r.lastWeekSumRake);
    v.counter("lastWeekSumGames", r.lastWeekSumGames);
    v.counter("lastWeekSumHands", r.lastWeekSumHands);
    v.money("lastWeekSumInsurance", r.lastWeekSumInsurance);
    v.money("lastWeekSumJackpot", r.lastWeekSumJackpot);
    v.money("lastWeekSumJackpotFee", r.lastWeekSumJackpotFee);
    v.money("lastWeekTrnClubResult", r.lastWeekTrnClubResult);
    v.money("lastWeekTrnClubFee", r.lastWeekTrnClubFee);
    v.text("lastWeekCheckStamp", r.lastWeekCheckStamp);

    v.money("sumOnTable", r.sumOnTable);

    // The gated fields come last, in ascending order of their bounds, so a
    // missing one ends the list.
    if (!v.present(kSumInTournamentSince)) {
        v.absent(r.sumInTournament, 0LL);
        v.absent(r.lastLogin, qal::base::zeroDateTimeString());
        v.absent(r.lastLoginSessionId, 0u);
        v.absent(r.lastActivity, qal::base::zeroDateTimeString());
        v.absent(r.weekSumOnTable, 0LL);
        v.absent(r.lastWeekSumOnTable, 0LL);
        return;
    }
    v.money("sumInTournament", r.sumInTournament);

    if (!v.present(kLastLoginSince)) {
        v.absent(r.lastLogin, qal::base::zeroDateTimeString());
        v.absent(r.lastLoginSessionId, 0u);
        v.absent(r.lastActivity, qal::base::zeroDateTimeString());
        v.absent(r.weekSumOnTable, 0LL);
        v.absent(r.lastWeekSumOnTable, 0LL);
        return;
    }
    v.text("lastLogin", r.lastLogin);
    v.u32("lastLoginSessionId", r.lastLoginSessionId);
    v.text("lastActivity", r.lastActivity);

    if (!v.present(kWeekSumOnTableSince)) {
        v.absent(r.weekSumOnTable, 0LL);
        v.absent(r.lastWeekSumOnTable, 0LL);
        return;
    }
    v.money("weekSumOnTable", r.weekSumOnTable);
    v.money("lastWeekSumOnTable", r.lastWeekSumOnTable);
}

} // namespace

CClubPlayerOfAgentInfo::CClubPlayerOfAgentInfo()
    : weekCheckStamp(qal::base::zeroDateTimeString()), lastWeekCheckStamp(qal::base::zeroDateTimeString())
{
}

void CClubPlayerOfAgentInfo::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter writer(out);
    CUnnamedTransfer<wire::CLegacyFieldWriter> transfer(writer);
    visitFields(*this, transfer);
}

void CClubPlayerOfAgentInfo::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader reader(in);
    CUnnamedTransfer<wire::CLegacyFieldReader> transfer(reader);
    visitFields(*this, transfer);
}

std::uint64_t CClubPlayerOfAgentInfo::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    CUnnamedTransfer<wire::CLegacyFieldSizer> transfer(sizer);
    visitFields(*this, transfer);
    return sizer.size();
}

CStringUtf8 CClubPlayerOfAgentInfo::dump(std::uint32_t version) const
{
    CNamedDump text(version);
    visitFields(*this, text);
    return text.finish();
}

} // namespace Vivor
