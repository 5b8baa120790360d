#include "protocol/streams/NonCopyStreamBuf.h"

namespace Vivor {

CNonCopyOutStreamBuf::CNonCopyOutStreamBuf(void* start, std::size_t size)
{
    char* begin = static_cast<char*>(start);
    setp(begin, begin + size);
}

std::streamsize CNonCopyOutStreamBuf::xsputn(const char_type* bytes, std::streamsize count)
{
    const std::streamsize written = std::streambuf::xsputn(bytes, count);
    m_bytesWritten += static_cast<std::uint64_t>(written);
    return written;
}

CNonCopyInStreamBuf::CNonCopyInStreamBuf(const void* start, std::size_t size)
{
    // The get area is only ever read; std::streambuf just wants non-const pointers.
    char* begin = const_cast<char*>(static_cast<const char*>(start));
    setg(begin, begin, begin + size);
}

std::streamsize CNonCopyInStreamBuf::xsgetn(char_type* bytes, std::streamsize count)
{
    const std::streamsize taken = std::streambuf::xsgetn(bytes, count);
    m_bytesRead += static_cast<std::uint64_t>(taken);
    return taken;
}

} // namespace Vivor
