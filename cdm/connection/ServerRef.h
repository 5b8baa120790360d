#pragma once

// The data model's handle on one server (CServerCB) and the counted reference
// to it (CServerRef). The server owns the connection to its endpoint and keeps
// what is sent before the connection can take it: a message waits in the
// server's own list until the connection is up and the session has started
// (the client version went out), then leaves in the order it was made.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/connection/ServerEndpoint.h"
#include "protocol/messages/MessageSource.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

class CClientDataModel;
class CConnection;

class CServerCB : public IMessageSource
{
public:
    // A server without endpoint and connection; name is "lobby" for the lobby server.
    CServerCB(CClientDataModel& owner, const qal::base::CStringUtf8& name);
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

    // One poll of the connection; called by the worker cycle without the server's lock.
    void step();
    // The next received message, oldest first; null when none (or no connection).
    std::shared_ptr<CMessage> popReceived();

    // Hands the message to the connection when it is connected and the session
    // allows sending; otherwise keeps it in the server's list.
    void send(const std::shared_ptr<CMessage>& message);
    // Hands the message to the connection at once when connected, whatever the
    // session flags (the session's own opening messages); otherwise drops it
    // with a warning.
    void sendNow(const std::shared_ptr<CMessage>& message);
    // Hands the server's list, oldest first, to the connection.
    void flushQueue();
    // True while the message of that id waits in the server's list.
    bool isWaitingToSend(std::uint32_t messageId) const;

    // Session flags of the current connection (false without one).
    bool isHandshakeSent() const;
    void setHandshakeSent(bool on);
    bool isLoginInProgress() const;
    void setLoginInProgress(bool on);
    bool isAuthorised() const;
    void setAuthorised(bool on);

    // Closes and destroys the connection and forgets the endpoint.
    void disconnect();

private:
    bool isSendBlocked() const;

    mutable qal::base::CRecursiveMutex m_mutex;
    CClientDataModel& m_owner;
    const qal::base::CStringUtf8 m_name;
    std::uint32_t m_id = 0;
    std::vector<std::int32_t> m_intList;
    CServerEndpoint m_endpoint;
    std::shared_ptr<CConnection> m_connection;
    std::deque<std::shared_ptr<CMessage>> m_sendQueue;
};

// A counted reference to a server; copies share the server. Two references
// are equal when they name the same server object.
class CServerRef
{
public:
    CServerRef() = default;
    explicit CServerRef(std::shared_ptr<CServerCB> server) : m_server(std::move(server)) {}

    CServerCB* get() const noexcept { return m_server.get(); }
    CServerCB* operator->() const noexcept { return m_server.get(); }
    CServerCB& operator*() const noexcept { return *m_server; }
    explicit operator bool() const noexcept { return m_server != nullptr; }
    const std::shared_ptr<CServerCB>& shared() const noexcept { return m_server; }

    friend bool operator==(const CServerRef& a, const CServerRef& b) noexcept { return a.m_server == b.m_server; }
    friend bool operator!=(const CServerRef& a, const CServerRef& b) noexcept { return a.m_server != b.m_server; }

private:
    std::shared_ptr<CServerCB> m_server;
};

} // namespace Vivor::cdm
