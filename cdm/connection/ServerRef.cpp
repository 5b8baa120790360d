#include "cdm/connection/ServerRef.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/Connection.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/ModelHost.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <algorithm>
#include <cstdint>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CDM.ServerCB");

// An object's address as log texts show it: upper-case hexadecimal, no prefix.
CStringUtf8 addressText(const void* object)
{
    return CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(object), 16);
}

} // namespace

CServerCB::CServerCB(IModelHost& owner, const CStringUtf8& name)
    : m_owner(owner), m_name(name), m_lastReleaseTime(qal::base::initZeroDateTime())
{
    m_lastReleaseTime = now();
    QAL_LOG_INFO(s_logger, concat(concat(concat(CStringUtf8("ServerCB created this="), addressText(this)), " tag="),
                                  m_name));
}

CServerCB::~CServerCB()
{
    std::shared_ptr<CConnection> connection;
    {
        CMutexLock lock(m_mutex.native());
        m_sendQueue.clear();
        m_waitingIds.clear();
        QAL_LOG_INFO(s_logger, concat(concat(concat(CStringUtf8("ServerCB destroyed this="), addressText(this)),
                                             " tag="),
                                      m_name));
        connection.swap(m_connection);
    }
}

CStringUtf8 CServerCB::now() const
{
    return m_owner.clock().utcNow();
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

void CServerCB::createConnection(const CServerEndpoint& endpoint, bool delayFirstAttempt)
{
    std::shared_ptr<CConnection> previous;
    {
        CMutexLock lock(m_mutex.native());
        // Built before anything changes: a failing construction keeps the old connection.
        auto created = std::make_shared<CConnection>(m_owner, m_name, endpoint, m_intList, delayFirstAttempt);
        m_endpoint = endpoint;
        // A new connection is a new session: whatever the old server said of
        // its protocol no longer holds.
        m_protocolRefused = false;
        previous.swap(m_connection);
        m_connection = std::move(created);
    }
    // The old connection goes outside the lock; a poll running on the worker
    // thread still holds its own reference to it until the poll ends.
    previous.reset();
}

void CServerCB::setEndpoint(const CServerEndpoint& endpoint, bool delayFirstAttempt)
{
    if (endpoint.isEmpty())
        return;
    CMutexLock lock(m_mutex.native());
    if (m_connection && endpoint == m_endpoint)
        return;
    createConnection(endpoint, delayFirstAttempt);
}

void CServerCB::reconnect(bool delayFirstAttempt)
{
    CMutexLock lock(m_mutex.native());
    if (m_endpoint.isEmpty() || m_connection)
        return;
    createConnection(m_endpoint, delayFirstAttempt);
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
    // The connection's "ConnectionClosed" goes with it, so the mark is cleared here.
    m_protocolRefused = false;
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
    if (!current)
        return nullptr;
    std::shared_ptr<CMessage> message = current->popReceived();
    if (message && message->typeId() == msg::ConnectionClosed::kType)
        setProtocolRefused(false);
    return message;
}

bool CServerCB::isSendBlocked() const
{
    CMutexLock lock(m_mutex.native());
    return !m_connection || !m_connection->isConnected() || !m_connection->referenceFlag(rfHandshakeSent) ||
           m_connection->referenceFlag(rfLoginInProgress);
}

void CServerCB::send(const std::shared_ptr<CMessage>& message)
{
    if (!message)
        return;
    CMutexLock lock(m_mutex.native());
    if (!isSendBlocked()) {
        m_connection->queueMessage(message);
        return;
    }
    m_sendQueue.push_back(message);
    ++m_waitingIds[message->messageId()];
    if (!m_connection)
        reconnect(false);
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

std::vector<std::shared_ptr<CMessage>> CServerCB::takeQueue()
{
    CMutexLock lock(m_mutex.native());
    std::vector<std::shared_ptr<CMessage>> taken(std::make_move_iterator(m_sendQueue.begin()),
                                                 std::make_move_iterator(m_sendQueue.end()));
    m_sendQueue.clear();
    m_waitingIds.clear();
    return taken;
}

void CServerCB::forgetWaiting(std::uint32_t messageId)
{
    const auto found = m_waitingIds.find(messageId);
    if (found != m_waitingIds.end() && --found->second <= 0)
        m_waitingIds.erase(found);
}

void CServerCB::flushQueue()
{
    std::vector<std::shared_ptr<CMessage>> dropped;
    {
        CMutexLock lock(m_mutex.native());
        if (m_protocolRefused) {
            // A server of a protocol the client does not speak gets nothing
            // more than the session's opening messages.
            dropped = takeQueue();
            if (!dropped.empty())
                QAL_LOG_INFO(s_logger, concat(concat(CStringUtf8("Protocol refused, dropping queued requests: "),
                                                     CStringUtf8::fromUInt64(dropped.size())),
                                              concat(CStringUtf8(" tag="), m_name)));
        } else {
            while (!m_sendQueue.empty()) {
                std::shared_ptr<CMessage> message = std::move(m_sendQueue.front());
                m_sendQueue.pop_front();
                forgetWaiting(message->messageId());
                sendNow(message);
            }
        }
    }
    failDropped(dropped);
}

std::vector<std::shared_ptr<CMessage>> CServerCB::dropQueue()
{
    std::vector<std::shared_ptr<CMessage>> dropped = takeQueue();
    failDropped(dropped);
    return dropped;
}

void CServerCB::failDropped(const std::vector<std::shared_ptr<CMessage>>& dropped)
{
    if (dropped.empty())
        return;
    // Without this, a dropped request would stay pending until its time-out
    // made up a failure a minute later, and its form would wait that long.
    const std::shared_ptr<CDispatcher> dispatcher = m_owner.dispatcher();
    if (!dispatcher)
        return;
    std::vector<std::uint32_t> ids;
    ids.reserve(dropped.size());
    for (const auto& message : dropped)
        ids.push_back(message->messageId());
    dispatcher->failRequestsById(ids, kConnectionLostTextKey);
}

bool CServerCB::isWaitingToSend(std::uint32_t messageId) const
{
    CMutexLock lock(m_mutex.native());
    return m_waitingIds.count(messageId) != 0;
}

void CServerCB::sendLogin(CDispatcher& dispatcher, const CStringUtf8& login, const CStringUtf8& password,
                          const CStringUtf8& tfaAuth, std::int32_t tfaType, const CStringUtf8& oldAuth,
                          void* requester, bool immediate, bool remember)
{
    std::shared_ptr<CMessage> message = msg::create<msg::Login>();
    msg::set(*message, msg::Login::login, login);
    msg::set(*message, msg::Login::password, password);
    msg::set(*message, msg::Login::oldAuth, oldAuth);
    msg::set(*message, msg::Login::tfaAuth, tfaAuth);
    msg::set(*message, msg::Login::tfaType, tfaType);
    msg::set(*message, msg::Login::secondary, false);
    msg::set(*message, msg::Login::remember, remember);

    std::shared_ptr<CServerCB> self = weak_from_this().lock();
    if (!self)
        throw qal::base::ELogicError("CServerCB::sendLogin: the server is not held by a shared pointer");
    dispatcher.registerRequest(CServerRef(std::move(self)), message, requester);
    setLoginMsgId(message->messageId());
    if (immediate)
        sendNow(message);
    else
        send(message);
}

void CServerCB::sendLogout(CDispatcher& dispatcher, void* requester)
{
    std::shared_ptr<CMessage> message = msg::create<msg::Logout>();
    std::shared_ptr<CServerCB> self = weak_from_this().lock();
    if (!self)
        throw qal::base::ELogicError("CServerCB::sendLogout: the server is not held by a shared pointer");
    dispatcher.registerRequest(CServerRef(std::move(self)), message, requester);
    send(message);
}

std::uint32_t CServerCB::loginMsgId() const
{
    CMutexLock lock(m_mutex.native());
    return m_loginMsgId;
}

void CServerCB::setLoginMsgId(std::uint32_t messageId)
{
    CMutexLock lock(m_mutex.native());
    m_loginMsgId = messageId;
}

bool CServerCB::isProtocolRefused() const
{
    CMutexLock lock(m_mutex.native());
    return m_protocolRefused;
}

void CServerCB::setProtocolRefused(bool refused)
{
    CMutexLock lock(m_mutex.native());
    m_protocolRefused = refused;
}

void CServerCB::noteServerProtocolVersion(std::uint32_t version)
{
    if (version < kMinServerProtocolVersion)
        setProtocolRefused(true);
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

void CServerCB::logReferences(const char* what) const
{
    if (!s_logger.isEnabled(qal::base::logging::kLogInfo))
        return;
    CStringUtf8 text(what);
    text += CStringUtf8::fromUInt64(m_references.size());
    text += " this=";
    text += addressText(this);
    text += " tag=";
    text += m_name;
    text += " address = ";
    text += m_endpoint.toString();
    s_logger.write(qal::base::logging::kLogInfo, text);
}

void CServerCB::addRef(CServerRef* reference)
{
    CMutexLock lock(m_mutex.native());
    if (m_referenceIndex.count(reference) == 0)
        m_referenceIndex.emplace(reference, m_references.insert(m_references.end(), reference));
    logReferences("ServerCB addRef = ");
}

void CServerCB::releaseRef(CServerRef* reference)
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_referenceIndex.find(reference);
    if (found != m_referenceIndex.end()) {
        m_references.erase(found->second);
        m_referenceIndex.erase(found);
    }
    if (m_references.empty())
        m_lastReleaseTime = now();
    logReferences("ServerCB releaseRef = ");
}

std::size_t CServerCB::refCount() const
{
    CMutexLock lock(m_mutex.native());
    return m_references.size();
}

bool CServerCB::isIdle() const
{
    CMutexLock lock(m_mutex.native());
    return m_references.empty() && qal::base::timeDiffMs(now(), m_lastReleaseTime) > kIdleSecs * 1000;
}

void CServerCB::postponeIdle(int seconds)
{
    CMutexLock lock(m_mutex.native());
    m_lastReleaseTime = qal::base::addSecondsToTimeString(now(), seconds);
}

void CServerCB::mergeFrom(CServerCB& other)
{
    if (&other == this)
        return;
    const std::shared_ptr<CServerCB> self = weak_from_this().lock();
    // The other server may be held only by the references moved away from it.
    const std::shared_ptr<CServerCB> keepOther = other.weak_from_this().lock();
    CMutexLock lock(m_mutex.native());
    CMutexLock otherLock(other.m_mutex.native());
    if (!self && !other.m_references.empty())
        throw qal::base::ELogicError("CServerCB::mergeFrom: the server is not held by a shared pointer");

    if (other.isHandshakeSent())
        setLoginInProgress(other.isLoginInProgress());
    for (const std::shared_ptr<CMessage>& message : other.takeQueue())
        send(message);

    bool moved = false;
    while (!other.m_references.empty()) {
        QAL_LOG_INFO(s_logger, "ServerCB Merging reference");
        CServerRef* reference = other.m_references.front();
        other.releaseRef(reference);
        reference->m_server = self;
        addRef(reference);
        moved = true;
    }
    // The connection hears of its new holders once, with this server's list.
    if (moved && m_connection)
        m_connection->setReferenceIds(m_intList);
}

CServerRef::CServerRef(std::shared_ptr<CServerCB> server) : m_server(std::move(server))
{
    if (m_server)
        m_server->addRef(this);
}

CServerRef::CServerRef(const CServerRef& other) : m_server(other.m_server)
{
    if (m_server)
        m_server->addRef(this);
}

CServerRef::CServerRef(CServerRef&& other) : m_server(other.m_server)
{
    // Listed here before the other goes, so the server never looks unused in between.
    if (m_server)
        m_server->addRef(this);
    other.reset();
}

CServerRef& CServerRef::operator=(const CServerRef& other)
{
    if (this != &other)
        pointAt(other.m_server);
    return *this;
}

CServerRef& CServerRef::operator=(CServerRef&& other)
{
    if (this != &other) {
        pointAt(other.m_server);
        other.reset();
    }
    return *this;
}

CServerRef::~CServerRef()
{
    try {
        reset();
    } catch (const qal::base::EOSError&) {
        QAL_LOG_ERROR(s_logger, "CServerRef::~CServerRef(): exception caught!");
    }
    m_server.reset();
}

void CServerRef::pointAt(std::shared_ptr<CServerCB> server)
{
    if (server != m_server) {
        if (m_server)
            m_server->releaseRef(this);
        m_server = std::move(server);
    }
    if (m_server)
        m_server->addRef(this);
}

void CServerRef::reset()
{
    if (!m_server)
        return;
    m_server->releaseRef(this);
    m_server.reset();
}

} // namespace Vivor::cdm
