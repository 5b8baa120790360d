// What the session keeps on the client: the "auth" text of the last
// authorised session, the stored credentials, the hand-history settings and
// the device position; and the drop of the lobby connection.

#include "cdm/session/SessionRequests.h"

#include "cdm/connection/Connection.h"
#include "cdm/core/RequestChannel.h"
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
