#include "protocol/records/TablePlayerInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/TablePlayerInfoFields.h"

namespace Vivor {

using qal::base::CStringUtf8;

CTablePlayerInfo::CTablePlayerInfo() : lastPlayerActivity(qal::base::zeroDateTimeString()) {}

void CTablePlayerInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, tableplayerfields::kPlayer);
}

void CTablePlayerInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, tableplayerfields::kPlayer);
}

std::uint64_t CTablePlayerInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, tableplayerfields::kPlayer);
}

CStringUtf8 CTablePlayerInfo::dumpNamed(const char* opening, std::uint32_t version) const
{
    return CRecordText(opening).raw(dumpCompact(version)).raw(" )").take();
}

CStringUtf8 CTablePlayerInfo::dump(std::uint32_t version) const
{
    return dumpNamed("CTablePlayerInfo( ", version);
}

CStringUtf8 CTablePlayerInfo::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, tableplayerfields::kCompactDump, tableplayerfields::kPlayer);
}

void CTablePlayerInfo::assignFromPlayerInfo(const CPlayerInfo& player)
{
    playerId = player.id;
    playerNick = player.nick;
    playerRate = player.rate;
    playerAvatar = player.avatar;
    pro = player.pro;
    proColor = player.proColor;
    displayName = player.displayName;
    playerCountryId = player.playerCountryId;
    playerName = player.firstName;
    playerFamilyName = player.familyName;
    isRabbitHuntingPurchased = player.isRabbitHuntingPurchased;
    static_cast<CAttributesMixin&>(*this) = player;
}

void CTablePlayerInfoEx::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, tableplayerfields::kPlayerEx);
}

void CTablePlayerInfoEx::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, tableplayerfields::kPlayerEx);
}

std::uint64_t CTablePlayerInfoEx::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, tableplayerfields::kPlayerEx);
}

CStringUtf8 CTablePlayerInfoEx::dump(std::uint32_t version) const
{
    return dumpNamed("CTablePlayerInfoEx( ", version);
}

CStringUtf8 CTablePlayerInfoEx::dumpCompact(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, tableplayerfields::kCompactDump, tableplayerfields::kPlayerEx);
}

} // namespace Vivor
