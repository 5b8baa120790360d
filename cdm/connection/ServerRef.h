#pragma once

// The data model's handle on one server (CServerCB) and the counted reference
// to it (CServerRef). The server owns the connection to its endpoint, carries
// the session flags of that connection (handshake sent, login in progress,
// authorised), builds the Login and Logout messages and keeps what is sent
// before the connection can take it: a message waits in the server's own list
// until the connection is up, the session has started (the client version
// went out) and no login awaits its result, then leaves in the order it was
// made. It also lists the references that point at it, so that it can tell
// when it is no longer used.
//
// One recursive mutex guards every member. Lock order: the dispatcher, then a
// server, then its connection; a server never calls into the dispatcher while
// it holds its own mutex.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerEndpoint.h"
#include "protocol/messages/MessageSource.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class IModelHost;
class CConnection;
class CDispatcher;
class CServerRef;

class CServerCB : public IMessageSource, public std::enable_shared_from_this<CServerCB>
{
public:
    // Seconds after the last reference went before an unused server counts as idle.
    static constexpr int kIdleSecs = 15;
    // The oldest server protocol the client speaks; older servers are refused.
    static constexpr std::uint32_t kMinServerProtocolVersion = 185;

    // A server without endpoint and connection; name is "lobby" for the lobby
    // server. Built through std::make_shared: a server hands out references to
    // itself (a Login it registers, a merge).
    CServerCB(IModelHost& owner, const qal::base::CStringUtf8& name);
    ~CServerCB() override;

    CServerCB(const CServerCB&) = delete;
    CServerCB& operator=(const CServerCB&) = delete;

    std::uint32_t sessionId() const override { return id(); }

    // 0: nothing in the client numbers its servers.
    std::uint32_t id() const;
    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    std::vector<std::int32_t> intList() const;
    CServerEndpoint endpoint() const;
    std::shared_ptr<CConnection> connection() const;
    bool isConnected() const;
    // "CServerCB[" + the connection's description when there is one + "]".
    qal::base::CStringUtf8 description() const;

    // Makes a new connection for a non-empty endpoint that differs from the
    // current one, or when there is no connection; an empty endpoint, or an
    // unchanged one while connected, changes nothing.
    void setEndpoint(const CServerEndpoint& endpoint, bool delayFirstAttempt = false);
    // Connects again to the stored endpoint when it is not empty and there is
    // no connection.
    void reconnect(bool delayFirstAttempt = false);
    // Closes and destroys the connection and forgets the endpoint.
    void disconnect();

    // One poll of the connection; called by the worker cycle without the server's lock.
    void step();
    // The next received message, oldest first; null when none (or no
    // connection). A "ConnectionClosed" taken here clears the refused-protocol mark.
    std::shared_ptr<CMessage> popReceived();

    // Hands the message to the connection when it is connected, the handshake
    // was sent and no login is in progress; otherwise keeps it in the server's
    // list, and connects again to the stored endpoint when there is no
    // connection at all.
    void send(const std::shared_ptr<CMessage>& message);
    // Hands the message to the connection at once when connected, whatever the
    // session flags (the session's own opening messages); otherwise drops it
    // with a warning.
    void sendNow(const std::shared_ptr<CMessage>& message);
    // Hands the server's list, oldest first, to the connection. While the
    // server's protocol is refused the list is dropped instead, as dropQueue does.
    void flushQueue();
    // Empties the server's list without sending and returns what it held,
    // oldest first. Each dropped request still pending with the owner's
    // dispatcher ends at once with the client-made "connection lost" result
    // (its response handler runs, then ntResponse and ntEndRequest). Call it
    // without holding a store's lock: the response handlers take them.
    std::vector<std::shared_ptr<CMessage>> dropQueue();
    // True while the message of that id waits in the server's list.
    bool isWaitingToSend(std::uint32_t messageId) const;
    // Not connected, or the handshake was not sent, or a login is in progress:
    // the state in which send keeps messages back.
    bool isSendBlocked() const;

    // Builds a Login, registers it with the dispatcher for this server and the
    // requester, remembers its message id, then sends it at once (immediate)
    // or through send. Setting the login-in-progress flag is the caller's step.
    // An unknown field or a message id already pending throws qal::base::ELogicError.
    void sendLogin(CDispatcher& dispatcher, const qal::base::CStringUtf8& login,
                   const qal::base::CStringUtf8& password, const qal::base::CStringUtf8& tfaAuth,
                   std::int32_t tfaType, const qal::base::CStringUtf8& oldAuth, void* requester, bool immediate,
                   bool remember);
    // Builds a Logout, registers it with the dispatcher and the requester, then sends it.
    void sendLogout(CDispatcher& dispatcher, void* requester);

