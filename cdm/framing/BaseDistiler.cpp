#include "cdm/framing/BaseDistiler.h"

#include "base/errors/Exception.h"
#include "base/net/Socket.h"
#include "protocol/messages/Message.h"

namespace Vivor {

using qal::base::net::CMemoryBuffer;

CBaseDistiler::CBaseDistiler(bool textMode, qal::base::net::CBigBuffersPool& pool)
    : m_writeBuffer(pool), m_textMode(textMode)
{
}

CBaseDistiler::~CBaseDistiler() = default;

void CBaseDistiler::emptyBuffer(CMemoryBuffer& buffer)
{
    buffer.consume(buffer.unreadSize());
    // With nothing unread, compact gives a pooled block back and starts over at 0.
    buffer.compact();
}

bool CBaseDistiler::hasPendingWrite() const
{
    return m_writeBuffer.unreadSize() > 0;
}

void CBaseDistiler::flush(qal::base::net::ISocket& socket)
{
    const std::uint64_t pending = m_writeBuffer.unreadSize();
    if (pending > 0) {
        const int sent = socket.send(m_writeBuffer.unreadData(), pending);
        if (sent > 0)
            m_writeBuffer.consume(static_cast<std::uint64_t>(sent));
    }
    if (m_writeBuffer.unreadSize() == 0)
        emptyBuffer(m_writeBuffer);
}

void CBaseDistiler::write(qal::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message)
{
    if (m_writeBuffer.writePos() != 0 || m_writeBuffer.readPos() != 0)
        throw qal::base::ELogicError("Wrong state of writeBuffer");
    try {
        serializeMessage(*message);
    } catch (...) {
        // The buffer was empty before: whatever the unfinished frame put there
        // (its length field at least) must not reach the socket.
        emptyBuffer(m_writeBuffer);
        throw;
    }
    flush(socket);
}

void CBaseDistiler::resetWrite()
{
    emptyBuffer(m_writeBuffer);
}

} // namespace Vivor
