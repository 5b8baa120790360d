// The login session as the data model keeps it: resetting it after a logout,
// a refused login or a lost connection, the stored credentials, the
// hand-history settings and the device position.

#include "cdm/connection/Connection.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/HandHistoryFolder.h"
#include "cdm/games/Games.h"
#include "cdm/stores/ClubStoresReset.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/TablesStore.h"
#include "config/mini/MiniConfig.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CStringUtf8 CClientDataModel::lastAuth()
{
    CMutexLock lock(m_mutex.native());
    return m_lastAuth;
}

void CClientDataModel::resetSession(bool clearCredentials)
{
    // The login under way or granted on the lobby connection ends: what waits
    // behind it is dropped (each pending one fails as lost) and the flags clear.
    if (lobbyServer()->isLoginInProgress() || lobbyServer()->isAuthorised()) {
        lobbyServer()->dropQueue();
        lobbyServer()->setLoginInProgress(false);
        lobbyServer()->setAuthorised(false);
    }

    if (stores().lobby().isLoggedIn()) {
        const CStringUtf8 auth = stores().miniConfig().authText();
        {
            CMutexLock lock(m_mutex.native());
            m_lastAuth = auth;
        }
        const auto [accessToken, identityProvider] = stores().myPlayer().getOAuthCredentials();
        stores().lobby().clearLoggedIn();
        stores().myPlayer().resetLoggedInState();
        stores().rematchOffers().clear();
        if (clearCredentials) {
            stores().lobby().setLogin(CStringUtf8());
            stores().lobby().setPassword(CStringUtf8());
            stores().lobby().setToken(CStringUtf8());
            stores().lobby().resetSession();
            requestCurrencies(nullptr);
        }
        // Posted after every change above, so that its readers see the reset state.
        auto notification = std::make_unique<CNotification>(ntAuthorizationStateUpdated);
        if (!accessToken.empty() && !identityProvider.empty()) {
            notification->setParam("oauth_access_token", accessToken);
            notification->setParam("oauth_identity_provider", identityProvider);
        }
        postNotification(std::move(notification));
    }

    resetClubStores(stores().clubs(), stores().unions(), stores().referrals());
    stores().tables().clearTables();
}

void CClientDataModel::resetAfterDisconnect()
{
    resetSession(false);
    stores().lobby().resetLobbyState();
    stores().tables().resetTablesDynamicState();
    clearTournamentDetails();
}

CStringUtf8 CClientDataModel::loginName()
{
    return stores().lobby().loginName();
}

CStringUtf8 CClientDataModel::loginPassword()
{
    return stores().lobby().loginPassword();
}

CStringUtf8 CClientDataModel::loginToken()
{
    return stores().lobby().token();
}

void CClientDataModel::setLoginToken(const CStringUtf8& token, std::int32_t value)
{
    stores().lobby().setToken(token);
    stores().lobby().setRemember(value);
}

void CClientDataModel::setHandHistoryOptions(bool enabled, const CStringUtf8& folder, int days)
{
    CMutexLock lock(m_mutex.native());
    m_saveHandHistory = enabled;
    m_handHistoryFolder = folder;
    m_handHistoryDays = days;
}

bool CClientDataModel::saveHandHistory()
{
    CMutexLock lock(m_mutex.native());
    return m_saveHandHistory;
}

CStringUtf8 CClientDataModel::handHistoryFolder()
{
    CMutexLock lock(m_mutex.native());
    return m_handHistoryFolder;
}

int CClientDataModel::handHistoryDays()
{
    CMutexLock lock(m_mutex.native());
    return m_handHistoryDays;
}

CStringUtf8 CClientDataModel::playerHandHistoryFolder()
{
    CStringUtf8 folder = handHistoryFolder();
    if (folder.empty())
        return folder;
    if (!folder.endsWith("/"))
        folder += "/";
    CStringUtf8 name = loginName();
    if (name.empty())
        name = stores().myPlayer().getPlayerInfo().nickName;
    folder += playerFolderName(name, stores().myPlayer().getPlayerId());
    folder += "/";
    return folder;
}

void CClientDataModel::storeGameHandHistory(std::uint32_t gameId, const CStringUtf8& text)
{
    stores().games().setHandHistoryText(gameId, text);
}

void CClientDataModel::finishGameHandHistory(std::uint32_t gameId)
{
    stores().games().setHandHistoryFinished(gameId);
    const CStringUtf8 folder = playerHandHistoryFolder();
    if (folder.empty())
        return;
    THandHistoryCleanup cleanup;
    int days = 0;
    {
        CMutexLock lock(m_mutex.native());
        cleanup = m_handHistoryCleanup;
        days = m_handHistoryDays;
    }
    if (cleanup)
        cleanup(folder, days);
}

void CClientDataModel::setHandHistoryCleanup(THandHistoryCleanup cleanup)
{
    CMutexLock lock(m_mutex.native());
    m_handHistoryCleanup = std::move(cleanup);
}

void CClientDataModel::setGeoPosition(double latitude, double longitude)
{
    CMutexLock lock(m_mutex.native());
    m_latitude = latitude;
    m_longitude = longitude;
    m_hasGeoPosition = true;
}

bool CClientDataModel::getGeoPosition(double& latitude, double& longitude)
{
    CMutexLock lock(m_mutex.native());
    if (!m_hasGeoPosition)
        return false;
    latitude = m_latitude;
    longitude = m_longitude;
    return true;
}

void CClientDataModel::dropConnection()
{
    std::shared_ptr<CConnection> connection;
    {
        CMutexLock lock(m_mutex.native());
        if (lobbyServer()->isConnected())
            connection = lobbyServer()->connection();
    }
    // Outside the model's lock: the loss fails the requests sent on the
    // connection, and their handlers run under the dispatcher's lock, which
    // the worker thread takes before the model's.
    if (connection)
        connection->disconnect();
}

} // namespace Vivor::cdm
