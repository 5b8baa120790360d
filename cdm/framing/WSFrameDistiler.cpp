#include "cdm/framing/WSFrameDistiler.h"

#include "base/codec/Base64.h"
#include "base/errors/Exception.h"
#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "base/net/Socket.h"
#include "cdm/framing/FramingError.h"
#include "cdm/framing/WSFrameFormat.h"
#include "cdm/framing/WSHandshake.h"
#include "protocol/timing/TimerClock.h"

#include <cstring>
#include <string>

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::formatText;
using qal::base::net::CMemoryBuffer;

namespace {

qal::base::logging::CLogger s_logger("Vivor.Client.WSDistiler");

// What a read in the initial state takes from the socket at most.
constexpr std::size_t kScratchSize = 0x1400;
constexpr std::size_t kKeySize = 16;
constexpr char kHeaderEnd[] = "\r\n\r\n";
constexpr std::size_t kHeaderEndSize = 4;

void emptyBuffer(CMemoryBuffer& buffer)
{
    buffer.consume(buffer.unreadSize());
    buffer.compact();
}

// Reads whatever the socket has into the buffer; a full inline buffer moves
// to a pooled block, a full pooled block moves its unread bytes to the front
// once past its first half (so each byte moves at most once) and otherwise
// takes nothing more for now.
void receiveAll(qal::base::net::ISocket& socket, CMemoryBuffer& buffer)
{
    for (;;) {
        if (buffer.freeSize() == 0) {
            if (!buffer.holdsBigBuffer() || buffer.readPos() >= buffer.capacity() / 2)
                buffer.growToBigBuffer();
            if (buffer.freeSize() == 0)
                return;
        }
        const int received = socket.recv(buffer.freeData(), buffer.freeSize());
        if (received <= 0)
            return;
        buffer.commit(static_cast<std::uint64_t>(received));
    }
}

// Position of the blank line that ends a header block, or npos.
std::size_t findHeaderEnd(const char* bytes, std::size_t size)
{
    const std::string_view text(bytes, size);
    return text.find(std::string_view(kHeaderEnd, kHeaderEndSize));
}

bool isEchoableCloseCode(unsigned code)
{
    return code >= 1000 && code <= 4999 && code != 1005 && code != 1006 && code != 1015;
}

} // namespace

CWSFrameDistiler::CWSFrameDistiler(int role, std::unique_ptr<IDistiler> inner, const CStringUtf8& uri,
                                   std::unique_ptr<IRandomBytesSource> random, TMicrosClock clock)
    : m_inner(std::move(inner)),
      m_role(role),
      m_uri(uri),
      m_random(random ? std::move(random) : std::make_unique<COpenSslRandomBytes>()),
      m_clock(clock ? std::move(clock) : TMicrosClock(&currentTimeMicros))
{
    reset();
}

CWSFrameDistiler::~CWSFrameDistiler() = default;

std::int64_t CWSFrameDistiler::now() const
{
    return m_clock();
}

void CWSFrameDistiler::reset()
{
    m_mode = isClient() ? InitialClient : WaitForClientRequest;
    m_failure = false;
    m_closeSent = false;
    emptyBuffer(m_frameInput);
    emptyBuffer(m_handshakeInput);
    emptyBuffer(m_handshakeOutput);
    emptyBuffer(m_frameOutput);
    emptyBuffer(m_messageStream.incoming());
    emptyBuffer(m_messageStream.outgoing());
    m_outgoing.clear();
    m_handshakeStart = now();
}

void CWSFrameDistiler::resetRead()
{
    reset();
    // A message cut off by the old connection must not absorb the first bytes of the next one.
    m_inner->resetRead();
}

void CWSFrameDistiler::resetWrite()
{
    reset();
    m_inner->resetWrite();
}

bool CWSFrameDistiler::isFailed() const
{
    return m_failure || m_inner->isFailed();
}

void CWSFrameDistiler::setProtocolVersion(std::int32_t version)
{
    m_inner->setProtocolVersion(version);
}

