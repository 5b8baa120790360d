#include "protocol/records/BountyPlayerInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("id", r.id, notDumped);
    t.u32("playerId", r.playerId);
    t.u32("tournamentId", r.tournamentId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CBountyPlayerInfo( ");

} // namespace

void CBountyPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CBountyPlayerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CBountyPlayerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CBountyPlayerInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CBountyPlayerInfo::operator==(const CBountyPlayerInfo& other) const
{
    return id == other.id && playerId == other.playerId && tournamentId == other.tournamentId;
}

} // namespace Vivor
