#include "DemoLobby.h"

#include "base/datetime/DateTimeHelpers.h"
#include "catalog/TypedFields.h"

#include <utility>

namespace Vivor::demo {

using qal::base::CStringUtf8;
using cdm::test::CTestLobbyServer;
using cdm::test::CTestLobbyServerOptions;
using cdm::test::ETransport;

namespace {

// The server runs until it is stopped; this only bounds a forgotten one.
constexpr std::chrono::hours kLifetime(24 * 365);

CTestLobbyServerOptions serverOptions(const CDemoSettings& settings, const CDemoTls& tls)
{
    CTestLobbyServerOptions options;
    options.port = settings.port;
    options.lifetime = kLifetime;
    options.recordMessages = false;
    if (!tls.certificatePem.empty() && !tls.keyPem.empty()) {
        options.transport = ETransport::Tls;
        options.certificatePem = tls.certificatePem;
        options.keyPem = tls.keyPem;
    }
    return options;
}

} // namespace

CDemoLobbyServer::CDemoLobbyServer(const CDemoSettings& settings, const CDemoTls& tls)
    : m_account(settings.account),
      m_world(settings.account.playerId, settings.account.nick),
      m_started(std::chrono::steady_clock::now()),
      m_server(std::make_unique<CTestLobbyServer>(serverOptions(settings, tls)))
{
    installHandlers();
}

CDemoLobbyServer::~CDemoLobbyServer()
{
    m_server->stop();
}

void CDemoLobbyServer::installHandlers()
{
    using namespace std::placeholders;
    CTestLobbyServer& server = *m_server;
    server.onMessage(msg::Login::kType, std::bind(&CDemoLobbyServer::onLogin, this, _1, _2));
    server.onMessage(msg::GetClientConfig::kType, std::bind(&CDemoLobbyServer::onClientConfig, this, _1, _2));
    server.onMessage(msg::GetLobbyState::kType, std::bind(&CDemoLobbyServer::onLobbyState, this, _1, _2));
    server.onMessage(msg::getOwerClubsList::kType, std::bind(&CDemoLobbyServer::onClubsList, this, _1, _2, true));
    server.onMessage(msg::getPlayerClubsList::kType,
                     std::bind(&CDemoLobbyServer::onClubsList, this, _1, _2, false));
    server.onMessage(msg::getPlayerClubInfo::kType, std::bind(&CDemoLobbyServer::onClubInfo, this, _1, _2));
    server.onMessage(msg::getClubUnionInfo::kType, std::bind(&CDemoLobbyServer::onUnionInfo, this, _1, _2));
    server.onMessage(msg::getClubMembersList::kType, std::bind(&CDemoLobbyServer::onClubMembers, this, _1, _2));
    server.onMessage(msg::getClubUnionMembersList::kType,
                     std::bind(&CDemoLobbyServer::onUnionMembers, this, _1, _2));
    server.onMessage(msg::getClubTablesList::kType, std::bind(&CDemoLobbyServer::onClubTables, this, _1, _2));
    server.onMessage(msg::GetClubTournamentsList::kType,
                     std::bind(&CDemoLobbyServer::onClubTournaments, this, _1, _2));
    server.onMessage(msg::GetTablesList::kType, std::bind(&CDemoLobbyServer::onTables, this, _1, _2));
    server.onMessage(msg::GetTournamentsList::kType, std::bind(&CDemoLobbyServer::onTournaments, this, _1, _2));
    server.onOtherMessage(std::bind(&CDemoLobbyServer::onOther, this, _1, _2));
}

void CDemoLobbyServer::sendResult(CSession& session, std::uint32_t srcMsgId, int code, const std::string& text)
{
    auto result = msg::create<msg::Result>();
    msg::set(*result, msg::Result::srcMsgId, srcMsgId);
    msg::set(*result, msg::Result::resultCode, code);
    msg::set(*result, msg::Result::text, CStringUtf8(text.c_str()));
    session.send(result);
}

// An empty login name is a login with the saved token, which then travels as
// the password.
void CDemoLobbyServer::onLogin(CSession& session, const CMessage& login)
{
    const CStringUtf8& name = msg::get(login, msg::Login::login);
    const CStringUtf8& secret = msg::get(login, msg::Login::password);
    if (name.empty()) {
        if (secret == CStringUtf8(m_account.token.c_str())) {
            accept(session, login, false);
            return;
        }
        m_loggedIn.erase(session.index());
        sendResult(session, login.messageId(), kLoginTokenRefused);
        return;
    }
    if (name == CStringUtf8(m_account.name.c_str()) && secret == CStringUtf8(m_account.password.c_str())) {
        accept(session, login, msg::get(login, msg::Login::remember));
        return;
    }
    m_loggedIn.erase(session.index());
    sendResult(session, login.messageId(), kLoginRefused);
}

// The accepting result names the player; a remembered login gets the token
// to save, and every login the player's details.
void CDemoLobbyServer::accept(CSession& session, const CMessage& login, bool sendToken)
{
    m_loggedIn.insert(session.index());
    sendResult(session, login.messageId(), kLoginAccepted, std::to_string(m_account.playerId));
    if (sendToken) {
        auto token = msg::create<msg::UpdateLoginToken>();
        msg::set(*token, msg::UpdateLoginToken::loginToken, CStringUtf8(m_account.token.c_str()));
        session.send(token);
    }
    auto details = msg::create<msg::UserDetails>();
    msg::set(*details, msg::UserDetails::nickName, CStringUtf8(m_account.nick.c_str()));
    msg::set(*details, msg::UserDetails::displayName, CStringUtf8(m_account.nick.c_str()));
    msg::set(*details, msg::UserDetails::active, true);
    msg::set(*details, msg::UserDetails::isClubPlayer, true);
    msg::set(*details, msg::UserDetails::maxClubsPerUser, 10u);
    session.send(details);
}

// No documents: the client keeps its own converters and options; the clock
// is the server's.
void CDemoLobbyServer::onClientConfig(CSession& session, const CMessage& request)
{
    auto configure = msg::create<msg::ConfigureClient>();
    msg::set(*configure, msg::ConfigureClient::serverUTCTime, qal::base::currentDateTime());
    msg::set(*configure, msg::ConfigureClient::srcMsgId, request.messageId());
    session.send(configure);
}

void CDemoLobbyServer::onLobbyState(CSession& session, const CMessage& request)
{
    int open = 0;
    int loggedIn = 0;
    for (const cdm::test::CSessionInfo& info : m_server->sessions()) {
        if (info.ended)
            continue;
        ++open;
        if (m_loggedIn.count(info.index) != 0)
            ++loggedIn;
    }
    CLobbyStateInfo state = m_world.lobbyState(open, loggedIn);
    state.upTime = static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_started).count());

    auto message = msg::create<msg::LobbyState>();
    msg::set(*message, msg::LobbyState::srcMsgId, request.messageId());
    msg::set(*message, msg::LobbyState::lobbyState, state);
    // The flat counters, for peers that read those.
    msg::set(*message, msg::LobbyState::upTime, state.upTime);
    msg::set(*message, msg::LobbyState::sessions, state.numSessions);
    msg::set(*message, msg::LobbyState::loggedInSessions, state.loggedInSessions);
    msg::set(*message, msg::LobbyState::activePlayers, state.activePlayers);
    msg::set(*message, msg::LobbyState::activeTables, state.activeTables);
    msg::set(*message, msg::LobbyState::activeTournaments, state.activeTournaments);
    msg::set(*message, msg::LobbyState::tablesEffective, state.tablesEffective);
    msg::set(*message, msg::LobbyState::tablesNonEmpty, state.tablesNonEmpty);
    msg::set(*message, msg::LobbyState::sessionsEffective, state.sessionsEffective);
    msg::set(*message, msg::LobbyState::playingPlayersEffective, state.playingPlayersEffective);
    msg::set(*message, msg::LobbyState::badBeatJackpot, state.jackpotAmount('P', 'B'));
    msg::set(*message, msg::LobbyState::smartJackpot, state.jackpotAmount('P', 'S'));
    session.send(message);
}

