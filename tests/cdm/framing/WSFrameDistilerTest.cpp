#include "FramingTestSupport.h"
#include "support/LogCapture.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "cdm/framing/FramingError.h"
#include "cdm/framing/RawDistiler.h"
#include "cdm/framing/WSFrameDistiler.h"
#include "cdm/framing/WSFrameFormat.h"
#include "cdm/framing/WSHandshake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framingtest;
using Vivor::CMessage;
using Vivor::CRawDistiler;
using Vivor::CWSFrameDistiler;
using qal::test::CLogCapture;
using testsupport::hexText;
namespace ws = Vivor::ws;

namespace {

// The key made of the counting random bytes 00 01 ... 0F.
const std::string kFirstKey = "AAECAwQFBgcICQoLDA0ODw==";

// The inner frame of a blob message, as the raw framing writes it.
TBytes rawFrame(const std::shared_ptr<CMessage>& message)
{
    CRawDistiler writer(blobFactory());
    writer.setProtocolVersion(412);
    CScriptedSocket out;
    writer.write(out, message);
    return out.takeSent();
}

TBytes rawFrame(std::uint32_t id, std::size_t blobSize)
{
    return rawFrame(blobMessage(patternBytes(blobSize, static_cast<std::uint8_t>(id)), id));
}

std::string response(const std::string& acceptHeader, const std::string& status = "HTTP/1.1 101 Switching Protocols")
{
    return status + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + acceptHeader + "\r\n\r\n";
}

std::string acceptLine(const std::string& key)
{
    return "Sec-WebSocket-Accept: " + ws::acceptKey(key);
}

TBytes slice(const TBytes& bytes, std::size_t from, std::size_t to)
{
    return TBytes(bytes.begin() + from, bytes.begin() + to);
}

class WSFrameDistilerTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }

    std::unique_ptr<CWSFrameDistiler> makeDistiler(const char* uri = "")
    {
        auto distiler = std::make_unique<CWSFrameDistiler>(
            CWSFrameDistiler::RoleClient, std::make_unique<CRawDistiler>(blobFactory()), uri,
            std::make_unique<CCountingRandomBytes>(0), [this] { return m_now; });
        distiler->setProtocolVersion(412);
        return distiler;
    }

    // Handshake done: the request is sent and the accepted response read.
    void open(CWSFrameDistiler& distiler)
    {
        distiler.flush(socket);
        socket.takeSent();
        socket.feed(bytesOf(response(acceptLine(distiler.key().c_str()))));
        EXPECT_FALSE(distiler.read(socket, nullptr));
        ASSERT_EQ(distiler.mode(), CWSFrameDistiler::Open);
    }

    // One poll of the connection: read until nothing comes, then flush.
    std::vector<std::uint32_t> poll(CWSFrameDistiler& distiler)
    {
        std::vector<std::uint32_t> ids;
        while (const auto message = distiler.read(socket, nullptr))
            ids.push_back(message->messageId());
        if (distiler.hasPendingWrite())
            distiler.flush(socket);
        return ids;
    }

    void advanceSeconds(double seconds) { m_now += static_cast<std::int64_t>(seconds * 1000000); }

    CScriptedSocket socket;

private:
    std::int64_t m_now = 1700000000LL * 1000000;
};

// ---- handshake ----------------------------------------------------------------

TEST_F(WSFrameDistilerTest, SendsTheUpgradeRequestLineByLine)
{
    struct CRow
    {
        const char* uri;
        const char* path;
    };
    const CRow rows[] = {{"", "/"}, {"lobby", "/lobby"}, {"/ws/lobby", "/ws/lobby"}};
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.uri);
        auto distiler = makeDistiler(row.uri);
        EXPECT_TRUE(distiler->hasPendingWrite());

        distiler->flush(socket);

        EXPECT_EQ(textOf(socket.takeSent()), std::string("GET ") + row.path + " HTTP/1.1\r\n" +
                                                 "Upgrade: Websocket\r\n"
                                                 "Connection: Upgrade\r\n"
                                                 "Sec-Websocket-Version: 13\r\n"
                                                 "Sec-Websocket-Key: " + kFirstKey + "\r\n"
                                                 "Accept: */*\r\n"
                                                 "Host: lobby.example.test:20001\r\n"
                                                 "User-Agent: unknown/1.0\r\n"
                                                 "\r\n");
        EXPECT_EQ(distiler->mode(), CWSFrameDistiler::WaitResponse);
        EXPECT_FALSE(distiler->hasPendingWrite());
    }
}

