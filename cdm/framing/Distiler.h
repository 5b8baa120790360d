#pragma once

// The framing layer between the lobby connection and its socket: a distiler
// turns protocol messages into bytes on a socket and distils whole messages
// back out of the byte stream. The connection owns one distiler and calls it
// from the data model's worker thread only; distilers have no locks.
//
// Calling order used by the connection: setProtocolVersion once after
// construction; resetRead then resetWrite before every connection attempt;
// while connected, read until it returns an empty pointer, then one write per
// queued message while hasPendingWrite is false, and flush while bytes remain.
// A read that returns no message but consumed bytes (a frame that was skipped
// or answered) is followed by another read; a framing that reports isFailed
// is dropped with its connection.

#include <cstdint>
#include <memory>

namespace qal::base::net {
class ISocket;
}

namespace Vivor {

class CMessage;
class IMessageSource;

class IDistiler
{
public:
    virtual ~IDistiler() = default;

    // Reads what the socket has and returns the next complete message, or an
    // empty pointer when none is complete yet or a frame was skipped.
    // sourceServer becomes the message's source. A stream that can no longer
    // be split into frames throws EFramingError (a qal::base::ELogicError) and
    // leaves the framing failed; socket errors pass through.
    virtual std::shared_ptr<CMessage> read(qal::base::net::ISocket& socket,
                                           const std::shared_ptr<IMessageSource>& sourceServer) = 0;
    // True while written bytes wait to be sent; the connection gives the
    // distiler a new message only when this is false.
    virtual bool hasPendingWrite() const = 0;
    // Sends as many waiting bytes as the socket takes.
    virtual void flush(qal::base::net::ISocket& socket) = 0;
    // Frames one message and sends as much of it as the socket takes.
    virtual void write(qal::base::net::ISocket& socket, const std::shared_ptr<CMessage>& message) = 0;
    // Forgets any partly read frame.
    virtual void resetRead() = 0;
    // Drops any bytes waiting to be sent.
    virtual void resetWrite() = 0;
    // True when the framing has broken down for good (until the next reset).
    virtual bool isFailed() const = 0;
    // Bytes of the frames (and handshake) read whole since construction, be
    // they delivered, skipped or answered. A read that leaves it unchanged and
    // returns no message has nothing more to give until more bytes arrive.
    virtual std::uint64_t bytesConsumed() const = 0;
    // True when the framing produces text that ends in a NUL byte.
    virtual bool isTextMode() const = 0;
    // The protocol version of every later read and write.
    virtual void setProtocolVersion(std::int32_t version) = 0;

protected:
    IDistiler() = default;
    IDistiler(const IDistiler&) = delete;
    IDistiler& operator=(const IDistiler&) = delete;
};

} // namespace Vivor
