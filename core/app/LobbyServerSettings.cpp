#include "core/app/LobbyServerSettings.h"

#include "config/common/QtText.h"
#include "config/common/VivorConfiguration.h"
#include "core/app/CoreAppValues.h"
#include "core/settings/SettingsSession.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

cdm::CServerEndpoint readLobbyServerDescription(const CStringUtf8& clientIniPath)
{
    const common::CVivorConfiguration& configuration = common::CVivorConfiguration::instance();
    CSettingsSession session = openIniSettings(clientIniPath);
    cdm::CServerEndpoint endpoint;
    endpoint.address = settingsGetString(session, "Connection/LobbyAddress", kDefaultLobbyHost);
    endpoint.port = static_cast<int>(settingsGetUInt(session, "Connection/LobbyClientPort", kDefaultLobbyPort));
    endpoint.wsURI = settingsGetString(session, "Connection/LobbyWsURI", fromQString(configuration.m_lobbyWsURI));
    endpoint.enableWebSocketFrameDistiler = settingsGetBool(session, "Connection/EnableWebSockets",
                                                            configuration.m_enableWebSocketFrameDistiler);
    closeSettings(session);
    return endpoint;
}

} // namespace Vivor::cc
