// The servers store: entries matched by server id, looked up by name, id or
// endpoint, with a default entry for an unknown server.

#include "cdm/stores/ServersStore.h"
#include "support/ModelTestRuntime.h"

#include "base/datetime/DateTimeText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vivor::CServerInfo;
using Vivor::cdm::CServerEndpoint;
using Vivor::cdm::CServerEntry;
using Vivor::cdm::CServersStore;

CServerInfo serverRecord(std::uint32_t id, bool appServer = false)
{
    CServerInfo info;
    info.id = id;
    info.isAppServer = appServer;
    info.host = "10.0.0.1";
    return info;
}

class ServersStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::CFakeModelClock> m_clock = std::make_shared<testsupport::CFakeModelClock>();
    CServersStore m_store{m_clock};
    const CServerEndpoint m_lobby{"lobby.example", 20001};
    const CServerEndpoint m_game{"game.example", 20002, "ws", true};
};

TEST_F(ServersStoreTest, UnknownServersGiveTheDefaultEntry)
{
    const CServerEntry entry = m_store.getLobbyServerInfo();
    EXPECT_EQ(entry.info, CServerInfo());
    EXPECT_EQ(entry.info.type, ' ');
    EXPECT_EQ(entry.name, "");
    EXPECT_TRUE(entry.endpoint.isEmpty());
    EXPECT_EQ(entry.registeredAt, qal::base::zeroDateTimeString());
    EXPECT_EQ(entry.connectionState, 0);
    EXPECT_EQ(m_store.getServerInfo(7u).name, "");
    EXPECT_EQ(m_store.getServerInfo(m_lobby).name, "");
}

TEST_F(ServersStoreTest, SetServerMatchesByIdOnly)
{
    m_store.setServer(CServerInfo(), "lobby", m_lobby);
    const auto first = m_store.getLobbyServerInfo().registeredAt;
    m_clock->advance(60);
    CServerInfo renamed;
    renamed.upTime = 99;
    m_store.setServer(renamed, "lobby2", m_game);

    EXPECT_EQ(m_store.serverCount(), 1u);
    EXPECT_EQ(m_store.getServerInfo(CServerInfo().id).name, "lobby2");
    EXPECT_EQ(m_store.getServerInfo(0u).info.upTime, 99u);
    EXPECT_EQ(m_store.getLobbyServerInfo().name, "") << "the name is replaced, not used to match";
    EXPECT_EQ(qal::base::timeDiff64(m_store.getServerInfo(0u).registeredAt, first), 60);

    m_store.setServer(serverRecord(5), "game", m_game);
    EXPECT_EQ(m_store.serverCount(), 2u);
    EXPECT_EQ(m_store.getServerInfo(m_game).name, "lobby2") << "the first entry with the endpoint";
    EXPECT_EQ(m_store.getServerInfo("game").info.id, 5u);
}

TEST_F(ServersStoreTest, ConnectionStateGoesToTheEntryOfTheEndpoint)
{
    m_store.setServer(CServerInfo(), "lobby", m_lobby);
    m_store.setServer(serverRecord(5), "game", m_game);
    m_store.setConnectionState(m_game, 4);
    m_store.setConnectionState(CServerEndpoint("elsewhere", 1), 6);
    EXPECT_EQ(m_store.getServerInfo("game").connectionState, 4);
    EXPECT_EQ(m_store.getLobbyServerInfo().connectionState, 0);

    CServerEndpoint almost = m_game;
    almost.enableWebSocketFrameDistiler = false;
    m_store.setConnectionState(almost, 6);
    EXPECT_EQ(m_store.getServerInfo("game").connectionState, 4) << "endpoints match in all four fields";
}

TEST_F(ServersStoreTest, KeepOnlyLobbyAndClearAppServerFlags)
{
    m_store.setServer(serverRecord(0, true), "lobby", m_lobby);
    m_store.setServer(serverRecord(5, true), "game", m_game);
    m_store.setServer(serverRecord(6), "other", CServerEndpoint("x", 3));

    {
        qal::base::CMutexLock lock(m_store.mutex().native());
        ASSERT_NE(m_store.findServer(5u), nullptr);
        EXPECT_EQ(m_store.findServer("other")->info.id, 6u);
        EXPECT_EQ(m_store.findServer("none"), nullptr);
    }

    m_store.clearAppServerFlags();
    EXPECT_FALSE(m_store.getLobbyServerInfo().info.isAppServer);
    EXPECT_FALSE(m_store.getServerInfo(5u).info.isAppServer);

    m_store.keepOnlyLobby();
    EXPECT_EQ(m_store.serverCount(), 1u);
    EXPECT_EQ(m_store.getLobbyServerInfo().endpoint, m_lobby);
    EXPECT_EQ(m_store.getServerInfo(5u).name, "");
}

} // namespace
