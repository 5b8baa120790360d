#include "cdm/connection/Connection.h"

#include "base/datetime/DateTimeHelpers.h"
#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/net/SSLContext.h"
#include "base/net/SSLSocket.h"
#include "base/net/SimpleSocket.h"
#include "catalog/TypedFields.h"
#include "cdm/connection/AddressFamilies.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/ModelHost.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/RandomSource.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/framing/FramingPoll.h"
#include "cdm/framing/RawDistiler.h"
#include "cdm/framing/WSFrameDistiler.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"

#include <algorithm>
#include <cmath>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;
using qal::base::net::CSimpleSocket;
using qal::base::net::CSSLContext;
using qal::base::net::CSSLSocket;
using qal::base::net::ssClosed;
using qal::base::net::ssClosing;
using qal::base::net::ssConnected;
using qal::base::net::ssConnecting;
using qal::base::net::ssNew;

namespace {

qal::base::logging::CLogger s_logger("CDM.Connection");

// Two connection notifications of one type are at least this far apart.
constexpr std::int64_t kNotificationSpacingMicros = 5 * 1000000LL;

void logInfo(const CStringUtf8& text)
{
    QAL_LOG_INFO(s_logger, text);
}

CStringUtf8 joined(const char* prefix, const CStringUtf8& text)
{
    return concat(CStringUtf8(prefix), text);
}

} // namespace

CConnection::CConnection(IModelHost& owner, const CStringUtf8& tag, const CServerEndpoint& endpoint,
                         const std::vector<std::int32_t>& referenceIds, bool delayFirstAttempt)
    : m_tlsContext(std::make_unique<CSSLContext>(false, "TLSv1")),
      m_endpoint(endpoint),
      m_owner(owner),
      m_tag(tag),
      m_referenceIds(referenceIds),
      m_connectAttemptTime(qal::base::zeroDateTimeString()),
      m_lastDisconnectTime(qal::base::zeroDateTimeString()),
      m_lastSentTime(qal::base::zeroDateTimeString()),
      m_lastReceivedTime(qal::base::zeroDateTimeString()),
      m_establishedTime(qal::base::zeroDateTimeString())
{
    clearReferenceFlags();

    const CAddressFamilies families = addressFamiliesOf(m_endpoint.address, m_endpoint.port);
    m_hasIPv4 = families.hasIPv4;
    m_hasIPv6 = families.hasIPv6;
    m_useIPv6 = m_hasIPv6 && !m_hasIPv4;

    std::unique_ptr<IDistiler> raw = std::make_unique<CRawDistiler>();
    if (m_endpoint.enableWebSocketFrameDistiler)
        m_distiler = std::make_unique<CWSFrameDistiler>(CWSFrameDistiler::RoleClient, std::move(raw), m_endpoint.wsURI);
    else
        m_distiler = std::move(raw);
    m_distiler->setProtocolVersion(kClientProtocolVersion);

    const CStringUtf8& certificate = m_owner.clientCertificate();
    if (!certificate.empty())
        m_tlsContext->setCertificate(certificate.data(), certificate.size());
    const CStringUtf8& authority = m_owner.caCertificate();
    if (!authority.empty())
        m_tlsContext->addTrustedItems(authority.data(), authority.size());

    // Sockets take the context's verification mode when they are made.
    const bool checkCertificate = common::CVivorConfiguration::instance().m_checkServerCertificate;
    m_tlsContext->setVerifyServerCertificate(checkCertificate);

    createSocket();

    // 5 to 10 seconds; 5 and 10 come half as often as the others.
    const double drawn = 5.0 + 5.0 * static_cast<double>(m_owner.random().next()) / kRandomMax;
    m_reconnectIntervalSecs = static_cast<int>(std::lround(drawn));

    if (delayFirstAttempt)
        m_connectAttemptTime = qal::base::addSecondsToTimeString(now(), -(m_reconnectIntervalSecs / 2));

    if (checkCertificate)
        m_owner.installCertificateAgent(*m_tlsContext);
}

CConnection::~CConnection()
{
    clearQueues(false);
    std::unique_ptr<qal::base::net::ISocket> socket;
    {
        CMutexLock lock(m_mutex.native());
        socket.swap(m_socket);
    }
    socket.reset();
    m_distiler.reset();
    m_tlsContext.reset();
}

CStringUtf8 CConnection::now() const
{
    return m_owner.clock().utcNow();
}

std::int64_t CConnection::secondsSince(const CStringUtf8& time) const
{
    return qal::base::timeDiff64(now(), time);
}

void CConnection::refreshConnected() noexcept
{
    m_connected.store(m_socket && m_socket->state() == ssConnected);
}

