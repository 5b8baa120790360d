// The demo lobby server in process, with the client's data model logging in
// with the demo account both ways and reading the demo world through its
// own requests and stores.

#include "DemoClientFixture.h"

#include "DemoLobby.h"

#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/stores/UnionsStore.h"
#include "catalog/TypedFields.h"
#include "protocol/records/ClubRole.h"
#include "cdm/dispatch/Dispatcher.h"

#include <algorithm>
#include <set>

namespace demotest {
namespace lobbytest {
namespace {

using Vivor::demo::CDemoLobbyServer;
using Vivor::demo::CDemoSettings;

CDemoSettings testSettings()
{
    CDemoSettings settings;
    settings.account.name = "demo-tester";
    settings.account.password = "pw-71-test";
    settings.account.token = "tok-93-test";
    settings.account.nick = "Tester";
    settings.account.playerId = 4242;
    settings.port = 0;
    return settings;
}

template <typename R, typename Id>
std::set<std::uint32_t> idsOf(const std::vector<R>& records, Id id)
{
    std::set<std::uint32_t> ids;
    for (const R& record : records)
        ids.insert(id(record));
    return ids;
}

std::set<std::uint32_t> tableIds(const std::vector<Vivor::CTableInfo>& tables)
{
    return idsOf(tables, [](const Vivor::CTableInfo& table) { return table.tableId; });
}

std::set<std::uint32_t> tournamentIds(const std::vector<Vivor::CTournamentInfo>& tournaments)
{
    return idsOf(tournaments, [](const Vivor::CTournamentInfo& tournament) { return tournament.id; });
}

enum class ELoginWay { Password, SavedToken };

class DemoLobbyTest : public DemoClientFixture
{
protected:
    void SetUp() override
    {
        DemoClientFixture::SetUp();
        m_settings = testSettings();
        m_server = std::make_unique<CDemoLobbyServer>(m_settings);
        ASSERT_TRUE(m_server->isReady());
    }

    void TearDown() override
    {
        DemoClientFixture::TearDown();
        m_server.reset();
    }

    // Logs in the way given and waits until the session is authorised.
    void logIn(ELoginWay way)
    {
        if (way == ELoginWay::SavedToken) {
            connect(m_server->port(), m_settings.account.token);
        } else {
            connect(m_server->port());
            m_model->requestLogin(m_settings.account.name.c_str(), m_settings.account.password.c_str(), "",
                                  kNoTfaType, true, &m_loginRequester);
        }
        ASSERT_TRUE(waitUntil([&] { return isAuthorised(); })) << "not authorised";
    }

    // The counters beside the players the world seats: the sessions open on
    // the server (the world counts one for every player it seats).
    // Asks for the lobby state and waits for its answer.
    bool refreshLobbyState()
    {
        const auto updates = [&] {
            return std::count_if(m_seen.begin(), m_seen.end(), [](const auto& notification) {
                return notification->type() == Vivor::cdm::ntLobbyStateUpdated;
            });
        };
        const auto before = updates();
        m_model->requestLobbyState(nullptr);
        return waitUntil([&] { return updates() > before; }, std::chrono::seconds(5));
    }

    int openBesidesThePlaying() const
    {
        const Vivor::CLobbyStateInfo state = m_model->lobbyStore().getLobbyState();
        return state.numSessions - state.activePlayers;
    }
    int loggedInBesidesThePlaying() const
    {
        const Vivor::CLobbyStateInfo state = m_model->lobbyStore().getLobbyState();
        return state.loggedInSessions - state.activePlayers;
    }

    CDemoSettings m_settings;
    std::unique_ptr<CDemoLobbyServer> m_server;
    int m_loginRequester = 0;
};

class DemoLoginWayTest : public DemoLobbyTest, public ::testing::WithParamInterface<ELoginWay>
{
};

// Either way the session is the demo player's, and the clubs, unions, club
// and lobby tables, tournaments and lobby counters the client asks for reach
// its stores as the server's world holds them.
TEST_P(DemoLoginWayTest, LogsInAndSeesTheWorld)
{
    logIn(GetParam());
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), m_settings.account.playerId);
    EXPECT_TRUE(m_model->lobbyStore().isLoggedIn());

