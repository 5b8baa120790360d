// What the session keeps on the client: the "auth" text of the last
// authorised session, the stored credentials, the hand-history settings and
// the device position; and the drop of the lobby connection.

#include "cdm/session/SessionRequests.h"

#include "cdm/connection/Connection.h"
#include "cdm/core/HandHistoryFolder.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/games/Games.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

CStringUtf8 CSessionRequests::lastAuth()
{
    CMutexLock lock(m_mutex.native());
    return m_lastAuth;
}

void CSessionRequests::setLastAuth(const CStringUtf8& auth)
{
    CMutexLock lock(m_mutex.native());
    m_lastAuth = auth;
}

CStringUtf8 CSessionRequests::loginName()
{
    return m_lobby.loginName();
}

CStringUtf8 CSessionRequests::loginPassword()
{
    return m_lobby.loginPassword();
}

CStringUtf8 CSessionRequests::loginToken()
{
    return m_lobby.token();
}

void CSessionRequests::setLoginToken(const CStringUtf8& token, std::int32_t value)
{
    m_lobby.setToken(token);
    m_lobby.setRemember(value);
}

void CSessionRequests::setHandHistoryOptions(bool enabled, const CStringUtf8& folder, int days)
{
    CMutexLock lock(m_mutex.native());
    m_saveHandHistory = enabled;
    m_handHistoryFolder = folder;
    m_handHistoryDays = days;
}

bool CSessionRequests::saveHandHistory()
{
    CMutexLock lock(m_mutex.native());
    return m_saveHandHistory;
}

CStringUtf8 CSessionRequests::handHistoryFolder()
{
    CMutexLock lock(m_mutex.native());
    return m_handHistoryFolder;
}

int CSessionRequests::handHistoryDays()
{
    CMutexLock lock(m_mutex.native());
    return m_handHistoryDays;
}

CStringUtf8 CSessionRequests::playerHandHistoryFolder()
{
    CStringUtf8 folder = handHistoryFolder();
    if (folder.empty())
        return folder;
    if (!folder.endsWith("/"))
        folder += "/";
    CStringUtf8 name = loginName();
    if (name.empty())
        name = m_myPlayer.getPlayerInfo().nickName;
    folder += playerFolderName(name, m_myPlayer.getPlayerId());
    folder += "/";
    return folder;
}

void CSessionRequests::storeGameHandHistory(std::uint32_t gameId, const CStringUtf8& text)
{
    m_games.setHandHistoryText(gameId, text);
}

void CSessionRequests::finishGameHandHistory(std::uint32_t gameId)
{
    m_games.setHandHistoryFinished(gameId);
    cleanUpPlayerHandHistory();
}

void CSessionRequests::cleanUpPlayerHandHistory()
{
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

void CSessionRequests::setHandHistoryCleanup(THandHistoryCleanup cleanup)
{
    CMutexLock lock(m_mutex.native());
    m_handHistoryCleanup = std::move(cleanup);
}

void CSessionRequests::setGeoPosition(double latitude, double longitude)
{
    CMutexLock lock(m_mutex.native());
    m_latitude = latitude;
    m_longitude = longitude;
    m_hasGeoPosition = true;
}

bool CSessionRequests::getGeoPosition(double& latitude, double& longitude)
{
    CMutexLock lock(m_mutex.native());
    if (!m_hasGeoPosition)
        return false;
    latitude = m_latitude;
    longitude = m_longitude;
    return true;
}

void CSessionRequests::dropConnection()
{
    std::shared_ptr<CConnection> connection;
    {
        CMutexLock lock(m_mutex.native());
        if (m_channel.lobbyServer()->isConnected())
            connection = m_channel.lobbyServer()->connection();
    }
    // Outside the session's lock: the loss fails the requests sent on the
    // connection, and their handlers run under the dispatcher's lock, which
    // the worker thread takes before the session's.
    if (connection)
        connection->disconnect();
}

} // namespace Vivor::cdm
