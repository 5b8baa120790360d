#include "protocol/records/TournamentShootoutRoundPlayerInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("pid", r.pid);
    t.u64AsU8("idx", r.idx);
    t.money("cash", r.cash);
    t.u32AsU8("status", r.status);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("Player {").separatedBy(",").closedBy("}");

} // namespace

void CTournamentShootoutRoundPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTournamentShootoutRoundPlayerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTournamentShootoutRoundPlayerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTournamentShootoutRoundPlayerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
