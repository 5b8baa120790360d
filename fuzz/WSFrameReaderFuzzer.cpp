// Fuzz target for the WebSocket frame reader of the lobby connection.
//
// The input chooses a protocol version, the share one poll may take, the
// chunk sizes (1 to 32 bytes) in which the rest arrives, and whether a valid
// upgrade response comes first. The framing is polled as the connection polls
// it, and a framing that fails ends the connection. With a valid response, the
// rest is read as WebSocket frames from the server: the messages must be those
// of an independent reading (data frames of any opcode 0 to 2 joined into one
// byte stream, read as length-prefixed frames), each no earlier than the
// WebSocket frame that completes it; a broken length field in that stream, or
// a frame too large for the buffer, fails the framing with its error and
// nothing after it is read; every ping is answered by a masked pong with its
// payload and the first close frame by a masked close, in order (up to the
// failure), and nothing else is sent. Without it, the bytes are the server's
// response itself and no message may appear unless the handshake completed.

#include "FramingFuzzSupport.h"

#include "cdm/framing/WSFrameDistiler.h"
#include "cdm/framing/WSFrameFormat.h"
#include "cdm/framing/WSHandshake.h"

#include <cstdint>
#include <cstring>

using namespace framingfuzz;
using Vivor::CWSFrameDistiler;
namespace ws = Vivor::ws;

