// The session handlers fed through the dispatcher as if the lobby server had
// sent the message: account details, balances, statistics, lobby state,
// session-ending notices and the server-sent configuration.

#include "SessionFixture.h"

#include "base/datetime/DateTimeHelpers.h"
#include "game/text/ConverterFills.h"
#include "game/text/ValueTextConverters.h"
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
    const char* convertersXml;
    const char* miniConfigXml;
};

class BadConfigurationTest : public SessionFixture, public ::testing::WithParamInterface<BadConfigurationCase>
{
};

// A configuration that cannot be read is logged and reported with a text the
// player can read; nothing of it is applied, nothing is ready, and the
// connection and the server's address stay.
TEST_P(BadConfigurationTest, ConfigurationThatCannotBeReadIsReportedAndTheConnectionStays)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    ASSERT_TRUE(m_model->lobbyServer()->isConnected());
    const std::int64_t versionBefore = m_model->miniConfig().version();
    const std::int64_t convertersVersionBefore = m_model->convertersVersion();
    auto configuration = makeConfigureClient(GetParam().serverTime);
    setField<qal::base::CStringUtf8>(*configuration, "convertersXML", GetParam().convertersXml);
    setField<qal::base::CStringUtf8>(*configuration, "miniConfigXML", GetParam().miniConfigXml);
    setField<long long>(*configuration, "miniConfigVersion", 77);
    qal::test::CLogCapture::clear();
    m_seen.clear();
    deliver(configuration);

    EXPECT_TRUE(seenOfType(6).empty());
    EXPECT_FALSE(m_model->isConfigured());
    EXPECT_EQ(m_model->miniConfig().version(), versionBefore) << "the configuration in force stays";
    EXPECT_EQ(m_model->convertersVersion(), convertersVersionBefore);
    EXPECT_TRUE(m_model->lobbyServer()->isConnected());
    EXPECT_FALSE(m_model->lobbyServer()->endpoint().isEmpty());
    const auto reports = seenOfType(46);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0]->getTag().empty());
    const auto handlers = handlerLog();
    EXPECT_NE(std::find_if(handlers.begin(), handlers.end(),
                           [](const std::string& line) {
                               return line.rfind("WARN  ConfigureClient refused from CServerCB[CConnection[", 0) == 0;
                           }),
              handlers.end());
    EXPECT_TRUE(qal::test::CLogCapture::messages("ClientDM.Dispatcher").empty());

    // The session goes on: a good configuration afterwards is applied.
    deliver(makeConfigureClient());
    EXPECT_EQ(seenOfType(6).size(), 1u);
    EXPECT_TRUE(m_model->isConfigured());
}

// A converter document naming every item of the converters the server must
// name, with their present texts, except the given item's.
std::string converterDocument(const char* renamedKey, const char* newText)
{
    const auto escaped = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
            }
        }
        return out;
    };
    std::string xml = "<converters>";
    for (const char* name : {"MoneyTransactionType", "PlayerAction", "GameType", "GameSpeed", "TicketScheme",
                             "TournamentState", "TournamentType", "TournamentPrizeDistribution", "PotType",
                             "ConfigFileType", "ChineseHandTypeConverter", "ChineseNaturalType", "SharedPrizeType"}) {
        const Vivor::CValueTextConverter& converter = Vivor::valueTextConverter(name);
        std::vector<qal::base::CStringUtf8> keys;
        converter.keys(keys);
        xml += std::string("<converter name=\"") + name + "\">";
        for (const auto& key : keys) {
            const std::string text =
                key == renamedKey ? std::string(newText) : std::string(converter.getItemByKey(key).text.c_str());
            xml += "<item key=\"" + escaped(key.c_str()) + "\" text=\"" + escaped(text) + "\"/>";
        }
        xml += "</converter>";
    }
    return xml + "</converters>";
}

// The server's converter document renames values for the whole client, and
// its version is kept to be sent back with the next request for it.
TEST_F(SessionHandlersTest, ConverterDocumentRenamesValuesAndItsVersionIsKept)
{
    Vivor::fillAllConverters();
    auto server = makeServer();
    openSession(*server);
    auto configuration = makeConfigureClient();
    setField<qal::base::CStringUtf8>(*configuration, "convertersXML",
                                     converterDocument("gt.holdem", "Texas Hold'em").c_str());
    setField<long long>(*configuration, "convertersVersion", 42);
    deliver(configuration);

    EXPECT_EQ(seenOfType(6).size(), 1u);
    EXPECT_EQ(m_model->convertersVersion(), 42);
    EXPECT_EQ(Vivor::valueTextConverter("GameType").getItemByValue('H').text, "Texas Hold'em");
    EXPECT_EQ(Vivor::valueTextConverter("GameType").getItemByValue('O').text, "Omaha");
    EXPECT_EQ(Vivor::valueTextConverter("PlayerAction").getItemByValue(17).text, "Fold&Show");
    Vivor::fillAllConverters();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BadConfigurationTest,
    ::testing::Values(BadConfigurationCase{"badTime", "yesterday", "", ""},
                      BadConfigurationCase{"badXml", nullptr, "", "<config><unclosed></config>"},
                      BadConfigurationCase{"badConverters", nullptr, "<converters", ""},
                      // Well formed, but without the converters the server must name.
                      BadConfigurationCase{"convertersWithoutTheirElements", nullptr, "<converters/>", ""},
                      BadConfigurationCase{"goodDocumentBadTime", "yesterday", "",
                                           "<mini-config><custom-options/><rate-table><rate-item level=\"1\" "
                                           "amount-from=\"0\" name=\"Bronze\"/></rate-table></mini-config>"}),
    [](const ::testing::TestParamInfo<BadConfigurationCase>& info) { return info.param.name; });

} // namespace
} // namespace cdmtest
