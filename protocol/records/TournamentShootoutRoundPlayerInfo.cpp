#include "protocol/records/TournamentShootoutRoundPlayerInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CTournamentShootoutRoundPlayerInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, pid);
    wire::u64AsU8().write(out, idx);
    wire::money().write(out, cash);
    wire::u32AsU8().write(out, status);
}

void CTournamentShootoutRoundPlayerInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, pid);
    wire::u64AsU8().read(in, idx);
    wire::money().read(in, cash);
    wire::u32AsU8().read(in, status);
}

std::uint64_t CTournamentShootoutRoundPlayerInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 1 + wire::money().size(cash) + 1;
}

CStringUtf8 CTournamentShootoutRoundPlayerInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("Player {")
        .number("pid=", pid)
        .number(",idx=", idx)
        .number(",cash=", cash)
        .number(",status=", status)
        .raw("}")
        .take();
}

} // namespace Vivor
