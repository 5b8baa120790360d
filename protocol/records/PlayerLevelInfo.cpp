#include "protocol/records/PlayerLevelInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerLevelInfo::write(CBinaryOutStream& out) const
{
    wire::varU32().write(out, id);
    wire::varU32().write(out, order);
    wire::varU32().write(out, permissions);
    wire::money().write(out, minCashAmount);
    wire::text().write(out, name);
}

void CPlayerLevelInfo::read(CBinaryInStream& in)
{
    wire::varU32().read(in, id);
    wire::varU32().read(in, order);
    wire::varU32().read(in, permissions);
    wire::money().read(in, minCashAmount);
    wire::text().read(in, name);
}

std::uint64_t CPlayerLevelInfo::serializedSize(std::uint32_t /*version*/) const
{
    return wire::varU32().size(id) + wire::varU32().size(order) + wire::varU32().size(permissions) +
        wire::money().size(minCashAmount) + wire::text().size(name);
}

CStringUtf8 CPlayerLevelInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerLevelInfo(")
        .number(" id = ", id)
        .number(", order=", order)
        .text(", name = ", name)
        .number(", minCashAmount = ", minCashAmount)
        .digit(", allowUseChat = ", (permissions & kAllowUseChat) != 0)
        .digit(", allowChangeChatColor = ", (permissions & kAllowChangeChatColor) != 0)
        .digit(", allowChangeAvatar = ", (permissions & kAllowChangeAvatar) != 0)
        .raw(" )")
        .take();
}

} // namespace Vivor
