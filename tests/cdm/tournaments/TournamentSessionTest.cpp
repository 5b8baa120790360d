// Tournament requests over a real connection to the test lobby server: the
// tournaments list gate (connection and interval), a paged players load the
// server answers page by page, and the device position sent ahead of a seat
// in a tournament that restricts play by position.

#include "TournamentsFixture.h"

#include "cdm/support/TestLobbyServer.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "config/common/VivorConfiguration.h"
#include "support/ModelTestAccess.h"

#include <chrono>
#include <algorithm>
#include <functional>
#include <set>
#include <thread>

namespace tourntest {
namespace {

using Vivor::cdm::CServerEndpoint;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestLobbyServerOptions;
using Vivor::cdm::test::CTestSession;
using Vivor::cdm::test::fieldValue;

constexpr int kServerVersionType = 669;

class TournamentSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedSimpleSocket = configuration.m_enableSimpleSocket;
        configuration.m_enableSimpleSocket = true;
        CTestLobbyServerOptions options;
        options.lifetime = std::chrono::seconds(30);
        m_server = std::make_unique<CTestLobbyServer>(options);
        ASSERT_TRUE(m_server->isReady());
    }

    void TearDown() override
    {
        m_model.reset();
        m_server.reset();
        Vivor::common::CVivorConfiguration::instance().m_enableSimpleSocket = m_savedSimpleSocket;
    }

    // A model connected to the server, its session open.
    void connect()
    {
        m_model = std::make_unique<CClientDataModel>(
            CServerEndpoint(CTestLobbyServer::address(), m_server->port(), "", false), "", "", "", m_rig.runtime());
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
        ASSERT_TRUE(cycleUntil([this] { return m_sessionOpen; }));
        m_seen.clear();
    }

    void cycle()
    {
        m_model->runCycle();
        for (auto& notification : testsupport::takeNotifications(*m_model)) {
            if (notification->type() == Vivor::cdm::ntMessage && notification->reply() &&
                notification->reply()->typeId() == kServerVersionType)
                m_sessionOpen = true;
            m_seen.push_back(std::move(notification));
        }
    }

