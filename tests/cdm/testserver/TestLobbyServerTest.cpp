// The test lobby server against independent peers: a blocking socket (with
// OpenSSL's client for TLS) and Python's websockets client for WebSocket.

#include "cdm/support/TestLobbyServer.h"

#include "base/net/TestPki.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <cstdio>
#include <optional>

namespace Vivor::cdm::test {
namespace {

using qal::base::CStringUtf8;
using qal::base::net::test::CTestPki;

// A blocking client with a receive time-out, plain or TLS (OpenSSL directly).
class CBlockingClient
{
public:
    explicit CBlockingClient(int port, SSL_CTX* tls = nullptr)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval limit{5, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (m_connected && tls != nullptr) {
            m_ssl = SSL_new(tls);
            SSL_set_fd(m_ssl, m_fd);
            SSL_set_tlsext_host_name(m_ssl, "127.0.0.1");
            m_connected = SSL_connect(m_ssl) == 1;
        }
    }
    ~CBlockingClient()
    {
        if (m_ssl != nullptr)
            SSL_free(m_ssl);
        close(m_fd);
    }

    bool connected() const { return m_connected; }

    void send(const std::string& bytes)
    {
        if (m_ssl != nullptr)
            SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size()));
        else
            ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    void send(const CMessage& message, std::uint32_t version = kInitialProtocolVersion)
    {
        send(encodeFrame(message, version));
    }

    // Exactly count bytes, or what arrived before the end, reset or time-out.
    std::string receive(std::size_t count)
    {
        std::string bytes;
        while (bytes.size() < count) {
            char buffer[4096];
            const std::size_t want = std::min(sizeof buffer, count - bytes.size());
            const int got = m_ssl != nullptr ? SSL_read(m_ssl, buffer, static_cast<int>(want))
                                             : static_cast<int>(recv(m_fd, buffer, want, 0));
            if (got <= 0) {
                m_lastErrno = got == 0 ? 0 : errno;
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }

    // The next frame read at the version; empty when none came.
    std::shared_ptr<CMessage> receiveMessage(std::uint32_t version = kInitialProtocolVersion,
                                             std::uint32_t* length = nullptr)
    {
        const std::string head = receive(4);
        if (head.size() < 4)
            return nullptr;
        std::uint32_t size = 0;
        std::memcpy(&size, head.data(), 4);
        if (length != nullptr)
            *length = size;
        const std::string body = receive(size);
        if (body.size() < size)
            return nullptr;
        CBinaryInStream in(body.data(), body.size(), version);
        auto message = CMessageFactory::instance().readMessage(in);
        return in.failed() ? nullptr : message;
    }

    int lastErrno() const { return m_lastErrno; }

private:
    int m_fd = -1;
    SSL* m_ssl = nullptr;
    bool m_connected = false;
    int m_lastErrno = 0;
};

std::shared_ptr<CMessage> clientVersion()
{
    auto message = makeMessage(6);
    setField<CStringUtf8>(*message, "clientVersion", "KestravClubsMobile");
    setField<unsigned int>(*message, "protocolVersion", kInitialProtocolVersion);
    return message;
}

struct CVersionCase
{
    std::uint32_t serverVersion;
    std::uint32_t resultLength; // "Result" frame length at that version (no "resultCodeExt" below 233)
};

class TestLobbyServerVersions : public ::testing::TestWithParam<CVersionCase>
{
};

TEST_P(TestLobbyServerVersions, AnswersHandshakeAndPingsAtTheNegotiatedVersion)
{
    CTestLobbyServerOptions options;
    options.protocolVersion = GetParam().serverVersion;
    CTestLobbyServer server(options);
    ASSERT_TRUE(server.isReady());

    CBlockingClient client(server.port());
    ASSERT_TRUE(client.connected());
    const auto hello = clientVersion();
    client.send(*hello);
    const auto answer = client.receiveMessage();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->typeId(), 669);
    EXPECT_EQ(fieldValue<unsigned int>(*answer, "protocolVersion"), GetParam().serverVersion);

    const auto ping = makeMessage(277);
    client.send(*ping, GetParam().serverVersion);
    std::uint32_t length = 0;
    const auto result = client.receiveMessage(GetParam().serverVersion, &length);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->typeId(), 1);
    EXPECT_EQ(fieldValue<unsigned int>(*result, "srcMsgId"), ping->messageId());
    EXPECT_EQ(fieldValue<int>(*result, "resultCode"), 0);
    EXPECT_EQ(length, GetParam().resultLength);

    ASSERT_TRUE(server.waitForMessages(277, 1));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message->typeId(), 6);
    EXPECT_EQ(received[0].message->messageId(), hello->messageId());
    EXPECT_EQ(fieldValue<CStringUtf8>(*received[0].message, "clientVersion"), "KestravClubsMobile");
    EXPECT_EQ(received[1].message->messageId(), ping->messageId());
    EXPECT_EQ(received[1].session, 1);
}

