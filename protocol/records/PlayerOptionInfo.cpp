#include "protocol/records/PlayerOptionInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerOptionInfo::write(CBinaryOutStream& out) const
{
    wire::text().write(out, key);
    wire::text().write(out, value);
}

void CPlayerOptionInfo::read(CBinaryInStream& in)
{
    wire::text().read(in, key);
    wire::text().read(in, value);
}

std::uint64_t CPlayerOptionInfo::serializedSize(std::uint32_t /*version*/) const
{
    return wire::text().size(key) + wire::text().size(value);
}

CStringUtf8 CPlayerOptionInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerOptionInfo( ").text("key=", key).text(", value=", value).raw(" )").take();
}

} // namespace Vivor
