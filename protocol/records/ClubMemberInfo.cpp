#include "protocol/records/ClubMemberInfo.h"

#include "protocol/records/LegacyFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kTotalsSince = 193;
// Versions 193 and 194 send the sums from and to tables; later ones send the
// result and the fee in their place.
constexpr std::uint32_t kResultAndFeeSince = 195;

// Every field once, in wire and log order. The sums from and to tables keep
// what they held when a version leaves them out.
template <typename TRecord, typename TVisitor>
void visitFields(TRecord& r, TVisitor& v)
{
    v.u32("playerId=", r.playerId);
    const std::uint32_t version = v.version();
    if (version < kTotalsSince) {
        v.absent(r.totalGames, 0u);
        v.absent(r.totalHands, 0u);
        v.absent(r.totalRake, 0LL);
        v.absent(r.totalSumResult, 0LL);
        v.absent(r.totalFee, 0LL);
        return;
    }
    v.counter("totalGames=", r.totalGames);
    v.counter("totalHands=", r.totalHands);
    v.money("totalRake=", r.totalRake);
    if (version < kResultAndFeeSince) {
        v.money("totalSumFromTable=", r.totalSumFromTable);
        v.money("totalSumToTable=", r.totalSumToTable);
        v.absent(r.totalSumResult, 0LL);
        v.absent(r.totalFee, 0LL);
        return;
    }
    v.money("totalSumResult=", r.totalSumResult);
    v.money("totalFee=", r.totalFee);
}

// Puts the log labels aside and hands the values to a wire transfer.
template <typename TTransfer>
class CUnnamedTransfer
{
public:
    explicit CUnnamedTransfer(TTransfer& transfer) : m_transfer(transfer) {}

    std::uint32_t version() const { return m_transfer.version(); }

    template <typename T>
    void u32(const char*, T& value) { m_transfer.u32(value); }
    template <typename T>
    void counter(const char*, T& value) { m_transfer.u64AsU32(value); }
    template <typename T>
    void money(const char*, T& value) { m_transfer.money(value); }
    template <typename TField, typename TValue>
    void absent(TField& field, const TValue& value) { m_transfer.absent(field, value); }

private:
    TTransfer& m_transfer;
};

// The log text: labels glued to the previous value, as the peers print it.
class CGluedDump
{
public:
    explicit CGluedDump(std::uint32_t version) : m_version(version), m_text("ClubMemberInfo( ") {}

    std::uint32_t version() const { return m_version; }

    template <typename T>
    void u32(const char* label, const T& value) { m_text.number(label, value); }
    template <typename T>
    void counter(const char* label, const T& value) { m_text.number(label, value); }
    template <typename T>
    void money(const char* label, const T& value) { m_text.number(label, value); }
    template <typename TField, typename TValue>
    void absent(const TField&, const TValue&)
    {
    }

    CStringUtf8 finish() { return m_text.raw(" )").take(); }

private:
    std::uint32_t m_version;
    CRecordText m_text;
};

} // namespace

void CClubMemberInfo::write(CBinaryOutStream& out) const
{
    wire::CLegacyFieldWriter writer(out);
    CUnnamedTransfer<wire::CLegacyFieldWriter> transfer(writer);
    visitFields(*this, transfer);
}

void CClubMemberInfo::read(CBinaryInStream& in)
{
    wire::CLegacyFieldReader reader(in);
    CUnnamedTransfer<wire::CLegacyFieldReader> transfer(reader);
    visitFields(*this, transfer);
}

std::uint64_t CClubMemberInfo::serializedSize(std::uint32_t version) const
{
    wire::CLegacyFieldSizer sizer(version);
    CUnnamedTransfer<wire::CLegacyFieldSizer> transfer(sizer);
    visitFields(*this, transfer);
    return sizer.size();
}

CStringUtf8 CClubMemberInfo::dump(std::uint32_t version) const
{
    CGluedDump text(version);
    visitFields(*this, text);
    return text.finish();
}

void CClubMemberInfo::reset() noexcept
{
    *this = CClubMemberInfo();
}

} // namespace Vivor
