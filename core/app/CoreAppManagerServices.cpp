// Small services the core manager offers the forms: the gates in front of the
// analytics and event-tracking senders, the push device token, the extra
// query parameters of web pages, lookups of what the server and the web API
// sent, and the handlers of a lost connection, a language change, a new login
// token and tournament registrations.

#include "core/app/CoreAppManager.h"

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/IDefaultStrings.h"
#include "core/settings/SavedLoginData.h"
#include "protocol/records/TableInfo.h"

#include <algorithm>
#include <map>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

struct CFeatureLabel
{
    char code;
    const char* key;
};

const CFeatureLabel kAccountFeatureLabels[] = {
    {'R', "dlg.account.label-features-rabbit-hunting"},
    {'B', "dlg.account.label-features-number-of-timebanks"},
    {'E', "dlg.account.label-features-number-of-emojies"},
    {'N', "dlg.account.label-features-number-of-change-user-name"},
    {'C', "dlg.account.label-features-number-of-extra-clubs"},
    {'O', "dlg.account.label-features-show-opponent-statistics"},
    {'V', "dlg.account.label-features-vip-card"},
    {'Q', "dlg.account.label-features-table-time-bank-package"},
};

void setPair(TUrlParams& params, const CStringUtf8& name, const CStringUtf8& value)
{
    if (name.empty())
        return;
    const auto found =
        std::find_if(params.begin(), params.end(), [&name](const auto& pair) { return pair.first == name; });
    if (found != params.end())
        found->second = value;
    else
        params.emplace_back(name, value);
}

} // namespace

const CCoreAppManager::AnswerCallback& CCoreAppManager::noAnswerHandler()
{
    static const AnswerCallback handler = [](bool) {};
    return handler;
}

// ---- Sender gates

IAppAnalyticsSender* CCoreAppManager::analyticsForPlayer() const
{
    if (m_googleAnalytics && common::CVivorConfiguration::instance().m_useGoogleAnalytics && isLoggedIn())
        return m_googleAnalytics.get();
    return nullptr;
}

void CCoreAppManager::sendAnalyticsScreenView(const CStringUtf8& screenName)
{
    if (IAppAnalyticsSender* sender = analyticsForPlayer())
        sender->sendScreenView(m_analyticsUserId, screenName);
}

void CCoreAppManager::sendAnalyticsChatSent()
{
    if (IAppAnalyticsSender* sender = analyticsForPlayer())
        sender->sendChatSentEvent(m_analyticsUserId);
}

void CCoreAppManager::sendAnalyticsCashierClick()
{
    if (IAppAnalyticsSender* sender = analyticsForPlayer())
        sender->sendCashierClickEvent(m_analyticsUserId);
}

void CCoreAppManager::sendAnalyticsOpenAccountClick()
{
    if (IAppAnalyticsSender* sender = analyticsForPlayer())
        sender->sendOpenAccountClickEvent(m_analyticsUserId);
}

void CCoreAppManager::sendAnalyticsSitToTableClick()
{
    if (IAppAnalyticsSender* sender = analyticsForPlayer())
        sender->sendSitToTableClickEvent(m_analyticsUserId);
}

void CCoreAppManager::sendAnalyticsException(const CStringUtf8& description, bool fatal)
{
    // Failures are reported before login too, once the user is known.
    if (m_googleAnalytics && common::CVivorConfiguration::instance().m_useGoogleAnalytics
        && !m_analyticsUserId.empty())
        m_googleAnalytics->sendException(m_analyticsUserId, description, fatal);
}

void CCoreAppManager::sendEventTrackingAppStart()
{
    if (m_webEngage && common::CVivorConfiguration::instance().m_useWebengage)
        m_webEngage->sendAppStartEvent();
}

void CCoreAppManager::sendEventTrackingInstallUpdate()
{
    if (m_webEngage && common::CVivorConfiguration::instance().m_useWebengage)
        m_webEngage->sendInstallUpdateEvent(m_contentInstallKind);
}

void CCoreAppManager::sendEventTrackingApplicationFailure(const CStringUtf8& description)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendApplicationFailureEvent(m_dataModel->myPlayer().getPlayerId(), description);
}

void CCoreAppManager::sendEventTrackingHomeScreenButton(const CStringUtf8& button)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendHomeScreenButtonEvent(m_dataModel->myPlayer().getPlayerId(), button);
}

void CCoreAppManager::sendEventTrackingCashGameNetworkHandling(std::int32_t tableId)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendCashGameNetworkHandlingEvent(m_dataModel->myPlayer().getPlayerId(), tableId);
}

void CCoreAppManager::sendEventTrackingDrop(std::int32_t dropKind, std::int32_t tableId, std::int32_t gameId)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendDropEvent(m_dataModel->myPlayer().getPlayerId(), dropKind, tableId, gameId);
}

void CCoreAppManager::sendEventTrackingDeclare(std::int32_t tableId, std::int32_t gameId)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendDeclareEvent(m_dataModel->myPlayer().getPlayerId(), tableId, gameId);
}