    const Vivor::demo::CDemoWorld& world = m_server->world();
    const std::uint32_t ownedClub = world.ownedClubs().front().id;
    // A club of another owner that shares the owned club's union.
    std::uint32_t unionPartner = 0;
    for (const auto& club : world.otherClubs()) {
        if (club.unionId != 0 && club.unionId == world.ownedClubs().front().unionId)
            unionPartner = club.id;
    }
    ASSERT_NE(unionPartner, 0u) << "the demo world has a union of two of the player's clubs";

    m_model->requestLobbyState(nullptr);
    m_model->requestClubsList(true, nullptr);
    m_model->requestPlayerClubsList(true, nullptr);
    m_model->requestClubUnionInfo(0, nullptr);
    m_model->requestClubTablesList(ownedClub, true, nullptr);
    m_model->requestClubTablesList(unionPartner, true, nullptr);
    m_model->requestClubTournamentsList(ownedClub, nullptr);
    m_model->requestTablesList(0, true, nullptr);
    m_model->requestTournamentsList(0, nullptr);

    const std::size_t clubCount = world.ownedClubs().size() + world.otherClubs().size();
    ASSERT_TRUE(waitUntil([&] {
        return m_model->clubs().getClubsList(true).size() == clubCount &&
               m_model->unions().getClubUnionsList().size() == world.unions(0).size() &&
               !m_model->clubs().getClubTables(unionPartner, true).empty() &&
               !m_model->clubs().getClubTournaments(ownedClub, true).empty() &&
               m_model->tables().getTablesList(0).size() >= world.lobbyTables(0).size() &&
               m_model->tournaments().getTournamentsList().size() >= world.lobbyTournaments(0).size() &&
               loggedInBesidesThePlaying() == 1;
    })) << "the world did not arrive";

    // Clubs with the player's roles, one of them his own.
    for (const auto& club : m_model->clubs().getClubsList(true)) {
        const auto expected = world.club(club.id);
        ASSERT_TRUE(expected.has_value()) << club.id;
        EXPECT_EQ(club.name, expected->name);
        EXPECT_EQ(club.playerRole, expected->playerRole);
        EXPECT_EQ(club.unionId, expected->unionId);
        EXPECT_EQ(club.numberOfClubAndUnionTables, world.clubTables(club.id).size());
    }
    EXPECT_EQ(m_model->clubs().getClubInfo(ownedClub).ownerPlayerId, m_settings.account.playerId);

    // The partner club sees its own tables and the union's.
    const auto partnerTables = m_model->clubs().getClubTables(unionPartner, true);
    EXPECT_EQ(std::set<std::uint32_t>(partnerTables.begin(), partnerTables.end()),
              tableIds(world.clubTables(unionPartner)));
    EXPECT_TRUE(std::any_of(partnerTables.begin(), partnerTables.end(), [&](std::uint32_t id) {
        return m_model->tables().getTableInfoPermanent(id).club != unionPartner;
    })) << "a table of another club of the union";
    const auto clubTournaments = m_model->clubs().getClubTournaments(ownedClub, true);
    EXPECT_EQ(std::set<std::uint32_t>(clubTournaments.begin(), clubTournaments.end()),
              tournamentIds(world.clubTournaments(ownedClub)));

    // The lobby's cash tables of several games, and its tournaments.
    std::set<std::int32_t> games;
    for (const auto& table : m_model->tables().getTablesList(0)) {
        if (table.club == 0)
            games.insert(table.GT);
    }
    std::set<std::int32_t> worldGames;
    for (const auto& table : world.lobbyTables(0))
        worldGames.insert(table.GT);
    EXPECT_EQ(games, worldGames);
    EXPECT_GE(games.size(), 4u);
    const auto tournaments = m_model->tournaments().getTournamentsList();
    for (const std::uint32_t id : tournamentIds(world.lobbyTournaments(0))) {
        EXPECT_TRUE(std::any_of(tournaments.begin(), tournaments.end(),
                                [id](const Vivor::CTournamentInfo& item) { return item.id == id; }))
            << id;
    }

