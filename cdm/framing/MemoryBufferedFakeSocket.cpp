#include "cdm/framing/MemoryBufferedFakeSocket.h"

#include "base/errors/Exception.h"

#include <cstring>

namespace Vivor {

CMemoryBufferedFakeSocket::CMemoryBufferedFakeSocket(qal::base::net::CBigBuffersPool& pool)
    : m_incoming(pool), m_outgoing(pool)
{
}

CMemoryBufferedFakeSocket::~CMemoryBufferedFakeSocket() = default;

int CMemoryBufferedFakeSocket::send(const void* data, std::size_t length)
{
    m_outgoing.append(data, length);
    return static_cast<int>(length);
}

int CMemoryBufferedFakeSocket::recv(void* buffer, std::size_t size)
{
    const std::uint64_t available = m_incoming.unreadSize();
    const std::size_t count = available < size ? static_cast<std::size_t>(available) : size;
    if (count == 0)
        return 0;
    std::memcpy(buffer, m_incoming.unreadData(), count);
    m_incoming.consume(count);
    if (m_incoming.unreadSize() == 0)
        m_incoming.compact();
    return static_cast<int>(count);
}

std::shared_ptr<qal::base::net::ISocket> CMemoryBufferedFakeSocket::accept()
{
    throw qal::base::ELogicError("should never be called");
}

} // namespace Vivor