void CCoreAppManager::sendEventTrackingTableAction(std::int32_t tableId, std::int32_t gameId,
                                                   const CStringUtf8& eventName)
{
    if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
        sender->sendTableActionEvent(m_dataModel->myPlayer().getPlayerId(), tableId, gameId, eventName);
}

// ---- Other services

void CCoreAppManager::setPushDeviceToken(const CStringUtf8& token)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    if (!configuration.m_useRemotePushNotifications || token == m_deviceToken)
        return;
    m_deviceToken = token;
    if (m_deviceToken.empty() || !m_dataModel || !m_dataModel->lobbyServer()
        || !m_dataModel->lobbyServer()->isConnected())
        return;
    if (configuration.m_enableRemotePushNotificationsForAllUsers || isLoggedIn())
        sendApnsDeviceToken();
}

void CCoreAppManager::setWebPageParam(const CStringUtf8& name, const CStringUtf8& value)
{
    setPair(m_webPageParams, name, value);
}

void CCoreAppManager::setWebPageAuthParam(const CStringUtf8& name, const CStringUtf8& value)
{
    setPair(m_webPageAuthParams, name, value);
}

std::int32_t CCoreAppManager::getBannerPlaceId(const CStringUtf8& code) const
{
    for (const CBannerPlace& place : m_bannerPlaces)
        if (place.code == code)
            return place.id;
    return 0;
}

std::vector<std::int64_t> CCoreAppManager::getTournamentPrizePools(std::uint32_t tournamentId) const
{
    const auto found = m_tournamentPrizePools.find(tournamentId);
    return found != m_tournamentPrizePools.end() ? found->second : std::vector<std::int64_t>();
}

void CCoreAppManager::noteClubTableOpened(const CTableInfo& table, std::int32_t clubId)
{
    if (!table.isClubTable || !m_dataModel)
        return;
    const auto club = static_cast<std::uint32_t>(clubId);
    m_dataModel->requestClubMembersList(club, sinkFace());
    m_dataModel->noteTableOpenedForClub(table.tableId, club);
}

void CCoreAppManager::requestResultsView(std::int32_t id)
{
    if (id == 0 || !m_dataModel)
        return;
    m_dataModel->postNotification(
        std::make_unique<cdm::CNotification>(cdm::ntResultsViewRequested, static_cast<std::uint32_t>(id)));
}

CStringUtf8 CCoreAppManager::getAccountFeatureLabel(char code) const
{
    for (const CFeatureLabel& label : kAccountFeatureLabels)
        if (label.code == code)
            return strings().getText(label.key);
    return CStringUtf8();
}

// ---- Event handlers

void CCoreAppManager::onNTDisconnected(const cdm::CNotification* notification)
{
    if (!common::CVivorConfiguration::instance().m_useGoogleAnalytics
        || notification->getIntParam("firstDisconnect") == 0)
        return;
    CStringUtf8 reason;
    if (notification->getTag() == "lobby") {
        reason = "Lobby server disconnected";
    } else {
        if (notification->getIntParam("referenceCount") <= 0)
            return;
        reason = "Game server disconnected";
    }
    sendAnalyticsException(reason, false);
    sendEventTrackingApplicationFailure(reason);
}

void CCoreAppManager::onNTLocaleChanged(const cdm::CNotification*)
{
    m_bannerPlacesRequested = false;
    requestBannerPlaces();
}

void CCoreAppManager::onNTUpdateLoginToken(const cdm::CNotification* notification)
{
    CSavedLoginData saved;
    saved.load();
    saved.m_loginToken = msg::get(*notification->reply(), msg::UpdateLoginToken::loginToken);
    saved.save();
    if (m_dataModel)
        m_dataModel->setLoginToken(
            saved.m_loginToken,
            saved.m_savePassword && common::CVivorConfiguration::instance().m_useRememberMeInsteadRememberPassword ? 1
                                                                                                                  : 0);
}

void CCoreAppManager::onNTRegisterInTournamentsResponse(const cdm::CNotification* notification)
{
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t id :
         msg::get(*notification->reply(), msg::RegisterInTournamentsResponse::tournamentIdxs))
        ++counts[id];
    const std::int32_t playersCount = common::CVivorConfiguration::instance().m_shortTournamentPlayersRequestSize;
    for (const auto& [tournamentId, count] : counts) {
        sendTournamentInfoRequests(tournamentId, sinkFace(), true, true, playersCount);
        if (!m_dataModel)
            continue;
        const CTournamentInfoEx tournament = m_dataModel->tournaments().getTournamentInfoEx(tournamentId);
        for (int i = 0; i < count; ++i)
            if (IAppEventTrackingSender* sender = eventTrackingForPlayer())
                sender->sendTournamentRegisterEvent(m_dataModel->myPlayer().getPlayerId(), tournament);
    }
}

} // namespace Vivor::cc
