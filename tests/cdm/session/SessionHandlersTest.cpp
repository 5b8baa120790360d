// The session handlers fed through the dispatcher as if the lobby server had
// sent the message: account details, balances, statistics, lobby state,
// session-ending notices and the server-sent configuration.

#include "SessionFixture.h"

#include "base/datetime/DateTimeHelpers.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/Dispatcher.h"
#include "protocol/money/CashInfo.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/PlayerStatisticInfo.h"
#include "support/RequestFields.h"
#include "support/ModelTestAccess.h"

namespace cdmtest {
namespace {

using Vivor::cdm::CRecordListHolder;
using Vivor::cdm::appendList;

class SessionHandlersTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        makeModel(CServerEndpoint());
    }

    std::shared_ptr<CMessage> makeUserDetails(const char* nickName, std::vector<Vivor::CCashInfo> cash)
    {
        auto details = makeMessage(51);
        setField<qal::base::CStringUtf8>(*details, "nickName", nickName);
        setField<qal::base::CStringUtf8>(*details, "eMail", "p@example.org");
        setField<unsigned int>(*details, "playerRate", 3);
        appendList<CRecordListHolder<Vivor::CCashInfo>>(*details, "cashInfoList", cash);
        return details;
    }
};

TEST_F(SessionHandlersTest, UserDetailsFillTheAccountAndAskForTheFirstMoneyTypesStacks)
{
    deliver(makeUserDetails("Nick", {Vivor::CCashInfo('R', 500), Vivor::CCashInfo('P', 70)}));
    auto updates = seenOfType(16);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->getIntParamValue(), 1) << "the first details after a login";
    EXPECT_EQ(m_model->myPlayer().getPlayerInfo().nickName, "Nick");
    EXPECT_EQ(m_model->myPlayer().getBalanceByMoneyType('R'), 500);
    EXPECT_EQ(m_model->myPlayer().getBalanceByMoneyType('P'), 70);
    EXPECT_EQ(m_model->myPlayer().getLevel(), 3);
    std::vector<std::shared_ptr<CMessage>> pending;
    m_model->getPendingRequests(282, pending);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->getHolder<CVHolder<int>>("moneyType")->value(), 'R');

    m_seen.clear();
    deliver(makeUserDetails("Nick", {}));
    updates = seenOfType(16);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->getIntParamValue(), 0);
    m_model->getPendingRequests(282, pending);
    EXPECT_EQ(pending.size(), 1u) << "no cash entries: no new balance request";
}

TEST_F(SessionHandlersTest, BalanceWithTableStacksNotesTheSessionTotalOnce)
{
    const struct
    {
        long long balance;
        long long tableStacks;
        long long total;
    } rows[] = {{100, 40, 140}, {90, 60, 140}};
    for (const auto& row : rows) {
        m_model->requestBalanceWithTableStacks('R', nullptr);
        std::vector<std::shared_ptr<CMessage>> pending;
        m_model->getPendingRequests(282, pending);
        ASSERT_EQ(pending.size(), 1u);
        auto reply = makeMessage(283);
        setField<unsigned int>(*reply, "srcMsgId", pending[0]->messageId());
        setField<long long>(*reply, "balance", row.balance);
        setField<long long>(*reply, "tableStacks", row.tableStacks);
        appendList<CRecordListHolder<Vivor::CCashInfo>>(*reply, "cashInfoList",
                                                        std::vector<Vivor::CCashInfo>{Vivor::CCashInfo('P', 5)});
        m_seen.clear();
        deliver(reply);
        EXPECT_EQ(m_model->myPlayer().getBalanceByMoneyType('R'), row.balance);
        EXPECT_EQ(m_model->myPlayer().getTableStacksByMoneyType('R'), row.tableStacks);
        EXPECT_EQ(m_model->myPlayer().getTableStacksByMoneyType('P'), 5);
        EXPECT_EQ(lobbyStore().tableStacksTotal('R'), row.total);
        const auto updates = seenOfType(16);
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates[0]->getTag(), "tableStacks");
    }
}

TEST_F(SessionHandlersTest, OwnStatisticsOnlyAreStored)
{
    testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(42);
    const struct
    {
        unsigned int playerId;
        unsigned int tableId;
        bool stored;
    } rows[] = {{7, 0, false}, {42, 3, false}, {42, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.playerId * 100 + row.tableId);
        auto request = Vivor::cdm::createRequestMessage(572);
        Vivor::cdm::writeU32(*request, "playerId", row.playerId);
        Vivor::cdm::writeU32(*request, "tableId", row.tableId);
        m_model->sendRequest(request, nullptr);
        Vivor::CPlayerStatisticInfo statistic;
        statistic.GT = 'H';
        statistic.statisticType = 'A';
        auto reply = makeMessage(573);
        setField<unsigned int>(*reply, "srcMsgId", request->messageId());
        appendList<CRecordListHolder<Vivor::CPlayerStatisticInfo>>(
            *reply, "playerStatisticsByGameTypes", std::vector<Vivor::CPlayerStatisticInfo>{statistic});
        m_seen.clear();
        deliver(reply);
        Vivor::CPlayerStatisticInfo out;
        EXPECT_EQ(m_model->myPlayer().getPlayerStatistic('H', 'A', out), row.stored);
        EXPECT_EQ(seenOfType(116).size(), row.stored ? 1u : 0u);
        EXPECT_EQ(seenOfType(Vivor::cdm::ntResponse).size(), 1u);
    }
}