void CConnection::clearReferenceFlags() noexcept
{
    for (auto& flag : m_referenceFlags)
        flag.store(false);
}

int CConnection::socketState() const
{
    return m_socket ? m_socket->state() : ssClosed;
}

void CConnection::createSocket()
{
    std::unique_ptr<qal::base::net::ISocket> socket;
    if (common::CVivorConfiguration::instance().m_enableSimpleSocket)
        socket = std::make_unique<CSimpleSocket>(m_useIPv6);
    else
        socket = std::make_unique<CSSLSocket>(m_useIPv6, *m_tlsContext);
    socket->setNonBlockMode(true);
    {
        CMutexLock lock(m_mutex.native());
        socket.swap(m_socket);
        m_socketDescription = CStringUtf8();
    }
    refreshConnected();
}

void CConnection::queueMessage(const std::shared_ptr<CMessage>& message)
{
    CMutexLock lock(m_mutex.native());
    m_sendQueue.pushBack(message);
}

std::shared_ptr<CMessage> CConnection::popReceived()
{
    return m_receivedQueue.popFront();
}

void CConnection::clearQueues(bool keepReceived)
{
    CMutexLock lock(m_mutex.native());
    m_sendQueue.clear();
    if (!keepReceived)
        m_receivedQueue.clear();
}

bool CConnection::hasQueuedOutput()
{
    return !m_sendQueue.isEmpty();
}

CStringUtf8 CConnection::lastSentTime() const
{
    CMutexLock lock(m_mutex.native());
    return m_lastSentTime;
}

CStringUtf8 CConnection::lastReceivedTime() const
{
    CMutexLock lock(m_mutex.native());
    return m_lastReceivedTime;
}

CStringUtf8 CConnection::describe() const
{
    CMutexLock lock(m_mutex.native());
    CStringUtf8 text("CConnection[");
    text += m_socketDescription;
    text += "]";
    return text;
}

void CConnection::setReferenceIds(const std::vector<std::int32_t>& ids)
{
    {
        CMutexLock lock(m_mutex.native());
        m_referenceIds = ids;
    }
    // The merged reference hears of the open connection as if it had just opened.
    if (m_socket && m_socket->state() == ssConnected)
        establish();
}

void CConnection::step()
{
    struct CRefreshOnExit
    {
        CConnection& connection;
        ~CRefreshOnExit() { connection.refreshConnected(); }
    } refresh{*this};

    switch (m_socket->state()) {
    case ssNew:
        stepNew();
        break;
    case ssConnecting:
        stepConnecting();
        break;
    case ssConnected:
        m_quickRetries = 0;
        receive();
        // A peer that closed while we read leaves nothing to send to.
        if (m_socket->state() == ssConnected)
            sendQueued();
        checkHandshakeTime();
        break;
    case ssClosing:
        receive();
        closeSocket();
        break;
    case ssClosed:
        if (!m_disconnectHandled) {
            const bool first = m_lastDisconnectTime == qal::base::zeroDateTimeString();
            m_lastDisconnectTime = now();
            reportLoss(first);
            logInfo(joined("Cannot connect to ", m_endpoint.toString()));
            if (first)
                m_quickRetries = kQuickRetryCredit;
            m_retryWaitSecs = nextRetryWaitSecs();
        } else if (secondsSince(m_lastDisconnectTime) >= m_retryWaitSecs) {
            logInfo(joined("Try reconnect again ", m_endpoint.toString()));
            if (!m_useIPv6 && m_hasIPv6)
                m_useIPv6 = true;
            else if (m_useIPv6 && m_hasIPv4)
                m_useIPv6 = false;
            createSocket();
        }
        break;
    default:
        break;
    }
}

int CConnection::nextRetryWaitSecs()
{
    if (m_quickRetries > 0)
        return 1;
    // The first full wait is the drawn interval; each further one before a
    // session completes doubles it, less up to a quarter at random so that
    // clients lost together do not come back together.
    const int level = m_backoffLevel;
    m_backoffLevel = std::min(m_backoffLevel + 1, 16);
    if (level == 0)
        return m_reconnectIntervalSecs;
    const std::int64_t doubled =
        std::min<std::int64_t>(kMaxReconnectWaitSecs, static_cast<std::int64_t>(m_reconnectIntervalSecs) << level);
    const double jitter = 0.25 * static_cast<double>(m_owner.random().next()) / kRandomMax;
    return static_cast<int>(doubled - static_cast<std::int64_t>(std::floor(jitter * static_cast<double>(doubled))));
}

