#include "protocol/records/JackpotCandidateInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CJackpotCandidateInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, playerId);
    wire::u32().write(out, tableId);
}

void CJackpotCandidateInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, playerId);
    wire::u32().read(in, tableId);
}

std::uint64_t CJackpotCandidateInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 8;
}

CStringUtf8 CJackpotCandidateInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CJackpotCandidateInfo(")
        .number(" playerId=", playerId)
        .number(", tableId=", tableId)
        .raw(" )")
        .take();
}

} // namespace Vivor
