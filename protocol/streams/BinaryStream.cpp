#include "protocol/streams/BinaryStream.h"

#include <sstream>

namespace Vivor {

CBinaryOutStream::CBinaryOutStream(std::uint32_t version)
    : m_version(version), m_stream(new std::ostringstream(std::ios::out | std::ios::binary))
{
}

CBinaryOutStream::CBinaryOutStream(std::ostream& stream, std::uint32_t version)
    : m_version(version), m_stream(&stream, CStreamDeleter<std::ostream>(false))
{
}

CBinaryOutStream::CBinaryOutStream(void* memory, std::size_t size, std::uint32_t version)
    : m_version(version), m_buffer(new CNonCopyOutStreamBuf(memory, size))
{
    m_stream.reset(new std::ostream(m_buffer.get()));
}

// The stream goes first: it may still refer to the buffer.
CBinaryOutStream::~CBinaryOutStream()
{
    m_stream.reset();
    m_buffer.reset();
}

void CBinaryOutStream::write(const void* bytes, std::size_t count)
{
    m_stream->write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
}

// Through the bulk write as well, so that the memory buffer counts the byte.
void CBinaryOutStream::write(std::uint8_t byte)
{
    write(&byte, 1);
}

std::uint64_t CBinaryOutStream::bytesWritten() const noexcept
{
    return m_buffer ? m_buffer->bytesWritten() : 0;
}

bool CBinaryOutStream::failed() const
{
    return !m_stream->good();
}

CBinaryInStream::CBinaryInStream(std::istream& stream, std::uint32_t version)
    : m_version(version), m_stream(&stream, CStreamDeleter<std::istream>(false))
{
}

CBinaryInStream::CBinaryInStream(const void* memory, std::size_t size, std::uint32_t version)
    : m_version(version), m_buffer(new CNonCopyInStreamBuf(memory, size))
{
    m_stream.reset(new std::istream(m_buffer.get()));
}

CBinaryInStream::~CBinaryInStream()
{
    m_stream.reset();
    m_buffer.reset();
}

void CBinaryInStream::read(void* bytes, std::size_t count)
{
    m_stream->read(static_cast<char*>(bytes), static_cast<std::streamsize>(count));
}

void CBinaryInStream::read(std::uint8_t& byte)
{
    read(&byte, 1);
}

std::uint64_t CBinaryInStream::bytesRead() const noexcept
{
    return m_buffer ? m_buffer->bytesRead() : 0;
}

bool CBinaryInStream::failed() const
{
    return !m_stream->good();
}

} // namespace Vivor
