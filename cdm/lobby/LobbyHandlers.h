#pragma once

// What the lobby server sends about the lobby: its statistics ("LobbyState"),
// the reference lists of the session (countries, player levels, fast
// messages) and the operator's announcements (custom text messages).

#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
class CMiniConfig;
}

namespace Vivor::cdm {

class CCountries;
class CLobbyStore;
class CPlayerLevelsStore;
class CRequestChannel;
class INotificationPoster;

class CLobbyHandlers
{
public:
    CLobbyHandlers(const CRequestChannel& channel, INotificationPoster& poster, const CMiniConfig& miniConfig,
                   CLobbyStore& lobby, CCountries& countries, CPlayerLevelsStore& playerLevels);

    CLobbyHandlers(const CLobbyHandlers&) = delete;
    CLobbyHandlers& operator=(const CLobbyHandlers&) = delete;

    void onLobbyState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onCountries(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerLevels(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onFastMessages(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onLobbyCustomTextMessage(const CServerRef& server, const std::shared_ptr<CMessage>& message);

private:
    const CRequestChannel& m_channel;
    INotificationPoster& m_poster;
    const CMiniConfig& m_miniConfig;
    CLobbyStore& m_lobby;
    CCountries& m_countries;
    CPlayerLevelsStore& m_playerLevels;
};

} // namespace Vivor::cdm
