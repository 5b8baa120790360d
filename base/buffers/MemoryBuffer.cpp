#include "base/buffers/MemoryBuffer.h"

#include "base/errors/Exception.h"

#include <cstring>

namespace qal::base::net {

CMemoryBuffer::CMemoryBuffer(CBigBuffersPool& pool) noexcept : m_pool(pool), m_data(m_inline)
{
}

CMemoryBuffer::~CMemoryBuffer()
{
    if (holdsBigBuffer())
        m_pool.returnBuffer(m_data);
}

void CMemoryBuffer::append(const void* bytes, std::uint64_t n)
{
    if (n > freeSize()) {
        if (n > kBigSize - unreadSize())
            throw ELogicError("append: not enough space");
        growToBigBuffer();
    }
    if (n > 0)
        std::memcpy(m_data + m_writePos, bytes, n);
    m_writePos += n;
}

void CMemoryBuffer::commit(std::uint64_t n)
{
    if (n > freeSize()) {
        m_readPos = 0;
        m_writePos = 0;
        releaseBigBuffer();
        throw ENetException("Memory buffer overflow");
    }
    m_writePos += n;
}

void CMemoryBuffer::consume(std::uint64_t n)
{
    if (n > unreadSize()) {
        m_readPos = 0;
        m_writePos = 0;
        releaseBigBuffer();
        throw ENetException("Memory buffer underflow");
    }
    m_readPos += n;
}

void CMemoryBuffer::compact()
{
    if (holdsBigBuffer() && unreadSize() <= kReleaseLimit)
        releaseBigBuffer();
    else
        moveUnreadToStart();
}

void CMemoryBuffer::growToBigBuffer()
{
    if (holdsBigBuffer()) {
        moveUnreadToStart();
        return;
    }
    char* const block = m_pool.takeBuffer();
    const std::uint64_t unread = unreadSize();
    std::memcpy(block, unreadData(), unread);
    m_data = block;
    m_readPos = 0;
    m_writePos = unread;
    m_capacity = kBigSize;
}

void CMemoryBuffer::releaseBigBuffer()
{
    if (!holdsBigBuffer())
        return;
    const std::uint64_t unread = unreadSize();
    if (unread > kInlineSize) {
        CStringUtf8 message("Cannot free Big Buffer. Data Too Long ");
        message.append(CStringUtf8::fromUInt64(unread));
        throw ENetException(message);
    }
    std::memcpy(m_inline, unreadData(), unread);
    // The block still holds the data should the pool fail to take it back.
    m_pool.returnBuffer(m_data);
    m_data = m_inline;
    m_readPos = 0;
    m_writePos = unread;
    m_capacity = kInlineSize;
}

void CMemoryBuffer::moveUnreadToStart() noexcept
{
    const std::uint64_t unread = unreadSize();
    if (m_readPos > 0 && unread > 0)
        std::memmove(m_data, unreadData(), unread);
    m_readPos = 0;
    m_writePos = unread;
}

} // namespace qal::base::net
