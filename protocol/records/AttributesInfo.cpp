#include "protocol/records/AttributesInfo.h"

namespace Vivor {

void CAttributesInfo::write(CBinaryOutStream& out) const
{
    writeAttributes(out);
}

void CAttributesInfo::read(CBinaryInStream& in)
{
    readAttributes(in);
}

std::uint64_t CAttributesInfo::serializedSize(std::uint32_t version) const
{
    return attributesSerializedSize(version);
}

qal::base::CStringUtf8 CAttributesInfo::dump(std::uint32_t version) const
{
    return dumpAttributes(version);
}

} // namespace Vivor
