#include "core/tracking/WebEngage.h"

#include "base/datetime/DateTimeHelpers.h"
#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/device/DeviceDescription.h"
#include "cdm/stores/MyPlayerInfo.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/QtText.h"
#include "core/net/NetworkClient.h"
#include "core/net/NetworkRequest.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfoEx.h"

#include <QJsonDocument>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kSendIntervalMs = 15000;

QString text(const CStringUtf8& value)
{
    return toQString(value);
}

QString number(std::int64_t value)
{
    return QString::number(value);
}

// The player's numeric attributes: "Table ID", "Game ID", "User ID".
QJsonObject tableAttributes(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId)
{
    return QJsonObject{{"Table ID", number(tableId)}, {"Game ID", number(gameId)}, {"User ID", number(playerId)}};
}

} // namespace

CWebEngage::CWebEngage(CNetworkClient& client, const cdm::CClientDataModel& dataModel)
    : m_client(client), m_dataModel(dataModel), m_timer(this, -1)
{
    m_timer.start(kSendIntervalMs, true);
}

CWebEngage::~CWebEngage()
{
    if (m_timer.isAlive())
        m_timer.kill();
}

void CWebEngage::setEndpoint(const QUrl& endpoint, const CStringUtf8& authorization)
{
    m_endpoint = endpoint;
    m_authorization = authorization;
}

QJsonObject CWebEngage::makeEvent(const CStringUtf8& name, std::uint32_t playerId, const QJsonObject* attributes)
{
    QJsonObject event{{"eventName", text(name)}};
    if (playerId != 0)
        event.insert("userId", QString::number(playerId));
    else
        event.insert("anonymousId", QStringLiteral("anonimousIdForEvents"));
    if (attributes)
        event.insert("eventData", *attributes);
    return event;
}

void CWebEngage::queueEvent(const CStringUtf8& document)
{
    if (m_endpoint.isEmpty() || !m_endpoint.isValid())
        return;
    while (m_events.size() > kMaxQueuedBeforeAdd)
        m_events.pop_front();
    m_events.push_back(document);
}

void CWebEngage::queue(const char* name, std::uint32_t playerId, const QJsonObject* attributes)
{
    const QJsonObject event = makeEvent(CStringUtf8(name), playerId, attributes);
    queueEvent(CStringUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact).constData()));
}

void CWebEngage::sendEvents()
{
    if (m_events.empty())
        return;
    if (m_endpoint.isEmpty() || !m_endpoint.isValid() || m_authorization.empty()) {
        m_events.clear();
        return;
    }
    const CStringUtf8 url = fromQString(m_endpoint.toString(QUrl::FullyEncoded));
    while (!m_events.empty()) {
        auto request = std::make_unique<CNetworkRequest>(CNetworkRequest::kPost, url);
        request->addRawHeader("Authorization", QByteArray(m_authorization.c_str()));
        request->addRawHeader("Content-Type", "application/json");
        request->m_body = QByteArray(m_events.front().c_str());
        m_events.pop_front();
        m_client.executeRequest(request.release(), this, false, false, false);
    }
}

void CWebEngage::onTimerFired(scl::CTimer& /*timer*/)
{
    sendEvents();
}

void CWebEngage::sendLoginSuccessEvent(std::uint32_t playerId)
{
    const cdm::CMyPlayerInfo player = m_dataModel.myPlayer().getPlayerInfo();
    const QJsonObject attributes{{"Mobile Number", text(player.phoneNumber)}};
    queue("Application_Login_Success", playerId, &attributes);
}

void CWebEngage::sendRegisteredEvent(std::uint32_t playerId)
{
    const cdm::CMyPlayerInfo player = m_dataModel.myPlayer().getPlayerInfo();
    const QJsonObject attributes{{"EMail", text(player.eMail)}, {"Phone number", text(player.phoneNumber)}};
    queue("Registered", playerId, &attributes);
}

void CWebEngage::sendLoginFailureEvent(const CStringUtf8& login)
{
    const QJsonObject attributes{{"Mobile Number or login or email", text(login)}};
    queue("Application_Login_Failure", 0, &attributes);
}

void CWebEngage::sendExitApplicationEvent(std::uint32_t playerId)
{
    const QJsonObject attributes{{"Player ID", QString::number(playerId)}, {"Screen", QStringLiteral("...")}};
    queue("Exit Application", playerId, &attributes);
}

void CWebEngage::sendAppStartEvent()
{
    const QJsonObject attributes{{"Device ID", text(cdm::deviceDescription())}};
    queue("App Start", 0, &attributes);
}

void CWebEngage::sendInstallUpdateEvent(std::int32_t installKind)
{
    const char* description = installKind == 1 ? "has been updated" : installKind == 2 ? "first installation" : nullptr;
    if (!description)
        return;
    const QJsonObject attributes{{"description", QString::fromUtf8(description)}};
    queue("App_Install_Update", 0, &attributes);
}

