#include "protocol/records/TableWatcherInfo.h"

#include "protocol/records/FieldDumper.h"

#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kCountrySince = 292;

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.u32("playerId", r.playerId);
    t.u32("avatarId", r.avatarId);
    t.text("nickName", r.nickName);
    t.text("displayName", r.displayName);
    t.text("lastVisitStamp", r.lastVisitStamp);
    t.u32("playerCountryId", r.playerCountryId, since(kCountrySince));
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CTableSpectatorInfo( ").closedBy(")");

} // namespace

void CTableSpectatorInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CTableSpectatorInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CTableSpectatorInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CTableSpectatorInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
}

bool CTableSpectatorInfo::operator==(const CTableSpectatorInfo& other) const
{
    return tableId == other.tableId && playerId == other.playerId && avatarId == other.avatarId &&
        nickName == other.nickName && displayName == other.displayName && lastVisitStamp == other.lastVisitStamp &&
        playerCountryId == other.playerCountryId;
}

bool CTableSpectatorInfo::compareLastVisitDesc(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b)
{
    return std::strcmp(a.lastVisitStamp.c_str(), b.lastVisitStamp.c_str()) > 0;
}

} // namespace Vivor
