#include "protocol/serialization/ElementCount.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "protocol/streams/BinaryStream.h"

#include <istream>

namespace Vivor {

using qal::base::CStringUtf8;

CStringUtf8 countText(long long count)
{
    return CStringUtf8::fromInt64(count);
}

CStringUtf8 countText(unsigned long long count)
{
    return CStringUtf8::fromUInt64(count);
}

CStringUtf8 countText(double count)
{
    return CStringUtf8::fromDouble(count);
}

void throwCountTooLongOnWrite(const CStringUtf8& count, std::uint64_t limit)
{
    throw qal::base::EVectorMaxSizeExceed(
        qal::base::formatText("Vector size too long: write %1 of %2", count, CStringUtf8::fromUInt64(limit)));
}

void throwCountTooLongOnRead(const CStringUtf8& count, std::uint64_t limit)
{
    throw qal::base::EVectorMaxSizeExceed(
        qal::base::formatText("Vector size too long: read %1 of %2", count, CStringUtf8::fromUInt64(limit)));
}

} // namespace Vivor
