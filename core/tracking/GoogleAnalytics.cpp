#include "core/tracking/GoogleAnalytics.h"

#include "cdm/core/ClientDataModel.h"
#include "config/common/QtText.h"
#include "config/mini/MiniConfig.h"
#include "core/app/CoreAppValues.h"
#include "core/app/IDefaultStrings.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "scl/timers/Timer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kSendIntervalMs = 30000;

// A value as the hit carries it: without "?", every byte that could end or
// split the parameter escaped ("/" too); the characters the query allows as
// they are stay.
QByteArray encodedValue(const CStringUtf8& value)
{
    QString text = toQString(value);
    text.remove(QLatin1Char('?'));
    return QUrl::toPercentEncoding(text, "!$'()*,;:@");
}

void setItem(std::vector<std::pair<QByteArray, QByteArray>>& items, const QByteArray& name, const QByteArray& value)
{
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->first == name) {
            items.erase(it);
            break;
        }
    }
    items.emplace_back(name, value);
}

} // namespace

CGoogleAnalytics::CGoogleAnalytics(CNetworkClient& client, const cdm::CClientDataModel& dataModel,
                                   const IDefaultStrings& strings, CStringUtf8 endpointHost)
    : m_client(client), m_strings(strings),
      m_endpoint(qal::base::concat(qal::base::concat(CStringUtf8("http://"), endpointHost), "/batch")),
      m_trackingId(dataModel.miniConfig().getStrValue(CStringUtf8("GoogleAnalyticsTID"))),
      m_timer(std::make_unique<scl::CTimer>(this, -1))
{
    m_timer->start(kSendIntervalMs, true);
}

CGoogleAnalytics::~CGoogleAnalytics()
{
    if (m_timer->isAlive())
        m_timer->kill();
    m_timer.reset();
}

CStringUtf8 CGoogleAnalytics::systemText()
{
    return fromQString(QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion());
}

CGoogleAnalytics::TPairs CGoogleAnalytics::clientPairs() const
{
    TPairs pairs;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect geometry = screen->geometry();
        pairs.emplace_back("sr", fromQString(QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height())));
    }
    const CStringUtf8 language = m_strings.languageCode();
    pairs.emplace_back("ul", language.empty() ? CStringUtf8("en-us") : language);
    pairs.emplace_back("ua", systemText());
    return pairs;
}

void CGoogleAnalytics::queueHit(const CStringUtf8& userId, const char* hitType, const TPairs& pairs)
{
    if (m_trackingId.empty())
        return;
    try {
        std::vector<std::pair<QByteArray, QByteArray>> items;
        setItem(items, "v", "1");
        setItem(items, "t", hitType);
        setItem(items, "tid", encodedValue(m_trackingId));
        setItem(items, "uid", encodedValue(userId));
        setItem(items, "av",
                encodedValue(fromQString(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kClientFullVersion),
                                                                         toQString(systemText())))));
        setItem(items, "app_name", "KestravClubs");
        for (const auto& [name, value] : pairs) {
            if (!name.empty() && !value.empty())
                setItem(items, QByteArray(name.c_str()), encodedValue(value));
        }
        QByteArray line;
        for (const auto& [name, value] : items) {
            if (!line.isEmpty())
                line += '&';
            line += name + '=' + value;
        }
        while (m_hits.size() > kMaxQueuedBeforeAdd)
            m_hits.pop_front();
        m_hits.emplace_back(line.constData());
    } catch (const std::exception&) {
        // A hit that cannot be built is lost.
    }
}

void CGoogleAnalytics::sendHits()
{
    try {
        while (!m_hits.empty()) {
            QByteArray batch;
            for (std::size_t lines = 0; lines < kLinesPerBatch && !m_hits.empty(); ++lines) {
                batch += m_hits.front().c_str();
                m_hits.pop_front();
                if (!m_hits.empty())
                    batch += '\n';
            }
            auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::kPost, m_endpoint);
            request->m_body = batch;
            m_client.executeRequest(request.release(), this, false, false, false);
        }
    } catch (const std::exception&) {
        // Lines taken off for the batch being built are lost.
    }
}

void CGoogleAnalytics::onTimerFired(scl::CTimer& timer)
{
    if (&timer == m_timer.get())
        sendHits();
}

void CGoogleAnalytics::sendSignUpEvent(const CStringUtf8& userId)
{
    queueHit(userId, "event", {{"ec", "signup"}, {"ea", "complete"}});
}

void CGoogleAnalytics::sendLoginEvent(const CStringUtf8& userId)
{
    TPairs pairs{{"ec", "Authentication"}, {"ea", "Login"}};
    for (auto& pair : clientPairs())
        pairs.push_back(std::move(pair));
    queueHit(userId, "event", pairs);
}

void CGoogleAnalytics::sendScreenView(const CStringUtf8& userId, const CStringUtf8& screenName)
{
    queueHit(userId, "screenview", {{"cd", screenName}});
}

void CGoogleAnalytics::sendSessionEnd(const CStringUtf8& userId)
{
    queueHit(userId, "event", {{"sc", "end"}});
    m_chatEventArmed = true;
}

void CGoogleAnalytics::sendChatSentEvent(const CStringUtf8& userId)
{
    if (!m_chatEventArmed)
        return;
    m_chatEventArmed = false;
    queueHit(userId, "event", {{"ec", "chat"}, {"ea", "sent"}});
}

void CGoogleAnalytics::sendCashierClickEvent(const CStringUtf8& userId)
{
    queueHit(userId, "event", {{"ec", "cashier"}, {"ea", "click"}});
}

void CGoogleAnalytics::sendOpenAccountClickEvent(const CStringUtf8& userId)
{
    queueHit(userId, "event", {{"ec", "openaccount"}, {"ea", "click"}});
}

void CGoogleAnalytics::sendSitToTableClickEvent(const CStringUtf8& userId)
{
    queueHit(userId, "event", {{"ec", "sit2table"}, {"ea", "click"}});
}

void CGoogleAnalytics::sendException(const CStringUtf8& userId, const CStringUtf8& description, bool fatal)
{
    TPairs pairs{{"exd", description}, {"exf", fatal ? "1" : "0"}};
    for (auto& pair : clientPairs())
        pairs.push_back(std::move(pair));
    queueHit(userId, "exception", pairs);
}

} // namespace Vivor::cc
