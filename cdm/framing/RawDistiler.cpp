#include "cdm/framing/RawDistiler.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/net/Socket.h"
#include "cdm/framing/FramingError.h"
#include "protocol/messages/Message.h"
#include "protocol/streams/BinaryStream.h"

#include <cstring>

namespace Vivor {

using qal::base::formatText;
using qal::base::net::CMemoryBuffer;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Client.Distiler");

std::uint32_t readLittleEndian32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

void writeLittleEndian32(char* bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

CRawDistiler::CRawDistiler(const CMessageFactory& factory, qal::base::net::CBigBuffersPool& pool)
    : CBaseDistiler(false, pool), m_factory(factory), m_readBuffer(pool)
{
}

void CRawDistiler::serializeMessage(const CMessage& message)
{
    const auto version = static_cast<std::uint32_t>(protocolVersion());
    const std::uint64_t size = message.serializedSize(version);
    if (m_writeBuffer.freeSize() < size + kLengthFieldSize) {
        m_writeBuffer.growToBigBuffer();
        if (m_writeBuffer.freeSize() < size + kLengthFieldSize)
            throw qal::base::ELogicError(
                formatText("write: Binary message is too long: type=%1, length=%2", message.typeId(), size));
    }
    writeLittleEndian32(m_writeBuffer.freeData(), static_cast<std::uint32_t>(size));
    m_writeBuffer.commit(kLengthFieldSize);

    CBinaryOutStream out(m_writeBuffer.freeData(), static_cast<std::size_t>(size), version);
    message.write(out);
    const std::uint64_t written = out.bytesWritten();
    if (out.failed())
        throw qal::base::ELogicError(formatText("write: error in out stream: msgType=%1, length=%2, size=%3",
                                                message.typeId(), size, written));
    if (written != size)
        throw qal::base::ELogicError(
            formatText("write: serialized size not equal calculated msg size: msgType=%1, length=%2, size=%3",
                       message.typeId(), size, written));
    m_writeBuffer.commit(size);
}

void CRawDistiler::receiveUpTo(qal::base::net::ISocket& socket, std::uint64_t wanted)
{
    while (m_readBuffer.unreadSize() < wanted) {
        const int received = socket.recv(m_readBuffer.freeData(), wanted - m_readBuffer.unreadSize());
        if (received <= 0)
            return;
        m_readBuffer.commit(static_cast<std::uint64_t>(received));
    }
}

void CRawDistiler::fail(const qal::base::CStringUtf8& text)
{
    m_failed = true;
    QAL_LOG_ERROR(s_logger, text);
    throw EFramingError(text);
}

void CRawDistiler::clearRead()
{
    emptyBuffer(m_readBuffer);
    m_readState = 0;
}

std::shared_ptr<CMessage> CRawDistiler::read(qal::base::net::ISocket& socket,
                                             const std::shared_ptr<IMessageSource>& sourceServer)
{
    // Past a broken length field every byte may be the inside of a frame:
    // nothing more is read from this stream.
    if (m_failed)
        return nullptr;
    if (m_readState == 0) {
        receiveUpTo(socket, kLengthFieldSize);
        if (m_readBuffer.unreadSize() < kLengthFieldSize)
            return nullptr;
        const std::uint32_t length = readLittleEndian32(m_readBuffer.unreadData());
        emptyBuffer(m_readBuffer);
        m_bytesConsumed += kLengthFieldSize;
        if (length == 0)
            fail("read: Binary message size is zero");
        if (length > kMaxMessageLength)
            fail(formatText("read: Binary message is too long: size=%1", length));
        if (length > m_readBuffer.capacity())
            m_readBuffer.growToBigBuffer();
        m_messageLength = length;
        m_readState = 1;
    }
    receiveUpTo(socket, m_messageLength);
    if (m_readBuffer.unreadSize() < m_messageLength)
        return nullptr;
    m_bytesConsumed += m_messageLength;
    return buildMessage(sourceServer);
}

std::shared_ptr<CMessage> CRawDistiler::buildMessage(const std::shared_ptr<IMessageSource>& sourceServer)
{
    const char* body = m_readBuffer.unreadData();
    const auto lowByte = static_cast<unsigned char>(body[0]);
    const auto highByte = m_messageLength > 1 ? static_cast<unsigned char>(body[1]) : 0u;
    const int wireType = static_cast<std::int16_t>(lowByte | highByte << 8);

    // Types that only the client itself makes (the connection's own notices)
    // never come from a server: taking one would reset the session.
    const CMessageDefinition* definition = m_factory.findDefinition(wireType);
    if (m_messageLength >= 2 && definition && definition->isClientMade()) {
        clearRead();
        QAL_LOG_WARN(s_logger, formatText("read: refused client-made message type=%1", wireType));
        return nullptr;
    }

    CBinaryInStream in(body, m_messageLength, static_cast<std::uint32_t>(protocolVersion()));
    std::shared_ptr<CMessage> message;
    try {
        message = m_factory.readMessage(in, sourceServer);
    } catch (const qal::base::EInvalidMessageType& error) {
        // A type this client does not know: skip the frame, keep the stream.
        clearRead();
        QAL_LOG_WARN(s_logger, error.message());
        return nullptr;
    } catch (...) {
        // The frame's bounds are known: skip it and go on with the next one.
        clearRead();
        QAL_LOG_ERROR(s_logger, formatText("Error creating a message with type: (Lo: %1, hi: %2)",
                                           static_cast<unsigned>(lowByte), static_cast<unsigned>(highByte)));
        return nullptr;
    }
    const std::uint64_t consumed = in.bytesRead();
    const bool failed = in.failed();
    clearRead();
    const int typeId = message ? message->typeId() : wireType;
    if (failed) {
        QAL_LOG_ERROR(s_logger, formatText("read: error in stream: msgType=%1, length=%2, size=%3", typeId,
                                           m_messageLength, consumed));
        return nullptr;
    }
    if (consumed != m_messageLength) {
        QAL_LOG_ERROR(s_logger, formatText("read: message does not fill its frame: msgType=%1, length=%2, size=%3",
                                           typeId, m_messageLength, consumed));
        return nullptr;
    }
    return message;
}

void CRawDistiler::resetRead()
{
    clearRead();
    m_failed = false;
}

} // namespace Vivor