bool CWSFrameDistiler::hasPendingWrite() const
{
    switch (m_mode) {
    case InitialClient:
    case SendingRequest:
    case Closing:
        return true;
    case Open:
        return m_frameOutput.unreadSize() > 0 || !m_outgoing.empty();
    default:
        return false;
    }
}

// ---- handshake ----------------------------------------------------------

void CWSFrameDistiler::startHandshake(qal::base::net::ISocket& socket)
{
    std::uint8_t keyBytes[kKeySize];
    m_random->fill(keyBytes, kKeySize);
    m_key = CStringUtf8(qal::base::base64Encode(keyBytes, kKeySize));

    const std::string request = ws::upgradeRequest(ws::requestPath(m_uri.toStdString()),
                                                   m_key.toStdString(),
                                                   socket.peerAddress().toStdString(), socket.peerPort());
    emptyBuffer(m_handshakeOutput);
    m_handshakeOutput.append(request.data(), request.size());
    sendRequest(socket);
}

void CWSFrameDistiler::sendRequest(qal::base::net::ISocket& socket)
{
    m_mode = sendBuffered(socket, m_handshakeOutput) ? WaitResponse : SendingRequest;
}

void CWSFrameDistiler::readResponse(qal::base::net::ISocket& socket)
{
    receiveAll(socket, m_handshakeInput);
    const char* data = m_handshakeInput.unreadData();
    const auto size = static_cast<std::size_t>(m_handshakeInput.unreadSize());
    const std::size_t headerEnd = findHeaderEnd(data, size);

    // The header block must be UTF-8; while it is incomplete, the bytes so far
    // may end inside a character.
    const std::size_t checked =
        headerEnd != std::string_view::npos ? headerEnd + kHeaderEndSize : ws::completeUtf8Prefix(data, size);
    if (!CStringUtf8::isValidUtf8(data, data + checked)) {
        m_failure = true;
        return;
    }

    if (headerEnd == std::string_view::npos) {
        if (m_handshakeInput.freeSize() == 0 && m_handshakeInput.holdsBigBuffer())
            fail("WaitResponse.read: not enough space for frame data");
    } else {
        const std::string headerBlock(data, headerEnd + kHeaderEndSize);
        const std::string received = ws::findAcceptHeader(headerBlock);
        const std::string expected = ws::acceptKey(m_key.toStdString());
        m_handshakeInput.consume(headerBlock.size());
        m_bytesConsumed += headerBlock.size();
        if (received == expected) {
            if (m_handshakeInput.unreadSize() > 0) {
                QAL_LOG_WARN(s_logger, "Server sent some data immediately after header. It is atypical.");
                m_frameInput.append(m_handshakeInput.unreadData(), m_handshakeInput.unreadSize());
            }
            emptyBuffer(m_handshakeInput);
            m_mode = Open;
        } else {
            m_failure = true;
            QAL_LOG_WARN(s_logger, formatText("WS response key is not valid. expecting: %1 received: %2",
                                              CStringUtf8(expected), CStringUtf8(received)));
        }
    }
    checkHandshakeTime();
}

void CWSFrameDistiler::checkHandshakeTime()
{
    if (!m_failure && now() - m_handshakeStart > kHandshakeLimitMicros)
        m_failure = true;
}

void CWSFrameDistiler::fail(const char* text)
{
    m_failure = true;
    QAL_LOG_ERROR(s_logger, text);
    throw EFramingError(text);
}

void CWSFrameDistiler::checkClosingTime()
{
    if (!m_failure && now() - m_closeSentTime > kClosingLimitMicros)
        m_failure = true;
}

// ---- reading ------------------------------------------------------------