    // The counters count this session among the logged-in ones (waited for above).
    const Vivor::CLobbyStateInfo state = m_model->lobbyStore().getLobbyState();
    const Vivor::CLobbyStateInfo worldState = world.lobbyState(1, 1);
    EXPECT_EQ(state.activeTables, worldState.activeTables);
    EXPECT_EQ(state.activeTournaments, worldState.activeTournaments);
    EXPECT_EQ(state.activePlayers, worldState.activePlayers);
    EXPECT_GT(state.jackpotAmount('P', 'B'), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DemoLoginWayTest, ::testing::Values(ELoginWay::Password, ELoginWay::SavedToken),
                         [](const ::testing::TestParamInfo<ELoginWay>& info) {
                             return info.param == ELoginWay::Password ? "Password" : "SavedToken";
                         });

// A remembered login by password hands out the account's token, and a new
// session logs in with it by itself.
TEST_F(DemoLobbyTest, PasswordLoginHandsOutTheTokenThatLogsInTheNextSession)
{
    logIn(ELoginWay::Password);
    std::string token;
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& notification : m_seen) {
            const auto& message = notification->reply();
            if (notification->type() == Vivor::cdm::ntMessage && message &&
                Vivor::msg::is<Vivor::msg::UpdateLoginToken>(*message))
                token = Vivor::msg::get(*message, Vivor::msg::UpdateLoginToken::loginToken).c_str();
        }
        return !token.empty();
    }));
    EXPECT_EQ(token, m_settings.account.token);

    m_seen.clear();
    connect(m_server->port(), token);
    EXPECT_TRUE(waitUntil([&] { return isAuthorised(); }));
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), m_settings.account.playerId);
}

// A wrong password is refused with the login-failed code and authorises
// nothing; a wrong saved token is refused with its own code, which makes the
// client forget it.
TEST_F(DemoLobbyTest, WrongPasswordIsRefused)
{
    connect(m_server->port());
    m_model->requestLogin(m_settings.account.name.c_str(), "not-the-password", "", kNoTfaType, true,
                          &m_loginRequester);
    ASSERT_TRUE(waitUntil([&] { return responseFor(&m_loginRequester) != nullptr; }));
    const auto& reply = responseFor(&m_loginRequester)->reply();
    ASSERT_TRUE(reply);
    ASSERT_TRUE(Vivor::msg::is<Vivor::msg::Result>(*reply));
    EXPECT_EQ(Vivor::msg::get(*reply, Vivor::msg::Result::resultCode), Vivor::demo::kLoginRefused);
    EXPECT_FALSE(isAuthorised());
    EXPECT_FALSE(m_model->lobbyStore().isLoggedIn());
}

TEST_F(DemoLobbyTest, WrongNameWithTheRightPasswordIsRefused)
{
    connect(m_server->port());
    m_model->requestLogin("someone-else", m_settings.account.password.c_str(), "", kNoTfaType, false,
                          &m_loginRequester);
    ASSERT_TRUE(waitUntil([&] { return responseFor(&m_loginRequester) != nullptr; }));
    const auto& reply = responseFor(&m_loginRequester)->reply();
    ASSERT_TRUE(reply && Vivor::msg::is<Vivor::msg::Result>(*reply));
    EXPECT_EQ(Vivor::msg::get(*reply, Vivor::msg::Result::resultCode), Vivor::demo::kLoginRefused);
    EXPECT_FALSE(isAuthorised());
}

TEST_F(DemoLobbyTest, WrongTokenIsRefusedAndForgotten)
{
    connect(m_server->port(), "tok-from-another-install");
    ASSERT_TRUE(waitUntil([&] { return m_model->lobbyStore().token().empty(); }));
    EXPECT_FALSE(isAuthorised());
    EXPECT_FALSE(m_model->lobbyStore().isLoggedIn());
}

