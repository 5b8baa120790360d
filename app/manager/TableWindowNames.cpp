#include "app/manager/TableWindowNames.h"

#include "protocol/records/TableInfoPermanent.h"

namespace Vivor::cc {

bool isMultiSeatTable(const CTableInfoPermanent& table)
{
    return table.hasTableFlags(CTableFlagsMixin::kFlagF);
}

using qal::base::CStringUtf8;

CStringUtf8 makeTableWindowName(bool multiSeat, std::uint32_t tableId, bool replay, std::uint32_t entryIndex)
{
    CStringUtf8 name = CStringUtf8::fromUInt32(tableId);
    if (replay)
        name += "_p";
    name += "_e";
    if (multiSeat) {
        name += "_";
        name += CStringUtf8::fromUInt32(entryIndex);
    }
    return name;
}

CStringUtf8 makeCasinoGameWindowName(const CStringUtf8& game)
{
    CStringUtf8 name("casino_");
    name += game;
    name += "_t";
    return name;
}

} // namespace Vivor::cc
