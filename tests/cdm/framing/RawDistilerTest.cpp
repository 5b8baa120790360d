#include "FramingTestSupport.h"
#include "support/LogCapture.h"
#include "support/WireBytes.h"

#include "base/buffers/BigBuffersPool.h"
#include "base/errors/Exception.h"
#include "cdm/framing/RawDistiler.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framingtest;
using Vivor::CMessage;
using Vivor::CMessageFactory;
using Vivor::CRawDistiler;
using qal::test::CLogCapture;
using testsupport::fromHex;
using testsupport::hexText;

namespace {

constexpr std::int32_t kProtocolVersion = 412;

TBytes lengthField(std::uint32_t length)
{
    return {std::uint8_t(length), std::uint8_t(length >> 8), std::uint8_t(length >> 16), std::uint8_t(length >> 24)};
}

// A frame of the given body.
TBytes frameOf(const TBytes& body)
{
    return joined({lengthField(static_cast<std::uint32_t>(body.size())), body});
}

// The body of a "ClientPing" (type 277, no fields) with the message id.
TBytes pingBody(std::uint8_t id)
{
    return {0x15, 0x01, id, 0x00, 0x00, 0x00};
}

// The smallest type id the catalog lacks that the reader still skips.
int unknownSkippableType()
{
    for (int id = 1; id <= 2000; ++id) {
        if (!CMessageFactory::instance().findDefinition(id))
            return id;
    }
    return -1;
}

// What the reader made of an input: one entry per message ("<type>#<id>") or
// error ("error: <text>"), and for every message how many bytes had been fed.
struct CReadLog
{
    std::vector<std::string> outcomes;
    std::vector<std::size_t> fedWhenMessage;
};

// Feeds the input chunk bytes at a time (0: all at once) and polls after each
// chunk, reading as the connection does: on after a message or a skipped frame
// (bytes consumed), until the reader has nothing more.
CReadLog readAll(CRawDistiler& distiler, CScriptedSocket& socket, const TBytes& input, std::size_t chunk)
{
    CReadLog log;
    std::size_t fed = 0;
    int extraPolls = 0;
    while (fed < input.size() || extraPolls++ < 3) {
        const std::size_t n = chunk == 0 ? input.size() - fed : std::min(chunk, input.size() - fed);
        socket.feed(TBytes(input.begin() + fed, input.begin() + fed + n));
        fed += n;
        for (;;) {
            try {
                const std::uint64_t before = distiler.bytesConsumed();
                const std::shared_ptr<CMessage> message = distiler.read(socket, nullptr);
                if (!message) {
                    if (distiler.bytesConsumed() == before)
                        break;
                    continue;
                }
                log.outcomes.push_back(std::to_string(message->typeId()) + "#" +
                                       std::to_string(message->messageId()));
                log.fedWhenMessage.push_back(fed);
            } catch (const qal::base::ELogicError& error) {
                log.outcomes.push_back(std::string("error: ") + error.what());
                EXPECT_TRUE(distiler.isFailed());
            }
        }
    }
    return log;
}

class RawDistilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLogCapture::configureAll();
        distiler.setProtocolVersion(kProtocolVersion);
    }

    CRawDistiler distiler;
    CScriptedSocket socket;
};

TEST_F(RawDistilerTest, WritesClientPingByteForByte)
{
    auto ping = CMessageFactory::instance().createInstance(277);
    ASSERT_EQ(ping->name(), "ClientPing");
    ping->setMessageId(5);

    distiler.write(socket, ping);

    EXPECT_EQ(hexText(socket.takeSent()), "06 00 00 00 15 01 05 00 00 00");
    EXPECT_FALSE(distiler.hasPendingWrite());
}

struct CReadRow
{
    const char* name;
    TBytes input;
    std::size_t chunk;
    std::vector<std::string> outcomes;
};