// A player's clubs are his only once he is logged in; before that the lists
// are empty.
void CDemoLobbyServer::onClubsList(CSession& session, const CMessage& request, bool owned)
{
    auto message = msg::create<msg::clubsList>();
    msg::set(*message, msg::clubsList::srcMsgId, request.messageId());
    if (isLoggedIn(session))
        msg::append(*message, msg::clubsList::clubs, owned ? m_world.ownedClubs() : m_world.otherClubs());
    session.send(message);
}

void CDemoLobbyServer::onClubInfo(CSession& session, const CMessage& request)
{
    auto message = msg::create<msg::clubsList>();
    msg::set(*message, msg::clubsList::srcMsgId, request.messageId());
    const auto club = m_world.club(msg::get(request, msg::getPlayerClubInfo::clubId));
    if (club && isLoggedIn(session))
        msg::append(*message, msg::clubsList::clubs, *club);
    session.send(message);
}

void CDemoLobbyServer::onUnionInfo(CSession& session, const CMessage& request)
{
    auto message = msg::create<msg::clubUnionList>();
    msg::set(*message, msg::clubUnionList::srcMsgId, request.messageId());
    msg::append(*message, msg::clubUnionList::unions, m_world.unions(msg::get(request, msg::getClubUnionInfo::unionId)));
    session.send(message);
}