    // The message id of the last Login sent through this server; 0 before any.
    std::uint32_t loginMsgId() const;
    void setLoginMsgId(std::uint32_t messageId);

    // The server answered with a protocol older than the client speaks. The
    // mark holds until the connection closes (or is replaced).
    bool isProtocolRefused() const;
    void setProtocolRefused(bool refused);
    // Sets the mark when the version is below kMinServerProtocolVersion.
    void noteServerProtocolVersion(std::uint32_t version);

    // Session flags of the current connection: false without one, and a flag
    // changes only while connected.
    bool isHandshakeSent() const;
    void setHandshakeSent(bool on);
    bool isLoginInProgress() const;
    void setLoginInProgress(bool on);
    bool isAuthorised() const;
    void setAuthorised(bool on);

    // The registry of references pointing at this server, in the order they
    // registered, each listed once.
    void addRef(CServerRef* reference);
    void releaseRef(CServerRef* reference);
    std::size_t refCount() const;
    // No reference, and more than kIdleSecs since the last one went.
    bool isIdle() const;
    // Counts the idle time from the given number of seconds after now.
    void postponeIdle(int seconds);

    // Takes over another handle of the same server: its login-in-progress flag
    // (when its handshake was sent), its waiting messages and its references.
    void mergeFrom(CServerCB& other);

private:
    void logReferences(const char* what) const;
    // Ends, with the client-made "connection lost" result, the dropped
    // messages still pending with the owner's dispatcher.
    void failDropped(const std::vector<std::shared_ptr<CMessage>>& dropped);
    std::vector<std::shared_ptr<CMessage>> takeQueue();
    void createConnection(const CServerEndpoint& endpoint, bool delayFirstAttempt);
    void forgetWaiting(std::uint32_t messageId);
    qal::base::CStringUtf8 now() const;

    mutable qal::base::CRecursiveMutex m_mutex;
    IModelHost& m_owner;
    const qal::base::CStringUtf8 m_name;
    // In registration order, with a hashed index: every pending request holds
    // a reference, so adding and releasing one must not scan the others.
    std::list<CServerRef*> m_references;
    std::unordered_map<CServerRef*, std::list<CServerRef*>::iterator> m_referenceIndex;
    qal::base::CStringUtf8 m_lastReleaseTime;
    std::uint32_t m_id = 0;
    std::vector<std::int32_t> m_intList;
    CServerEndpoint m_endpoint;
    std::shared_ptr<CConnection> m_connection;
    std::deque<std::shared_ptr<CMessage>> m_sendQueue;
    // How many messages of each id wait in m_sendQueue.
    std::unordered_map<std::uint32_t, int> m_waitingIds;
    std::uint32_t m_loginMsgId = 0;
    bool m_protocolRefused = false;
};

// A counted reference to a server; copies share the server. While it points
// at a server it is listed in that server's references. Two references are
// equal when they name the same server object. Like a shared pointer, one
// reference object is not to be changed by two threads at once.
class CServerRef
{
public:
    CServerRef() = default;
    explicit CServerRef(std::shared_ptr<CServerCB> server);
    CServerRef(const CServerRef& other);
    CServerRef(CServerRef&& other);
    CServerRef& operator=(const CServerRef& other);
    CServerRef& operator=(CServerRef&& other);
    // Releases the server; an EOSError of the release is logged and swallowed.
    ~CServerRef();

    // Points at nothing from now on.
    void reset();

    CServerCB* get() const noexcept { return m_server.get(); }
    CServerCB* operator->() const noexcept { return m_server.get(); }
    CServerCB& operator*() const noexcept { return *m_server; }
    explicit operator bool() const noexcept { return m_server != nullptr; }
    const std::shared_ptr<CServerCB>& shared() const noexcept { return m_server; }

    friend bool operator==(const CServerRef& a, const CServerRef& b) noexcept { return a.m_server == b.m_server; }
    friend bool operator!=(const CServerRef& a, const CServerRef& b) noexcept { return a.m_server != b.m_server; }

private:
    friend class CServerCB;

    void pointAt(std::shared_ptr<CServerCB> server);

    std::shared_ptr<CServerCB> m_server;
};

} // namespace Vivor::cdm