// Result: 2 type + 4 id + 4 srcMsgId + 1 resultCode [+ 4 resultCodeExt] + 2 empty text.
INSTANTIATE_TEST_SUITE_P(Versions, TestLobbyServerVersions,
                         ::testing::Values(CVersionCase{412, 17}, CVersionCase{200, 13}));

TEST(TestLobbyServer, ScriptedMessageThenOrderlyClose)
{
    CTestLobbyServer server;
    server.onMessage(6, [](CTestSession& session, const CMessage& message) {
        session.send(makeResult(message.messageId(), 5));
        session.close();
    });
    {
        CBlockingClient client(server.port());
        client.send(*clientVersion());
        const auto result = client.receiveMessage();
        ASSERT_TRUE(result);
        EXPECT_EQ(fieldValue<int>(*result, "resultCode"), 5);
        EXPECT_EQ(client.receive(1), ""); // end of stream, no reset
        EXPECT_EQ(client.lastErrno(), 0);
    }
    ASSERT_TRUE(server.waitForEnd(1, 1s));
    EXPECT_TRUE(server.session(1).peerClosed);
    EXPECT_TRUE(server.session(1).closedByServer);
}

TEST(TestLobbyServer, DropFromTheTestThreadResetsTheConnection)
{
    CTestLobbyServer server;
    CBlockingClient client(server.port());
    ASSERT_TRUE(server.waitForEstablished(1));
    server.send(makeServerVersion(412));
    ASSERT_TRUE(client.receiveMessage());
    server.dropConnection();
    EXPECT_EQ(client.receive(1), "");
    EXPECT_EQ(client.lastErrno(), ECONNRESET);
}

TEST(TestLobbyServer, SilentServerRecordsButDoesNotAnswer)
{
    CTestLobbyServer server;
    server.setSilent(true);
    CBlockingClient client(server.port());
    client.send(*clientVersion());
    ASSERT_TRUE(server.waitForMessages(6, 1));
    server.closeConnection();
    // The close comes before any answer would have.
    EXPECT_EQ(client.receive(4), "");
}

TEST(TestLobbyServer, ConnectHandlerAndSessionsAreCounted)
{
    CTestLobbyServer server;
    server.onConnect([](CTestSession& session) {
        if (session.index() == 1)
            session.drop();
    });
    {
        CBlockingClient first(server.port());
        EXPECT_EQ(first.receive(1), "");
    }
    CBlockingClient second(server.port());
    second.send(*clientVersion());
    ASSERT_TRUE(second.receiveMessage());
    const auto sessions = server.sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_TRUE(sessions[0].closedByServer);
    EXPECT_TRUE(sessions[0].ended);
    EXPECT_FALSE(sessions[1].ended);
    EXPECT_EQ(server.receivedOfType(6, 2).size(), 1u);
    EXPECT_TRUE(server.receivedOfType(6, 1).empty());
}

TEST(TestLobbyServer, BadFramesAreReported)
{
    struct CCase
    {
        const char* name;
        std::string bytes;
        bool connectionSurvives;
    };
    const std::string zeroLength("\0\0\0\0", 4);
    const std::string tooLong("\x01\x00\x40\x00", 4);
    // Length 6: type 1999 (not in the catalog), message id 7.
    const std::string unknownType("\x06\x00\x00\x00\xcf\x07\x07\x00\x00\x00", 10);
    const CCase cases[] = {{"zero length", zeroLength, false},
                           {"too long", tooLong, false},
                           {"unknown type", unknownType, true}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CTestLobbyServer server;
        CBlockingClient client(server.port());
        client.send(item.bytes);
        client.send(*clientVersion());
        ASSERT_TRUE(CTestLobbyServer::waitUntil([&] { return !server.protocolErrors().empty(); }));
        const auto answer = client.receiveMessage();
        EXPECT_EQ(answer != nullptr, item.connectionSurvives);
    }
}

