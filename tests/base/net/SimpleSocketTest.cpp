#include "NetTestSupport.h"

#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"
#include "base/net/SimpleSocket.h"

#include <gtest/gtest.h>

#include <netdb.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace qal::base::net {
namespace simplesockettest {
namespace {

using test::boundPort;
using test::pollUntil;

std::string text(const CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

std::string statusText(const char* operation, int code)
{
    return std::string(operation) + text(errorCodeText(code));
}

std::shared_ptr<CSimpleSocket> newSocket()
{
    auto socket = std::make_shared<CSimpleSocket>(false);
    socket->setNonBlockMode(true);
    return socket;
}

std::shared_ptr<CSimpleSocket> loopbackListener(int& port)
{
    auto listener = newSocket();
    listener->bind("127.0.0.1", 0);
    listener->listen();
    port = boundPort(listener->descriptor());
    return listener;
}

// A listener, a client connected to it and the server side of that connection.
struct CLoopbackPair
{
    std::shared_ptr<CSimpleSocket> listener;
    std::shared_ptr<CSimpleSocket> client;
    std::shared_ptr<ISocket> server;
    int port = 0;
};

CLoopbackPair connectedPair(const char* host = "127.0.0.1")
{
    CLoopbackPair pair;
    pair.listener = loopbackListener(pair.port);
    pair.client = newSocket();
    pair.client->connect(host, pair.port);
    const bool connected = pollUntil([&] {
        if (!pair.server)
            pair.server = pair.listener->accept();
        return pair.server != nullptr && pair.client->checkConnect();
    });
    EXPECT_TRUE(connected);
    return pair;
}

// Restores the process's SIGPIPE disposition when it goes.
class CDefaultBrokenPipeSignal
{
public:
    CDefaultBrokenPipeSignal()
    {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &fallback, &m_saved);
    }
    ~CDefaultBrokenPipeSignal() { sigaction(SIGPIPE, &m_saved, nullptr); }

private:
    struct sigaction m_saved {};
};

TEST(SimpleSocketTest, ConnectsOverLoopbackThroughTheStates)
{
    int port = 0;
    auto listener = loopbackListener(port);
    // The state numbers are part of the status texts: 1 new, 2 listening, 3 connecting, 4 connected.
    EXPECT_EQ(2, listener->state());
    EXPECT_TRUE(listener->isBound());
    EXPECT_EQ(nullptr, listener->accept()) << "nothing is pending yet";

    auto client = newSocket();
    EXPECT_EQ(1, client->state());
    const bool atOnce = client->connect("127.0.0.1", port);
    EXPECT_EQ(atOnce ? 4 : 3, client->state());

    std::shared_ptr<ISocket> server;
    ASSERT_TRUE(pollUntil([&] {
        if (!server)
            server = listener->accept();
        return server != nullptr && client->checkConnect();
    }));
    EXPECT_EQ(4, client->state());
    EXPECT_EQ(4, server->state());
    EXPECT_TRUE(client->checkConnect()) << "a connected socket answers at once";

    EXPECT_EQ("127.0.0.1", text(client->peerAddress()));
    EXPECT_EQ(port, client->peerPort());
    EXPECT_EQ("127.0.0.1", text(client->localAddress()));
    EXPECT_EQ("127.0.0.1", text(server->peerAddress()));
    EXPECT_EQ(client->localPort(), server->peerPort());
    EXPECT_EQ(nullptr, listener->accept());
}

TEST(SimpleSocketTest, PeerAddressKeepsTheHostTextGiven)
{
    // "0.0.0.0" goes to the any-address without a lookup; a host name stays a name.
    for (const char* host : {"127.0.0.1", "0.0.0.0", "localhost"}) {
        SCOPED_TRACE(host);
        auto pair = connectedPair(host);
        ASSERT_TRUE(pair.client->isConnected());
        EXPECT_EQ(host, text(pair.client->peerAddress()));
        EXPECT_EQ(pair.port, pair.client->peerPort());
    }
}

TEST(SimpleSocketTest, PartialWritesAndReadsKeepEveryByte)
{
    CLoopbackPair pair;
    pair.listener = newSocket();
    const int small = 16 * 1024;
    setsockopt(pair.listener->descriptor(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    pair.listener->bind("127.0.0.1", 0);
    pair.listener->listen();
    pair.port = boundPort(pair.listener->descriptor());
    pair.client = newSocket();
    setsockopt(pair.client->descriptor(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    pair.client->connect("127.0.0.1", pair.port);
    ASSERT_TRUE(pollUntil([&] {
        if (!pair.server)
            pair.server = pair.listener->accept();
        return pair.server != nullptr && pair.client->checkConnect();
    }));

    char none[8];
    EXPECT_EQ(0, pair.server->recv(none, sizeof none)) << "nothing has arrived yet";
    EXPECT_EQ(ssConnected, pair.server->state());
    EXPECT_FALSE(pair.server->isDataToReadAvailable());

    std::vector<unsigned char> sent(1024 * 1024);
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<unsigned char>((i * 7 + i / 251) & 0xFF);

    // Fill the buffers while the server reads nothing: sends come back short, then with 0.
    std::size_t offset = 0;
    bool sawShortSend = false;
    ASSERT_TRUE(pollUntil([&] {
        const int count = pair.client->send(sent.data() + offset, sent.size() - offset);
        if (count >= 0 && static_cast<std::size_t>(count) < sent.size() - offset)
            sawShortSend = true;
        offset += static_cast<std::size_t>(count);
        return count == 0;
    }));
    EXPECT_TRUE(sawShortSend);
    EXPECT_LT(offset, sent.size());
    EXPECT_EQ(ssConnected, pair.client->state()) << "a full buffer is no error";
    EXPECT_TRUE(pair.server->isDataToReadAvailable());

    // Read in odd-sized pieces while the client sends the rest.
    std::vector<unsigned char> received;
    ASSERT_TRUE(pollUntil([&] {
        if (offset < sent.size())
            offset += static_cast<std::size_t>(pair.client->send(sent.data() + offset, sent.size() - offset));
        unsigned char piece[1000];
        while (const int count = pair.server->recv(piece, sizeof piece)) {
            EXPECT_LE(count, static_cast<int>(sizeof piece));
            received.insert(received.end(), piece, piece + count);
        }
        return received.size() == sent.size();
    }));
    EXPECT_TRUE(received == sent);
}

TEST(SimpleSocketTest, PeerCloseReadsAsEndOfStream)
{
    auto pair = connectedPair();
    ASSERT_EQ(3, pair.server->send("bye", 3));
    pair.server->disconnect();
    EXPECT_EQ(6, pair.server->state());

    std::string received;
    ASSERT_TRUE(pollUntil([&] {
        char buffer[16];
        const int count = pair.client->recv(buffer, sizeof buffer);
        received.append(buffer, static_cast<std::size_t>(count));
        return pair.client->isClosed();
    }));
    EXPECT_EQ("bye", received) << "data sent before the close arrives first";

    char buffer[4];
    try {
        pair.client->recv(buffer, sizeof buffer);
        FAIL() << "a closed socket cannot receive";
    } catch (const ENetStatusException&) {
        FAIL() << "misuse carries no status";
    } catch (const ENetException& e) {
        EXPECT_STREQ("CSimpleSocket::recv only connected socket can receive", e.what());
    }
}

TEST(SimpleSocketTest, HardFailuresOfPeersCloseTheSocketWithoutASignal)
{
    CDefaultBrokenPipeSignal defaultSignal; // a SIGPIPE would now end the test program

    struct Case
    {
        const char* name;
        bool resetByPeer; // the peer aborts with a reset instead of closing
        bool sending;
        const char* operation;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"send to a closed peer", false, true, "CSimpleSocket::send failed", {EPIPE, ECONNRESET}},
        {"recv from a reset peer", true, false, "CSimpleSocket::recv failed", {ECONNRESET}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoopbackPair pair;
        if (c.resetByPeer) {
            // A bare descriptor as the peer: closed with a zero linger it sends
            // only a reset, no orderly end of stream first.
            pair.listener = loopbackListener(pair.port);
            pair.client = newSocket();
            pair.client->connect("127.0.0.1", pair.port);
            int peer = -1;
            ASSERT_TRUE(pollUntil([&] {
                peer = ::accept(pair.listener->descriptor(), nullptr, nullptr);
                return peer >= 0 && pair.client->checkConnect();
            }));
            const linger abort{1, 0};
            setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(peer);
        } else {
            pair = connectedPair();
            pair.server.reset();
        }
        pair.listener.reset();

        int status = 0;
        std::string message;
        pollUntil([&] {
            try {
                char byte = 'x';
                if (c.sending)
                    pair.client->send(&byte, 1);
                else
                    pair.client->recv(&byte, 1);
                return false;
            } catch (const ENetStatusException& e) {
                status = e.statusCode();
                message = e.what();
                return true;
            }
        });
        ASSERT_NE(0, status);
        EXPECT_NE(c.codes.end(), std::find(c.codes.begin(), c.codes.end(), status)) << status;
        EXPECT_EQ(statusText(c.operation, status), message);
        EXPECT_EQ(ssClosed, pair.client->state());
        EXPECT_NO_THROW(pair.client->disconnect());
        EXPECT_EQ(ssClosed, pair.client->state());
    }
    EXPECT_EQ("CSimpleSocket::send failed[errorCode=32] Broken pipe",
              text(ENetStatusException("CSimpleSocket::send failed", EPIPE).message()));
}

TEST(SimpleSocketTest, RefusedConnectionIsReportedByCheckConnect)
{
    const int port = test::unusedLoopbackPort();
    auto client = newSocket();
    ASSERT_FALSE(client->connect("127.0.0.1", port)) << "a loopback refusal arrives after connect returns";
    EXPECT_EQ(ssConnecting, client->state());

    int status = 0;
    std::string message;
    const bool reported = pollUntil([&] {
        try {
            EXPECT_FALSE(client->checkConnect());
            return false;
        } catch (const ENetStatusException& e) {
            status = e.statusCode();
            message = e.what();
            return true;
        }
    });
    ASSERT_TRUE(reported) << "the refusal must not wait for the caller's time-out";
    EXPECT_EQ(ECONNREFUSED, status);
    EXPECT_EQ("CSimpleSocket: getpeername() failed[errorCode=111] Connection refused", message);
    EXPECT_EQ(ssClosed, client->state());
    EXPECT_THROW(client->connect("127.0.0.1", port), ENetException) << "only a new socket connects";
}

struct CMisuseCase
{
    const char* name;
    std::function<std::shared_ptr<CSimpleSocket>()> make;
    std::function<void(CSimpleSocket&)> act;
    std::string message;
    int status;         // -1: a plain ENetException without status
    int stateAfter;
};

TEST(SimpleSocketTest, MisuseAndBadEndpointsThrowTheirTexts)
{
    int port = 0;
    auto busy = loopbackListener(port);
    const auto listening = [] {
        auto socket = newSocket();
        socket->bind("127.0.0.1", 0);
        socket->listen();
        return socket;
    };
    const auto closed = [] {
        auto socket = newSocket();
        socket->disconnect();
        return socket;
    };
    char buffer[4] = {};

    const CMisuseCase cases[] = {
        {"connect on a listener", listening, [](CSimpleSocket& s) { s.connect("127.0.0.1", 1); },
         "CSimpleSocket::connect only new socket can connect", -1, ssListening},
        {"checkConnect on a new socket", newSocket, [](CSimpleSocket& s) { s.checkConnect(); },
         statusText("CSimpleSocket::checkConnect allowed only in connecting state", 1), 1, ssNew},
        {"disconnect of a listener", listening, [](CSimpleSocket& s) { s.disconnect(); },
         statusText("CSimpleSocket: Try to disconnect not connected socket", 2), 2, ssListening},
        {"send on a new socket", newSocket, [&](CSimpleSocket& s) { s.send(buffer, 0); },
         "CSimpleSocket::send only connected socket can send", -1, ssNew},
        {"recv on a new socket", newSocket, [&](CSimpleSocket& s) { s.recv(buffer, 0); },
         "CSimpleSocket::recv only connected socket can receive", -1, ssNew},
        {"listen unbound", newSocket, [](CSimpleSocket& s) { s.listen(); },
         "CSimpleSocket: Socket should be binded before listen", -1, ssNew},
        {"listen twice", listening, [](CSimpleSocket& s) { s.listen(); },
         "CSimpleSocket: Only new socket can listen", -1, ssListening},
        {"bind a closed socket", closed, [](CSimpleSocket& s) { s.bind("127.0.0.1", 0); },
         "CSimpleSocket: Only new or listening socket can be binded", -1, ssClosed},
        {"bind a busy port", newSocket, [port](CSimpleSocket& s) { s.bind("127.0.0.1", port); },
         statusText(("CSimpleSocket::bind failed for 127.0.0.1:" + std::to_string(port)).c_str(), EADDRINUSE),
         EADDRINUSE, ssNew},
        {"connect to an empty host", newSocket, [](CSimpleSocket& s) { s.connect("", 80); }, gai_strerror(0), -1,
         ssNew},
        {"connect to an IPv6-only host on IPv4", newSocket, [](CSimpleSocket& s) { s.connect("::1", 80); },
         "Error in CNetUtils::initNetAddressFromEndpoint: \nattempt to init netaddress for unreachable inet "
         "family [ inetFamilyCode=2 ] ",
         -1, ssNew},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = c.make();
        try {
            c.act(*socket);
            ADD_FAILURE() << "no exception";
        } catch (const ENetException& e) {
            EXPECT_EQ(c.message, e.what());
            const auto* withStatus = dynamic_cast<const ENetStatusException*>(&e);
            EXPECT_EQ(c.status >= 0, withStatus != nullptr);
            if (withStatus != nullptr) {
                EXPECT_EQ(c.status, withStatus->statusCode());
            }
        }
        EXPECT_EQ(c.stateAfter, socket->state());
    }
}

TEST(SimpleSocketTest, ZeroLengthsClosingStateAndRepeatedDisconnects)
{
    auto pair = connectedPair();
    char buffer[8] = {};
    EXPECT_EQ(0, pair.client->send(buffer, 0));
    EXPECT_EQ(0, pair.client->recv(buffer, 0));
    EXPECT_EQ(ssConnected, pair.client->state());

    // A socket that the TLS layer marked closing still reads what arrives.
    ASSERT_EQ(3, pair.server->send("abc", 3));
    pair.client->markClosing();
    std::string received;
    ASSERT_TRUE(pollUntil([&] {
        const int count = pair.client->recv(buffer, sizeof buffer);
        received.append(buffer, static_cast<std::size_t>(count));
        return received.size() == 3;
    }));
    EXPECT_EQ("abc", received);
    EXPECT_TRUE(pair.client->isClosing());

    pair.client->disconnect();
    EXPECT_EQ(ssClosed, pair.client->state());
    pair.client->disconnect();
    EXPECT_EQ(ssClosed, pair.client->state());

    // The server sees the write side shut down.
    ASSERT_TRUE(pollUntil([&] {
        pair.server->recv(buffer, sizeof buffer);
        return pair.server->isClosed();
    }));

    for (const bool connecting : {false, true}) {
        auto socket = newSocket();
        if (connecting)
            socket->connect("127.0.0.1", test::unusedLoopbackPort());
        socket->disconnect();
        EXPECT_EQ(ssClosed, socket->state());
    }
}

} // namespace
} // namespace simplesockettest
} // namespace qal::base::net
