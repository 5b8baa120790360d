// Connection notifications reach the tournaments played on the connection's
// server too: one more notification per tournament of the server's id.

#include "ConnectionFixture.h"
#include "cdm/stores/ServersStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "protocol/records/ServerInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "support/ModelTestAccess.h"

namespace cdmtest {
namespace {

using Vivor::cdm::ntConnected;
using Vivor::cdm::ntConnecting;
using Vivor::cdm::ntDisconnected;

class TournamentConnectionNotificationsTest : public ConnectionFixture
{
protected:
    void addTournament(std::uint32_t id, std::uint32_t gameServerId)
    {
        Vivor::CTournamentInfoEx record;
        record.id = id;
        record.gameServerId = gameServerId;
        testsupport::CModelTestAccess::stores(*m_model).tournaments().updateTournamentEx(record);
    }

    // The notifications of the type: (objectId or 0, firstDisconnect), in order.
    std::vector<std::pair<std::uint32_t, int>> seen(int type) const
    {
        std::vector<std::pair<std::uint32_t, int>> result;
        for (const CNotification* notification : seenOfType(type))
            result.emplace_back(notification->getObjectId(), notification->getIntParam("firstDisconnect"));
        return result;
    }
};

TEST_F(TournamentConnectionNotificationsTest, TournamentsOfTheServerHearOfItsConnection)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    m_rig.random->push(drawFor(65, 75, kTimeoutSecs));
    m_rig.random->push(drawFor(kPingSecs, 1.25 * kPingSecs, kPingSecs));
    m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
    const CServerEndpoint endpoint = endpointOf(server);
    Vivor::CServerInfo info;
    info.id = 77;
    testsupport::CModelTestAccess::stores(*m_model).servers().setServer(info, "lobby", endpoint);
    addTournament(5, 77);
    addTournament(6, 78);
    addTournament(8, 77);

    m_model->setLobbyServer(endpoint);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    using TSeen = std::vector<std::pair<std::uint32_t, int>>;
    EXPECT_EQ(seen(ntConnecting), (TSeen{{0, 0}, {5, 0}, {8, 0}}));
    EXPECT_EQ(seen(ntConnected), (TSeen{{0, 0}, {5, 0}, {8, 0}}));
    for (const CNotification* notification : seenOfType(ntConnected))
        EXPECT_EQ(std::string(notification->getTag().c_str()), "lobby");

    connection()->disconnect();
    cycle();
    EXPECT_EQ(seen(ntDisconnected), (TSeen{{0, 1}, {5, 1}, {8, 1}}));
}

TEST_F(TournamentConnectionNotificationsTest, ServerWithoutAnIdHasNoTournamentsToTell)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    makeModel(endpointOf(server));
    addTournament(5, 0);
    ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    EXPECT_EQ(seenOfType(ntConnected).size(), 1u);
}

} // namespace
} // namespace cdmtest
