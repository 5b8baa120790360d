#include "protocol/records/ClubMemberInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr std::uint32_t kTotalsSince = 193;
// Versions 193 and 194 send the sums from and to tables; later ones send the
// result and the fee in their place.
constexpr std::uint32_t kResultAndFeeSince = 195;

// Every field once, in wire and log order. The sums from and to tables keep
// what they held when a version leaves them out.
constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.u64AsU32("totalGames", r.totalGames, since(kTotalsSince));
    t.u64AsU32("totalHands", r.totalHands, since(kTotalsSince));
    t.money("totalRake", r.totalRake, since(kTotalsSince));
    t.money("totalSumFromTable", r.totalSumFromTable, since(kTotalsSince).until(kResultAndFeeSince).keep());
    t.money("totalSumToTable", r.totalSumToTable, since(kTotalsSince).until(kResultAndFeeSince).keep());
    t.money("totalSumResult", r.totalSumResult, since(kResultAndFeeSince));
    t.money("totalFee", r.totalFee, since(kResultAndFeeSince));
};

// The labels follow the previous value without a separator, as the peers print it.
constexpr wire::SDumpStyle kDump = wire::dumpStyle("ClubMemberInfo( ").separatedBy("");

} // namespace

void CClubMemberInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CClubMemberInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CClubMemberInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CClubMemberInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

void CClubMemberInfo::reset() noexcept
{
    *this = CClubMemberInfo();
}

} // namespace Vivor
