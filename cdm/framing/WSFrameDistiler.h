#pragma once

// WebSocket framing around an inner (raw) distiler. The client performs the
// opening handshake over the connected TCP or TLS socket, then sends every
// frame of the inner framing as one masked binary WebSocket frame, answers
// pings with pongs and close frames with a close frame.
//
// Incoming data frames (text, binary and continuation frames alike) are
// joined into one byte stream that the inner distiler reads, so a message may
// span several WebSocket frames and one frame may carry several messages;
// control frames may arrive between the pieces. One read handles at most one
// WebSocket frame; messages already complete in the joined stream are handed
// out first, one per read.

#include "base/buffers/MemoryBuffer.h"
#include "base/strings/StringUtf8.h"
#include "cdm/framing/Distiler.h"
#include "cdm/framing/MemoryBufferedFakeSocket.h"
#include "cdm/framing/RandomBytesSource.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Vivor {

class CWSFrameDistiler : public IDistiler
{
public:
    enum EMode {
        InitialClient = 1,        // nothing sent yet
        SendingRequest = 2,       // upgrade request partly sent
        WaitResponse = 3,         // request sent, awaiting the response
        WaitForClientRequest = 4, // server role
        SendingResponse = 5,      // server role
        Open = 6,
        Closing = 7               // a close frame was answered
    };

    enum ERole { RoleClient = 0, RoleServer = 1 };

    // Microseconds of a wall clock; the framing's time limits are measured on it.
    using TMicrosClock = std::function<std::int64_t()>;

    // The handshake must complete within this time.
    static constexpr std::int64_t kHandshakeLimitMicros = 30 * 1000000LL;
    // After answering a close frame the peer has this long to end the exchange.
    static constexpr std::int64_t kClosingLimitMicros = 3 * 1000000LL;
    // A close frame's reason is echoed only up to this many bytes.
    static constexpr std::size_t kMaxEchoedReason = 128;

    // Takes the inner distiler; uri is the request path of the upgrade.
    // Without a random source the cryptographic generator is used, without a
    // clock the system's wall clock.
    CWSFrameDistiler(int role, std::unique_ptr<IDistiler> inner, const qal::base::CStringUtf8& uri,
                     std::unique_ptr<IRandomBytesSource> random = nullptr, TMicrosClock clock = nullptr);
    ~CWSFrameDistiler() override;

    // Throws EFramingError, and fails, for bytes that arrive before the
    // request was sent ("CWSFrameDistiler::read() - Unexpected readed data in
    // InitialClient state") and for frames larger than the 4 MiB buffer
    // ("WaitResponse.read: not enough space for frame data", "read: not
    // enough space for frame data"); errors of the inner distiler pass on.
    // A failed distiler reads nothing more.
    std::shared_ptr<CMessage> read(qal::base::net::ISocket& socket,
                                   const std::shared_ptr<IMessageSource>& sourceServer) override;
    bool hasPendingWrite() const override;
    void flush(qal::base::net::ISocket& socket) override;
    // A frame that does not fit the output buffer throws qal::base::ELogicError
    // "write: not enough space".
    void write(qal::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message) override;
    // Both start the handshake over and empty every buffer; each also resets
    // the matching side of the inner distiler.
    void resetRead() override;
    void resetWrite() override;
    bool isFailed() const override;
    std::uint64_t bytesConsumed() const override { return m_bytesConsumed; }
    bool isTextMode() const override { return false; }
    void setProtocolVersion(std::int32_t version) override;

    int mode() const noexcept { return m_mode; }
    // The "Sec-Websocket-Key" of the current handshake; empty before it starts.
    const qal::base::CStringUtf8& key() const noexcept { return m_key; }

private:
    void reset();
    std::int64_t now() const;
    bool isClient() const noexcept { return m_role == RoleClient; }

    // Handshake.
    void startHandshake(qal::base::net::ISocket& socket);
    void sendRequest(qal::base::net::ISocket& socket);
    void readResponse(qal::base::net::ISocket& socket);
    void checkHandshakeTime();

    // Frames.
    std::shared_ptr<CMessage> readFrame(qal::base::net::ISocket& socket,
                                        const std::shared_ptr<IMessageSource>& sourceServer);
    std::shared_ptr<CMessage> readMessageStream(const std::shared_ptr<IMessageSource>& sourceServer);
    void answerClose(const std::uint8_t* payload, std::uint64_t size);
    void writeFrame(std::uint8_t opcode, const std::uint8_t* payload, std::uint64_t size);
    void sendQueuedFrames(qal::base::net::ISocket& socket);
    void checkClosingTime();
    [[noreturn]] void fail(const char* text);
    // Sends what the socket takes of the buffer; true when it became empty.
    static bool sendBuffered(qal::base::net::ISocket& socket, qal::base::net::CMemoryBuffer& buffer);

    bool m_failure = false;
    std::unique_ptr<IDistiler> m_inner;
    int m_role;
    qal::base::CStringUtf8 m_uri;
    int m_mode = InitialClient;
    bool m_closeSent = false;
    qal::base::net::CMemoryBuffer m_frameInput;
    qal::base::net::CMemoryBuffer m_handshakeInput;
    qal::base::net::CMemoryBuffer m_handshakeOutput;
    qal::base::net::CMemoryBuffer m_frameOutput;
    // The payloads of the data frames received, joined: the inner distiler's byte stream.
    CMemoryBufferedFakeSocket m_messageStream;
    qal::base::CStringUtf8 m_key;
    // One serialized inner frame each, waiting to be sent, oldest first.
    std::deque<std::vector<std::uint8_t>> m_outgoing;
    std::int64_t m_closeSentTime = 0;
    std::int64_t m_handshakeStart = 0;
    std::unique_ptr<IRandomBytesSource> m_random;
    TMicrosClock m_clock;
    std::uint64_t m_bytesConsumed = 0;
};

} // namespace Vivor