TEST_F(RawDistilerTest, ReadsFramesFromTheStream)
{
    const int unknown = unknownSkippableType();
    ASSERT_GT(unknown, 0);
    const TBytes unknownBody = {std::uint8_t(unknown), std::uint8_t(unknown >> 8), 7, 0, 0, 0};
    // "ServerVersion" (669): a text of 5 bytes announced, 2 present.
    const TBytes cutText = fromHex("9D 02 09 00 00 00 05 00 61 62");

    const std::vector<CReadRow> rows = {
        {"whole frame", frameOf(pingBody(5)), 0, {"277#5"}},
        {"two frames at once", joined({frameOf(pingBody(5)), frameOf(pingBody(6))}), 0, {"277#5", "277#6"}},
        {"two frames byte by byte", joined({frameOf(pingBody(5)), frameOf(pingBody(6))}), 1, {"277#5", "277#6"}},
        {"two frames in pieces of 3", joined({frameOf(pingBody(5)), frameOf(pingBody(6))}), 3, {"277#5", "277#6"}},
        {"partial length field", fromHex("06 00 00"), 0, {}},
        {"partial body", fromHex("06 00 00 00 15 01 05"), 0, {}},
        // A broken length field ends the stream: what follows it is never read as a frame.
        {"zero length, then a frame", joined({lengthField(0), frameOf(pingBody(6))}), 0,
         {"error: read: Binary message size is zero"}},
        {"length one above the limit", lengthField(0x400001), 0,
         {"error: read: Binary message is too long: size=4194305"}},
        {"garbage length", fromHex("FF FF FF FF"), 0, {"error: read: Binary message is too long: size=4294967295"}},
        {"a frame inside a refused one is not read",
         joined({lengthField(0x400001), frameOf(fromHex("9D 02 09 00 00 00 01 00 61 9C 01 00 00")),
                 frameOf(pingBody(6))}),
         0, {"error: read: Binary message is too long: size=4194305"}},
        // A frame that does not decode exactly is skipped; the next one is read.
        {"a body longer than its fields is skipped", joined({frameOf(joined({pingBody(5), fromHex("AA BB CC")})),
                                                             frameOf(pingBody(6))}),
         0, {"277#6"}},
        {"unknown type skipped", joined({frameOf(unknownBody), frameOf(pingBody(6))}), 0, {"277#6"}},
        {"a type id above 2000 is skipped", joined({frameOf(fromHex("D1 07 01 00 00 00")), frameOf(pingBody(6))}),
         0, {"277#6"}},
        {"body ends inside a field", joined({frameOf(cutText), frameOf(pingBody(6))}), 0, {"277#6"}},
        {"body of one byte", joined({frameOf(fromHex("15")), frameOf(pingBody(6))}), 0, {"277#6"}},
        // Types only the client makes for itself never come from a server.
        {"\"ConnectionClosed\" from the wire is refused",
         joined({frameOf(fromHex("02 00 09 00 00 00 00 00 00 00")), frameOf(pingBody(6))}), 0, {"277#6"}},
        {"\"ConnectionOpened\" from the wire is refused",
         joined({frameOf(fromHex("03 00 09 00 00 00 00 00 00 00")), frameOf(pingBody(6))}), 0, {"277#6"}},
    };
    for (const CReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        CRawDistiler reader;
        reader.setProtocolVersion(kProtocolVersion);
        CScriptedSocket source;
        EXPECT_EQ(readAll(reader, source, row.input, row.chunk).outcomes, row.outcomes);
    }
}

TEST_F(RawDistilerTest, YieldsTheMessageOnlyWithItsLastByte)
{
    // A "Result" with every field set, fed one byte at a time.
    auto result = CMessageFactory::instance().createInstance("Result");
    result->getHolder<Vivor::CVHolder<unsigned int>>("srcMsgId")->setValue(77);
    result->getHolder<Vivor::CVHolder<qal::base::CStringUtf8>>("text")->setValue("seat taken");
    distiler.write(socket, result);
    const TBytes frame = socket.takeSent();

    const CReadLog log = readAll(distiler, socket, frame, 1);

    ASSERT_EQ(log.outcomes, std::vector<std::string>{"1#" + std::to_string(result->messageId())});
    EXPECT_EQ(log.fedWhenMessage, std::vector<std::size_t>{frame.size()});
}

TEST_F(RawDistilerTest, ReadsTheMessageFieldsBack)
{
    auto result = CMessageFactory::instance().createInstance("Result");
    result->getHolder<Vivor::CVHolder<unsigned int>>("srcMsgId")->setValue(4242);
    result->getHolder<Vivor::CVHolder<qal::base::CStringUtf8>>("text")->setValue("привет");
    distiler.write(socket, result);
    socket.feed(socket.takeSent());

    const std::shared_ptr<CMessage> read = distiler.read(socket, nullptr);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->getHolder<Vivor::CVHolder<unsigned int>>("srcMsgId")->value(), 4242u);
    EXPECT_EQ(read->getHolder<Vivor::CVHolder<qal::base::CStringUtf8>>("text")->value(), "привет");
    EXPECT_EQ(read->messageId(), result->messageId());
}