TEST_F(SessionHandlersTest, OldLobbyStateHasNineJackpotsInOrder)
{
    m_model->setServerProtocolVersion(369);
    auto state = makeMessage(52);
    setField<int>(*state, "sessions", 12);
    setField<int>(*state, "activePlayers", 5);
    setField<long long>(*state, "badBeatJackpot", 700);
    setField<long long>(*state, "betdealJackpot_vip", 9);
    deliver(state);

    const Vivor::CLobbyStateInfo stored = lobbyStore().getLobbyState();
    EXPECT_EQ(stored.numSessions, 12);
    EXPECT_EQ(stored.activePlayers, 5);
    std::string types;
    for (const auto& jackpot : stored.jackpots) {
        types += static_cast<char>(jackpot.jt);
        EXPECT_EQ(jackpot.mt, 'R');
    }
    EXPECT_EQ(types, "BMQSFEDCA");
    ASSERT_EQ(stored.jackpots.size(), 9u);
    EXPECT_EQ(stored.jackpots[0].a, 700);
    EXPECT_EQ(stored.jackpots[1].a, 0) << "zero amounts are kept";
    EXPECT_EQ(stored.jackpots[8].a, 9);
    EXPECT_EQ(seenOfType(14).size(), 1u);

    m_model->setServerProtocolVersion(370);
    Vivor::CLobbyStateInfo whole;
    whole.activeTables = 33;
    auto recordState = makeMessage(52);
    recordState->getHolder<Vivor::CSelfHolder<Vivor::CLobbyStateInfo>>("lobbyState")->setValue(whole);
    deliver(recordState);
    EXPECT_EQ(lobbyStore().getLobbyState().activeTables, 33);
    EXPECT_TRUE(lobbyStore().getLobbyState().jackpots.empty());
}

TEST_F(SessionHandlersTest, NotifyFromServerEndsTheSessionForItsCodes)
{
    const struct
    {
        int code;
        bool ends;
    } rows[] = {{18, false}, {24, false}, {19, true}, {28, true}, {4, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        lobbyStore().markLoggedIn();
        lobbyStore().setLogin("player");
        lobbyStore().setPassword("secret");
        auto notice = makeMessage(32);
        setField<int>(*notice, "resultCode", row.code);
        deliver(notice);
        EXPECT_EQ(lobbyStore().isLoggedIn(), !row.ends);
        EXPECT_EQ(lobbyStore().loginName(), row.ends ? "" : "player");
    }
}

TEST_F(SessionHandlersTest, ConfigureClientStoresTheServerClockAndIsReady)
{
    const qal::base::CStringUtf8 serverTime = qal::base::addSecondsToTimeString(m_rig.clock->utcNow(), -10);
    deliver(makeConfigureClient(serverTime.c_str()));
    EXPECT_EQ(m_model->miniConfig().serverTimeOffset(), 10);
    EXPECT_EQ(seenOfType(6).size(), 1u);
    EXPECT_TRUE(m_model->isConfigured());
    EXPECT_TRUE(lobbyStore().isOnline());
}

struct BadConfigurationCase
{
    const char* name;
    const char* serverTime;
    const char* miniConfigXml;
};

class BadConfigurationTest : public SessionFixture, public ::testing::WithParamInterface<BadConfigurationCase>
{
};

// A configuration that cannot be applied before any was: nothing is ready
// and the lobby server is disconnected; the dispatcher logs the failure.
TEST_P(BadConfigurationTest, FirstConfigurationThatFailsDisconnects)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    ASSERT_TRUE(m_model->lobbyServer()->isConnected());
    auto configuration = makeConfigureClient(GetParam().serverTime);
    setField<qal::base::CStringUtf8>(*configuration, "miniConfigXML", GetParam().miniConfigXml);
    qal::test::CLogCapture::clear();
    deliver(configuration);

    EXPECT_TRUE(seenOfType(6).empty());
    EXPECT_FALSE(m_model->isConfigured());
    EXPECT_FALSE(m_model->lobbyServer()->isConnected());
    EXPECT_TRUE(m_model->lobbyServer()->endpoint().isEmpty());
    const auto handlers = handlerLog();
    EXPECT_NE(std::find_if(handlers.begin(), handlers.end(),
                           [](const std::string& line) {
                               return line.rfind("INFO  Before server->disconnect() due to exception. gs server="
                                                 "CServerCB[CConnection[",
                                                 0) == 0;
                           }),
              handlers.end());
    const auto dispatcher = qal::test::CLogCapture::messages("ClientDM.Dispatcher");
    ASSERT_EQ(dispatcher.size(), 1u);
    EXPECT_EQ(dispatcher[0].rfind("Exception during handling message:\n", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Documents, BadConfigurationTest,
                         ::testing::Values(BadConfigurationCase{"badTime", "yesterday", ""},
                                           BadConfigurationCase{"badXml", nullptr, "<config><unclosed></config>"}),
                         [](const ::testing::TestParamInfo<BadConfigurationCase>& info) { return info.param.name; });

} // namespace
} // namespace cdmtest
