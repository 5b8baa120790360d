#include "protocol/records/PlayerInfoLight.h"

#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void CPlayerInfoLight::write(CBinaryOutStream& out) const
{
    wire::u32().write(out, id);
    wire::varU32().write(out, avatar);
    wire::text().write(out, nick);
}

void CPlayerInfoLight::read(CBinaryInStream& in)
{
    wire::u32().read(in, id);
    wire::varU32().read(in, avatar);
    wire::text().read(in, nick);
}

std::uint64_t CPlayerInfoLight::serializedSize(std::uint32_t /*version*/) const
{
    return 4 + wire::varU32().size(avatar) + wire::text().size(nick);
}

CStringUtf8 CPlayerInfoLight::dump(std::uint32_t /*version*/) const
{
    return CRecordText("CPlayerInfoLight( ")
        .number("id=", id)
        .number(", avatar=", avatar)
        .text(", nick=", nick)
        .raw(" )")
        .take();
}

} // namespace Vivor
