// The test lobby server with the client's own framing and sockets, over each
// transport: the handshake, a ping, and the server ending the connection, as
// the lobby connection would meet them.

#include "cdm/support/TestLobbyServer.h"

#include "base/errors/Exception.h"
#include "base/net/NetTestSupport.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLSocket.h"
#include "base/net/SimpleSocket.h"
#include "base/net/TestPki.h"
#include "cdm/framing/RawDistiler.h"
#include "cdm/framing/WSFrameDistiler.h"

#include <gtest/gtest.h>

namespace Vivor::cdm::test {
namespace {

using qal::base::CStringUtf8;
using qal::base::net::test::CTestPki;
using qal::base::net::test::pollUntil;

struct CTransportCase
{
    const char* name;
    ETransport transport;
    const char* path;
};

void PrintTo(const CTransportCase& item, std::ostream* out)
{
    *out << item.name;
}

class TestLobbyServerWithClientFraming : public ::testing::TestWithParam<CTransportCase>
{
protected:
    void SetUp() override
    {
        qal::base::net::test::initializeNetLibrary();
        const CTransportCase& item = GetParam();
        const bool tls = item.transport == ETransport::Tls || item.transport == ETransport::WebSocketTls;
        m_webSocket = item.transport == ETransport::WebSocket || item.transport == ETransport::WebSocketTls;

        const auto credentials = m_pki.issue();
        CTestLobbyServerOptions options;
        options.transport = item.transport;
        options.certificatePem = credentials.certificatePem;
        options.keyPem = credentials.keyPem;
        options.protocolVersion = 300;
        options.lifetime = std::chrono::seconds(30);
        m_server = std::make_unique<CTestLobbyServer>(options);

        const std::string caPem = m_pki.caPem();
        m_context.addTrustedItems(caPem.data(), caPem.size());
        if (tls)
            m_socket = std::make_unique<qal::base::net::CSSLSocket>(false, m_context);
        else
            m_socket = std::make_unique<qal::base::net::CSimpleSocket>(false);
        m_socket->setNonBlockMode(true);

        m_distiler = std::make_unique<CRawDistiler>();
        if (m_webSocket)
            m_distiler =
                std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::RoleClient, std::move(m_distiler), item.path);
        m_distiler->setProtocolVersion(static_cast<std::int32_t>(kInitialProtocolVersion));
    }

    void TearDown() override
    {
        m_distiler.reset();
        m_socket.reset();
    }

    bool connect()
    {
        return m_server->isReady() && (m_socket->connect(CTestLobbyServer::address(), m_server->port()) ||
                                       pollUntil([&] { return m_socket->checkConnect(); }));
    }

    // Reads until a message comes, sending what waits; the connection does
    // this every poll.
    std::shared_ptr<CMessage> receive()
    {
        std::shared_ptr<CMessage> message;
        pollUntil([&] {
            if (m_distiler->hasPendingWrite())
                m_distiler->flush(*m_socket);
            message = m_distiler->read(*m_socket, nullptr);
            return message != nullptr;
        });
        return message;
    }

    bool write(const std::shared_ptr<CMessage>& message)
    {
        const bool ready = pollUntil([&] {
            if (m_distiler->hasPendingWrite())
                m_distiler->flush(*m_socket);
            return !m_distiler->hasPendingWrite();
        });
        if (ready)
            m_distiler->write(*m_socket, message);
        return ready;
    }

    // "ClientVersion" out, "ServerVersion" back; the framing takes its version.
    bool handshake()
    {
        auto hello = makeMessage(6);
        setField<CStringUtf8>(*hello, "clientVersion", "KestravClubsMobile");
        if (!write(hello))
            return false;
        const auto answer = receive();
        if (!answer || answer->typeId() != 669)
            return false;
        m_distiler->setProtocolVersion(static_cast<std::int32_t>(fieldValue<unsigned int>(*answer, "protocolVersion")));
        return true;
    }

    CTestPki m_pki;
    bool m_webSocket = false;
    std::unique_ptr<CTestLobbyServer> m_server;
    qal::base::net::CSSLContext m_context{false, "TLSv1"};
    std::unique_ptr<qal::base::net::ISocket> m_socket;
    std::unique_ptr<IDistiler> m_distiler;
};

TEST_P(TestLobbyServerWithClientFraming, HandshakeAndPing)
{
    ASSERT_TRUE(connect());
    ASSERT_TRUE(handshake());
    const auto ping = makeMessage(277);
    ASSERT_TRUE(write(ping));
    const auto result = receive();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->typeId(), 1);
    EXPECT_EQ(fieldValue<unsigned int>(*result, "srcMsgId"), ping->messageId());

    EXPECT_TRUE(m_server->protocolErrors().empty());
    EXPECT_EQ(m_server->receivedOfType(6).size(), 1u);
    ASSERT_EQ(m_server->receivedOfType(277).size(), 1u);
    EXPECT_EQ(m_server->receivedOfType(277)[0]->messageId(), ping->messageId());
    if (m_webSocket) {
        EXPECT_EQ(m_server->webSocketPaths(), std::vector<std::string>{GetParam().path});
    }
}

// An orderly close and a reset both end the client's socket (closing or
// closed, or a read that throws), and the server records who ended it.
TEST_P(TestLobbyServerWithClientFraming, ServerEndsTheConnection)
{
    ASSERT_TRUE(connect());
    ASSERT_TRUE(handshake());
    m_server->closeConnection();
    const bool ended = pollUntil([&] {
        try {
            if (m_distiler->hasPendingWrite())
                m_distiler->flush(*m_socket);
            m_distiler->read(*m_socket, nullptr);
        } catch (const qal::base::EException&) {
            return true;
        }
        return m_socket->isClosing() || m_socket->isClosed();
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(m_server->session(1).closedByServer);
}

TEST_P(TestLobbyServerWithClientFraming, ServerDropsTheConnection)
{
    ASSERT_TRUE(connect());
    ASSERT_TRUE(handshake());
    m_server->dropConnection();
    bool threw = false;
    const bool ended = pollUntil([&] {
        try {
            m_distiler->read(*m_socket, nullptr);
        } catch (const qal::base::EException&) {
            threw = true;
            return true;
        }
        return m_socket->isClosing() || m_socket->isClosed();
    });
    EXPECT_TRUE(ended);
    // A reset, not an end of stream; behind the relay too.
    EXPECT_TRUE(threw);
    ASSERT_TRUE(m_server->waitForEnd(1, std::chrono::seconds(2)));
}

INSTANTIATE_TEST_SUITE_P(Transports, TestLobbyServerWithClientFraming,
                         ::testing::Values(CTransportCase{"Plain", ETransport::Plain, ""},
                                           CTransportCase{"Tls", ETransport::Tls, ""},
                                           CTransportCase{"WebSocket", ETransport::WebSocket, "/ws"},
                                           CTransportCase{"WebSocketTls", ETransport::WebSocketTls, "/lobby"}),
                         [](const ::testing::TestParamInfo<CTransportCase>& info) { return info.param.name; });

} // namespace
} // namespace Vivor::cdm::test