void CConnection::checkHandshakeTime()
{
    if (m_serverVersionSeen || m_socket->state() != ssConnected)
        return;
    if (secondsSince(m_establishedTime) < kHandshakeTimeoutSecs)
        return;
    QAL_LOG_WARN(s_logger, concat(CStringUtf8("Handshake timeout exceeded  "), m_endpoint.toString()));
    closeSocket();
}

void CConnection::stepNew()
{
    if (!m_disconnectHandled && m_connectAttemptTime != qal::base::zeroDateTimeString() &&
        secondsSince(m_connectAttemptTime) <= m_reconnectIntervalSecs)
        return;

    logInfo(joined("Connecting to [INIT] ", m_endpoint.toString()));
    m_disconnectHandled = false;
    m_serverVersionSeen = false;
    m_distiler->resetRead();
    m_distiler->resetWrite();
    m_owner.onServerStateChanged(m_endpoint, ssConnecting);
    postConnectionNotification(ntConnecting, false);

    bool connectedAtOnce = false;
    try {
        connectedAtOnce = m_socket->connect(m_endpoint.address, m_endpoint.port);
    } catch (...) {
        logInfo("Init connect exception ");
        closeSocket();
        // An attempt refused at once counts like one refused while connecting,
        // so that it too is followed by at most four quick retries.
        spendQuickRetry();
        throw;
    }
    m_connectAttemptTime = now();
    // A connect that completes at once skips the connecting state.
    if (connectedAtOnce)
        establish();
}

void CConnection::stepConnecting()
{
    if (secondsSince(m_connectAttemptTime) >= kConnectTimeoutSecs) {
        logInfo(concat(CStringUtf8("Connecting timeout exceeded  "), m_endpoint.toString()));
        closeSocket();
        return;
    }
    try {
        if (m_socket->checkConnect())
            establish();
    } catch (const std::exception& error) {
        CStringUtf8 text("Retry connect exception  ");
        text += m_endpoint.toString();
        if (dynamic_cast<const qal::base::net::ENetException*>(&error) != nullptr) {
            text += ", ";
            text += error.what();
        }
        logInfo(text);
        closeSocket();
        spendQuickRetry();
    }
}

void CConnection::spendQuickRetry() noexcept
{
    m_quickRetries = m_quickRetries < 4 ? m_quickRetries + 1 : 0;
}

void CConnection::closeSocket()
{
    m_socket->disconnect();
}

void CConnection::establish()
{
    // The loss time stays until the server completes the handshake: a server
    // that accepts and closes at once does not count as a working connection.
    m_disconnectHandled = false;
    m_establishedTime = now();
    clearReferenceFlags();

    const CStringUtf8 peer = m_socket->peerAddress();
    const CStringUtf8 sid = CStringUtf8::fromInt32(m_socket->descriptor());
    {
        CStringUtf8 description("a=");
        description += peer;
        description += ":";
        description += CStringUtf8::fromInt32(m_socket->peerPort());
        description += ";lp=";
        description += CStringUtf8::fromInt32(m_socket->localPort());
        description += ";sid=";
        description += sid;
        CMutexLock lock(m_mutex.native());
        m_socketDescription = description;
    }
    logInfo(concat(concat(joined("Connected to ", m_endpoint.toString()), " sid="), sid));

    std::shared_ptr<CMessage> opened = msg::create<msg::ConnectionOpened>();
    msg::set(*opened, msg::ConnectionOpened::ip, peer);
    msg::set(*opened, msg::ConnectionOpened::realIp, peer);
    m_receivedQueue.pushBack(opened);

    refreshConnected();
    m_owner.onServerStateChanged(m_endpoint, ssConnected);
    postConnectionNotification(ntConnected, false);
}

void CConnection::reportLoss(bool first)
{
    m_disconnectHandled = true;
    clearReferenceFlags();
    {
        CMutexLock lock(m_mutex.native());
        m_sendQueue.clear();
    }

    std::shared_ptr<CMessage> closed = msg::create<msg::ConnectionClosed>();
    msg::set(*closed, msg::ConnectionClosed::disconnectReason, 0);
    m_receivedQueue.pushBack(closed);

    refreshConnected();
    m_owner.onServerStateChanged(m_endpoint, ssClosed);
    postConnectionNotification(ntDisconnected, first);
    logInfo(concat(concat(joined("Disconnected connection ", m_endpoint.toString()), " sid="),
                   CStringUtf8::fromInt32(m_socket ? m_socket->descriptor() : 0)));
}

void CConnection::disconnect()
{
    const int state = m_socket->state();
    if (state != ssNew && state != ssClosed)
        closeSocket();
    const bool first = m_lastDisconnectTime == qal::base::zeroDateTimeString();
    m_lastDisconnectTime = now();
    reportLoss(first);
    m_retryWaitSecs = nextRetryWaitSecs();
}

