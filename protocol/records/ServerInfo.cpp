#include "protocol/records/ServerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>

namespace Vivor {

using qal::base::CStringUtf8;

void CServerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::text().write(out, slot);
    wire::character().write(out, terminating ? 1 : 0);
    wire::character().write(out, isAppServer ? 1 : 0);
    wire::u32().write(out, upTime);
    wire::text().write(out, host);
    wire::u32().write(out, port);
    wire::text().writeSince(out, wsURI, kServerWsUriSinceVersion);
    wire::i32AsI8().writeSince(out, type, kServerTypeSinceVersion);
    wire::u32().writeCount(out, static_cast<unsigned int>(gameTypes.size()), 0);
    for (std::int32_t gameType : gameTypes)
        wire::character().write(out, static_cast<char>(gameType));
}

void CServerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::text().read(in, slot);
    wire::flag().read(in, terminating);
    wire::flag().read(in, isAppServer);
    wire::u32().read(in, upTime);
    wire::text().read(in, host);
    wire::u32().read(in, port);
    wire::text().readSince(in, wsURI, CStringUtf8(), kServerWsUriSinceVersion);
    wire::i32AsI8().readSince(in, type, kDefaultType, kServerTypeSinceVersion);
    gameTypes.clear();
    unsigned int count = 0;
    wire::u32().readCount(in, count, 0, 0);
    gameTypes.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        char gameType = 0;
        wire::character().read(in, gameType);
        gameTypes.push_back(static_cast<signed char>(gameType));
    }
}

std::uint64_t CServerInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = 4 + wire::text().size(slot) + 1 + 1 + 4 + wire::text().size(host) + 4;
    if (version >= kServerWsUriSinceVersion)
        size += wire::text().size(wsURI);
    if (version >= kServerTypeSinceVersion)
        size += 1;
    return size + 4 + gameTypes.size();
}

CStringUtf8 CServerInfo::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CServerInfo( ");
    text.number("id=", id)
        .text(", slot=", slot)
        .yesNo(", terminating=", terminating)
        .number(", upTime=", upTime)
        .yesNo(", isAppServer=", isAppServer)
        .text(", host=", host)
        .number(", port=", port)
        .text(", wsURI=", wsURI)
        .charCode(", type=", type)
        .raw(", gameTypes=");
    for (std::size_t i = 0; i < gameTypes.size(); ++i)
        text.valueKey(i == 0 ? "" : ",", converters::kGameType, gameTypes[i]);
    return text.raw(" )").take();
}

bool CServerInfo::hasGameType(std::int32_t gameType) const
{
    return std::find(gameTypes.begin(), gameTypes.end(), gameType) != gameTypes.end();
}

bool CServerInfo::operator==(const CServerInfo& other) const
{
    return id == other.id && slot == other.slot && terminating == other.terminating &&
        isAppServer == other.isAppServer && upTime == other.upTime && gameTypes == other.gameTypes &&
        host == other.host && port == other.port && wsURI == other.wsURI && type == other.type;
}

} // namespace Vivor
