#include "FramingTestSupport.h"
#include "support/WireBytes.h"

#include "cdm/framing/WSFrameFormat.h"
#include "cdm/framing/WSHandshake.h"

#include <gtest/gtest.h>

using namespace framingtest;
using testsupport::hexText;
namespace ws = Vivor::ws;

namespace {

TEST(WSHandshakeTest, AcceptKeyIsTheRfcExample)
{
    EXPECT_EQ(ws::acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(WSHandshakeTest, RequestPathGetsOneLeadingSlash)
{
    EXPECT_EQ(ws::requestPath(""), "/");
    EXPECT_EQ(ws::requestPath("lobby/ws"), "/lobby/ws");
    EXPECT_EQ(ws::requestPath("/lobby/ws"), "/lobby/ws");
}

TEST(WSHandshakeTest, FindsTheFirstAcceptHeaderOfAnyCase)
{
    struct CRow
    {
        const char* name;
        const char* block;
        const char* value;
    };
    const CRow rows[] = {
        {"as written", "HTTP/1.1 101 OK\r\nSec-WebSocket-Accept: abc=\r\n\r\n", "abc="},
        {"lower-case name", "HTTP/1.1 101 OK\r\nsec-websocket-accept: abc=\r\n\r\n", "abc="},
        {"first of two", "HTTP/1.1 101 OK\r\nSEC-WEBSOCKET-ACCEPT: one\r\nSec-Websocket-Accept: two\r\n\r\n", "one"},
        {"no blank after the colon", "HTTP/1.1 101 OK\r\nSec-Websocket-Accept:abc=\r\n\r\n", ""},
        {"a second separator makes no header", "HTTP/1.1 101 OK\r\nSec-Websocket-Accept: a: b\r\n\r\n", ""},
        {"the status line is no header", "Sec-Websocket-Accept: x\r\n\r\n", "x"},
        {"absent", "HTTP/1.1 101 OK\r\nUpgrade: websocket\r\n\r\n", ""},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ws::findAcceptHeader(row.block), row.value);
    }
}

TEST(WSHandshakeTest, Utf8PrefixStopsBeforeACutCharacter)
{
    const std::string text = "ab\xD0\xBF\xE2\x82\xAC";                  // "ab", a 2-byte and a 3-byte character
    EXPECT_EQ(ws::completeUtf8Prefix(text.data(), text.size()), text.size());
    EXPECT_EQ(ws::completeUtf8Prefix(text.data(), text.size() - 1), 4u); // the 3-byte character cut
    EXPECT_EQ(ws::completeUtf8Prefix(text.data(), 3), 2u);               // the 2-byte character cut
    EXPECT_EQ(ws::completeUtf8Prefix("\xFF", 1), 1u);                    // no character: left to the validity test
}

struct CLengthRow
{
    std::uint64_t length;
    const char* header; // the bytes of an unmasked binary frame's header
};

TEST(WSFrameFormatTest, UsesTheShortestLengthForm)
{
    const CLengthRow rows[] = {
        {0, "82 00"},
        {125, "82 7D"},
        {126, "82 7E 00 7E"},
        {65535, "82 7E FF FF"},
        {65536, "82 7F 00 00 00 00 00 01 00 00"},
        {0x400000, "82 7F 00 00 00 00 00 40 00 00"},
    };
    for (const CLengthRow& row : rows) {
        SCOPED_TRACE(row.length);
        std::uint8_t header[14];
        const std::size_t size = ws::writeFrameHeader(header, ws::opBinary, row.length, nullptr);
        EXPECT_EQ(hexText(TBytes(header, header + size)), row.header);
        EXPECT_EQ(size, ws::frameHeaderSize(row.length, false));

        ws::CFrameHeader parsed;
        ASSERT_TRUE(ws::parseFrameHeader(header, size, parsed));
        EXPECT_EQ(parsed.payloadLength, row.length);
        EXPECT_EQ(parsed.headerSize, size);
        EXPECT_FALSE(ws::parseFrameHeader(header, size - 1, parsed));
    }
}

TEST(WSFrameFormatTest, MaskedHeaderCarriesTheKey)
{
    const std::uint8_t mask[4] = {0x11, 0x22, 0x33, 0x44};
    const TBytes frame = wsFrame(ws::opPing, bytesOf("abc"), true, mask);

    EXPECT_EQ(hexText(frame), "89 83 11 22 33 44 70 40 50");
    ws::CFrameHeader parsed;
    ASSERT_TRUE(ws::parseFrameHeader(frame.data(), frame.size(), parsed));
    EXPECT_TRUE(parsed.masked);
    EXPECT_TRUE(parsed.fin);
    EXPECT_EQ(parsed.opcode, ws::opPing);
    EXPECT_EQ(parsed.headerSize, 6u);
    EXPECT_EQ(parsed.mask[3], 0x44);
}

} // namespace
