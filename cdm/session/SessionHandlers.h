#pragma once

// The session on the lobby connection, as the lobby server carries it: the
// handshake when the connection opens and the reset when it closes, the check
// of the server's protocol with the session requests that follow it, the
// server-sent configuration, the login outcome and the losses of
// authorisation, and the logged-in player's own data (details, statistics,
// permissions, the password kept after an accepted change).

#include "base/strings/StringUtf8.h"
#include "cdm/connection/ServerRef.h"

#include <memory>

namespace Vivor {
class CMessage;
class CMiniConfig;
}

namespace Vivor::cdm {

class CCashierRequests;
class CChatRequests;
class CConnectionIndicator;
class CLobbyRequests;
class CLobbyStore;
class CMyPlayerStore;
class CRequestChannel;
class CSessionRequests;
class CTablesRequests;
class IModelClock;
class INotificationPoster;
class ISessionControl;

class CSessionHandlers
{
public:
    CSessionHandlers(const CRequestChannel& channel, INotificationPoster& poster, IModelClock& clock,
                     CConnectionIndicator& connectionIndicator, ISessionControl& control, CMiniConfig& miniConfig,
                     CLobbyStore& lobby, CMyPlayerStore& myPlayer, CSessionRequests& session,
                     CLobbyRequests& lobbyRequests, CCashierRequests& cashier, CChatRequests& chat,
                     CTablesRequests& tables);

    CSessionHandlers(const CSessionHandlers&) = delete;
    CSessionHandlers& operator=(const CSessionHandlers&) = delete;

    // The handshake, protocol check and server-sent configuration.
    void onConnectionOpened(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onConnectionClosed(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onServerVersion(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onConfigureClient(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onRulesConfig(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // The login outcome: "Result" and "LoginResult".
    void onResult(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onNotifyFromServer(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onAuthState(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    // The account.
    void onUserDetails(const CServerRef& server, const std::shared_ptr<CMessage>& message);
    void onPlayerStatistic(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                           const std::shared_ptr<CMessage>& reply, void* requester);
    // Keeps the password for logging in again after an accepted change.
    void onChangePassword(const CServerRef& server, const std::shared_ptr<CMessage>& request,
                          const std::shared_ptr<CMessage>& reply, void* requester);
    void onPlayerSecurityPermissions(const CServerRef& server, const std::shared_ptr<CMessage>& message);

private:
    // Posts notification 78 (flag, auth text) when "AddressResolverURL" is configured.
    void announceAddressResolver(bool flag, const qal::base::CStringUtf8& authText);
    void acceptLogin(const CServerRef& server, const CMessage& result);
    void refuseServerProtocol(const CServerRef& server, int version);
    void sendSessionRequests(const CServerRef& server, int version);
    // Logs in again with the stored credentials (the token when one is kept),
    // at once or through the server's queue.
    void loginAgain(const CServerRef& server, bool immediate);
    qal::base::CStringUtf8 storedLoginName();
    qal::base::CStringUtf8 storedLoginSecret();

    const CRequestChannel& m_channel;
    INotificationPoster& m_poster;
    IModelClock& m_clock;
    CConnectionIndicator& m_connectionIndicator;
    ISessionControl& m_control;
    CMiniConfig& m_miniConfig;
    CLobbyStore& m_lobby;
    CMyPlayerStore& m_myPlayer;
    CSessionRequests& m_session;
    CLobbyRequests& m_lobbyRequests;
    CCashierRequests& m_cashier;
    CChatRequests& m_chat;
    // The hand-history settings, for the clean-up after a login.
    CTablesRequests& m_tables;
};

} // namespace Vivor::cdm