TEST_F(WSFrameDistilerTest, SendsARequestTheSocketTakesInPieces)
{
    auto distiler = makeDistiler();
    socket.sendLimit = 10;

    distiler->flush(socket);
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::SendingRequest);
    EXPECT_TRUE(distiler->hasPendingWrite());
    int flushes = 1;
    while (distiler->mode() == CWSFrameDistiler::SendingRequest && flushes < 100) {
        distiler->flush(socket);
        ++flushes;
    }

    const std::string request = textOf(socket.takeSent());
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::WaitResponse);
    EXPECT_EQ(static_cast<std::size_t>(flushes), (request.size() + 9) / 10);
    EXPECT_EQ(request.substr(0, 16), "GET / HTTP/1.1\r\n");
    EXPECT_EQ(request.substr(request.size() - 4), "\r\n\r\n");
}

TEST_F(WSFrameDistilerTest, CompletesTheHandshakeOnTheReadThatBringsTheBlankLine)
{
    auto distiler = makeDistiler();
    distiler->flush(socket);
    const TBytes answer = bytesOf(response(acceptLine(kFirstKey)));

    for (std::size_t fed = 0; fed < answer.size(); fed += 7) {
        socket.feed(slice(answer, fed, std::min(fed + 7, answer.size())));
        EXPECT_FALSE(distiler->read(socket, nullptr));
        const bool complete = fed + 7 >= answer.size();
        EXPECT_EQ(distiler->mode(), complete ? CWSFrameDistiler::Open : CWSFrameDistiler::WaitResponse) << fed;
    }
    EXPECT_FALSE(distiler->isFailed());
}

TEST_F(WSFrameDistilerTest, ChecksTheServersAcceptKey)
{
    const std::string expected = ws::acceptKey(kFirstKey);
    std::string lowered = expected;
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct CRow
    {
        const char* name;
        std::string answer;
        bool opens;
        std::vector<std::string> warnings;
    };
    const std::vector<CRow> rows = {
        {"accept key", response(acceptLine(kFirstKey)), true, {}},
        {"header name in lower case", response("sec-websocket-accept: " + expected), true, {}},
        {"status line not examined", response(acceptLine(kFirstKey), "HTTP/1.1 400 Bad Request"), true, {}},
        {"value differs in letter case", response("Sec-WebSocket-Accept: " + lowered), false,
         {"WS response key is not valid. expecting: " + expected + " received: " + lowered}},
        {"accept key of another key", response(acceptLine("AAAAAAAAAAAAAAAAAAAAAA==")), false,
         {"WS response key is not valid. expecting: " + expected + " received: " +
          ws::acceptKey("AAAAAAAAAAAAAAAAAAAAAA==")}},
        {"no accept header", response("X-Other: 1"), false,
         {"WS response key is not valid. expecting: " + expected + " received: "}},
        {"not UTF-8", response(acceptLine(kFirstKey) + "\r\nServer: \xFF\xFE"), false, {}},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        CLogCapture::clear();
        CScriptedSocket peer;
        auto distiler = makeDistiler();
        distiler->flush(peer);
        peer.feed(bytesOf(row.answer));

        EXPECT_FALSE(distiler->read(peer, nullptr));

        EXPECT_EQ(distiler->mode(), row.opens ? CWSFrameDistiler::Open : CWSFrameDistiler::WaitResponse);
        EXPECT_EQ(distiler->isFailed(), !row.opens);
        EXPECT_EQ(CLogCapture::messages("Vivor.Client.WSDistiler"), row.warnings);
    }
}

