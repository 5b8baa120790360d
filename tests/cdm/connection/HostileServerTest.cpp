// A lobby server that sends what no lobby server should: bytes that break the
// framing, frames that do not decode, the client's own message types, a second
// "ServerVersion", a flood. The connection drops what it cannot frame, skips
// what it cannot decode and keeps its pace under a flood.

#include "ConnectionFixture.h"

#include "cdm/core/NotificationTypes.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime: the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <string>

namespace cdmtest {
// Named, not anonymous: the test programs compile several files as one.
namespace hostile {

using Vivor::cdm::ntDisconnected;
using Vivor::cdm::test::encodeFrame;
using Vivor::cdm::test::kInitialProtocolVersion;
using Vivor::cdm::test::makeMessage;
using Vivor::cdm::test::makeServerVersion;

constexpr int kLobbyState = 52;
constexpr int kClientVersion = 6;
constexpr int kServerVersion = 669;
// The first of the session's requests that follow "ServerVersion".
constexpr int kFirstSessionRequest = 42;

std::string lengthField(std::uint32_t length)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return bytes;
}

std::string frameOf(int type)
{
    return encodeFrame(*makeMessage(type), kInitialProtocolVersion);
}

// A frame whose length field is moved by delta bytes, the body cut or padded to match.
std::string resizedFrame(int type, int delta)
{
    std::string body = frameOf(type).substr(4);
    body.resize(static_cast<std::size_t>(static_cast<int>(body.size()) + delta), '\x5A');
    return lengthField(static_cast<std::uint32_t>(body.size())) + body;
}

// Bytes the process holds allocated now. Under AddressSanitizer freed blocks
// wait in its quarantine and inflate the resident size, so its own count of
// live bytes is taken there.
std::uint64_t liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

enum class EOutcome {
    Dropped, // the client drops the connection and connects again
    Kept,    // the connection stays and later frames are delivered
    Lost     // the server's close ends the connection
};

struct CHostileRow
{
    const char* name;
    // Sent in answer to the client's request, on the first connection.
    std::string bytes;
    bool closeAfter;
    EOutcome outcome;
    int lobbyStates; // "LobbyState" messages the model receives
    bool webSocket = false; // through the WebSocket relay
};

// A request the model has no handler for ("GoToAway"); the server answers it
// with the row's bytes.
constexpr int kQuietRequest = 16;

class HostileServerTest : public ConnectionFixture
{
protected:
    // ntResponse notifications of requests of the type.
    std::vector<const CNotification*> responsesTo(int requestType) const
    {
        std::vector<const CNotification*> result;
        for (const CNotification* response : seenOfType(Vivor::cdm::ntResponse)) {
            if (response->request() && response->request()->typeId() == requestType)
                result.push_back(response);
        }
        return result;
    }
};

TEST_F(HostileServerTest, WhatTheServerSendsDecidesWhatTheClientDoes)
{
    const std::string lobbyState = frameOf(kLobbyState);
    const std::vector<CHostileRow> rows = {
        {"0xFF bytes", std::string(64, '\xFF') + lobbyState, false, EOutcome::Dropped, 0},
        {"an HTTP answer", "HTTP/1.1 400 Bad Request\r\n\r\n" + lobbyState, false, EOutcome::Dropped, 0},
        {"length 0", lengthField(0) + lobbyState, false, EOutcome::Dropped, 0},
        {"length one above the limit", lengthField(0x400001) + lobbyState, false, EOutcome::Dropped, 0},
        {"a refused frame hides a ServerVersion and a LobbyState",
         lengthField(0x400001) + encodeFrame(*makeServerVersion(300), kInitialProtocolVersion) + lobbyState, false,
         EOutcome::Dropped, 0},
        {"\"ConnectionClosed\" from the server", frameOf(2) + lobbyState, false, EOutcome::Kept, 1},
        {"\"ConnectionOpened\" from the server", frameOf(3) + lobbyState, false, EOutcome::Kept, 1},
        {"a second ServerVersion", encodeFrame(*makeServerVersion(300), kInitialProtocolVersion) + lobbyState, false,
         EOutcome::Kept, 1},
        {"fields that do not fill their frame", resizedFrame(kLobbyState, 3) + lobbyState, false, EOutcome::Kept, 1},
        {"a body shorter than its fields", resizedFrame(kLobbyState, -1) + lobbyState, false, EOutcome::Kept, 1},
        {"a type the catalog lacks", lengthField(6) + std::string("\xD0\x07\x01\x00\x00\x00", 6) + lobbyState, false,
         EOutcome::Kept, 1},
        {"a truncated frame, then close", lengthField(100) + std::string(10, '\x01'), true, EOutcome::Lost, 0},
        // Inside WebSocket frames the same stream breaks the same way.
        {"length 0 over WebSocket", lengthField(0) + lobbyState, false, EOutcome::Dropped, 0, true},
        {"\"ConnectionClosed\" over WebSocket", frameOf(2) + lobbyState, false, EOutcome::Kept, 1, true},
    };

    for (const CHostileRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_seen.clear();
        qal::test::CLogCapture::configureAll();
        Vivor::cdm::test::CTestLobbyServerOptions options;
        options.transport = row.webSocket ? ETransport::WebSocket : ETransport::Plain;
        CTestLobbyServer server(options);
        server.onMessage(kQuietRequest, [&row](CTestSession& session, const CMessage&) {
            if (session.index() != 1)
                return;
            session.sendBytes(row.bytes);
            if (row.closeAfter)
                session.close();
        });
        ASSERT_TRUE(server.isReady());
        makeModel(endpointOf(server, row.webSocket));
        ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
        ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kFirstSessionRequest).size() == 1; }));
        sendRequest(kQuietRequest);

        switch (row.outcome) {
        case EOutcome::Kept:
            ASSERT_TRUE(cycleUntil([&] { return countMessages(kLobbyState) == row.lobbyStates; }));
            // Give whatever else arrived a few more cycles.
            cycleUntil([] { return false; }, std::chrono::milliseconds(100));
            EXPECT_EQ(countMessages(kLobbyState), row.lobbyStates);
            EXPECT_EQ(server.sessionCount(), 1);
            EXPECT_FALSE(server.session(1).ended);
            EXPECT_EQ(server.receivedOfType(kClientVersion).size(), 1u) << "the session was not started again";
            EXPECT_EQ(server.receivedOfType(kFirstSessionRequest).size(), 1u) << "nor its requests sent again";
            EXPECT_EQ(countMessages(kServerVersion), 1);
            EXPECT_EQ(countMessages(2), 0) << "no \"ConnectionClosed\" from the wire";
            EXPECT_EQ(countMessages(3), 1) << "only the connection's own \"ConnectionOpened\"";
            EXPECT_TRUE(seenOfType(ntDisconnected).empty());
            EXPECT_TRUE(m_model->isRequestPending(kQuietRequest));
            break;
        case EOutcome::Dropped:
        case EOutcome::Lost: {
            ASSERT_TRUE(cycleUntil([&] { return !seenOfType(ntDisconnected).empty(); }));
            EXPECT_EQ(countMessages(kLobbyState), row.lobbyStates);
            EXPECT_EQ(countMessages(kServerVersion), 1);
            const int framingErrors = countStartingWith(connectionLog(), "Framing error, dropping the connection ");
            EXPECT_EQ(framingErrors, row.outcome == EOutcome::Dropped ? 1 : 0);
            if (row.outcome == EOutcome::Dropped) {
                ASSERT_TRUE(server.waitForEnd(1));
                EXPECT_TRUE(server.session(1).peerClosed);
                EXPECT_FALSE(server.session(1).closedByServer);
            }
            // The request that went out on the lost connection ends as lost.
            const auto responses = responsesTo(kQuietRequest);
            ASSERT_EQ(responses.size(), 1u);
            EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*responses[0]->reply()));
            EXPECT_EQ(responses[0]->reply()->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->value(), kLostText);
            // A session had completed: the next attempt follows 1 s later and opens a new session.
            EXPECT_EQ(connection()->retryWaitSecs(), 1);
            runFor(1.5);
            ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kClientVersion, 2).size() == 1; }));
            EXPECT_EQ(server.sessionCount(), 2);
            break;
        }
        }
        m_model.reset();
    }
}

