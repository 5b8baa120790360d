#include "protocol/serialization/VarIntSerializer.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

namespace Vivor {

void throwVarIntTooLong(std::uint64_t offset, std::uint64_t value)
{
    throw qal::base::ELogicError(qal::base::formatText(
        "CVarUIntMSBSerializer::read: offset is too large: offset=%1, value=%2", offset, value));
}

} // namespace Vivor
