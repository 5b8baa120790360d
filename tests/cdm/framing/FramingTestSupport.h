#pragma once

// Test doubles of the framing tests: a socket over memory that the test fills
// and drains (optionally a few bytes per call, as a busy socket would), a
// message catalog of its own with a blob field of any size that can be told
// to fail while it is written, fixed random bytes, and WebSocket frame
// helpers for the server side.

#include "base/errors/Exception.h"
#include "cdm/framing/MemoryBufferedFakeSocket.h"
#include "cdm/framing/RandomBytesSource.h"
#include "cdm/framing/WSFrameFormat.h"
#include "protocol/fields/FieldDescriptor.h"
#include "protocol/fields/Holder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageDefinition.h"
#include "protocol/messages/MessageFactory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace framingtest {

using TBytes = std::vector<std::uint8_t>;

inline TBytes bytesOf(const std::string& text)
{
    return TBytes(text.begin(), text.end());
}

inline std::string textOf(const TBytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline TBytes joined(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A memory socket without a size limit: feed puts bytes where recv finds
// them, takeSent returns what send was given. sendLimit and recvLimit cap the
// bytes of one call (0: no cap); blockSends makes send take nothing.
class CScriptedSocket : public Vivor::CMemoryBufferedFakeSocket
{
public:
    std::size_t sendLimit = 0;
    std::size_t recvLimit = 0;
    bool blockSends = false;
    std::string address = "lobby.example.test";
    int port = 20001;

    void feed(const TBytes& bytes) { m_incoming.insert(m_incoming.end(), bytes.begin(), bytes.end()); }

    TBytes takeSent()
    {
        TBytes sent;
        sent.swap(m_sent);
        return sent;
    }

    int send(const void* data, std::size_t length) override
    {
        if (blockSends)
            return 0;
        if (sendLimit != 0)
            length = std::min(length, sendLimit);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_sent.insert(m_sent.end(), bytes, bytes + length);
        return static_cast<int>(length);
    }

    int recv(void* buffer, std::size_t size) override
    {
        if (recvLimit != 0)
            size = std::min(size, recvLimit);
        const std::size_t count = std::min(size, m_incoming.size() - m_readPos);
        if (count > 0)
            std::memcpy(buffer, m_incoming.data() + m_readPos, count);
        m_readPos += count;
        if (m_readPos == m_incoming.size()) {
            m_incoming.clear();
            m_readPos = 0;
        }
        return static_cast<int>(count);
    }

    bool isDataToReadAvailable() const override { return m_readPos < m_incoming.size(); }

    qal::base::CStringUtf8 peerAddress() override { return qal::base::CStringUtf8(address.c_str()); }
    int peerPort() override { return port; }

private:
    TBytes m_incoming;
    std::size_t m_readPos = 0;
    TBytes m_sent;
};

// Random bytes counting up from a start value: keys and masks a test can predict.
class CCountingRandomBytes : public Vivor::IRandomBytesSource
{
public:
    explicit CCountingRandomBytes(std::uint8_t next = 0) : m_next(next) {}
    void fill(std::uint8_t* bytes, std::size_t count) override
    {
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = m_next++;
    }

private:
    std::uint8_t m_next;
};

// ---- a catalog with a blob field ---------------------------------------

// How a blob behaves while it is written.
enum class EBlobFault { None, Throws, WritesLess, WritesMore };

// A field of any size: a 4-byte little-endian count, then the bytes.
class CBlobHolder : public Vivor::CHolder
{
public:
    CBlobHolder() : CHolder(0, false) {}

    TBytes bytes;
    EBlobFault fault = EBlobFault::None;

    void write(Vivor::CBinaryOutStream& out) const override
    {
        if (fault == EBlobFault::Throws)
            throw qal::base::EVectorMaxSizeExceed("blob refused");
        const auto count = static_cast<std::uint32_t>(bytes.size());
        out.write(&count, 4);
        std::size_t length = bytes.size();
        if (fault == EBlobFault::WritesLess && length > 0)
            --length;
        out.write(bytes.data(), length);
        if (fault == EBlobFault::WritesMore)
            out.write(std::uint8_t(0xEE));
    }

    void read(Vivor::CBinaryInStream& in) override
    {
        std::uint32_t count = 0;
        in.read(&count, 4);
        if (in.failed() || count > 0x400000) {
            in.markFailed();
            return;
        }
        bytes.assign(count, 0);
        in.read(bytes.data(), count);
    }

    std::uint64_t serializedSize(std::uint32_t /*version*/) const override { return 4 + bytes.size(); }
    qal::base::CStringUtf8 dump(std::uint32_t /*version*/) const override { return "blob"; }
    bool isDefault() const override { return bytes.empty(); }
    std::unique_ptr<Vivor::CHolder> clone() const override { return std::make_unique<CBlobHolder>(*this); }
};

class CBlobDescriptor : public Vivor::CFieldDescriptor
{
public:
    explicit CBlobDescriptor(const char* name) : CFieldDescriptor(name, "", 0, false) {}
    const char* typeName() const override { return "blob"; }
    std::unique_ptr<Vivor::CHolder> createHolder(const Vivor::CMessageFactory&) const override
    {
        return std::make_unique<CBlobHolder>();
    }
};

constexpr int kBlobType = 100;
// Bytes of a blob message besides the blob: type id, message id, count.
constexpr std::size_t kBlobOverhead = 2 + 4 + 4;

inline const Vivor::CMessageFactory& blobFactory()
{
    static const Vivor::CMessageFactory* factory = [] {
        auto* made = new Vivor::CMessageFactory();
        made->registerType(std::make_unique<Vivor::CMessageDefinition>(
            kBlobType, "Blob", std::initializer_list<Vivor::CFieldDescriptor*>{new CBlobDescriptor("data")}));
        return made;
    }();
    return *factory;
}

// A blob message of the test catalog with the given payload.
inline std::shared_ptr<Vivor::CMessage> blobMessage(TBytes payload, std::uint32_t messageId,
                                                    EBlobFault fault = EBlobFault::None)
{
    auto message = blobFactory().createInstance(kBlobType);
    message->setMessageId(messageId);
    auto* holder = message->getHolder<CBlobHolder>("data");
    holder->bytes = std::move(payload);
    holder->fault = fault;
    return message;
}

inline const TBytes& blobOf(const Vivor::CMessage& message)
{
    return message.getHolder<CBlobHolder>("data")->bytes;
}

// n bytes of a pattern that shows misplaced slices.
inline TBytes patternBytes(std::size_t n, std::uint8_t seed = 0)
{
    TBytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + (i >> 8));
    return bytes;
}

// ---- WebSocket frames of the server side ---------------------------------

// One frame as the server would send it; mask is used when not null.
inline TBytes wsFrame(std::uint8_t opcode, const TBytes& payload, bool fin = true, const std::uint8_t* mask = nullptr)
{
    TBytes frame(Vivor::ws::frameHeaderSize(payload.size(), mask != nullptr) + payload.size());
    const std::size_t header = Vivor::ws::writeFrameHeader(frame.data(), opcode, payload.size(), mask);
    if (!fin)
        frame[0] &= 0x7F;
    std::copy(payload.begin(), payload.end(), frame.begin() + header);
    if (mask)
        Vivor::ws::applyMask(frame.data() + header, payload.size(), mask);
    return frame;
}

// A frame the client sent, unmasked.
struct CSentFrame
{
    Vivor::ws::CFrameHeader header;
    TBytes payload;
};

// Splits bytes into frames; a trailing incomplete frame is left out.
inline std::vector<CSentFrame> parseFrames(const TBytes& bytes)
{
    std::vector<CSentFrame> frames;
    std::size_t pos = 0;
    for (;;) {
        CSentFrame frame;
        if (!Vivor::ws::parseFrameHeader(bytes.data() + pos, bytes.size() - pos, frame.header))
            break;
        const std::size_t end = pos + frame.header.headerSize + frame.header.payloadLength;
        if (end > bytes.size())
            break;
        frame.payload.assign(bytes.begin() + pos + frame.header.headerSize, bytes.begin() + end);
        if (frame.header.masked)
            Vivor::ws::applyMask(frame.payload.data(), frame.payload.size(), frame.header.mask);
        frames.push_back(std::move(frame));
        pos = end;
    }
    return frames;
}

} // namespace framingtest