TEST_F(RawDistilerTest, SkipsAnUnknownTypeWithAWarning)
{
    const int unknown = unknownSkippableType();
    const TBytes body = {std::uint8_t(unknown), std::uint8_t(unknown >> 8), 7, 0, 0, 0};
    socket.feed(frameOf(body));

    EXPECT_FALSE(distiler.read(socket, nullptr));

    EXPECT_EQ(CLogCapture::messages("Vivor.Client.Distiler"),
              std::vector<std::string>{"CMessageFactory::createInstance. Trying create message of unknown type " +
                                       std::to_string(unknown)});
    EXPECT_EQ(distiler.readState(), 0);
}

TEST_F(RawDistilerTest, LogsTheTypeBytesOfAFrameThatCannotBeBuilt)
{
    socket.feed(frameOf(fromHex("D1 07 01 00 00 00")));

    EXPECT_FALSE(distiler.read(socket, nullptr));
    EXPECT_FALSE(distiler.isFailed());
    EXPECT_EQ(distiler.readState(), 0);

    const auto records = CLogCapture::records("Vivor.Client.Distiler");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "ERROR");
    EXPECT_EQ(records[0].message, "Error creating a message with type: (Lo: 209, hi: 7)");
}

TEST_F(RawDistilerTest, AcceptsTheLargestFrameInAPooledBuffer)
{
    qal::base::net::CBigBuffersPool pool;
    CRawDistiler reader(CMessageFactory::instance(), pool);
    reader.setProtocolVersion(kProtocolVersion);
    // A "LevelTableNames" (451: type, id, "srcMsgId", a list of 128 texts)
    // whose texts fill the body up to the limit: 127 of 32,767 bytes (the
    // longest with a one-word length) and one of 32,627.
    TBytes body = {0xC3, 0x01, 9, 0, 0, 0, 0, 0, 0, 0, 128, 0};
    for (int i = 0; i < 128; ++i) {
        const std::size_t length = i < 127 ? 32767 : 32627;
        body.push_back(std::uint8_t(length));
        body.push_back(std::uint8_t(length >> 8));
        body.insert(body.end(), length, 0x5A);
    }
    ASSERT_EQ(body.size(), CRawDistiler::kMaxMessageLength);
    socket.feed(frameOf(body));
    socket.feed(frameOf(pingBody(10)));

    const auto first = reader.read(socket, nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->messageId(), 9u);
    // The block went back to the pool as soon as the frame was used.
    EXPECT_EQ(pool.statistics().inUse, 0u);
    EXPECT_EQ(pool.statistics().allocated, 1u);
    const auto second = reader.read(socket, nullptr);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->messageId(), 10u);
}

TEST_F(RawDistilerTest, ResetReadForgetsAPartialFrame)
{
    socket.feed(fromHex("06 00 00 00 15 01"));
    EXPECT_FALSE(distiler.read(socket, nullptr));
    ASSERT_EQ(distiler.readState(), 1);

    distiler.resetRead();
    socket.feed(frameOf(pingBody(8)));

    const auto message = distiler.read(socket, nullptr);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageId(), 8u);
}

// ---- writing ----------------------------------------------------------------

TEST_F(RawDistilerTest, SendsWhatTheSocketTakesAndRefusesAWriteWhileBytesArePending)
{
    CRawDistiler writer(blobFactory());
    socket.sendLimit = 7;
    const auto message = blobMessage(patternBytes(20), 3);

    writer.write(socket, message);
    EXPECT_TRUE(writer.hasPendingWrite());
    try {
        writer.write(socket, message);
        FAIL() << "a second write must be refused";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "Wrong state of writeBuffer");
    }
    socket.blockSends = true;
    writer.flush(socket);
    EXPECT_TRUE(writer.hasPendingWrite());
    socket.blockSends = false;
    while (writer.hasPendingWrite())
        writer.flush(socket);

    const TBytes sent = socket.takeSent();
    EXPECT_EQ(sent.size(), 4 + kBlobOverhead + 20);
    EXPECT_EQ(hexText(TBytes(sent.begin(), sent.begin() + 10)), "1E 00 00 00 64 00 03 00 00 00");
    // The buffer is usable again.
    writer.write(socket, message);
    EXPECT_TRUE(writer.hasPendingWrite());
}

