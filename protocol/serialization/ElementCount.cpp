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

// A buffer that can seek tells it exactly (a string buffer's get area may lag
// behind what was written into it); any other buffer answers with what it can
// deliver without waiting, 0 when it cannot tell.
std::uint64_t bytesLeft(CBinaryInStream& in)
{
    std::streambuf* buffer = in.stream().rdbuf();
    if (buffer == nullptr || in.failed())
        return 0;
    const std::streampos noPosition(std::streamoff(-1));
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here != noPosition) {
        const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
        buffer->pubseekpos(here, std::ios::in);
        if (end != noPosition && end >= here)
            return static_cast<std::uint64_t>(end - here);
    }
    const std::streamsize available = buffer->in_avail();
    return available > 0 ? static_cast<std::uint64_t>(available) : 0;
}

} // namespace Vivor
