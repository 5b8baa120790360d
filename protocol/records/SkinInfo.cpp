#include "protocol/records/SkinInfo.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CSkinInfo::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::u32().write(out, flags);
    wire::text().write(out, key);
    wire::text().write(out, name);
}

void CSkinInfo::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::u32().read(in, flags);
    wire::text().read(in, key);
    wire::text().read(in, name);
}

std::uint64_t CSkinInfo::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + 4 + wire::text().size(key) + wire::text().size(name);
}

CStringUtf8 CSkinInfo::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CSkinInfo")
        .number("( id=", id)
        .text(", key=", key)
        .text(", name=", name)
        .digit(", externalLogin=", (flags & kExternalLogin) != 0)
        .digit(", enabled=", (flags & kEnabled) != 0)
        .raw(")")
        .take();
}

} // namespace Vivor