// A club's members with their roles, the player among them, and a union's
// member clubs, its owner club among them, which the player is not in.
TEST_F(DemoLobbyTest, ClubMembersAndUnionMemberClubs)
{
    logIn(ELoginWay::SavedToken);
    const Vivor::demo::CDemoWorld& world = m_server->world();
    const Vivor::CClubInfo joined = world.otherClubs().back();
    ASSERT_NE(joined.unionId, 0u);
    m_model->requestPlayerClubsList(true, nullptr);
    m_model->requestClubUnionInfo(joined.unionId, nullptr);
    m_model->requestClubMembersList(joined.id, nullptr);
    m_model->requestClubUnionMembersList(joined.unionId, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        return !m_model->clubs().getClubMembers(joined.id).empty() &&
               !m_model->unions().getUnionMemberClubs(joined.unionId).empty();
    }));

    const auto members = m_model->clubs().getClubMembers(joined.id);
    EXPECT_EQ(members.size(), world.clubMembers(joined.id).size());
    EXPECT_EQ(members.size(), world.club(joined.id)->numberOfClubMembers);
    const auto me = std::find_if(members.begin(), members.end(), [&](const Vivor::CClubTablePlayerInfoEx& member) {
        return member.playerId == m_settings.account.playerId;
    });
    ASSERT_NE(me, members.end());
    EXPECT_EQ(me->clubPlayerRole, static_cast<std::uint8_t>(joined.playerRole));
    EXPECT_EQ(me->playerNick, m_settings.account.nick.c_str());
    EXPECT_EQ(std::count_if(members.begin(), members.end(),
                            [](const Vivor::CClubTablePlayerInfoEx& member) {
                                return member.clubPlayerRole == static_cast<std::uint8_t>(Vivor::clubrole::kOwner);
                            }),
              1);

    const auto unionClubs = m_model->unions().getUnionMemberClubs(joined.unionId);
    const auto clubId = [](const Vivor::CClubInfo& club) { return club.id; };
    EXPECT_EQ(idsOf(unionClubs, clubId), idsOf(world.unionMemberClubs(joined.unionId), clubId));
    EXPECT_EQ(idsOf(unionClubs, clubId).count(world.unions(joined.unionId).front().unionOwnerClubId), 1u);
    EXPECT_TRUE(std::any_of(unionClubs.begin(), unionClubs.end(), [&](const Vivor::CClubInfo& club) {
        return !world.club(club.id) || world.club(club.id)->playerRole == Vivor::clubrole::kNone;
    }));
}

// The lobby counters follow the sessions: a second client that has not
// logged in counts as open, not as logged in, until it goes.
TEST_F(DemoLobbyTest, CountersFollowTheOpenSessions)
{
    logIn(ELoginWay::SavedToken);
    auto other = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "");
    other->setLobbyServer(Vivor::cdm::CServerEndpoint("127.0.0.1", m_server->port()));
    ASSERT_TRUE(waitUntil([&] { return other->lobbyServer()->isConnected(); }));

    ASSERT_TRUE(waitUntil([&] { return refreshLobbyState() && openBesidesThePlaying() == 2; }));
    EXPECT_EQ(loggedInBesidesThePlaying(), 1);

    other.reset();
    EXPECT_TRUE(waitUntil([&] { return refreshLobbyState() && openBesidesThePlaying() == 1; }));
    EXPECT_EQ(loggedInBesidesThePlaying(), 1);
}

// Before a login the player has no clubs; the request is still answered.
TEST_F(DemoLobbyTest, ClubsListBeforeLoginIsEmptyButAnswered)
{
    connect(m_server->port());
    ASSERT_TRUE(waitUntil([&] { return m_model->lobbyServer()->isConnected(); }));
    int requester = 0;
    m_model->requestPlayerClubsList(true, &requester);
    ASSERT_TRUE(waitUntil([&] { return responseFor(&requester) != nullptr; }));
    const auto& reply = responseFor(&requester)->reply();
    ASSERT_TRUE(reply && Vivor::msg::is<Vivor::msg::clubsList>(*reply));
    EXPECT_TRUE(Vivor::msg::get(*reply, Vivor::msg::clubsList::clubs).empty());
    EXPECT_TRUE(m_model->clubs().getClubsList(true).empty());
}

// Every request the world has no list for still gets an answer, so that no
// request of the session waits for its time-out.
TEST_F(DemoLobbyTest, OtherRequestsAreAnsweredWithSuccess)
{
    logIn(ELoginWay::SavedToken);
    int requester = 0;
    m_model->requestCountries();
    m_model->requestClubNoticeText(m_server->world().ownedClubs().front().id, &requester);
    ASSERT_TRUE(waitUntil([&] { return responseFor(&requester) != nullptr; }));
    const auto& reply = responseFor(&requester)->reply();
    ASSERT_TRUE(reply && Vivor::msg::is<Vivor::msg::Result>(*reply));
    EXPECT_EQ(Vivor::msg::get(*reply, Vivor::msg::Result::resultCode), 0);
    EXPECT_TRUE(waitUntil([&] { return !m_model->dispatcher()->hasPendingRequests(); }));
}

} // namespace
} // namespace lobbytest
} // namespace demotest
