// One hand at a table, from the lobby list to the results, against the test
// lobby server and driven through the data model's requests: the stores, the
// notifications, the stack figures and the masked names on the way.

#include "TablesServerFixture.h"

#include "protocol/records/TournamentInfoEx.h"

#include <mutex>

namespace tablestest {
namespace handscripttest {
namespace {

using Vivor::CBaseSeat;

constexpr std::uint32_t kTable = 7;

struct HandCase
{
    const char* name;
    char gpsMode;
};

class HandScriptTest : public TablesServerFixture, public ::testing::WithParamInterface<HandCase>
{
protected:
    // The server side of the table: who sits there.
    void scriptServer(char gpsMode)
    {
        m_server->onMessage(15, [gpsMode](CTestSession& session, const CMessage& request) {
            auto reply = makeMessage(24);
            setField<unsigned int>(*reply, "srcMsgId", request.messageId());
            setList<TTablesHolder>(*reply, "tables",
                                   std::vector<CTableInfo>{tableInfo(kTable, 'H', 0, 0, gpsMode), tableInfo(8)});
            session.send(reply);
        });
        m_server->onMessage(9, [gpsMode](CTestSession& session, const CMessage& request) {
            auto reply = makeMessage(34);
            reply->getHolder<Vivor::CSelfHolder<CTableInfo>>("info")->setValue(tableInfo(kTable, 'H', 0, 0, gpsMode));
            setField<int>(*reply, "seatIdx", -1);
            setField<unsigned int>(*reply, "srcMsgId", request.messageId());
            session.send(reply);
        });
        m_server->onMessage(14, [this](CTestSession& session, const CMessage& request) {
            std::lock_guard<std::mutex> lock(m_seatsMutex);
            auto reply = tableStateMessage(kTable, m_seated);
            setField<unsigned int>(*reply, "srcMsgId", request.messageId());
            session.send(reply);
        });
        m_server->onMessage(11, [this](CTestSession& session, const CMessage& request) {
            {
                std::lock_guard<std::mutex> lock(m_seatsMutex);
                m_seated.push_back(Vivor::cdm::test::scriptedHandNewPlayer());
            }
            session.send(resultMessage(request.messageId(), 0));
        });
    }

    std::size_t countOf(int type) const { return seenOfTypes({type}).size(); }

    std::mutex m_seatsMutex;
    std::vector<CTablePlayerInfo> m_seated = Vivor::cdm::test::scriptedHandPlayersBefore();
    int m_requester = 0;
};

TEST_P(HandScriptTest, PlaysAHand)
{
    const HandCase& param = GetParam();
    Vivor::common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars = 3;
    scriptServer(param.gpsMode);
    connect();
    m_model->setGeoPosition(48.1, 11.5);
    auto& tables = m_model->tables();

    // The lobby list.
    m_model->requestTablesList('H', false, &m_requester);
    ASSERT_TRUE(cycleUntil([&] { return countOf(Vivor::cdm::ntTablesListUpdated) == 1; }));
    EXPECT_EQ(seenOfTypes({Vivor::cdm::ntTablesListUpdated})[0]->getIntParamValue(), 'H');
    EXPECT_EQ(tables.getTablesList('H').size(), 2u);

    // Opening the table: the server sends the player there, then its state.
    m_model->requestSelectTable(kTable, 0, "", &m_requester);
    ASSERT_TRUE(cycleUntil([&] { return countOf(Vivor::cdm::ntTableGoto) == 1 && countOf(Vivor::cdm::ntTableUpdated) == 2; }));
    const auto opened = receivedOf({9, 14});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->typeId(), 9);
    EXPECT_EQ(opened[1]->typeId(), 14);
    EXPECT_EQ(tables.getTableInfoState(kTable).plrs, 2u);
    EXPECT_EQ(tables.getTableInfoState(kTable).cash[0], 300);
    EXPECT_EQ(tables.getTableInfoState(kTable).cash[1], 500);
    auto players = tables.getTablePlayers(kTable);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].playerNick, "Max*******");
    EXPECT_EQ(players[1].playerNick, "Bob");

    // Sitting down: the device position goes first where the table asks for it.
    m_model->requestSitDown(kTable, 1, 2, 1000, "", false, 0, 100000, 5, false, 0, {}, &m_requester);
    ASSERT_TRUE(cycleUntil([&] {
        const auto responses = seenOfTypes({Vivor::cdm::ntResponse});
        return !responses.empty() && responses.back()->request()->typeId() == 11;
    }));
    const auto seating = receivedOf({555, 11});
    ASSERT_EQ(seating.size(), param.gpsMode == 'E' ? 2u : 1u);
    EXPECT_EQ(seating.front()->typeId(), param.gpsMode == 'E' ? 555 : 11);
    const CMessage& sitDown = *seating.back();
    EXPECT_EQ(field<bool>(sitDown, "useCurrencyConversion"), false);
    EXPECT_EQ(field<unsigned int>(sitDown, "srcCurrencyId"), 0u);
    EXPECT_EQ(field<long long>(sitDown, "acceptedExchangeRate"), 100000);
    EXPECT_EQ(field<unsigned int>(sitDown, "acceptedPrecision"), 5u);
    EXPECT_EQ(field<long long>(sitDown, "cash"), 1000);
    // No game yet: the sit-down's own result announces nothing.
    EXPECT_EQ(countOf(Vivor::cdm::ntPlayerSeated), 0u);

