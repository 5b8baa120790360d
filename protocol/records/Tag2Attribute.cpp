#include "protocol/records/Tag2Attribute.h"

#include "protocol/records/RecordWire.h"

namespace Vivor {

using qal::base::CStringUtf8;

void writeTag2Text(CBinaryOutStream& out, const CAttributesMixin& bag)
{
    if (out.version() < kAttributeBagSinceVersion)
        wire::text().write(out, bag.attributeValue(kTag2AttributeName, CStringUtf8()));
}

void readTag2Text(CBinaryInStream& in, CAttributesMixin& bag)
{
    if (in.version() >= kAttributeBagSinceVersion)
        return;
    CStringUtf8 value;
    wire::text().read(in, value);
    bag.setAttribute(kTag2AttributeName, value);
}

std::uint64_t tag2TextSize(std::uint32_t version, const CAttributesMixin& bag)
{
    if (version >= kAttributeBagSinceVersion)
        return 0;
    return wire::text().size(bag.attributeValue(kTag2AttributeName, CStringUtf8()));
}

void writeAttributeBag(CBinaryOutStream& out, const CAttributesMixin& bag)
{
    if (out.version() >= kAttributeBagSinceVersion)
        bag.writeAttributes(out);
}

void readAttributeBag(CBinaryInStream& in, CAttributesMixin& bag)
{
    if (in.version() >= kAttributeBagSinceVersion)
        bag.readAttributes(in);
}

std::uint64_t attributeBagSize(std::uint32_t version, const CAttributesMixin& bag)
{
    return version >= kAttributeBagSinceVersion ? bag.attributesSerializedSize(version) : 0;
}

} // namespace Vivor
