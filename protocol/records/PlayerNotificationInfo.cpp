#include "protocol/records/PlayerNotificationInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("playerId", r.playerId);
    t.text("externalId", r.externalId);
    t.text("externalSystemCode", r.externalSystemCode);
    t.u32("skinId", r.skinId);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPlayerNotificationInfo( ").separatedBy(" ").closedBy(")");

} // namespace

void CPlayerNotificationInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CPlayerNotificationInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CPlayerNotificationInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CPlayerNotificationInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

} // namespace Vivor