namespace {

struct CControlAnswer
{
    std::uint8_t opcode;
    TBytes payload;
};

TBytes closeAnswer(const TBytes& payload)
{
    unsigned code = 1002;
    TBytes reason;
    if (payload.empty()) {
        code = 1000;
    } else if (payload.size() >= 2 && payload.size() - 2 <= 128) {
        const unsigned received = unsigned(payload[0]) << 8 | payload[1];
        if (received >= 1000 && received <= 4999 && received != 1005 && received != 1006 && received != 1015) {
            code = received;
            reason.assign(payload.begin() + 2, payload.end());
        }
    }
    TBytes answer = {std::uint8_t(code >> 8), std::uint8_t(code)};
    answer.insert(answer.end(), reason.begin(), reason.end());
    return answer;
}

// The independent reading of the server's frames.
struct CReference
{
    TBytes stream;                      // joined data payloads
    std::vector<std::size_t> readyAt;   // per stream byte: input position of its frame's end
    std::vector<CControlAnswer> answers;
    std::size_t frames = 0;
    bool oversized = false;             // a frame the 4 MiB buffer cannot hold
    std::size_t oversizedAt = 0;
    bool closeExchangeEnded = false;    // a second close frame: the connection ends there
};

CReference readReference(const TBytes& input, std::size_t start)
{
    CReference reference;
    bool closeSent = false;
    std::size_t pos = start;
    for (;;) {
        ws::CFrameHeader header;
        if (!ws::parseFrameHeader(input.data() + pos, input.size() - pos, header))
            break;
        if (header.payloadLength > 0x400000 - header.headerSize) {
            reference.oversized = true;
            reference.oversizedAt = pos + header.headerSize;
            break;
        }
        const std::size_t end = pos + header.headerSize + static_cast<std::size_t>(header.payloadLength);
        if (end > input.size())
            break;
        TBytes payload(input.begin() + pos + header.headerSize, input.begin() + end);
        if (header.masked) {
            for (std::size_t i = 0; i < payload.size(); ++i)
                payload[i] ^= header.mask[i % 4];
        }
        ++reference.frames;
        switch (header.opcode) {
        case 0:
        case 1:
        case 2:
            reference.stream.insert(reference.stream.end(), payload.begin(), payload.end());
            reference.readyAt.insert(reference.readyAt.end(), payload.size(), end);
            break;
        case 8:
            if (closeSent) {
                reference.closeExchangeEnded = true;
                return reference;
            }
            reference.answers.push_back({8, closeAnswer(payload)});
            closeSent = true;
            break;
        case 9:
            reference.answers.push_back({10, payload});
            break;
        default:
            break;
        }
        pos = end;
    }
    return reference;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    static const std::uint32_t kVersions[] = {412, 412, 300, 184};
    const std::uint32_t version = kVersions[(data[0] >> 1) & 3];
    const Vivor::CPollShare share = pollShare(static_cast<std::uint8_t>(data[0] >> 3));
    const bool validResponse = (data[0] & 1) == 0;
    CChunkPlan chunks(data + 1);

    CWSFrameDistiler distiler(CWSFrameDistiler::RoleClient, std::make_unique<Vivor::CRawDistiler>(), "fuzz",
                              std::make_unique<CCountingRandomBytes>(), [] { return std::int64_t(1) << 50; });
    distiler.setProtocolVersion(static_cast<std::int32_t>(version));
    CFeedSocket socket;
    distiler.flush(socket);
    FUZZ_CHECK(distiler.mode() == CWSFrameDistiler::WaitResponse);
    socket.takeSent();

    TBytes input;
    if (validResponse) {
        const std::string response = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                     "Sec-WebSocket-Accept: " + ws::acceptKey(distiler.key().c_str()) + "\r\n\r\n";
        input.assign(response.begin(), response.end());
    }
    const std::size_t framesStart = input.size();
    input.insert(input.end(), data + 9, data + size);

    std::vector<COutcome> observed;
    TBytes sent;
    std::size_t fed = 0;
    bool failed = false;
    const auto poll = [&] {
        if (failed)
            return;
        Vivor::EPollEnd end;
        do {
            const Vivor::CPollResult result = Vivor::pollFraming(
                distiler, socket, share, [] { return true; },
                [&](const std::shared_ptr<Vivor::CMessage>& message) {
                    observed.push_back(messageOutcome(*message, version, fed));
                });
            FUZZ_CHECK(result.messages <= share.maxMessages);
            end = result.end;
            if (end == Vivor::EPollEnd::Failed) {
                // The connection is dropped: its last word is the failure.
                failed = true;
                FUZZ_CHECK(distiler.isFailed());
                if (!result.failure.empty() && result.failure != "the framing failed")
                    observed.push_back(errorOutcome(result.failure.c_str(), fed));
                FUZZ_CHECK(!distiler.read(socket, nullptr));
                return;
            }
        } while (end == Vivor::EPollEnd::ShareUsed && share.maxMessages > 1);
        if (distiler.hasPendingWrite())
            distiler.flush(socket);
        const TBytes now = socket.takeSent();
        sent.insert(sent.end(), now.begin(), now.end());
    };
    while (fed < input.size()) {
        const std::size_t n = std::min(chunks.next(), input.size() - fed);
        socket.feed(input.data() + fed, n);
        fed += n;
        poll();
    }

    if (!validResponse) {
        // Enough polls for whatever frames the bytes may hold after a response.
        for (std::size_t i = 0; i < input.size() / 2 + 2; ++i)
            poll();
        if (distiler.mode() != CWSFrameDistiler::Open && distiler.mode() != CWSFrameDistiler::Closing) {
            for (const COutcome& outcome : observed)
                FUZZ_CHECK(!outcome.isMessage);
        }
        return 0;
    }

    const CReference reference = readReference(input, framesStart);
    std::vector<COutcome> expected = expectedFrames(
        reference.stream, version, [&](std::size_t offset) { return reference.readyAt[offset]; });
    const bool brokenStream = !expected.empty() && !expected.back().isMessage;
    if (reference.oversized && !brokenStream)
        expected.push_back(errorOutcome("read: not enough space for frame data", reference.oversizedAt));
    // One poll handles at most one WebSocket frame after a control frame or a
    // skipped message; these polls take what is left.
    for (std::size_t i = 0; i < reference.frames + expected.size() + 2; ++i)
        poll();

    checkOutcomes(observed, expected);
    FUZZ_CHECK(failed == (brokenStream || reference.oversized || reference.closeExchangeEnded));

    // Everything sent after the request: the control answers, masked, in order.
    std::vector<CControlAnswer> answers;
    std::size_t pos = 0;
    ws::CFrameHeader header;
    while (ws::parseFrameHeader(sent.data() + pos, sent.size() - pos, header)) {
        FUZZ_CHECK(header.masked && header.fin);
        const std::size_t end = pos + header.headerSize + static_cast<std::size_t>(header.payloadLength);
        FUZZ_CHECK(end <= sent.size());
        TBytes payload(sent.begin() + pos + header.headerSize, sent.begin() + end);
        for (std::size_t i = 0; i < payload.size(); ++i)
            payload[i] ^= header.mask[i % 4];
        answers.push_back({header.opcode, payload});
        pos = end;
    }
    FUZZ_CHECK(pos == sent.size());
    // A connection dropped early has answered the control frames before the failure.
    if (failed)
        FUZZ_CHECK(answers.size() <= reference.answers.size());
    else
        FUZZ_CHECK(answers.size() == reference.answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        FUZZ_CHECK(answers[i].opcode == reference.answers[i].opcode);
        FUZZ_CHECK(answers[i].payload == reference.answers[i].payload);
    }
    return 0;
}
