#include "protocol/streams/BinaryStream.h"

#include <ios>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace Vivor {

CBinaryOutStream::CBinaryOutStream(std::uint32_t version)
    : m_version(version), m_ownedStream(new std::ostringstream(std::ios::out | std::ios::binary))
{
    m_stream = m_ownedStream.get();
}

CBinaryOutStream::CBinaryOutStream(std::ostream& stream, std::uint32_t version)
    : m_version(version), m_stream(&stream)
{
}

CBinaryOutStream::CBinaryOutStream(void* memory, std::size_t size, std::uint32_t version)
    : m_begin(static_cast<std::uint8_t*>(memory)), m_next(m_begin), m_end(m_begin + size), m_version(version)
{
}

CBinaryOutStream::~CBinaryOutStream() = default;

void CBinaryOutStream::writePastRange(const void* bytes, std::size_t count)
{
    if (m_stream != nullptr) {
        m_stream->write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
        return;
    }
    if (m_failed)
        return;
    const auto room = static_cast<std::size_t>(m_end - m_next);
    if (room != 0)
        std::memcpy(m_next, bytes, room);
    m_next = m_end;
    m_failed = true;
}

bool CBinaryOutStream::streamFailed() const
{
    return !m_stream->good();
}

CBinaryInStream::CBinaryInStream(std::istream& stream, std::uint32_t version) : m_version(version), m_stream(&stream)
{
}

CBinaryInStream::CBinaryInStream(const void* memory, std::size_t size, std::uint32_t version)
    : m_begin(static_cast<const std::uint8_t*>(memory)), m_next(m_begin), m_end(m_begin + size), m_version(version)
{
}

CBinaryInStream::~CBinaryInStream() = default;

void CBinaryInStream::readPastRange(void* bytes, std::size_t count)
{
    if (m_stream != nullptr) {
        m_stream->read(static_cast<char*>(bytes), static_cast<std::streamsize>(count));
        return;
    }
    if (m_failed)
        return;
    const auto left = static_cast<std::size_t>(m_end - m_next);
    if (left != 0)
        std::memcpy(bytes, m_next, left);
    m_next = m_end;
    m_failed = true;
}

const char* CBinaryInStream::readInPlacePastRange(std::size_t count, std::size_t& delivered)
{
    if (m_stream == nullptr) {
        const auto* start = reinterpret_cast<const char*>(m_next);
        delivered = m_failed ? 0 : static_cast<std::size_t>(m_end - m_next);
        m_next = m_end;
        m_failed = true;
        return start;
    }
    m_streamBytes.reset(new char[count]);
    m_stream->read(m_streamBytes.get(), static_cast<std::streamsize>(count));
    delivered = static_cast<std::size_t>(m_stream->gcount());
    return m_streamBytes.get();
}

std::uint64_t CBinaryInStream::bytesLeft() const
{
    if (m_stream == nullptr)
        return static_cast<std::uint64_t>(m_end - m_next);
    std::streambuf* buffer = m_stream->rdbuf();
    if (buffer == nullptr)
        return 0;
    // A string buffer's get area may lag behind what was written into it, so
    // a buffer that can seek is asked for its end.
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

void CBinaryInStream::markFailed()
{
    if (m_stream != nullptr) {
        m_stream->setstate(std::ios::failbit);
        return;
    }
    // The bytes taken so far stay counted.
    m_end = m_next;
    m_failed = true;
}

bool CBinaryInStream::streamFailed() const
{
    return !m_stream->good();
}

} // namespace Vivor
