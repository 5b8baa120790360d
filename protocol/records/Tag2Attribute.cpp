#include "protocol/records/Tag2Attribute.h"

#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void STag2Text::write(CBinaryOutStream& out, const CAttributesMixin& bag)
{
    if (out.version() < kAttributeBagSinceVersion)
        wire::text().write(out, bag.attributeValue(kTag2AttributeName, CStringUtf8()));
}

void STag2Text::read(CBinaryInStream& in, CAttributesMixin& bag)
{
    if (in.version() >= kAttributeBagSinceVersion)
        return;
    CStringUtf8 value;
    wire::text().read(in, value);
    bag.setAttribute(kTag2AttributeName, value);
}

std::uint64_t STag2Text::size(const CAttributesMixin& bag, std::uint32_t version)
{
    if (version >= kAttributeBagSinceVersion)
        return 0;
    return wire::text().size(bag.attributeValue(kTag2AttributeName, CStringUtf8()));
}

} // namespace Vivor
