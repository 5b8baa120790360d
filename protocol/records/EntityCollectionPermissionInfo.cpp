#include "protocol/records/EntityCollectionPermissionInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CEntityCollectionPermissionInfo::write(CBinaryOutStream& out) const
{
    wire::varU32().write(out, subjectType);
    wire::u32().write(out, subjectId);
    wire::varU32().write(out, type);
    wire::u32().write(out, itemId);
    wire::varU32().write(out, permission);
    wire::flag().write(out, allow);
}

void CEntityCollectionPermissionInfo::read(CBinaryInStream& in)
{
    wire::varU32().read(in, subjectType);
    wire::u32().read(in, subjectId);
    wire::varU32().read(in, type);
    wire::u32().read(in, itemId);
    wire::varU32().read(in, permission);
    wire::flag().read(in, allow);
}

std::uint64_t CEntityCollectionPermissionInfo::serializedSize(std::uint32_t /*version*/) const
{
    return wire::varU32().size(subjectType) + 4 + wire::varU32().size(type) + 4 + wire::varU32().size(permission) +
        1;
}

CStringUtf8 CEntityCollectionPermissionInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CEntityCollectionPermissionInfo")
        .number("( subjectType=", subjectType)
        .number(", subjectId=", subjectId)
        .number(", type=", type)
        .number(", itemId=", itemId)
        .number(", permission=", permission)
        .digit(", allow=", allow)
        .raw(")")
        .take();
}

} // namespace Vivor