TEST_F(RawDistilerTest, WritesAMessageThatFillsThePooledBufferExactly)
{
    qal::base::net::CBigBuffersPool pool;
    CRawDistiler writer(blobFactory(), pool);
    socket.sendLimit = 1 << 20;
    // 4,194,300 serialized bytes: with the length field, the whole block.
    const std::size_t blob = 4194300 - kBlobOverhead;

    writer.write(socket, blobMessage(patternBytes(blob), 1));
    while (writer.hasPendingWrite())
        writer.flush(socket);

    const TBytes sent = socket.takeSent();
    ASSERT_EQ(sent.size(), 4194304u);
    EXPECT_EQ(hexText(TBytes(sent.begin(), sent.begin() + 4)), "FC FF 3F 00");
    EXPECT_EQ(pool.statistics().inUse, 0u);

    // Read back through a reader of the same catalog.
    CRawDistiler reader(blobFactory(), pool);
    socket.feed(sent);
    const auto read = reader.read(socket, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(blobOf(*read), patternBytes(blob));
}

TEST_F(RawDistilerTest, RefusesAMessageOneByteTooLong)
{
    CRawDistiler writer(blobFactory());
    const std::size_t blob = 4194301 - kBlobOverhead;
    try {
        writer.write(socket, blobMessage(TBytes(blob), 1));
        FAIL() << "the message must be refused";
    } catch (const qal::base::ELogicError& error) {
        EXPECT_STREQ(error.what(), "write: Binary message is too long: type=100, length=4194301");
    }
    EXPECT_FALSE(writer.hasPendingWrite());
    EXPECT_TRUE(socket.takeSent().empty());
}

struct CWriteFaultRow
{
    const char* name;
    EBlobFault fault;
    const char* error;
    bool exactText; // false: the exception's own text, checked by type only
};

// A message that fails while it is serialized leaves nothing behind: no
// length field that a later flush would send ahead of the next frame.
TEST_F(RawDistilerTest, AFailedSerializationLeavesNothingToSend)
{
    const std::vector<CWriteFaultRow> rows = {
        {"field throws", EBlobFault::Throws, "blob refused", true},
        {"field writes less than its size", EBlobFault::WritesLess,
         "write: serialized size not equal calculated msg size: msgType=100, length=18, size=17", true},
        {"field writes more than its size", EBlobFault::WritesMore,
         "write: error in out stream: msgType=100, length=18, size=18", true},
    };
    for (const CWriteFaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        CRawDistiler writer(blobFactory());
        CScriptedSocket out;
        try {
            writer.write(out, blobMessage(patternBytes(8), 1, row.fault));
            ADD_FAILURE() << "the write must fail";
        } catch (const qal::base::EException& error) {
            EXPECT_STREQ(error.what(), row.error);
        }
        EXPECT_FALSE(writer.hasPendingWrite());
        writer.flush(out);
        EXPECT_TRUE(out.takeSent().empty());

        // The next message goes out alone and reads back.
        writer.write(out, blobMessage(patternBytes(3), 2));
        const TBytes sent = out.takeSent();
        EXPECT_EQ(hexText(TBytes(sent.begin(), sent.begin() + 4)), "0D 00 00 00");
        CRawDistiler reader(blobFactory());
        CScriptedSocket in;
        in.feed(sent);
        const auto read = reader.read(in, nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->messageId(), 2u);
    }
}

TEST_F(RawDistilerTest, ResetWriteDropsPendingBytes)
{
    CRawDistiler writer(blobFactory());
    socket.blockSends = true;
    writer.write(socket, blobMessage(patternBytes(6000), 1));
    ASSERT_TRUE(writer.hasPendingWrite());

    writer.resetWrite();

    EXPECT_FALSE(writer.hasPendingWrite());
    socket.blockSends = false;
    writer.flush(socket);
    EXPECT_TRUE(socket.takeSent().empty());
}

TEST_F(RawDistilerTest, TheProtocolVersionDecidesWhichFieldsTravel)
{
    // "resultCodeExt" of "Result" exists from version 233 on.
    auto result = CMessageFactory::instance().createInstance("Result");
    distiler.setProtocolVersion(232);
    distiler.write(socket, result);
    const TBytes older = socket.takeSent();
    distiler.setProtocolVersion(233);
    distiler.write(socket, result);
    const TBytes newer = socket.takeSent();

    EXPECT_EQ(newer.size(), older.size() + 4);
    EXPECT_EQ(hexText(TBytes(older.begin(), older.begin() + 4)), "0D 00 00 00");
}

} // namespace
