#pragma once

// The demo lobby server: the test lobby server answering as a small live
// lobby would. It accepts the demo account by name and password and by its
// saved login token, hands out that token on a remembered login, and answers
// the session's requests and the lobby, club, member, union, table and
// tournament lists from the demo world. Any other request gets a plain success "Result",
// so that nothing the client asks waits for its time-out.
//
// Everything the handlers keep is touched on the server's thread only.

#include "DemoSettings.h"
#include "DemoWorld.h"

#include "cdm/session/LoginResultCodes.h"
#include "cdm/support/TestLobbyServer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Vivor::demo {

using cdm::kLoginAccepted;
using cdm::kLoginTokenRefused;
// A wrong name or password.
constexpr int kLoginRefused = 3;

struct CDemoTls
{
    // The server's certificate chain and key (PEM); TLS when both are set.
    std::string certificatePem;
    std::string keyPem;
};

class CDemoLobbyServer
{
public:
    explicit CDemoLobbyServer(const CDemoSettings& settings, const CDemoTls& tls = CDemoTls());
    ~CDemoLobbyServer();

    CDemoLobbyServer(const CDemoLobbyServer&) = delete;
    CDemoLobbyServer& operator=(const CDemoLobbyServer&) = delete;

    // False when the port could not be taken.
    bool isReady() const { return m_server->isReady(); }
    int port() const { return m_server->port(); }
    const CDemoWorld& world() const { return m_world; }
    // Closes every connection and ends the server's thread.
    void stop() { m_server->stop(); }

private:
    using CSession = cdm::test::CTestSession;

    void installHandlers();
    void onLogin(CSession& session, const CMessage& login);
    void accept(CSession& session, const CMessage& login, bool sendToken);
    void onClientConfig(CSession& session, const CMessage& request);
    void onLobbyState(CSession& session, const CMessage& request);
    void onClubsList(CSession& session, const CMessage& request, bool owned);
    void onClubInfo(CSession& session, const CMessage& request);
    void onUnionInfo(CSession& session, const CMessage& request);
    void onClubMembers(CSession& session, const CMessage& request);
    void onUnionMembers(CSession& session, const CMessage& request);
    void onClubTables(CSession& session, const CMessage& request);
    void onClubTournaments(CSession& session, const CMessage& request);
    void onTables(CSession& session, const CMessage& request);
    void onTournaments(CSession& session, const CMessage& request);
    void onOther(CSession& session, const CMessage& request);

    bool isLoggedIn(const CSession& session) const { return m_loggedIn.count(session.index()) != 0; }
    static void sendResult(CSession& session, std::uint32_t srcMsgId, int code, const std::string& text = {});

    CDemoAccount m_account;
    CDemoWorld m_world;
    std::chrono::steady_clock::time_point m_started;
    std::set<int> m_loggedIn;
    // Last, so that its thread ends before anything its handlers use.
    std::unique_ptr<cdm::test::CTestLobbyServer> m_server;
};

} // namespace Vivor::demo