TEST_F(WSFrameDistilerTest, ReadsFramesThatCameWithTheResponse)
{
    auto distiler = makeDistiler();
    distiler->flush(socket);
    socket.feed(joined({bytesOf(response(acceptLine(kFirstKey))), wsFrame(ws::opBinary, rawFrame(4, 10))}));

    EXPECT_FALSE(distiler->read(socket, nullptr));
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::Open);
    EXPECT_EQ(CLogCapture::messages("Vivor.Client.WSDistiler"),
              std::vector<std::string>{"Server sent some data immediately after header. It is atypical."});

    const auto message = distiler->read(socket, nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId(), 4u);
}

TEST_F(WSFrameDistilerTest, GivesTheHandshakeThirtySecondsFromEachReset)
{
    auto distiler = makeDistiler();
    distiler->flush(socket);
    advanceSeconds(30);
    distiler->read(socket, nullptr);
    EXPECT_FALSE(distiler->isFailed());
    advanceSeconds(1);
    distiler->read(socket, nullptr);
    EXPECT_TRUE(distiler->isFailed());

    distiler->resetRead();
    distiler->resetWrite();
    EXPECT_FALSE(distiler->isFailed());
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::InitialClient);
    distiler->flush(socket);
    advanceSeconds(29);
    socket.feed(bytesOf(response(acceptLine(distiler->key().c_str()))));
    distiler->read(socket, nullptr);
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::Open);
    EXPECT_FALSE(distiler->isFailed());
}

TEST_F(WSFrameDistilerTest, RefusesDataBeforeTheRequest)
{
    auto distiler = makeDistiler();
    socket.feed(bytesOf("HTTP/1.1 101"));
    try {
        distiler->read(socket, nullptr);
        FAIL() << "data before the request must be refused";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "CWSFrameDistiler::read() - Unexpected readed data in InitialClient state");
    }
}

TEST_F(WSFrameDistilerTest, DrawsKeysFromTheCryptographicSourceByDefault)
{
    std::vector<std::string> keys;
    for (int i = 0; i < 2; ++i) {
        CWSFrameDistiler distiler(CWSFrameDistiler::RoleClient, std::make_unique<CRawDistiler>(), "");
        CScriptedSocket peer;
        distiler.flush(peer);
        keys.push_back(distiler.key().c_str());
    }
    EXPECT_EQ(keys[0].size(), 24u);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_NE(keys[0], kFirstKey);
}

// ---- writing ------------------------------------------------------------------

TEST_F(WSFrameDistilerTest, SendsEachMessageAsOneMaskedBinaryFrame)
{
    struct CRow
    {
        std::size_t innerFrameSize;
        const char* lengthBytes; // byte 1 and the extended length
    };
    const CRow rows[] = {
        {125, "FD"},
        {126, "FE 00 7E"},
        {65535, "FE FF FF"},
        {65536, "FF 00 00 00 00 00 01 00 00"},
    };
    auto distiler = makeDistiler();
    open(*distiler);
    std::uint32_t id = 1;
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.innerFrameSize);
        const auto message = blobMessage(patternBytes(row.innerFrameSize - 4 - kBlobOverhead), id++);

        distiler->write(socket, message);

        const TBytes sent = socket.takeSent();
        const auto frames = parseFrames(sent);
        ASSERT_EQ(frames.size(), 1u);
        const std::size_t lengthSize = ws::frameHeaderSize(row.innerFrameSize, true) - 2 - 4;
        EXPECT_EQ(sent[0], 0x82);
        EXPECT_EQ(hexText(slice(sent, 1, 2 + lengthSize)), row.lengthBytes);
        EXPECT_TRUE(frames[0].header.masked);
        EXPECT_EQ(frames[0].payload, rawFrame(message));
        // Masked on the wire: the sent payload is not the plain inner frame.
        EXPECT_NE(slice(sent, sent.size() - row.innerFrameSize, sent.size()), frames[0].payload);
    }
}

