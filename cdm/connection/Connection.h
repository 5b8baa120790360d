#pragma once

// One TCP connection (plain or TLS, optionally inside WebSocket frames) to one
// server endpoint: a state machine that the data model's worker thread polls
// every cycle. Each poll connects, notices a failed or timed-out attempt, reads
// a bounded share of the messages that arrived, sends what is queued, and
// after a loss waits and connects again: 1 s while the quick-retry credit
// lasts, else the reconnect interval (5 to 10 s, drawn once), doubled (with
// jitter, up to 60 s) after every further full wait until a session completes
// its handshake ("ServerVersion" received). Only such a session refills the
// credit. A connection whose server stays silent, or whose byte stream breaks
// its framing, is dropped. State changes reach the data model as state codes,
// as notifications and as the synthetic messages "ConnectionOpened" and
// "ConnectionClosed" in the received queue.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerEndpoint.h"
#include "protocol/messages/MessageQueue.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace qal::base::net {
class ISocket;
class CSSLContext;
} // namespace qal::base::net

namespace Vivor {
class CMessage;
class IDistiler;
} // namespace Vivor

namespace Vivor::cdm {

class IModelHost;

// The session flags a server keeps on its connection; all false on a new
// connection and whenever a connection is established or lost.
enum EReferenceFlag { rfHandshakeSent = 0, rfLoginInProgress = 1, rfAuthorised = 2, rfCount = 3 };

// The protocol version of the framing until the server names its own.
constexpr int kClientProtocolVersion = 412;
// Seconds an attempt may take before it is abandoned.
constexpr int kConnectTimeoutSecs = 20;
// The credit given by the first loss after a working connection.
constexpr int kQuickRetryCredit = 5;
// Seconds a connected server has to send "ServerVersion" before it is dropped.
constexpr int kHandshakeTimeoutSecs = kConnectTimeoutSecs;
// The longest wait between two attempts that keep failing.
constexpr int kMaxReconnectWaitSecs = 60;
// What one poll reads and hands on at most; the rest waits in the socket for
// the next poll, so that sending, time-outs and notifications keep their pace
// while a server floods the client. A frame already begun is read whole.
constexpr int kMaxMessagesPerPoll = 2000;
constexpr std::uint64_t kMaxBytesPerPoll = 2 * 1024 * 1024;

class CConnection
{
public:
    // Resolves the endpoint's address families (once per address and port in
    // the process), builds the framing, the TLS context and the first socket
    // and draws the reconnect interval. With delayFirstAttempt the first
    // attempt waits about half that interval.
    CConnection(IModelHost& owner, const qal::base::CStringUtf8& tag, const CServerEndpoint& endpoint,
                const std::vector<std::int32_t>& referenceIds, bool delayFirstAttempt);
    ~CConnection();

    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // One poll (worker thread). Socket and framing errors leave it as exceptions.
    void step();

    // Any thread. A null message is ignored.
    void queueMessage(const std::shared_ptr<CMessage>& message);
    // The next received (or synthetic) message, oldest first; null when none.
    std::shared_ptr<CMessage> popReceived();
    // Empties the send queue, and the received queue unless keepReceived.
    void clearQueues(bool keepReceived);
    // Messages wait in the send queue (any thread).
    bool hasQueuedOutput();

    // Closes the socket and reports the loss.
    void disconnect();
    // Drops the connection and schedules a new attempt about a quarter of the
    // reconnect interval from now.
    void reconnect();

    // The socket is connected (as of the last poll; any thread).
    bool isConnected() const noexcept { return m_connected.load(); }
    // The socket's state (1 new, 3 connecting, 4 connected, 5 closing, 6 closed); worker thread.
    int socketState() const;

    void setReferenceIds(const std::vector<std::int32_t>& ids);
    // "CConnection[" + "a=<peer address>:<peer port>;lp=<local port>;sid=<descriptor>" once connected + "]".
    qal::base::CStringUtf8 describe() const;

    const CServerEndpoint& endpoint() const noexcept { return m_endpoint; }
    qal::base::CStringUtf8 lastSentTime() const;
    qal::base::CStringUtf8 lastReceivedTime() const;
    int reconnectIntervalSecs() const noexcept { return m_reconnectIntervalSecs; }
    int quickRetries() const noexcept { return m_quickRetries; }
    // Seconds the next attempt waits after the last reported loss.
    int retryWaitSecs() const noexcept { return m_retryWaitSecs; }

    bool referenceFlag(EReferenceFlag flag) const noexcept { return m_referenceFlags[flag].load(); }
    void setReferenceFlag(EReferenceFlag flag, bool on) noexcept { m_referenceFlags[flag].store(on); }

private:
    void createSocket();
    void stepNew();
    void stepConnecting();
    void establish();
    void reportLoss(bool first);
    void closeSocket();
    // A refused attempt: the credit moves 0, 1, 2, 3, 4, 0.
    void spendQuickRetry() noexcept;
    void receive();
    // Takes one received message; false when it was refused.
    bool acceptReceived(const CMessage& message);
    void dropForFramingError(const qal::base::CStringUtf8& reason);
    void checkHandshakeTime();
    // The wait before the next attempt, decided when a loss is reported.
    int nextRetryWaitSecs();
    void sendQueued();
    void postConnectionNotification(int type, bool first);
    void clearReferenceFlags() noexcept;
    void trace(const char* prefix, const CMessage& message);
    void refreshConnected() noexcept;
    qal::base::CStringUtf8 now() const;
    std::int64_t secondsSince(const qal::base::CStringUtf8& time) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    int m_reconnectIntervalSecs = 5;
    CMessageQueue m_sendQueue;
    CMessageQueue m_receivedQueue;
    std::unique_ptr<qal::base::net::CSSLContext> m_tlsContext;
    CServerEndpoint m_endpoint;
    bool m_hasIPv4 = false;
    bool m_hasIPv6 = false;
    bool m_useIPv6 = false;
    std::unique_ptr<qal::base::net::ISocket> m_socket;
    std::unique_ptr<IDistiler> m_distiler;
    IModelHost& m_owner;
    qal::base::CStringUtf8 m_tag;
    std::vector<std::int32_t> m_referenceIds;
    bool m_disconnectHandled = false;
    qal::base::CStringUtf8 m_connectAttemptTime;
    qal::base::CStringUtf8 m_lastDisconnectTime;
    qal::base::CStringUtf8 m_lastSentTime;
    qal::base::CStringUtf8 m_lastReceivedTime;
    std::atomic<bool> m_referenceFlags[rfCount];
    int m_quickRetries = 0;
    // Full waits since the last completed handshake; each doubles the next.
    int m_backoffLevel = 0;
    int m_retryWaitSecs = 1;
    bool m_serverVersionSeen = false;
    qal::base::CStringUtf8 m_establishedTime;
    int m_lastNotificationType = 0;
    std::int64_t m_lastNotificationTime = 0;
    std::atomic<bool> m_connected{false};
    qal::base::CStringUtf8 m_socketDescription;
};

} // namespace Vivor::cdm
