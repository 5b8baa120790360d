#include "cdm/connection/ServerRef.h"

#include "base/logging/Logger.h"
#include "cdm/connection/Connection.h"
#include "protocol/messages/Message.h"

#include <algorithm>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.ServerCB");

} // namespace

CServerCB::CServerCB(CClientDataModel& owner, const CStringUtf8& name) : m_owner(owner), m_name(name) {}

CServerCB::~CServerCB()
{
    std::shared_ptr<CConnection> connection;
    {
        CMutexLock lock(m_mutex.native());
        m_sendQueue.clear();
        connection.swap(m_connection);
    }
}

std::uint32_t CServerCB::id() const
{
    CMutexLock lock(m_mutex.native());
    return m_id;
}

std::vector<std::int32_t> CServerCB::intList() const
{
    CMutexLock lock(m_mutex.native());
    return m_intList;
}

CServerEndpoint CServerCB::endpoint() const
{
    CMutexLock lock(m_mutex.native());
    return m_endpoint;
}

std::shared_ptr<CConnection> CServerCB::connection() const
{
    CMutexLock lock(m_mutex.native());
    return m_connection;
}

bool CServerCB::isConnected() const
{
    CMutexLock lock(m_mutex.native());
    return m_connection && m_connection->isConnected();
}

CStringUtf8 CServerCB::description() const
{
    const std::shared_ptr<CConnection> current = connection();
    CStringUtf8 text("CServerCB[");
    if (current)
        text += current->describe();
    text += "]";
    return text;
}

void CServerCB::setEndpoint(const CServerEndpoint& endpoint, bool delayFirstAttempt)
{
    if (endpoint.isEmpty())
        return;
    std::shared_ptr<CConnection> previous;
    {
        CMutexLock lock(m_mutex.native());
        if (m_connection && endpoint == m_endpoint)
            return;
        // Built before anything changes: a failing construction keeps the old connection.
        auto created = std::make_shared<CConnection>(m_owner, m_name, endpoint, m_intList, delayFirstAttempt);
        m_endpoint = endpoint;
        previous.swap(m_connection);
        m_connection = std::move(created);
    }
    // The old connection goes outside the lock; a poll running on the worker
    // thread still holds its own reference to it until the poll ends.
    previous.reset();
}

void CServerCB::step()
{
    const std::shared_ptr<CConnection> current = connection();
    if (current)
        current->step();
}

std::shared_ptr<CMessage> CServerCB::popReceived()
{
    const std::shared_ptr<CConnection> current = connection();
    return current ? current->popReceived() : nullptr;
}

bool CServerCB::isSendBlocked() const
{
    return !m_connection || !m_connection->isConnected() || !m_connection->referenceFlag(rfHandshakeSent) ||
           m_connection->referenceFlag(rfLoginInProgress);
}

void CServerCB::send(const std::shared_ptr<CMessage>& message)
{
    if (!message)
        return;
    CMutexLock lock(m_mutex.native());
    if (isSendBlocked())
        m_sendQueue.push_back(message);
    else
        m_connection->queueMessage(message);
}

void CServerCB::sendNow(const std::shared_ptr<CMessage>& message)
{
    if (!message)
        return;
    CMutexLock lock(m_mutex.native());
    if (m_connection && m_connection->isConnected()) {
        m_connection->queueMessage(message);
        return;
    }
    QAL_LOG_WARN(s_logger, concat(CStringUtf8("Trying to send to not connected server: "),
                                  message->dump(static_cast<std::uint32_t>(-1))));
}

void CServerCB::flushQueue()
{
    CMutexLock lock(m_mutex.native());
    while (!m_sendQueue.empty()) {
        std::shared_ptr<CMessage> message = std::move(m_sendQueue.front());
        m_sendQueue.pop_front();
        sendNow(message);
    }
}

bool CServerCB::isWaitingToSend(std::uint32_t messageId) const
{
    CMutexLock lock(m_mutex.native());
    return std::any_of(m_sendQueue.begin(), m_sendQueue.end(),
                       [messageId](const std::shared_ptr<CMessage>& m) { return m->messageId() == messageId; });
}

bool CServerCB::isHandshakeSent() const
{
    CMutexLock lock(m_mutex.native());
    return m_connection && m_connection->referenceFlag(rfHandshakeSent);
}

void CServerCB::setHandshakeSent(bool on)
{
    CMutexLock lock(m_mutex.native());
    if (m_connection && m_connection->isConnected())
        m_connection->setReferenceFlag(rfHandshakeSent, on);
}

bool CServerCB::isLoginInProgress() const
{
    CMutexLock lock(m_mutex.native());
    return m_connection && m_connection->referenceFlag(rfLoginInProgress);
}

void CServerCB::setLoginInProgress(bool on)
{
    CMutexLock lock(m_mutex.native());
    if (m_connection && m_connection->isConnected())
        m_connection->setReferenceFlag(rfLoginInProgress, on);
}

bool CServerCB::isAuthorised() const
{
    CMutexLock lock(m_mutex.native());
    return m_connection && m_connection->referenceFlag(rfAuthorised);
}

void CServerCB::setAuthorised(bool on)
{
    CMutexLock lock(m_mutex.native());
    if (m_connection && m_connection->isConnected())
        m_connection->setReferenceFlag(rfAuthorised, on);
}

void CServerCB::disconnect()
{
    // The loss is reported while the endpoint is still known, so that the
    // requests pending on it can be found; no lock is held while it is reported.
    const std::shared_ptr<CConnection> current = connection();
    if (current)
        current->disconnect();
    CMutexLock lock(m_mutex.native());
    if (m_connection == current)
        m_connection.reset();
    m_endpoint = CServerEndpoint();
}

} // namespace Vivor::cdm