TEST_F(WSFrameDistilerTest, UsesAFreshMaskForEveryFrame)
{
    auto distiler = makeDistiler();
    open(*distiler);
    distiler->write(socket, blobMessage(patternBytes(5), 1));
    distiler->write(socket, blobMessage(patternBytes(5), 2));

    const auto frames = parseFrames(socket.takeSent());
    ASSERT_EQ(frames.size(), 2u);
    // The counting source gave 16 key bytes, then 4 per mask.
    EXPECT_EQ(hexText(TBytes(frames[0].header.mask, frames[0].header.mask + 4)), "10 11 12 13");
    EXPECT_EQ(hexText(TBytes(frames[1].header.mask, frames[1].header.mask + 4)), "14 15 16 17");
}

TEST_F(WSFrameDistilerTest, HoldsMessagesUntilTheHandshakeIsAccepted)
{
    auto distiler = makeDistiler();
    distiler->write(socket, blobMessage(patternBytes(3), 1));
    EXPECT_EQ(distiler->mode(), CWSFrameDistiler::WaitResponse);
    const std::string request = textOf(socket.takeSent());
    EXPECT_EQ(request.substr(0, 4), "GET ");
    distiler->write(socket, blobMessage(patternBytes(300), 2));
    distiler->write(socket, blobMessage(patternBytes(4), 3));
    EXPECT_TRUE(socket.takeSent().empty());
    EXPECT_FALSE(distiler->hasPendingWrite());

    socket.feed(bytesOf(response(acceptLine(distiler->key().c_str()))));
    distiler->read(socket, nullptr);
    ASSERT_TRUE(distiler->hasPendingWrite());
    distiler->flush(socket);

    const auto frames = parseFrames(socket.takeSent());
    ASSERT_EQ(frames.size(), 3u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        CRawDistiler reader(blobFactory());
        CScriptedSocket in;
        in.feed(frames[i].payload);
        const auto message = reader.read(in, nullptr);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->messageId(), i + 1);
    }
    EXPECT_FALSE(distiler->hasPendingWrite());
}

TEST_F(WSFrameDistilerTest, KeepsFramesWholeWhenTheSocketTakesLittle)
{
    auto distiler = makeDistiler();
    open(*distiler);
    socket.sendLimit = 50;
    distiler->write(socket, blobMessage(patternBytes(400), 1));
    EXPECT_TRUE(distiler->hasPendingWrite());
    while (distiler->hasPendingWrite())
        distiler->flush(socket);
    distiler->write(socket, blobMessage(patternBytes(20), 2));
    while (distiler->hasPendingWrite())
        distiler->flush(socket);

    const auto frames = parseFrames(socket.takeSent());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].payload, rawFrame(blobMessage(patternBytes(400), 1)));
    EXPECT_EQ(frames[1].payload, rawFrame(blobMessage(patternBytes(20), 2)));
}

// ---- reading --------------------------------------------------------------------

struct CStreamRow
{
    const char* name;
    TBytes input;
    std::size_t chunk; // 0: all at once
    std::vector<std::uint32_t> ids;
    std::vector<std::string> pongs;
};

