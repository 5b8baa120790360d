// When the connection tries again after failures that come before the
// session's handshake: quick retries only after a session that completed it,
// and full waits that double (less a random part) up to a minute until one
// does. The clock is the fake one; sockets are real.

#include "ConnectionFixture.h"

#include <cmath>

namespace cdmtest {
// Named, not anonymous: the test programs compile several files as one.
namespace reconnecttiming {

using Vivor::cdm::ntDisconnected;
using Vivor::cdm::test::makeServerVersion;

constexpr int kClientVersion = 6;

struct CTimingRow
{
    const char* name;
    // Makes the server side (null: nothing listens) and scripts it.
    std::function<std::unique_ptr<CTestLobbyServer>()> makeServer;
    // Wait in real time while connected for the server to end the connection.
    bool settleConnected;
    double seconds;
    // Whole seconds of the clock at which an attempt started.
    std::vector<int> attempts;
    // Log lines of the connection that begin so, and how many.
    const char* logPrefix;
    int logCount;
};

class ReconnectTimingTest : public ConnectionFixture
{
protected:
    std::vector<int> attemptTimes(const CTimingRow& row)
    {
        std::vector<int> attempts;
        std::size_t seenLines = 0;
        const auto note = [&] {
            const auto log = connectionLog();
            for (; seenLines < log.size(); ++seenLines) {
                if (log[seenLines].rfind("Connecting to [INIT] ", 0) == 0)
                    attempts.push_back(static_cast<int>(std::floor(m_rig.clock->elapsed())));
            }
        };
        const int steps = static_cast<int>(row.seconds / 0.25 + 0.5);
        cycle();
        note();
        for (int i = 0; i < steps; ++i) {
            m_rig.clock->advance(0.25);
            cycle();
            // An attempt's outcome, and with settleConnected the server's end
            // of a connection, are seen at the time they happen.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while ((connectionState() == 3 || (row.settleConnected && connectionState() == 4)) &&
                   std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                cycle();
            }
            note();
        }
        return attempts;
    }
};

// Reconnect interval 7 s; the jitter draws fall back to half the range (a hair
// below it), so a doubled wait loses just under an eighth of itself, rounded
// down to whole seconds: 14 -> 13, 28 -> 25, 56 -> 50, 60 -> 53.
TEST_F(ReconnectTimingTest, FailuresBeforeTheHandshakeBackOff)
{
    // Closes (or resets) every connection before any "ServerVersion": at
    // once, or once the client has sent its "ClientVersion".
    const auto closingServer = [](bool reset) {
        return [reset] {
            auto server = std::make_unique<CTestLobbyServer>();
            if (reset) {
                server->onMessage(kClientVersion, [](CTestSession& session, const CMessage&) { session.drop(); });
            } else {
                server->setSilent(true);
                server->onConnect([](CTestSession& session) { session.close(); });
            }
            return server;
        };
    };
    const std::vector<CTimingRow> rows = {
        // The first loss of a new connection gives the credit, the accept
        // takes it away again; no accepted connection refills it.
        {"close after accept", closingServer(false), true, 150, {0, 1, 8, 21, 46, 96, 149}, "Cannot connect to ", 7},
        {"reset after ClientVersion", closingServer(true), true, 150, {0, 1, 8, 21, 46, 96, 149}, "Cannot connect to ", 7},
        // Refusals spend the credit: four quick attempts after every full wait.
        {"refused port", nullptr, false, 60, {0, 1, 8, 9, 10, 11, 12, 25, 26, 27, 28, 29, 54, 55, 56, 57, 58},
         "Cannot connect to ", 17},
        // A server that accepts and never answers "ClientVersion" is dropped after 20 s.
        {"silent server",
         [] {
             auto server = std::make_unique<CTestLobbyServer>();
             server->setSilent(true);
             return server;
         },
         false, 90, {0, 21, 48, 81}, "Handshake timeout exceeded  127.0.0.1:", 3},
        // The fourth connection completes its session before the server
        // closes it: the credit is back and the waits start over.
        {"a completed session resets the back-off",
         [] {
             auto server = std::make_unique<CTestLobbyServer>();
             server->onConnect([](CTestSession& session) {
                 if (session.index() != 4)
                     session.close();
             });
             server->onMessage(kClientVersion, [](CTestSession& session, const CMessage&) {
                 if (session.index() == 4)
                     session.send(makeServerVersion(412));
                 session.close();
             });
             return server;
         },
         true, 40, {0, 1, 8, 21, 22, 29}, "Cannot connect to ", 6},
    };

    for (const CTimingRow& row : rows) {
        SCOPED_TRACE(row.name);
        qal::test::CLogCapture::configureAll();
        m_seen.clear();
        m_rig.clock = std::make_shared<testsupport::CFakeModelClock>();
        std::unique_ptr<CTestLobbyServer> server = row.makeServer ? row.makeServer() : nullptr;
        const int port = server ? server->port() : unusedPort();
        if (server) {
            ASSERT_TRUE(server->isReady());
        }
        makeModel(CServerEndpoint("127.0.0.1", port));

        EXPECT_EQ(attemptTimes(row), row.attempts);
        EXPECT_EQ(countStartingWith(connectionLog(), row.logPrefix), row.logCount);
        EXPECT_FALSE(seenOfType(ntDisconnected).empty());
        m_model.reset();
    }
}

} // namespace reconnecttiming
} // namespace cdmtest