std::shared_ptr<CMessage> CWSFrameDistiler::read(qal::base::net::ISocket& socket,
                                                 const std::shared_ptr<IMessageSource>& sourceServer)
{
    // After a protocol error nothing on this stream is taken for a frame.
    if (isFailed())
        return nullptr;
    switch (m_mode) {
    case InitialClient: {
        char scratch[kScratchSize];
        if (socket.recv(scratch, sizeof scratch) > 0)
            fail("CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
        return nullptr;
    }
    case WaitResponse:
        readResponse(socket);
        return nullptr;
    case Open:
    case Closing:
        return readFrame(socket, sourceServer);
    default:
        QAL_LOG_ERROR(s_logger, formatText("Call CWSFrameDistiler::read() in unexpected mode=%1 sid=%2", m_mode,
                                           socket.descriptor()));
        return nullptr;
    }
}

std::shared_ptr<CMessage> CWSFrameDistiler::readMessageStream(const std::shared_ptr<IMessageSource>& sourceServer)
{
    CMemoryBuffer& stream = m_messageStream.incoming();
    while (stream.unreadSize() > 0) {
        const std::uint64_t before = stream.unreadSize();
        if (std::shared_ptr<CMessage> message = m_inner->read(m_messageStream, sourceServer))
            return message;
        if (stream.unreadSize() == before)
            break;
    }
    return nullptr;
}

std::shared_ptr<CMessage> CWSFrameDistiler::readFrame(qal::base::net::ISocket& socket,
                                                      const std::shared_ptr<IMessageSource>& sourceServer)
{
    // Messages that an earlier data frame completed come first.
    if (std::shared_ptr<CMessage> message = readMessageStream(sourceServer))
        return message;

    receiveAll(socket, m_frameInput);
    auto* data = reinterpret_cast<std::uint8_t*>(m_frameInput.unreadData());
    const std::uint64_t size = m_frameInput.unreadSize();
    ws::CFrameHeader header;
    if (!ws::parseFrameHeader(data, static_cast<std::size_t>(size), header))
        return nullptr;
    if (header.payloadLength > CMemoryBuffer::kBigSize - header.headerSize)
        fail("read: not enough space for frame data");
    const std::uint64_t frameSize = header.headerSize + header.payloadLength;
    if (size < frameSize) {
        // The rest of a large frame needs the room in front of it.
        if (m_frameInput.freeSize() == 0 && m_frameInput.readPos() > 0)
            m_frameInput.compact();
        return nullptr;
    }

    std::uint8_t* payload = data + header.headerSize;
    if (header.masked)
        ws::applyMask(payload, header.payloadLength, header.mask);

    bool dataFrame = false;
    switch (header.opcode) {
    case ws::opContinuation:
    case ws::opText:
    case ws::opBinary:
        // Payloads are joined: a message may span frames, a frame may hold several.
        m_messageStream.incoming().append(payload, header.payloadLength);
        dataFrame = true;
        break;
    case ws::opClose:
        if (m_closeSent) {
            m_failure = true;
        } else {
            answerClose(payload, header.payloadLength);
            m_mode = Closing;
            m_closeSent = true;
            m_closeSentTime = now();
        }
        break;
    case ws::opPing:
        // A peer that pings without reading the answers would fill the
        // output buffer: that ends the stream like any other protocol error.
        if (ws::frameHeaderSize(header.payloadLength, isClient()) + header.payloadLength >
            CMemoryBuffer::kBigSize - m_frameOutput.unreadSize())
            fail("read: answers to pings exceed the output buffer");
        writeFrame(ws::opPong, payload, header.payloadLength);
        break;
    default:
        break;
    }
    m_frameInput.consume(frameSize);
    // Moving the rest to the front after every frame would copy the buffer
    // once per frame; once past its first half, each byte moves at most once.
    if (m_frameInput.unreadSize() == 0 || m_frameInput.readPos() >= m_frameInput.capacity() / 2)
        m_frameInput.compact();
    m_bytesConsumed += frameSize;
    return dataFrame ? readMessageStream(sourceServer) : nullptr;
}

void CWSFrameDistiler::answerClose(const std::uint8_t* payload, std::uint64_t size)
{
    std::uint8_t answer[2 + kMaxEchoedReason];
    std::size_t answerSize = 2;
    unsigned code = ws::kCloseProtocolError;
    if (size == 0) {
        code = ws::kCloseNormal;
    } else if (size >= 2 && size - 2 <= kMaxEchoedReason) {
        const unsigned received = unsigned(payload[0]) << 8 | payload[1];
        if (isEchoableCloseCode(received)) {
            code = received;
            answerSize = static_cast<std::size_t>(size);
            std::memcpy(answer + 2, payload + 2, answerSize - 2);
        }
    }
    answer[0] = static_cast<std::uint8_t>(code >> 8);
    answer[1] = static_cast<std::uint8_t>(code);
    writeFrame(ws::opClose, answer, answerSize);
}

// ---- writing ------------------------------------------------------------

void CWSFrameDistiler::writeFrame(std::uint8_t opcode, const std::uint8_t* payload, std::uint64_t size)
{
    const bool masked = isClient();
    const std::uint64_t frameSize = ws::frameHeaderSize(size, masked) + size;
    if (m_frameOutput.freeSize() < frameSize) {
        if (frameSize > CMemoryBuffer::kBigSize - m_frameOutput.unreadSize())
            throw qal::base::ELogicError("write: not enough space");
        m_frameOutput.growToBigBuffer();
    }
    std::uint8_t mask[4];
    if (masked)
        m_random->fill(mask, sizeof mask);
    auto* out = reinterpret_cast<std::uint8_t*>(m_frameOutput.freeData());
    const std::size_t headerSize = ws::writeFrameHeader(out, opcode, size, masked ? mask : nullptr);
    if (size > 0)
        std::memcpy(out + headerSize, payload, static_cast<std::size_t>(size));
    if (masked)
        ws::applyMask(out + headerSize, size, mask);
    m_frameOutput.commit(frameSize);
}

bool CWSFrameDistiler::sendBuffered(qal::base::net::ISocket& socket, CMemoryBuffer& buffer)
{
    if (buffer.unreadSize() > 0) {
        const int sent = socket.send(buffer.unreadData(), buffer.unreadSize());
        if (sent > 0)
            buffer.consume(static_cast<std::uint64_t>(sent));
    }
    if (buffer.unreadSize() > 0)
        return false;
    emptyBuffer(buffer);
    return true;
}

void CWSFrameDistiler::sendQueuedFrames(qal::base::net::ISocket& socket)
{
    if (!sendBuffered(socket, m_frameOutput))
        return;
    while (!m_outgoing.empty()) {
        // Taken off the queue first: a frame that cannot be written is not retried forever.
        const std::vector<std::uint8_t> frame = std::move(m_outgoing.front());
        m_outgoing.pop_front();
        writeFrame(ws::opBinary, frame.data(), frame.size());
        if (!sendBuffered(socket, m_frameOutput))
            return;
    }
}

void CWSFrameDistiler::flush(qal::base::net::ISocket& socket)
{
    switch (m_mode) {
    case InitialClient:
        startHandshake(socket);
        break;
    case SendingRequest:
        sendRequest(socket);
        break;
    case Open:
        sendQueuedFrames(socket);
        break;
    case Closing:
        sendQueuedFrames(socket);
        checkClosingTime();
        break;
    default:
        break;
    }
}

void CWSFrameDistiler::write(qal::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message)
{
    if (m_mode == Closing) {
        sendQueuedFrames(socket);
        checkClosingTime();
        return;
    }
    CMemoryBufferedFakeSocket packer;
    m_inner->write(packer, message);
    CMemoryBuffer& packed = packer.outgoing();
    const std::uint64_t size = packed.unreadSize();
    if (ws::frameHeaderSize(size, isClient()) + size > CMemoryBuffer::kBigSize)
        throw qal::base::ELogicError("write: not enough space");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(packed.unreadData());
    m_outgoing.emplace_back(bytes, bytes + size);

    if (m_mode == Open)
        sendQueuedFrames(socket);
    else if (m_mode == InitialClient)
        startHandshake(socket);
}

} // namespace Vivor