TEST_F(WSFrameDistilerTest, DeliversEveryMessageOfAStandardStream)
{
    const TBytes a = rawFrame(1, 10);
    const TBytes b = rawFrame(2, 300);
    const TBytes c = rawFrame(3, 70000);
    const std::uint8_t mask[4] = {0xA1, 0xB2, 0xC3, 0xD4};
    const TBytes fragmented =
        joined({wsFrame(ws::opBinary, slice(b, 0, 3), false), wsFrame(ws::opContinuation, slice(b, 3, 200), false),
                wsFrame(ws::opPing, bytesOf("hi")), wsFrame(ws::opContinuation, slice(b, 200, b.size()))});

    const std::vector<CStreamRow> rows = {
        {"one message per frame", joined({wsFrame(ws::opBinary, a), wsFrame(ws::opBinary, b)}), 0, {1, 2}, {}},
        {"message fragmented over three frames",
         joined({wsFrame(ws::opBinary, slice(c, 0, 1), false), wsFrame(ws::opContinuation, slice(c, 1, 5000), false),
                 wsFrame(ws::opContinuation, slice(c, 5000, c.size()))}),
         0, {3}, {}},
        {"ping between fragments", fragmented, 0, {2}, {"hi"}},
        {"ping between fragments, byte by byte", fragmented, 1, {2}, {"hi"}},
        {"two messages in one frame", wsFrame(ws::opBinary, joined({a, b})), 0, {1, 2}, {}},
        {"message boundaries inside frames",
         joined({wsFrame(ws::opBinary, joined({a, slice(b, 0, 150)})),
                 wsFrame(ws::opBinary, joined({slice(b, 150, b.size()), c}))}),
         0, {1, 2, 3}, {}},
        {"coalesced and fragmented in pieces of 5",
         joined({wsFrame(ws::opBinary, joined({a, slice(b, 0, 7)}), false),
                 wsFrame(ws::opContinuation, joined({slice(b, 7, b.size()), a}))}),
         5, {1, 2, 1}, {}},
        {"text frames carry messages too", wsFrame(ws::opText, a), 0, {1}, {}},
        {"masked server frame", wsFrame(ws::opBinary, a, true, mask), 0, {1}, {}},
        {"pong and reserved opcodes ignored",
         joined({wsFrame(ws::opPong, bytesOf("x")), wsFrame(3, bytesOf("junk")), wsFrame(ws::opBinary, a)}), 0, {1},
         {}},
        {"partial frame", slice(wsFrame(ws::opBinary, a), 0, 9), 0, {}, {}},
    };
    for (const CStreamRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto distiler = makeDistiler();
        open(*distiler);

        std::vector<std::uint32_t> ids;
        const std::size_t chunk = row.chunk == 0 ? row.input.size() : row.chunk;
        for (std::size_t fed = 0; fed < row.input.size(); fed += chunk) {
            socket.feed(slice(row.input, fed, std::min(fed + chunk, row.input.size())));
            for (std::uint32_t id : poll(*distiler))
                ids.push_back(id);
        }
        // A poll handles at most one WebSocket frame after a control frame; a few more polls drain the rest.
        for (int extra = 0; extra < 10; ++extra) {
            for (std::uint32_t id : poll(*distiler))
                ids.push_back(id);
        }

        EXPECT_EQ(ids, row.ids);
        std::vector<std::string> pongs;
        for (const CSentFrame& frame : parseFrames(socket.takeSent())) {
            EXPECT_EQ(frame.header.opcode, ws::opPong);
            EXPECT_TRUE(frame.header.masked);
            pongs.push_back(textOf(frame.payload));
        }
        EXPECT_EQ(pongs, row.pongs);
        EXPECT_FALSE(distiler->isFailed());
    }
}

TEST_F(WSFrameDistilerTest, AnswersAPingWithAMaskedPong)
{
    auto distiler = makeDistiler();
    open(*distiler);
    socket.feed(wsFrame(ws::opPing, bytesOf("abc")));

    EXPECT_FALSE(distiler->read(socket, nullptr));
    EXPECT_TRUE(distiler->hasPendingWrite());
    distiler->flush(socket);

    const TBytes sent = socket.takeSent();
    // FIN and pong, MASK and 3, the mask after the 16 key bytes, "abc" masked.
    EXPECT_EQ(hexText(sent), "8A 83 10 11 12 13 71 73 71");
    const auto frames = parseFrames(sent);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(textOf(frames[0].payload), "abc");
}

struct CCloseRow
{
    const char* name;
    TBytes payload;
    TBytes answer;
};

