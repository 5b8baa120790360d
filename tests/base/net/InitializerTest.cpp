#include "NetTestSupport.h"
#include "TestPki.h"

#include "base/errors/Exception.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLInitializer.h"
#include "base/net/SSLSocket.h"
#include "base/net/SocketInitializer.h"

#include <gtest/gtest.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>
#include <cstdlib>

namespace qal::base::net {
namespace {

using test::pollUntil;

// Connects a TLS client to a server of this process, drops the server and
// writes until the client's socket reports the failure.
void writeToVanishedTlsPeer()
{
    test::CTestPki pki;
    CSSLContext serverContext(true, "TLSv1_2");
    const std::string pem = pki.issue().combinedPem();
    serverContext.setCertificate(pem.data(), pem.size());
    CSSLContext clientContext(false, "TLSv1_2");
    const std::string ca = pki.caPem();
    clientContext.addTrustedItems(ca.data(), ca.size());

    CSSLSocket listener(false, serverContext);
    listener.bind("127.0.0.1", 0);
    listener.listen();
    CSSLSocket client(false, clientContext);
    client.connect("127.0.0.1", test::boundPort(listener.descriptor()));
    std::shared_ptr<ISocket> server;
    const bool connected = pollUntil([&] {
        client.checkConnect();
        if (!server)
            server = listener.accept();
        else
            server->checkAccept();
        return client.isConnected() && server && server->isConnected();
    });
    if (!connected)
        std::_Exit(3);
    server.reset();

    pollUntil([&] {
        try {
            client.send("ping", 4);
            return false;
        } catch (const ENetException&) {
            return true;
        }
    });
}

TEST(SocketInitializerTest, IgnoresBrokenPipeSignalsAndKeepsItsFlag)
{
    config::CSocketInitializer initializer;
    EXPECT_EQ("CSocketInitializer", test::textOf(initializer.name()));
    EXPECT_FALSE(initializer.isReady());
    initializer.initialize();
    EXPECT_TRUE(initializer.isReady());

    struct sigaction current {};
    sigaction(SIGPIPE, nullptr, &current);
    EXPECT_EQ(SIG_IGN, current.sa_handler);

    initializer.shutdown();
    EXPECT_FALSE(initializer.isReady());
}

TEST(SocketInitializerDeathTest, TlsWritesToAVanishedPeerNeedTheSignalIgnored)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // MSG_NOSIGNAL does not cover OpenSSL's own write() of the descriptor...
    EXPECT_EXIT(
        {
            std::signal(SIGPIPE, SIG_DFL);
            config::CSSLInitializer().initialize();
            writeToVanishedTlsPeer();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGPIPE), "");
    // ...the socket initialiser does.
    EXPECT_EXIT(
        {
            std::signal(SIGPIPE, SIG_DFL);
            config::CSocketInitializer().initialize();
            config::CSSLInitializer().initialize();
            writeToVanishedTlsPeer();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SSLInitializerTest, LoadsErrorTextsAndEmptiesTheErrorQueue)
{
    config::CSSLInitializer initializer;
    EXPECT_EQ("CSSLInitializer", test::textOf(initializer.name()));
    ERR_raise(ERR_LIB_SSL, SSL_R_CERTIFICATE_VERIFY_FAILED);
    ASSERT_NE(0u, ERR_peek_error());
    initializer.initialize();
    EXPECT_EQ(0u, ERR_peek_error());
    EXPECT_STREQ("certificate verify failed",
                 ERR_reason_error_string(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_CERTIFICATE_VERIFY_FAILED)));
    EXPECT_NO_THROW(initializer.shutdown());
}

} // namespace
} // namespace qal::base::net
