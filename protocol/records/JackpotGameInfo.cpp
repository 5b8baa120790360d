#include "protocol/records/JackpotGameInfo.h"

#include "protocol/records/FieldDumper.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

using namespace fields;

constexpr auto kFields = [](auto& r, auto& t) {
    t.u32("tableId", r.tableId);
    t.u32("gameId", r.gameId);
    t.money("jpp", r.jpp);
    t.money("jrp", r.jrp);
};

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CGameInfo( ").closedBy(")");

} // namespace

void CJackpotGameInfo::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, kFields);
}

void CJackpotGameInfo::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, kFields);
}

std::uint64_t CJackpotGameInfo::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, kFields);
}

CStringUtf8 CJackpotGameInfo::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, kFields);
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