TEST_F(WSFrameDistilerTest, AnswersACloseFrame)
{
    const auto codeBytes = [](unsigned code) { return TBytes{std::uint8_t(code >> 8), std::uint8_t(code)}; };
    const TBytes reason128(128, 'r');
    const TBytes reason129(129, 'r');
    const std::vector<CCloseRow> rows = {
        {"empty", {}, codeBytes(1000)},
        {"code 1000", codeBytes(1000), codeBytes(1000)},
        {"code 4000 with a reason", joined({codeBytes(4000), bytesOf("bye")}), joined({codeBytes(4000), bytesOf("bye")})},
        {"code 4999", codeBytes(4999), codeBytes(4999)},
        {"code 1004", codeBytes(1004), codeBytes(1004)},
        {"128 bytes of reason", joined({codeBytes(1001), reason128}), joined({codeBytes(1001), reason128})},
        {"129 bytes of reason", joined({codeBytes(1001), reason129}), codeBytes(1002)},
        {"one byte", {0x03}, codeBytes(1002)},
        {"code 999", codeBytes(999), codeBytes(1002)},
        {"code 1005", codeBytes(1005), codeBytes(1002)},
        {"code 1006", codeBytes(1006), codeBytes(1002)},
        {"code 1015", codeBytes(1015), codeBytes(1002)},
        {"code 5000", codeBytes(5000), codeBytes(1002)},
    };
    for (const CCloseRow& row : rows) {
        SCOPED_TRACE(row.name);
        CScriptedSocket peer;
        auto distiler = makeDistiler();
        distiler->flush(peer);
        peer.feed(bytesOf(response(acceptLine(kFirstKey))));
        distiler->read(peer, nullptr);
        peer.takeSent();
        peer.feed(wsFrame(ws::opClose, row.payload));

        EXPECT_FALSE(distiler->read(peer, nullptr));
        EXPECT_EQ(distiler->mode(), CWSFrameDistiler::Closing);
        EXPECT_TRUE(distiler->hasPendingWrite());
        distiler->flush(peer);

        const auto frames = parseFrames(peer.takeSent());
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header.opcode, ws::opClose);
        EXPECT_TRUE(frames[0].header.masked);
        EXPECT_EQ(hexText(frames[0].payload), hexText(row.answer));
        EXPECT_FALSE(distiler->isFailed());
    }
}

TEST_F(WSFrameDistilerTest, EndsTheCloseExchange)
{
    auto distiler = makeDistiler();
    open(*distiler);
    socket.feed(wsFrame(ws::opClose, {}));
    distiler->read(socket, nullptr);
    distiler->flush(socket);
    socket.takeSent();

    // Messages written while closing are dropped.
    distiler->write(socket, blobMessage(patternBytes(3), 9));
    EXPECT_TRUE(socket.takeSent().empty());
    EXPECT_TRUE(distiler->hasPendingWrite());

    // The server's own close frame ends the exchange.
    socket.feed(wsFrame(ws::opClose, {0x03, 0xE8}));
    distiler->read(socket, nullptr);
    EXPECT_TRUE(distiler->isFailed());
}

TEST_F(WSFrameDistilerTest, GivesUpThreeSecondsAfterAnsweringAClose)
{
    auto distiler = makeDistiler();
    open(*distiler);
    socket.feed(wsFrame(ws::opClose, {}));
    distiler->read(socket, nullptr);

    advanceSeconds(3);
    distiler->flush(socket);
    EXPECT_FALSE(distiler->isFailed());
    advanceSeconds(1);
    distiler->flush(socket);
    EXPECT_TRUE(distiler->isFailed());
}

TEST_F(WSFrameDistilerTest, RefusesAFrameLargerThanTheBuffer)
{
    auto distiler = makeDistiler();
    open(*distiler);
    // An unmasked binary frame announcing 4,194,304 payload bytes.
    socket.feed(testsupport::fromHex("82 7F 00 00 00 00 00 40 00 00 01 02 03"));
    try {
        distiler->read(socket, nullptr);
        FAIL() << "the frame cannot fit";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "read: not enough space for frame data");
    }
}

