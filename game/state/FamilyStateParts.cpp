#include "game/state/FamilyStateParts.h"

#include "protocol/records/RecordText.h"

namespace Vivor {

using qal::base::CStringUtf8;

CStringUtf8 familyFlagsText(std::uint32_t flags)
{
    CRecordText text("Flags=[");
    text.raw((flags & CClientGameStateBase::kFlagA) != 0 ? "A" : "_");
    text.raw((flags & CClientGameStateBase::kShowAllCombinations) != 0 ? "F" : "_");
    text.raw("]\n");
    return text.take();
}

} // namespace Vivor