void CConnection::reconnect()
{
    disconnect();
    m_disconnectHandled = false;
    m_connectAttemptTime = qal::base::addSecondsToTimeString(
        now(), -static_cast<std::int32_t>(std::floor(0.75 * m_reconnectIntervalSecs)));
    createSocket();
    logInfo(joined("Reconnecting to [INIT] ", m_endpoint.toString()));
}

void CConnection::receive()
{
    const CPollShare share{kMaxMessagesPerPoll, kMaxBytesPerPoll};
    const CPollResult result = pollFraming(
        *m_distiler, *m_socket, share,
        [this] { return m_socket->state() == ssConnected || m_socket->state() == ssClosing; },
        [this](const std::shared_ptr<CMessage>& message) {
            {
                CMutexLock lock(m_mutex.native());
                m_lastReceivedTime = now();
            }
            trace("RECEIVED from ", *message);
            if (!acceptReceived(*message))
                return;
            m_receivedQueue.pushBack(message);
            m_owner.onConnectionMessageReceived(*message);
        });
    if (result.end == EPollEnd::Failed)
        dropForFramingError(result.failure);
}

bool CConnection::acceptReceived(const CMessage& message)
{
    if (message.typeId() != msg::ServerVersion::kType)
        return true;
    // The session is opened once per connection: a repeated "ServerVersion"
    // would start the whole session sequence again.
    if (m_serverVersionSeen) {
        QAL_LOG_WARN(s_logger, concat(CStringUtf8("Repeated ServerVersion ignored from "), m_endpoint.toString()));
        return false;
    }
    m_serverVersionSeen = true;
    // Both sides speak the older of the two protocols.
    const auto announced = msg::get(message, msg::ServerVersion::protocolVersion);
    m_distiler->setProtocolVersion(
        static_cast<std::int32_t>(std::min<std::uint32_t>(announced, static_cast<std::uint32_t>(kClientProtocolVersion))));
    // A completed handshake makes this a working connection: its loss refills
    // the quick-retry credit, and the waits start again from the interval.
    m_lastDisconnectTime = qal::base::zeroDateTimeString();
    m_backoffLevel = 0;
    return true;
}

void CConnection::dropForFramingError(const CStringUtf8& reason)
{
    CStringUtf8 text("Framing error, dropping the connection ");
    text += m_endpoint.toString();
    text += ": ";
    text += reason;
    QAL_LOG_WARN(s_logger, text);
    closeSocket();
}

void CConnection::sendQueued()
{
    for (;;) {
        while (!m_distiler->hasPendingWrite()) {
            std::shared_ptr<CMessage> message = m_sendQueue.popFront();
            if (!message)
                return;
            m_distiler->write(*m_socket, message);
            {
                CMutexLock lock(m_mutex.native());
                m_lastSentTime = now();
            }
            trace("SENT to ", *message);
            m_owner.onConnectionMessageSent(*message);
        }
        m_distiler->flush(*m_socket);
        if (m_distiler->hasPendingWrite())
            return;
    }
}

void CConnection::trace(const char* prefix, const CMessage& message)
{
    if (!s_logger.isEnabled(qal::base::logging::kLogInfo))
        return;
    CStringUtf8 text(prefix);
    text += m_socket->peerAddress();
    text += ":";
    text += CStringUtf8::fromInt32(m_socket->peerPort());
    text += " ";
    text += message.dump(kClientProtocolVersion);
    text += " sid=";
    text += CStringUtf8::fromInt32(m_socket->descriptor());
    s_logger.write(qal::base::logging::kLogInfo, text);
}

void CConnection::postConnectionNotification(int type, bool first)
{
    const std::int64_t monotonic = m_owner.clock().monotonicMicros();
    if (type == m_lastNotificationType && monotonic - m_lastNotificationTime < kNotificationSpacingMicros)
        return;
    m_lastNotificationType = type;
    m_lastNotificationTime = monotonic;

    auto notification = std::make_unique<CNotification>(type);
    notification->setTag(m_tag);
    {
        CMutexLock lock(m_mutex.native());
        notification->setIds(m_referenceIds);
    }
    notification->setIntParam(ntparam::kReferenceCount, 0);
    const bool markFirst = type == ntDisconnected && first;
    if (markFirst)
        notification->setIntParam(ntparam::kFirstDisconnect, 1);
    m_owner.postNotification(std::move(notification));
    // The tournaments played on this server hear of it too.
    m_owner.postTournamentConnectionNotifications(m_endpoint, type, m_tag, markFirst);
}

} // namespace Vivor::cdm