// The connection, the worker cycle and the dispatcher under a flood: the
// server sends 200,000 "Ping" frames (2,000,000 bytes) at once while a request
// waits for its answer. The clock moves 1 s per cycle.
TEST_F(HostileServerTest, FloodLeavesTimeOutsAndNotificationsOnTime)
{
    constexpr int kFloodFrames = 200000;
    constexpr int kPing = 8;
    // Warnings only: a trace line per message would be the test's own flood.
    qal::test::CLogCapture::configure(
        "<logging level=\"warn\" appenders=\"cap\"><appender name=\"cap\" type=\"capture\"/></logging>");
    CTestLobbyServer server;
    server.onMessage(kQuietRequest, nullptr);
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server));
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kFirstSessionRequest).size() == 1; }));

    auto request = sendRequest(kQuietRequest);
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(kQuietRequest).size() == 1; }));
    const double sentAt = m_rig.clock->elapsed();
    m_seen.clear();

    std::string flood;
    flood.reserve(static_cast<std::size_t>(kFloodFrames) * 10);
    const std::string ping = frameOf(kPing);
    for (int i = 0; i < kFloodFrames; ++i)
        flood += ping;
    server.withSession([flood](CTestSession& session) { session.sendBytes(flood); });

    const std::uint64_t heapBefore = liveHeapBytes();
    std::uint64_t heapPeak = heapBefore;
    int delivered = 0;
    int deliveredAtTimeout = -1;
    double timedOutAt = -1;
    int floodCycles = 0;
    int largestCycle = 0;
    // The clock moves 1 s with every cycle that follows one that delivered,
    // so that a server thread slow to send cannot let the time-outs overtake
    // the flood; a cycle that found nothing waits a little in real time.
    bool moveClock = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (delivered < kFloodFrames && std::chrono::steady_clock::now() < deadline) {
        if (moveClock)
            m_rig.clock->advance(1.0);
        m_model->runCycle();
        int thisCycle = 0;
        for (auto& notification : testsupport::takeNotifications(*m_model)) {
            if (notification->type() == Vivor::cdm::ntMessage && notification->reply() &&
                notification->reply()->typeId() == kPing)
                ++thisCycle;
            else if (notification->type() == Vivor::cdm::ntResponse && notification->request() &&
                     notification->request()->messageId() == request->messageId() && timedOutAt < 0) {
                timedOutAt = m_rig.clock->elapsed() - sentAt;
                deliveredAtTimeout = delivered + thisCycle;
                EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*notification->reply()));
            }
        }
        floodCycles += thisCycle > 0 ? 1 : 0;
        moveClock = thisCycle > 0;
        if (thisCycle == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        delivered += thisCycle;
        largestCycle = std::max(largestCycle, thisCycle);
        heapPeak = std::max(heapPeak, liveHeapBytes());
    }

    std::string warnings;
    for (const auto& record : qal::test::CLogCapture::records())
        warnings += record.logger + ": " + record.message.substr(0, 200) + "\n";
    EXPECT_EQ(delivered, kFloodFrames) << warnings;
    EXPECT_LE(largestCycle, Vivor::cdm::kMaxMessagesPerPoll);
    EXPECT_GE(floodCycles, kFloodFrames / Vivor::cdm::kMaxMessagesPerPoll) << "the flood is spread over cycles";
    // The clock moved only with cycles that delivered: 71 of them at most
    // before the time-out, each with one poll's share.
    // The request ran out after its 70 s like any other, in the middle of the flood.
    EXPECT_GT(timedOutAt, kTimeoutSecs);
    EXPECT_LE(timedOutAt, kTimeoutSecs + 2);
    EXPECT_GT(deliveredAtTimeout, 0);
    EXPECT_LT(deliveredAtTimeout, kFloodFrames) << "the time-out waited for the flood to end";
    // What the client holds of the flood at any time is one poll's share, not the flood.
    RecordProperty("liveHeapGrowthKiB", static_cast<int>((heapPeak - heapBefore) / 1024));
    EXPECT_LT(heapPeak - heapBefore, 16ull * 1024 * 1024);
    EXPECT_TRUE(connection()->isConnected()) << "a server that floods still answers";
}

} // namespace hostile
} // namespace cdmtest
