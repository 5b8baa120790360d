#include "protocol/serialization/Serializer.h"

namespace Vivor {

qal::base::CStringUtf8 CSerializer<long long>::dump(const long long& value) const
{
    return qal::base::CStringUtf8::fromInt64(value);
}

} // namespace Vivor
