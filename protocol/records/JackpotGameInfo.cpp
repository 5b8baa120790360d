#include "protocol/records/JackpotGameInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CJackpotGameInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, tableId);
    wire::u32().write(out, gameId);
    wire::money().write(out, jpp);
    wire::money().write(out, jrp);
}

void CJackpotGameInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, tableId);
    wire::u32().read(in, gameId);
    wire::money().read(in, jpp);
    wire::money().read(in, jrp);
}

std::uint64_t CJackpotGameInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + wire::money().size(jpp) + wire::money().size(jrp);
}

CStringUtf8 CJackpotGameInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CGameInfo")
        .number("( tableId=", tableId)
        .number(", gameId=", gameId)
        .number(", jpp=", jpp)
        .number(", jrp=", jrp)
        .raw(")")
        .take();
}

bool CJackpotGameInfo::operator==(const CJackpotGameInfo& other) const
{
    return tableId == other.tableId && gameId == other.gameId && jpp == other.jpp && jrp == other.jrp;
}

void CJackpotGameInfo::reset(std::uint32_t newTableId, std::uint32_t newGameId)
{
    tableId = newTableId;
    gameId = newGameId;
    jpp = 0;
    jrp = 0;
}

} // namespace Vivor
