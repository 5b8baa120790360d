// The lobby store: statistics with their arrival time, the session clock,
// the kept credentials and the table-stacks totals.

#include "cdm/stores/LobbyStore.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vivor::CLobbyStateInfo;
using Vivor::cdm::CLobbyStore;

class LobbyStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::CFakeModelClock> m_clock = std::make_shared<testsupport::CFakeModelClock>();
    CLobbyStore m_store{m_clock};
};

TEST_F(LobbyStoreTest, ServerUpTimeRunsOnFromTheLastLobbyState)
{
    EXPECT_EQ(m_store.serverUpTime(), 0) << "no lobby state yet";

    CLobbyStateInfo state;
    state.upTime = 500;
    state.activePlayers = 42;
    state.addJackpot('R', 'B', 1000);
    m_store.setLobbyState(state);
    m_clock->advance(10.9);
    EXPECT_EQ(m_store.serverUpTime(), 510) << "whole seconds only";
    EXPECT_EQ(m_store.getLobbyState(), state);

    m_store.setOnline(true);
    m_store.resetLobbyState();
    EXPECT_FALSE(m_store.isOnline());
    EXPECT_EQ(m_store.getLobbyState().activePlayers, 0);
    EXPECT_TRUE(m_store.getLobbyState().jackpots.empty());
}

TEST_F(LobbyStoreTest, SessionStartsAtTheFirstLoginAndEndsWithResetSession)
{
    EXPECT_EQ(m_store.sessionSeconds(), 0);
    m_store.markLoggedIn();
    m_clock->advance(30);
    m_store.clearLoggedIn();
    m_store.markLoggedIn();
    m_clock->advance(5);
    EXPECT_TRUE(m_store.isLoggedIn());
    EXPECT_EQ(m_store.sessionSeconds(), 35) << "a second login in the session keeps the first start";

    m_store.setTableStacksTotal('R', 1500);
    EXPECT_TRUE(m_store.hasTableStacksTotal('R'));
    EXPECT_EQ(m_store.tableStacksTotal('R'), 1500);
    EXPECT_EQ(m_store.tableStacksTotal('P'), 0);

    m_store.resetSession();
    EXPECT_EQ(m_store.sessionSeconds(), 0);
    EXPECT_FALSE(m_store.hasTableStacksTotal('R'));
    m_clock->advance(100);
    m_store.markLoggedIn();
    m_clock->advance(2);
    EXPECT_EQ(m_store.sessionSeconds(), 2) << "the next session has a clock of its own";
}

TEST_F(LobbyStoreTest, LosingTheLobbyStateKeepsCredentialsAndSession)
{
    m_store.setLogin("ann");
    m_store.setPassword("secret");
    m_store.markLoggedIn();
    m_store.resetLobbyState();
    EXPECT_EQ(m_store.loginName(), "ann");
    EXPECT_EQ(m_store.loginPassword(), "secret");
    EXPECT_TRUE(m_store.isLoggedIn()) << "the sign-out that follows a loss clears it, not the reset";
}

TEST_F(LobbyStoreTest, StoredCredentialsAreAnyOfLoginPasswordOrToken)
{
    struct Row
    {
        const char* login;
        const char* password;
        const char* token;
        bool expected;
    };
    const Row rows[] = {
        {"", "", "", false},
        {"ann", "", "", true},
        {"", "secret", "", true},
        {"", "", "tok", true},
    };
    for (const Row& row : rows) {
        CLobbyStore store(m_clock);
        store.setLogin(row.login);
        store.setPassword(row.password);
        store.setToken(row.token);
        EXPECT_EQ(store.hasStoredCredentials(), row.expected)
            << row.login << "/" << row.password << "/" << row.token;
    }
}

TEST_F(LobbyStoreTest, RememberFlagIsTheLowByte)
{
    const std::pair<int, bool> rows[] = {{0, false}, {1, true}, {0x100, false}, {0x101, true}, {-256, false}};
    for (const auto& [value, expected] : rows) {
        m_store.setRemember(value);
        EXPECT_EQ(m_store.rememberFlag(), expected) << value;
    }
}

} // namespace
