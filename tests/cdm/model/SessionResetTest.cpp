// Resetting the login session, the credentials and the small settings the
// model keeps for the application.

#include "ModelFixture.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/ServersStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/records/TableInfoPermanent.h"
#include "support/ModelTestAccess.h"

#include <string>

namespace {

using modeltest::ModelFixture;
using testsupport::typesOf;

constexpr int kGetCurrencyList = 443;
constexpr int kAuthorizationStateUpdated = 15;
constexpr int kClubsListChanged = Vivor::cdm::ntClubsListUpdated;

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

class SessionResetTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        testsupport::CModelTestAccess::stores(*m_model).lobby().setLogin("bob");
        testsupport::CModelTestAccess::stores(*m_model).lobby().setPassword("secret");
        m_model->setLoginToken("tok", 1);
        testsupport::CModelTestAccess::stores(*m_model).miniConfig().setAuthText("auth-1");
        Vivor::CTableInfoPermanent table;
        table.tableId = 5;
        testsupport::CModelTestAccess::stores(*m_model).tables().setTablePermanent(table);
        notifications();
    }

    void authorise()
    {
        testsupport::CModelTestAccess::stores(*m_model).lobby().markLoggedIn();
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(42);
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setBalance('R', 500);
        m_model->addRematchOffer(77, false, 20);
    }
};

TEST_F(SessionResetTest, ResetWhileNotAuthorisedOnlyDropsTheClubsAndTables)
{
    m_model->resetSession(true);

    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{kClubsListChanged}));
    EXPECT_EQ(text(m_model->lastAuth()), "");
    EXPECT_EQ(text(m_model->loginName()), "bob");
    EXPECT_EQ(text(m_model->loginPassword()), "secret");
    EXPECT_EQ(text(m_model->loginToken()), "tok");
    EXPECT_FALSE(m_model->isRequestPending(kGetCurrencyList));
    EXPECT_TRUE(m_model->tables().getTableIds().empty());
}

TEST_F(SessionResetTest, ResetWithClearingEndsTheSessionAndAsksForCurrenciesOnce)
{
    authorise();
    testsupport::CModelTestAccess::stores(*m_model).myPlayer().setOAuthCredentials("access", "provider");

    m_model->resetSession(true);
    m_model->addRematchOffer(78, true, 5);
    testsupport::CModelTestAccess::stores(*m_model).lobby().markLoggedIn();
    m_model->resetSession(true);

    EXPECT_EQ(text(m_model->lastAuth()), "auth-1");
    EXPECT_EQ(text(m_model->loginName()), "");
    EXPECT_EQ(text(m_model->loginPassword()), "");
    EXPECT_EQ(text(m_model->loginToken()), "");
    EXPECT_FALSE(m_model->lobbyStore().isLoggedIn());
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 0u);
    EXPECT_EQ(m_model->myPlayer().getBalanceByMoneyType('R'), 0);
    EXPECT_FALSE(m_model->hasRematchOffer(77));
    EXPECT_FALSE(m_model->hasRematchOffer(78));
    EXPECT_TRUE(m_model->tables().getTableIds().empty());

    std::vector<std::shared_ptr<Vivor::CMessage>> pending;
    m_model->getPendingRequests(kGetCurrencyList, pending);
    EXPECT_EQ(pending.size(), 1u) << "the second reset finds the first request pending";

    const auto posted = notifications();
    EXPECT_EQ(typesOf(posted), (std::vector<int>{Vivor::cdm::ntBeginRequest, kAuthorizationStateUpdated,
                                                 kClubsListChanged, kAuthorizationStateUpdated, kClubsListChanged}));
    EXPECT_EQ(text(posted[1]->param("oauth_access_token")), "access");
    EXPECT_EQ(text(posted[1]->param("oauth_identity_provider")), "provider");
    EXPECT_FALSE(posted[3]->hasParam("oauth_access_token")) << "the first reset forgot the sign-in texts";
}