TEST_F(WSFrameDistilerTest, ReadsTheLargestFrameThatFits)
{
    auto distiler = makeDistiler();
    open(*distiler);
    // Header of 10 bytes: the payload may take the rest of the 4 MiB block.
    const std::size_t payload = 0x400000 - 10;
    const TBytes inner = rawFrame(5, payload - 4 - kBlobOverhead);
    socket.recvLimit = 1 << 16;
    socket.feed(wsFrame(ws::opBinary, inner));

    std::shared_ptr<CMessage> message;
    for (int polls = 0; polls < 200 && !message; ++polls)
        message = distiler->read(socket, nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId(), 5u);
}

TEST_F(WSFrameDistilerTest, AResetForgetsAMessageCutOffByTheOldConnection)
{
    auto distiler = makeDistiler();
    open(*distiler);
    const TBytes a = rawFrame(1, 40);
    socket.feed(wsFrame(ws::opBinary, slice(a, 0, 20)));
    EXPECT_FALSE(distiler->read(socket, nullptr));

    distiler->resetRead();
    distiler->resetWrite();
    open(*distiler);
    socket.feed(wsFrame(ws::opBinary, rawFrame(2, 40)));

    const auto message = distiler->read(socket, nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId(), 2u);
    EXPECT_EQ(blobOf(*message), patternBytes(40, 2));
}

} // namespace

namespace {

struct CBrokenStreamRow
{
    const char* name;
    TBytes input;
    const char* error;
};

// A frame the buffer cannot hold, or a broken length field inside the joined
// data, ends the stream: the framing fails and reads no later frame until the
// next connection resets it.
TEST_F(WSFrameDistilerTest, ABrokenStreamFailsTheFramingUntilReset)
{
    const TBytes valid = wsFrame(ws::opBinary, rawFrame(7, 30));
    // 40,000 pings of 125 bytes: their pongs take more than the 4 MiB buffer.
    TBytes pingFlood;
    const TBytes ping = wsFrame(ws::opPing, TBytes(125, 'p'));
    for (int i = 0; i < 40000; ++i)
        pingFlood.insert(pingFlood.end(), ping.begin(), ping.end());
    const std::vector<CBrokenStreamRow> rows = {
        {"frame larger than the buffer", joined({testsupport::fromHex("82 7F 00 00 00 00 00 40 00 00"), valid}),
         "read: not enough space for frame data"},
        {"length 0 inside a data frame", joined({wsFrame(ws::opBinary, TBytes(4, 0)), valid}),
         "read: Binary message size is zero"},
        {"length above the limit inside a data frame",
         joined({wsFrame(ws::opBinary, testsupport::fromHex("01 00 40 00")), valid}),
         "read: Binary message is too long: size=4194305"},
        {"pings whose answers are never taken", joined({pingFlood, valid}),
         "read: answers to pings exceed the output buffer"},
    };
    for (const CBrokenStreamRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto distiler = makeDistiler();
        open(*distiler);
        socket.feed(row.input);

        std::string error;
        std::vector<std::uint32_t> ids;
        // Reads without sending, as while the peer takes nothing.
        for (int polls = 0; polls < 40005; ++polls) {
            try {
                if (const auto message = distiler->read(socket, nullptr))
                    ids.push_back(message->messageId());
            } catch (const Vivor::EFramingError& failure) {
                error = failure.what();
            }
        }
        EXPECT_EQ(error, row.error);
        EXPECT_TRUE(ids.empty()) << "nothing after the broken frame is read";
        EXPECT_TRUE(distiler->isFailed());

        // The old connection's bytes go with its socket.
        char rest[65536];
        while (socket.recv(rest, sizeof rest) > 0) {
        }
        socket.takeSent();
        distiler->resetRead();
        distiler->resetWrite();
        EXPECT_FALSE(distiler->isFailed());
        open(*distiler);
        socket.feed(valid);
        const auto message = distiler->read(socket, nullptr);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->messageId(), 7u);
    }
}

} // namespace
