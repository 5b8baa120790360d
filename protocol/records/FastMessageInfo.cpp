#include "protocol/records/FastMessageInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CFastMessageInfo::write(CBinaryOutStream& out) const
{
    wire::varU32().write(out, id);
    wire::text().write(out, message_name);
    wire::text().write(out, translated_name);
}

void CFastMessageInfo::read(CBinaryInStream& in)
{
    wire::varU32().read(in, id);
    wire::text().read(in, message_name);
    wire::text().read(in, translated_name);
}

std::uint64_t CFastMessageInfo::serializedSize(std::uint32_t /*version*/) const
{
    return wire::varU32().size(id) + wire::text().size(message_name) + wire::text().size(translated_name);
}

CStringUtf8 CFastMessageInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CFastMessageInfo(")
        .number(" id = ", id)
        .text(", message_name = ", message_name)
        .text(", translated_name = ", translated_name)
        .raw(" )")
        .take();
}

} // namespace Vivor
