#pragma once

// Shared parts of the framing fuzz targets: a memory socket fed in chunks of
// 1 to 32 bytes as a socket would deliver them, the connection's poll shares,
// and an independent reading of the length-prefixed frames that says which
// messages the frames must give, from which byte on each may appear, and
// where a broken length field ends the stream.

#include "base/errors/Exception.h"
#include "cdm/framing/FramingPoll.h"
#include "cdm/framing/MemoryBufferedFakeSocket.h"
#include "cdm/framing/RandomBytesSource.h"
#include "cdm/framing/RawDistiler.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace framingfuzz {

using TBytes = std::vector<std::uint8_t>;

// The socket the framing reads from; the fuzzer feeds it chunk by chunk.
class CFeedSocket : public Vivor::CMemoryBufferedFakeSocket
{
public:
    void feed(const std::uint8_t* bytes, std::size_t size) { incoming().append(bytes, size); }
    bool hasUnread() { return incoming().unreadSize() > 0; }

    TBytes takeSent()
    {
        auto& out = outgoing();
        const auto* data = reinterpret_cast<const std::uint8_t*>(out.unreadData());
        TBytes sent(data, data + out.unreadSize());
        out.consume(out.unreadSize());
        out.compact();
        return sent;
    }

    qal::base::CStringUtf8 peerAddress() override { return "fuzz.example.test"; }
    int peerPort() override { return 20001; }
};

class CCountingRandomBytes : public Vivor::IRandomBytesSource
{
public:
    void fill(std::uint8_t* bytes, std::size_t count) override
    {
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = m_next++;
    }

private:
    std::uint8_t m_next = 0;
};

// Chunk sizes of 1 to 32 bytes, cycling through eight values from the input.
class CChunkPlan
{
public:
    CChunkPlan(const std::uint8_t* seed)
    {
        for (int i = 0; i < 8; ++i)
            m_sizes[i] = 1 + seed[i] % 32;
    }
    std::size_t next() { return m_sizes[m_next++ % 8]; }

private:
    std::size_t m_sizes[8];
    std::size_t m_next = 0;
};

// A message as its bytes at a protocol version, or an error as its text.
struct COutcome
{
    bool isMessage = false;
    std::string bytes;
    // Expected outcomes: the input position from which it may appear.
    // Observed outcomes: the input fed when it appeared.
    std::size_t position = 0;

    bool sameAs(const COutcome& other) const { return isMessage == other.isMessage && bytes == other.bytes; }
};

inline COutcome messageOutcome(const Vivor::CMessage& message, std::uint32_t version, std::size_t position)
{
    std::ostringstream sink(std::ios::out | std::ios::binary);
    {
        Vivor::CBinaryOutStream out(sink, version);
        message.write(out);
    }
    return {true, sink.str(), position};
}

inline COutcome errorOutcome(const std::string& text, std::size_t position)
{
    return {false, text, position};
}

inline std::uint32_t littleEndian32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The shares a poll may take, as a connection would set them: one message,
// a few messages or bytes, and the connection's own.
inline Vivor::CPollShare pollShare(std::uint8_t choice)
{
    static const Vivor::CPollShare kShares[] = {{1, std::uint64_t(1) << 40}, {3, 64}, {2000, 2 * 1024 * 1024}};
    return kShares[choice % 3];
}

// What the raw framing must make of a stream of frames, in order; complete
// frames only. A frame that decodes exactly gives its message; one that does
// not (unknown or client-made type, a body shorter or longer than its fields,
// a field that fails) gives nothing; a length of 0 or above 4,194,304 gives
// its error and ends the stream. readyAt maps a stream offset to the input
// position from which that stream byte is available.
template <typename TReadyAt>
std::vector<COutcome> expectedFrames(const TBytes& stream, std::uint32_t version, TReadyAt&& readyAt)
{
    const Vivor::CMessageFactory& factory = Vivor::CMessageFactory::instance();
    std::vector<COutcome> expected;
    std::size_t pos = 0;
    while (pos + 4 <= stream.size()) {
        const std::uint32_t length = littleEndian32(stream.data() + pos);
        if (length == 0) {
            expected.push_back(errorOutcome("read: Binary message size is zero", readyAt(pos + 3)));
            break;
        }
        if (length > Vivor::CRawDistiler::kMaxMessageLength) {
            expected.push_back(errorOutcome("read: Binary message is too long: size=" + std::to_string(length),
                                            readyAt(pos + 3)));
            break;
        }
        if (pos + 4 + length > stream.size())
            break;
        const std::uint8_t* body = stream.data() + pos + 4;
        const std::size_t ready = readyAt(pos + 4 + length - 1);
        pos += 4 + length;

        if (length >= 2) {
            const Vivor::CMessageDefinition* definition =
                factory.findDefinition(static_cast<std::int16_t>(body[0] | body[1] << 8));
            if (definition && definition->isClientMade())
                continue;
        }
        Vivor::CBinaryInStream in(body, length, version);
        std::shared_ptr<Vivor::CMessage> message;
        try {
            message = factory.readMessage(in, nullptr);
        } catch (...) {
            continue;
        }
        if (message && !in.failed() && in.bytesRead() == length)
            expected.push_back(messageOutcome(*message, version, ready));
    }
    return expected;
}

// The observed outcomes are the expected ones, each appearing no earlier than
// its frame was complete.
inline void checkOutcomes(const std::vector<COutcome>& observed, const std::vector<COutcome>& expected)
{
    FUZZ_CHECK(observed.size() == expected.size());
    for (std::size_t i = 0; i < observed.size(); ++i) {
        FUZZ_CHECK(observed[i].sameAs(expected[i]));
        FUZZ_CHECK(observed[i].position >= expected[i].position);
    }
}

// The observed messages are the first of the expected ones.
inline void checkPrefix(const std::vector<COutcome>& observed, const std::vector<COutcome>& expected)
{
    FUZZ_CHECK(observed.size() <= expected.size());
    for (std::size_t i = 0; i < observed.size(); ++i) {
        FUZZ_CHECK(observed[i].isMessage && observed[i].sameAs(expected[i]));
        FUZZ_CHECK(observed[i].position >= expected[i].position);
    }
}

} // namespace framingfuzz