TEST_F(SessionResetTest, ResetKeepingCredentialsKeepsThemAndAsksForNothing)
{
    authorise();
    m_model->resetSession(false);

    EXPECT_EQ(text(m_model->loginName()), "bob");
    EXPECT_EQ(text(m_model->loginToken()), "tok");
    EXPECT_FALSE(m_model->lobbyStore().isLoggedIn());
    EXPECT_FALSE(m_model->isRequestPending(kGetCurrencyList));
    EXPECT_EQ(typesOf(notifications()), (std::vector<int>{kAuthorizationStateUpdated, kClubsListChanged}));
}

TEST_F(SessionResetTest, ResetAfterDisconnectAlsoForgetsTheLiveState)
{
    authorise();
    testsupport::CModelTestAccess::stores(*m_model).lobby().setOnline(true);
    std::vector<Vivor::CTablePlayerInfo> players(1);
    players[0].playerId = 3;
    testsupport::CModelTestAccess::stores(*m_model).tables().setTablePlayers(5, players);
    std::vector<Vivor::CPlayerInTournamentInfo> entrants(1);
    entrants[0].playerId = 3;
    testsupport::CModelTestAccess::stores(*m_model).tournaments().mergeTournamentPlayers(9, entrants, false);

    m_model->resetAfterDisconnect();

    EXPECT_FALSE(m_model->lobbyStore().isOnline());
    EXPECT_FALSE(m_model->lobbyStore().isLoggedIn());
    EXPECT_EQ(text(m_model->loginName()), "bob");
    EXPECT_TRUE(m_model->tournaments().getTournamentPlayersList(9).empty());
    EXPECT_TRUE(m_model->tables().getTablePlayers(5).empty());
}

TEST_F(SessionResetTest, RematchOffersAreTakenOnce)
{
    const Vivor::cdm::CSngRematchOffer none = m_model->takeRematchOffer(77);
    EXPECT_EQ(none.tournamentId, 0u);
    EXPECT_FALSE(none.isRematchStarted);
    EXPECT_EQ(none.timeoutInSeconds, 0);
    EXPECT_EQ(text(none.arrivedAt), "");

    m_model->addRematchOffer(77, true, 20);
    EXPECT_TRUE(m_model->hasRematchOffer(77));
    const Vivor::cdm::CSngRematchOffer offer = m_model->takeRematchOffer(77);
    EXPECT_EQ(offer.tournamentId, 77u);
    EXPECT_TRUE(offer.isRematchStarted);
    EXPECT_EQ(offer.timeoutInSeconds, 20);
    EXPECT_EQ(text(offer.arrivedAt), "2024-03-01 11:59:58") << "two seconds before the fake clock's now";
    EXPECT_FALSE(m_model->hasRematchOffer(77));
}

TEST_F(SessionResetTest, GeoPositionIsUnknownUntilSet)
{
    double latitude = -1;
    double longitude = -1;
    EXPECT_FALSE(m_model->getGeoPosition(latitude, longitude));
    EXPECT_EQ(latitude, -1);
    m_model->setGeoPosition(47.5, 19.25);
    ASSERT_TRUE(m_model->getGeoPosition(latitude, longitude));
    EXPECT_EQ(latitude, 47.5);
    EXPECT_EQ(longitude, 19.25);
}

TEST_F(SessionResetTest, ConnectionStatesReachTheServersAndLobbyStores)
{
    const Vivor::cdm::CServerEndpoint endpoint("127.0.0.1", 20001, "", false);
    m_model->setLobbyServer(endpoint);
    EXPECT_EQ(text(m_model->servers().getLobbyServerInfo().name), "lobby");

    m_model->onServerStateChanged(endpoint, 3);
    EXPECT_EQ(m_model->servers().getServerInfo(endpoint).connectionState, 3);
    EXPECT_FALSE(m_model->lobbyStore().isOnline());
    m_model->onServerStateChanged(endpoint, 4);
    EXPECT_EQ(m_model->servers().getServerInfo(endpoint).connectionState, 4);
    EXPECT_TRUE(m_model->lobbyStore().isOnline());
}

} // namespace