TEST(TestLobbyServer, TlsWithTestTimeCredentialsAndClientCertificate)
{
    CTestPki pki;
    const auto serverCredentials = pki.issue();
    qal::base::net::test::CCertificateOptions clientOptions;
    clientOptions.commonName = "test-client";
    const auto clientCredentials = pki.issue(clientOptions);

    CTestLobbyServerOptions options;
    options.transport = ETransport::Tls;
    options.certificatePem = serverCredentials.certificatePem;
    options.keyPem = serverCredentials.keyPem;
    options.clientCaPem = pki.caPem();
    CTestLobbyServer server(options);
    ASSERT_TRUE(server.isReady());

    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    const std::string caPem = pki.caPem();
    BIO* ca = BIO_new_mem_buf(caPem.data(), static_cast<int>(caPem.size()));
    X509* caCertificate = PEM_read_bio_X509(ca, nullptr, nullptr, nullptr);
    X509_STORE_add_cert(SSL_CTX_get_cert_store(context), caCertificate);
    X509_free(caCertificate);
    BIO_free(ca);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const std::string combined = clientCredentials.combinedPem();
    BIO* own = BIO_new_mem_buf(combined.data(), static_cast<int>(combined.size()));
    X509* certificate = PEM_read_bio_X509(own, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(own, nullptr, nullptr, nullptr);
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    BIO_free(own);

    {
        CBlockingClient client(server.port(), context);
        ASSERT_TRUE(client.connected());
        const auto ping = makeMessage(277);
        client.send(*ping);
        const auto result = client.receiveMessage();
        ASSERT_TRUE(result);
        EXPECT_EQ(fieldValue<unsigned int>(*result, "srcMsgId"), ping->messageId());
    }
    SSL_CTX_free(context);

    const auto session = server.session(1);
    EXPECT_TRUE(session.established);
    EXPECT_EQ(session.clientCertificateName, "test-client");
    EXPECT_TRUE(session.clientCertificateVerified);
}

TEST(TestLobbyServer, TlsHandshakeRefusedByTheClientIsRecorded)
{
    CTestPki pki;
    CTestPki otherPki("Other Root");
    const auto serverCredentials = otherPki.issue();
    CTestLobbyServerOptions options;
    options.transport = ETransport::Tls;
    options.certificatePem = serverCredentials.certificatePem;
    options.keyPem = serverCredentials.keyPem;
    CTestLobbyServer server(options);

    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr); // trusts nothing
    {
        CBlockingClient client(server.port(), context);
        EXPECT_FALSE(client.connected());
    }
    SSL_CTX_free(context);
    ASSERT_TRUE(server.waitForEnd(1));
    EXPECT_TRUE(server.session(1).tlsFailed);
    EXPECT_FALSE(server.session(1).established);
}

// Python's websockets client: sends the frames given in hex, prints each
// binary message it receives in hex, one a line, until the server closes.
std::vector<std::string> runPythonWebSocketClient(const std::string& uri, const std::vector<std::string>& framesHex)
{
    std::string frames;
    for (const auto& frame : framesHex)
        frames += "'" + frame + "',";
    const std::string script =
        "import asyncio, websockets\n"
        "async def main():\n"
        "    async with websockets.connect('" + uri + "', compression=None) as ws:\n"
        "        for f in [" + frames + "]:\n"
        "            await ws.send(bytes.fromhex(f))\n"
        "        try:\n"
        "            while True:\n"
        "                m = await asyncio.wait_for(ws.recv(), 5)\n"
        "                print(m.hex(), flush=True)\n"
        "        except Exception:\n"
        "            pass\n"
        "asyncio.run(main())\n";
    const std::string command = "timeout 20 " + std::string(CTestWsRelay::kPython) + " -c \"" + script + "\"";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return lines;
    char line[65536];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        lines.push_back(text);
    }
    pclose(pipe);
    return lines;
}

std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// One whole frame in hex (as one WebSocket message carried it), read at 412.
std::shared_ptr<CMessage> messageOfHexFrame(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return decodeFrame(bytes, kInitialProtocolVersion);
}

TEST(TestLobbyServer, WebSocketRelayCarriesOneFramePerMessage)
{
    CTestLobbyServerOptions options;
    options.transport = ETransport::WebSocket;
    options.lifetime = 30s;
    CTestLobbyServer server(options);
    ASSERT_TRUE(server.isReady());
    server.onMessage(277, [](CTestSession& session, const CMessage& message) {
        session.send(makeResult(message.messageId(), 0));
        session.close();
    });

    const auto hello = clientVersion();
    const auto ping = makeMessage(277);
    const auto lines =
        runPythonWebSocketClient("ws://127.0.0.1:" + std::to_string(server.port()) + "/lobby/ws",
                                 {toHex(encodeFrame(*hello, 412)), toHex(encodeFrame(*ping, 412))});
    ASSERT_EQ(lines.size(), 2u);
    const auto answer = messageOfHexFrame(lines[0]);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->typeId(), 669);
    const auto result = messageOfHexFrame(lines[1]);
    ASSERT_TRUE(result);
    EXPECT_EQ(fieldValue<unsigned int>(*result, "srcMsgId"), ping->messageId());
    ASSERT_TRUE(server.waitForMessages(277, 1));
    EXPECT_EQ(server.webSocketPaths(), std::vector<std::string>{"/lobby/ws"});
    EXPECT_EQ(server.receivedOfType(6).at(0)->messageId(), hello->messageId());
}

} // namespace
} // namespace Vivor::cdm::test