    const auto hand = Vivor::cdm::test::scriptedHandGameStates(kTable);
    const std::size_t handStart = m_seen.size();
    const auto handNotifications = [&] {
        std::vector<int> result;
        for (std::size_t i = handStart; i < m_seen.size(); ++i) {
            const int type = m_seen[i]->type();
            if (type == 23 || type == Vivor::cdm::ntTableUpdated || type == Vivor::cdm::ntPlayerSeated)
                result.push_back(type);
        }
        return result;
    };

    // The player's seat appears, reserved until the next hand; the new player
    // makes the client ask for the table's state again.
    m_server->send(hand[0]);
    ASSERT_NE(waitSent(14, 2), nullptr);
    ASSERT_TRUE(cycleUntil([&] { return handNotifications().size() == 3; }));
    EXPECT_EQ(tables.getTablePlayers(kTable).size(), 3u);

    // The hand starts with the player's seat in play.
    m_server->send(hand[1]);
    ASSERT_TRUE(cycleUntil([&] { return handNotifications().size() == 5; }));
    const auto seated = seenOfTypes({Vivor::cdm::ntPlayerSeated});
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(seated[0]->getObjectId(), kTable);
    EXPECT_EQ(seated[0]->getIntParamValue(), 2);
    EXPECT_EQ(seated[0]->getIntParam("isRealSitdown"), 0);
    EXPECT_EQ(seated[0]->requester(), m_model.get());
    // In the middle of a hand the figures stay.
    EXPECT_EQ(tables.getTableInfoState(kTable).cash[1], 1000);

    // The results: the stacks settle and the figures follow.
    m_server->send(hand[2]);
    ASSERT_TRUE(cycleUntil([&] { return handNotifications().size() == 7; }));
    EXPECT_EQ(handNotifications(), (std::vector<int>{23, Vivor::cdm::ntTableUpdated, Vivor::cdm::ntTableUpdated, 23,
                                                     Vivor::cdm::ntPlayerSeated, 23, Vivor::cdm::ntTableUpdated}));
    const auto state = tables.getTableInfoState(kTable);
    EXPECT_EQ(state.plrs, 3u);
    EXPECT_EQ(state.cash[0], 350);
    EXPECT_EQ(state.cash[1], 1200);
    EXPECT_EQ(state.cash[2], 666);

    players = tables.getTablePlayers(kTable);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].playerNick, "Max*******");
    EXPECT_EQ(players[0].cash, 450);
    EXPECT_EQ(players[2].playerNick, "Myself");
    CClientGameState latest;
    ASSERT_TRUE(m_model->games().copyGameState(501, latest, false));
    EXPECT_EQ(latest.seats[0].nk, "Max*******");
    EXPECT_EQ(latest.seats[2].nk, "Myself");
    EXPECT_EQ(tables.getTableGameIds(kTable, 0), (std::vector<std::uint32_t>{500, 501}));
    EXPECT_EQ(m_server->receivedOfType(14).size(), 2u);
}

// The same hand pushed by the server without the table being opened: the
// table's state and the game states as they come after a login. The command-
// line driver's test checks its printed lines against this order.
TEST_F(TablesServerFixture, PushedHandPostsTheTableNotificationsInOrder)
{
    Vivor::cdm::test::playScriptedHandAfterLogin(*m_server, kTable);
    connect();
    m_model->requestLogin("player", "pw", "", '_', false, nullptr);
    // The types of the notifications about the table, in order.
    const auto tableNotifications = [&] {
        std::vector<int> result;
        for (const auto& notification : m_seen) {
            const int type = notification->type();
            if ((type == 23 || type == Vivor::cdm::ntTableUpdated || type == Vivor::cdm::ntPlayerSeated) &&
                notification->getObjectId() == kTable)
                result.push_back(type);
        }
        return result;
    };
    ASSERT_TRUE(cycleUntil([&] { return tableNotifications().size() >= 8; }));
    settle();
    // The table's state; the reserved seat's game state with its table update,
    // then the state asked for again; the hand under way and the player
    // seated; the results and the table's figures.
    EXPECT_EQ(tableNotifications(), (std::vector<int>{Vivor::cdm::ntTableUpdated, 23, Vivor::cdm::ntTableUpdated, Vivor::cdm::ntTableUpdated, 23,
                                                      Vivor::cdm::ntPlayerSeated, 23, Vivor::cdm::ntTableUpdated}));
    EXPECT_EQ(m_server->receivedOfType(14).size(), 1u);
    EXPECT_EQ(m_model->tables().getTablePlayers(kTable).size(), 3u);
    EXPECT_EQ(m_model->tables().getTableGameIds(kTable, 0), (std::vector<std::uint32_t>{500, 501}));
}

INSTANTIATE_TEST_SUITE_P(Gps, HandScriptTest,
                         ::testing::Values(HandCase{"restricted", 'E'}, HandCase{"unrestricted", '_'}),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return info.param.name; });

} // namespace
} // namespace handscripttest
} // namespace tablestest
