#pragma once

// The lobby protocol's own framing: every message travels as a 4-byte
// little-endian length (1 to 4,194,304: the bytes that follow it) and the
// message's serialized form (2-byte type id, 4-byte message id, the fields of
// the negotiated protocol version). No separators, magic or checksum.
//
// The reader has two states, awaiting the length and awaiting the body, and
// never takes more bytes from the socket than the current frame needs, so the
// bytes of the next frame stay in the socket.
//
// A length field out of range breaks the stream: nothing after it can be told
// apart from a frame, so the reader fails and reads nothing more until reset.
// A frame whose body does not decode exactly is logged and skipped; the frames
// after it are read as usual.

#include "cdm/framing/BaseDistiler.h"
#include "protocol/messages/MessageFactory.h"

#include <cstdint>
#include <memory>

namespace Vivor {

class CRawDistiler : public CBaseDistiler
{
public:
    // The largest value of the length field.
    static constexpr std::uint32_t kMaxMessageLength = 0x400000;
    // The size of the length field.
    static constexpr std::uint32_t kLengthFieldSize = 4;

    // Messages are built by the given factory (the program's catalog unless a
    // test brings its own).
    explicit CRawDistiler(const CMessageFactory& factory = CMessageFactory::instance(),
                          qal::base::net::CBigBuffersPool& pool = qal::base::net::CBigBuffersPool::instance());

    // Errors, both EFramingError, after which the reader is failed:
    //   "read: Binary message size is zero"            length field 0
    //   "read: Binary message is too long: size=<n>"   length field above the limit
    // Frames skipped, each with one log record, the result empty:
    //   a type the catalog lacks (warning with the factory's text);
    //   a type only the client makes (warning "read: refused client-made message type=<t>");
    //   a body shorter than its fields (error "read: error in stream: msgType=<t>, length=<n>, size=<consumed>");
    //   a body longer than its fields (error "read: message does not fill its frame: msgType=<t>, length=<n>, size=<consumed>");
    //   any other failure to build the message (error "Error creating a message with type: (Lo: <l>, hi: <h>)",
    //   then the failure's own text).
    std::shared_ptr<CMessage> read(qal::base::net::ISocket& socket,
                                   const std::shared_ptr<IMessageSource>& sourceServer) override;
    void resetRead() override;
    bool isFailed() const override { return m_failed; }
    std::uint64_t bytesConsumed() const override { return m_bytesConsumed; }

    // 0 while the length field is read, 1 while the body is read.
    int readState() const noexcept { return m_readState; }

protected:
    // Errors, all qal::base::ELogicError:
    //   "write: Binary message is too long: type=<t>, length=<size>"
    //   "write: error in out stream: msgType=<t>, length=<size>, size=<written>"
    //   "write: serialized size not equal calculated msg size: msgType=<t>, length=<size>, size=<written>"
    void serializeMessage(const CMessage& message) override;

private:
    // Moves bytes from the socket into the read buffer until it holds `wanted`
    // unread bytes or the socket has nothing more.
    void receiveUpTo(qal::base::net::ISocket& socket, std::uint64_t wanted);
    std::shared_ptr<CMessage> buildMessage(const std::shared_ptr<IMessageSource>& sourceServer);
    void clearRead();
    [[noreturn]] void fail(const qal::base::CStringUtf8& text);

    const CMessageFactory& m_factory;
    int m_readState = 0;
    std::uint32_t m_messageLength = 0;
    qal::base::net::CMemoryBuffer m_readBuffer;
    bool m_failed = false;
    std::uint64_t m_bytesConsumed = 0;
};

} // namespace Vivor
