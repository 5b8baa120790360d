#include "protocol/records/TableWatcherInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

#include <cstring>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::uint32_t kCountrySince = 292;

} // namespace

void CTableSpectatorInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
    wire::u32().write(out, playerId);
    wire::u32().write(out, avatarId);
    wire::text().write(out, nickName);
    wire::text().write(out, displayName);
    wire::text().write(out, lastVisitStamp);
    wire::u32().writeSince(out, playerCountryId, kCountrySince);
}

void CTableSpectatorInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::u32().read(in, playerId);
    wire::u32().read(in, avatarId);
    wire::text().read(in, nickName);
    wire::text().read(in, displayName);
    wire::text().read(in, lastVisitStamp);
    wire::u32().readSince(in, playerCountryId, 0u, kCountrySince);
}

std::uint64_t CTableSpectatorInfo::serializedSize(std::uint32_t version) const
{
    return 4 + 4 + 4 + wire::text().size(nickName) + wire::text().size(displayName) +
        wire::text().size(lastVisitStamp) + (version >= kCountrySince ? 4 : 0);
}

CStringUtf8 CTableSpectatorInfo::dump(std::uint32_t version) const
{
    CRecordText text("CTableSpectatorInfo( ");
    text.number("tableId=", tableId)
        .number(", playerId=", playerId)
        .number(", avatarId=", avatarId)
        .text(", nickName=", nickName)
        .text(", displayName=", displayName)
        .text(", lastVisitStamp=", lastVisitStamp);
    if (version >= kCountrySince)
        text.number(", playerCountryId=", playerCountryId);
    text.raw(")");
    return text.take();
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
