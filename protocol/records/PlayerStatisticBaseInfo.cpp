#include "protocol/records/PlayerStatisticBaseInfo.h"

#include "protocol/records/RecordFieldTransfer.h"
#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerStatisticBaseInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, plr1);
    wire::u32().write(out, plr2);
    wire::varU32().write(out, numHands);
}

void CPlayerStatisticBaseInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, plr1);
    wire::u32().read(in, plr2);
    wire::varU32().read(in, numHands);
}

std::uint64_t CPlayerStatisticBaseInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 8 + wire::varU32().size(numHands);
}

CStringUtf8 CPlayerStatisticBaseInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerStatisticBaseInfo( ").raw(dumpCompact()).raw(" )").take();
}

CStringUtf8 CPlayerStatisticBaseInfo::dumpCompact() const
{
    return CRecordText().number("plr1=", plr1).number(", plr2=", plr2).number(", numHands=", numHands).take();
}

} // namespace Vivor