void CWebEngage::sendProfileEditEvent(std::uint32_t playerId, bool succeeded, const cdm::CNotification* notification,
                                      std::uint32_t requestType)
{
    const QString outcome = succeeded ? QStringLiteral(" (success)") : QStringLiteral(" (failure)");
    const cdm::CMyPlayerInfo player = m_dataModel.myPlayer().getPlayerInfo();
    const CMessage* request = notification ? notification->request().get() : nullptr;
    QJsonObject attributes;
    if (requestType == msg::ChangePassword::kType) {
        attributes = {{"Email Address", text(player.eMail)}, {"User edits", "Password" + outcome}};
    } else if (requestType == msg::ChangeMailingAddress::kType && request
               && request->typeId() == msg::ChangeMailingAddress::kType) {
        using M = msg::ChangeMailingAddress;
        attributes = {{"Phone Number", text(msg::get(*request, M::phoneNumber))},
                      {"Email Address", text(player.eMail)},
                      {"first name", text(msg::get(*request, M::firstName))},
                      {"last name", text(msg::get(*request, M::lastName))},
                      {"Address", text(msg::get(*request, M::city)) + QStringLiteral(", ")
                                      + text(msg::get(*request, M::address))},
                      {"Postal code", text(msg::get(*request, M::zipCode))},
                      {"User edits", "Personal Information" + outcome}};
    } else if (requestType == msg::ChangeEMail::kType && request && request->typeId() == msg::ChangeEMail::kType) {
        attributes = {{"Email Address", text(msg::get(*request, msg::ChangeEMail::eMail))},
                      {"User edits", "EMail" + outcome}};
    } else {
        return;
    }
    queue("Profile_editEvent", playerId, &attributes);
    queue(succeeded ? "Profile_edit_Success" : "Profile_edit_Failure", playerId, nullptr);
}

void CWebEngage::sendCashGameRegisterEvent(std::uint32_t playerId, const CTableInfoPermanent& table, std::int64_t cash,
                                           std::int32_t playersCount)
{
    const QJsonObject attributes{{"CashGame_Type", QString(QChar(static_cast<char16_t>(table.GT)))},
                                 {"Table name", text(table.name)},
                                 {"Start_Time", text(qal::base::currentDateTime())},
                                 {"Entry fee", number(cash)},
                                 {"number of players on the table", number(playersCount)}};
    queue("CashGame_Register", playerId, &attributes);
}

void CWebEngage::queueTournamentEvent(const char* name, const char* timeName, std::uint32_t playerId,
                                      const CTournamentInfoEx& tournament)
{
    const QJsonObject attributes{{"Tournament_Name", text(tournament.name)},
                                 {"Tournamnt ID", number(tournament.id)},
                                 {"Transaction_id", QString()},
                                 {"Start_Time", text(tournament.start)},
                                 {"Buy-in", number(tournament.buyIn)},
                                 {QString::fromUtf8(timeName), text(qal::base::currentDateTime())}};
    queue(name, playerId, &attributes);
}

void CWebEngage::sendTournamentRegisterEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament)
{
    queueTournamentEvent("Tournament_Register", "Time of registration", playerId, tournament);
}

void CWebEngage::sendTournamentRegisterCancelEvent(std::uint32_t playerId, const CTournamentInfoEx& tournament)
{
    queueTournamentEvent("Tournament_Register_Cancel", "Time of cancel registration", playerId, tournament);
}

void CWebEngage::sendApplicationFailureEvent(std::uint32_t playerId, const CStringUtf8& description)
{
    const QJsonObject attributes{{"Player ID", number(playerId)}, {"Error description", text(description)}};
    queue("Application_Failure", playerId, &attributes);
}

void CWebEngage::sendHomeScreenButtonEvent(std::uint32_t playerId, const CStringUtf8& button)
{
    const QJsonObject attributes{{"Button_name", text(button)}, {"ButtonClicked", QStringLiteral("ButtonClicked")}};
    queue("HomeScreen_button", playerId, &attributes);
}

void CWebEngage::sendCashGameNetworkHandlingEvent(std::uint32_t playerId, std::int32_t tableId)
{
    const QJsonObject attributes{{"Player ID", number(playerId)}, {"Table ID", number(tableId)}};
    queue("CashGame_NetworkHandling", playerId, &attributes);
}

void CWebEngage::sendDropEvent(std::uint32_t playerId, std::int32_t round, std::int32_t tableId, std::int32_t gameId)
{
    const QJsonObject attributes = tableAttributes(playerId, tableId, gameId);
    queue(round >= 2 ? "Mid Drop" : "Drop", playerId, &attributes);
}

void CWebEngage::sendDeclareEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId)
{
    const QJsonObject attributes = tableAttributes(playerId, tableId, gameId);
    queue("Declare", playerId, &attributes);
}

void CWebEngage::sendTableActionEvent(std::uint32_t playerId, std::int32_t tableId, std::int32_t gameId,
                                      const CStringUtf8& eventName)
{
    const QJsonObject attributes = tableAttributes(playerId, tableId, gameId);
    const QJsonObject event = makeEvent(eventName, playerId, &attributes);
    queueEvent(CStringUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact).constData()));
}

} // namespace Vivor::cc
