#pragma once

// Buffered writing shared by every byte-oriented framing: a message is
// serialized whole into the write buffer, then sent as far as the socket
// takes it; the rest leaves with later flushes. The buffer stays inside the
// object up to 5,120 bytes and borrows one 4 MiB block from the big-buffer
// pool beyond that, given back as soon as everything was sent.

#include "base/buffers/MemoryBuffer.h"
#include "cdm/framing/Distiler.h"

#include <cstdint>
#include <memory>

namespace Vivor {

class CBaseDistiler : public IDistiler
{
public:
    ~CBaseDistiler() override;

    bool hasPendingWrite() const override;
    void flush(qal::base::net::ISocket& socket) override;
    // A write while bytes are still pending throws qal::base::ELogicError
    // "Wrong state of writeBuffer". When serializing fails, nothing of the
    // unfinished frame stays in the write buffer and the exception passes on.
    void write(qal::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message) override;
    void resetWrite() override;
    bool isFailed() const override { return false; }
    bool isTextMode() const override { return m_textMode; }
    void setProtocolVersion(std::int32_t version) override { m_protocolVersion = version; }

    std::int32_t protocolVersion() const noexcept { return m_protocolVersion; }

protected:
    explicit CBaseDistiler(bool textMode,
                           qal::base::net::CBigBuffersPool& pool = qal::base::net::CBigBuffersPool::instance());

    // Appends one complete frame of the message to m_writeBuffer.
    virtual void serializeMessage(const CMessage& message) = 0;

    // Drops the buffer's bytes and gives a pooled block back.
    static void emptyBuffer(qal::base::net::CMemoryBuffer& buffer);

    qal::base::net::CMemoryBuffer m_writeBuffer;

private:
    bool m_textMode;
    std::int32_t m_protocolVersion = 0;
};

} // namespace Vivor
