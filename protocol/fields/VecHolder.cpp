#include "protocol/fields/VecHolder.h"

#include "base/errors/Exception.h"

namespace Vivor::fields {

using qal::base::CStringUtf8;

void throwReceivedListTooLong()
{
    throw qal::base::EVectorMaxSizeExceed("ERROR: The maximum length of serialized vector exceed");
}

CStringUtf8 listDumpHeader(std::size_t count)
{
    CStringUtf8 text(256);
    text += "array[ ";
    text += CStringUtf8::fromUInt64(count);
    text += " ]";
    return text;
}

void appendListElementLabel(CStringUtf8& text, std::size_t index)
{
    text += "\n      [";
    text += CStringUtf8::fromUInt64(index);
    text += "] => ";
}

} // namespace Vivor::fields