void CDemoLobbyServer::onClubMembers(CSession& session, const CMessage& request)
{
    const std::uint32_t clubId = msg::get(request, msg::getClubMembersList::clubId);
    auto message = msg::create<msg::clubMembersList>();
    msg::set(*message, msg::clubMembersList::srcMsgId, request.messageId());
    msg::set(*message, msg::clubMembersList::clubId, clubId);
    msg::append(*message, msg::clubMembersList::members, m_world.clubMembers(clubId));
    session.send(message);
}

void CDemoLobbyServer::onUnionMembers(CSession& session, const CMessage& request)
{
    const std::uint32_t unionId = msg::get(request, msg::getClubUnionMembersList::unionId);
    auto message = msg::create<msg::clubUnionMembersList>();
    msg::set(*message, msg::clubUnionMembersList::srcMsgId, request.messageId());
    msg::set(*message, msg::clubUnionMembersList::unionId, unionId);
    msg::set(*message, msg::clubUnionMembersList::localNow, qal::base::currentDateTime());
    msg::append(*message, msg::clubUnionMembersList::members, m_world.unionMemberClubs(unionId));
    session.send(message);
}

void CDemoLobbyServer::onClubTables(CSession& session, const CMessage& request)
{
    const std::uint32_t clubId = msg::get(request, msg::getClubTablesList::clubId);
    auto message = msg::create<msg::clubTablesList>();
    msg::set(*message, msg::clubTablesList::srcMsgId, request.messageId());
    msg::set(*message, msg::clubTablesList::clubId, clubId);
    msg::append(*message, msg::clubTablesList::tables, m_world.clubTables(clubId));
    session.send(message);
}

void CDemoLobbyServer::onClubTournaments(CSession& session, const CMessage& request)
{
    const std::uint32_t clubId = msg::get(request, msg::GetClubTournamentsList::clubId);
    auto message = msg::create<msg::ClubTournamentsList>();
    msg::set(*message, msg::ClubTournamentsList::srcMsgId, request.messageId());
    msg::set(*message, msg::ClubTournamentsList::clubId, clubId);
    msg::append(*message, msg::ClubTournamentsList::tournaments, m_world.clubTournaments(clubId));
    session.send(message);
}

void CDemoLobbyServer::onTables(CSession& session, const CMessage& request)
{
    auto message = msg::create<msg::TablesList>();
    msg::set(*message, msg::TablesList::srcMsgId, request.messageId());
    msg::append(*message, msg::TablesList::tables, m_world.lobbyTables(msg::get(request, msg::GetTablesList::gameType)));
    session.send(message);
}

void CDemoLobbyServer::onTournaments(CSession& session, const CMessage& request)
{
    auto message = msg::create<msg::TournamentsList>();
    msg::set(*message, msg::TournamentsList::srcMsgId, request.messageId());
    msg::append(*message, msg::TournamentsList::tournaments,
                m_world.lobbyTournaments(msg::get(request, msg::GetTournamentsList::tournamentType)));
    session.send(message);
}

void CDemoLobbyServer::onOther(CSession& session, const CMessage& request)
{
    sendResult(session, request.messageId(), 0);
}

} // namespace Vivor::demo
