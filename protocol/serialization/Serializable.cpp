#include "protocol/serialization/Serializable.h"

#include <sstream>

namespace Vivor {

void ISerializable::readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& /*options*/)
{
    read(in);
}

ISerializable::~ISerializable() = default;

void copyThroughWireForm(const ISerializable& source, ISerializable& target)
{
    std::stringstream bytes(std::ios::in | std::ios::out | std::ios::binary);
    {
        CBinaryOutStream out(bytes, kFullProtocolVersion);
        source.write(out);
    }
    CBinaryInStream in(bytes, kFullProtocolVersion);
    target.read(in);
}

} // namespace Vivor