    bool cycleUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            cycle();
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Cycles for a little while so that anything sent has time to arrive.
    void settle()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < until) {
            cycle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int countSeen(int type, std::uint32_t objectId) const
    {
        int count = 0;
        for (const auto& notification : m_seen)
            count += notification->type() == type && notification->getObjectId() == objectId ? 1 : 0;
        return count;
    }

    std::vector<int> receivedTypes(const std::set<int>& types) const
    {
        std::vector<int> result;
        for (const auto& item : m_server->received()) {
            if (types.count(item.message->typeId()) != 0)
                result.push_back(item.message->typeId());
        }
        return result;
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CTestLobbyServer> m_server;
    std::unique_ptr<CClientDataModel> m_model;
    std::vector<std::unique_ptr<CNotification>> m_seen;
    bool m_sessionOpen = false;
    int m_window = 0;

private:
    bool m_savedSimpleSocket = false;
};

TEST_F(TournamentSessionTest, TournamentsListIsAskedOncePerTypeWithinTheInterval)
{
    connect();
    m_model->requestTournamentsList('S', &m_window);
    m_model->requestTournamentsList('S', &m_window);
    m_model->requestTournamentsList('G', &m_window);
    ASSERT_TRUE(cycleUntil([this] { return m_server->receivedOfType(44).size() >= 2; }));
    settle();
    auto lists = m_server->receivedOfType(44);
    ASSERT_EQ(lists.size(), 2u) << "one per tournament type";
    EXPECT_EQ(fieldValue<int>(*lists[0], "tournamentType"), 'S');
    EXPECT_EQ(fieldValue<int>(*lists[1], "tournamentType"), 'G');

    // Still unanswered once the interval (30 s, up to a quarter more) has passed: asked again.
    m_rig.clock->advance(40);
    m_model->requestTournamentsList('S', &m_window);
    ASSERT_TRUE(cycleUntil([this] { return m_server->receivedOfType(44).size() >= 3; }));

    // A player's registrations make the client ask for every type.
    auto registrations = makeMessage(247);
    setField<unsigned int>(*registrations, "playerId", kMyPlayerId);
    addValues<int>(*registrations, "tournaments", {12});
    addValues<CStringUtf8, Vivor::CSerializer<CStringUtf8>>(*registrations, "registeredStamps", {""});
    m_server->send(registrations);
    ASSERT_TRUE(cycleUntil([this] { return m_server->receivedOfType(44).size() >= 4; }))
        << "the list of every type follows PlayerTournaments";
    lists = m_server->receivedOfType(44);
    EXPECT_EQ(fieldValue<int>(*lists.back(), "tournamentType"), -1);
}

TEST_F(TournamentSessionTest, PagedPlayersLoadFromTheServerIsAppliedOnce)
{
    constexpr int kTotal = 250;
    m_server->onMessage(20, [](CTestSession& session, const CMessage& request) {
        const auto tournamentId = fieldValue<unsigned int>(request, "tournamentId");
        const int offset = fieldValue<int>(request, "offset");
        const int amount = fieldValue<int>(request, "amount");
        auto page = makeMessage(28);
        setField<unsigned int>(*page, "srcMsgId", request.messageId());
        setField<unsigned int>(*page, "tournamentId", tournamentId);
        const int count = std::max(0, std::min(amount, kTotal - offset));
        addRecords(*page, "players", playerRows(tournamentId, static_cast<std::uint32_t>(offset + 1),
                                                static_cast<std::size_t>(count)));
        setField<int>(*page, "totalAmount", kTotal);
        setField<int>(*page, "offset", offset);
        session.send(page);
    });
    connect();

    m_model->requestTournamentPlayers(7, 0, 100, "rank", true, &m_window);
    ASSERT_TRUE(cycleUntil([this] { return countSeen(51, 7) > 0; }));
    settle();

    const auto asked = m_server->receivedOfType(20);
    ASSERT_EQ(asked.size(), 3u);
    const std::pair<int, int> expected[] = {{0, 100}, {100, 100}, {200, 50}};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(fieldValue<int>(*asked[i], "offset"), expected[i].first) << i;
        EXPECT_EQ(fieldValue<int>(*asked[i], "amount"), expected[i].second) << i;
        EXPECT_EQ(fieldValue<CStringUtf8>(*asked[i], "sortBy"), "rank") << i;
    }
    EXPECT_EQ(countSeen(51, 7), 1) << "the list is applied once";
    EXPECT_EQ(countSeen(32, 7), 1);
    const auto players = m_model->tournaments().getTournamentPlayersList(7);
    ASSERT_EQ(players.size(), 250u);
    EXPECT_EQ(players.front().playerId, 1u);
    EXPECT_EQ(players.back().playerId, 250u);
    EXPECT_FALSE(m_model->tournamentOwnPlayers().contains(7));
    int responses = 0;
    for (const auto& notification : m_seen) {
        if (notification->type() == Vivor::cdm::ntResponse) {
            EXPECT_EQ(notification->requester(), &m_window);
            ++responses;
        }
    }
    EXPECT_EQ(responses, 3) << "every page answers the window that asked";
}

TEST_F(TournamentSessionTest, TournamentConfirmSendsThePositionFirstWhereRequired)
{
    connect();
    CTournamentInfoEx restricted = tournamentRecord(90, 'S');
    restricted.gpsRestrictionMode = 'E';
    testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(restricted);
    m_model->setGeoPosition(52.5, 13.4);

    m_model->requestTournamentConfirm(90, 0, &m_window);
    m_model->requestTournamentConfirm(91, 1, &m_window);
    ASSERT_TRUE(cycleUntil([this] { return m_server->receivedOfType(21).size() >= 2; }));
    settle();
    EXPECT_EQ(receivedTypes({555, 21}), (std::vector<int>{555, 21, 21}))
        << "the position ahead of the restricted tournament only";
    const auto position = m_server->receivedOfType(555);
    ASSERT_EQ(position.size(), 1u);
    EXPECT_DOUBLE_EQ(fieldValue<double>(*position[0], "latitude"), 52.5);
    const auto confirms = m_server->receivedOfType(21);
    EXPECT_EQ(fieldValue<unsigned int>(*confirms[0], "tournamentId"), 90u);
    EXPECT_EQ(fieldValue<unsigned int>(*confirms[1], "tournamentId"), 91u);
    EXPECT_EQ(fieldValue<unsigned int>(*confirms[1], "playerEntryIdx"), 1u);
}

} // namespace
} // namespace tourntest
