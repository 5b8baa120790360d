// The start of a session with the test lobby server: the client version
// first, the session requests the server's protocol calls for, the refusal
// of a server that is too old, and the keep-alive afterwards.

#include "SessionFixture.h"

#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/ClientMadeReply.h"

#include <algorithm>

namespace cdmtest {
namespace {

struct ProtocolCase
{
    const char* name;
    std::uint32_t protocolVersion;
    // What follows "ClientVersion", in order.
    std::vector<int> requests;
    bool refused;
};

class SessionStartTest : public SessionFixture, public ::testing::WithParamInterface<ProtocolCase>
{
};

TEST_P(SessionStartTest, ServerVersionDecidesTheSessionRequests)
{
    const ProtocolCase& param = GetParam();
    Vivor::defaultStringBundle().setLanguageCode("de");
    auto server = makeServer(param.protocolVersion);
    ASSERT_TRUE(server->isReady());
    makeModel(endpointOf(*server));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(669) == 1; }));
    settle();
    Vivor::defaultStringBundle().setLanguageCode("");

    const auto received = server->received();
    ASSERT_FALSE(received.empty());
    const CMessage& version = *received[0].message;
    ASSERT_EQ(version.typeId(), 6) << "\"ClientVersion\" opens the session";
    EXPECT_EQ(Vivor::cdm::test::fieldValue<unsigned int>(version, "protocolVersion"), 412u);
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(version, "clientVersion"), "KestravClubs");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(version, "locale"), "de");

    EXPECT_EQ(receivedTypesFrom(*server, 1), param.requests);
    // The session speaks the older of the two protocols.
    EXPECT_EQ(m_model->serverProtocolVersion(), static_cast<int>(std::min<std::uint32_t>(param.protocolVersion, 412)));
    EXPECT_EQ(m_model->lobbyServer()->isProtocolRefused(), param.refused);

    const auto errors = seenOfType(kServerErrorText);
    if (param.refused) {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0]->getTag(), "Protocol 184 of lobby is outside 185..412");
        const auto log = handlerLog();
        EXPECT_NE(std::find(log.begin(), log.end(),
                            "WARN  Server protocol inconsistence: protocol=184, min=185, max=412"),
                  log.end());
    } else {
        EXPECT_TRUE(errors.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, SessionStartTest,
    ::testing::Values(ProtocolCase{"p500", 500, kSessionRequests370, false},
                      ProtocolCase{"p412", 412, kSessionRequests370, false},
                      ProtocolCase{"p370", 370, kSessionRequests370, false},
                      ProtocolCase{"p369", 369, {42, 729, 300, 443, 446, 358, 680, 474}, false},
                      ProtocolCase{"p256", 256, {42, 729, 300, 443, 446, 358, 680, 474}, false},
                      // No server-sent configuration before 256.
                      ProtocolCase{"p255", 255, {42, 443, 446, 358, 680, 474}, false},
                      ProtocolCase{"p185", 185, {42, 443, 446, 358, 680, 474}, false},
                      ProtocolCase{"p184", 184, {}, true}),
    [](const ::testing::TestParamInfo<ProtocolCase>& info) { return info.param.name; });

class SessionRefusalTest : public SessionFixture
{
};

// Without a strings table the refusal still tells the player why, with the
// numbers in place.
TEST_F(SessionRefusalTest, RefusalWithoutAStringsTableStillCarriesAText)
{
    Vivor::defaultStringBundle().setText("error.server-protocol-inconsistence", "");
    auto server = makeServer(184);
    ASSERT_TRUE(server->isReady());
    makeModel(endpointOf(*server));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(669) == 1; }));

    const auto errors = seenOfType(kServerErrorText);
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0]->getTag().c_str();
    EXPECT_NE(text.find("184"), std::string::npos) << text;
    EXPECT_NE(text.find("lobby"), std::string::npos) << text;
    EXPECT_NE(text.find("185..412"), std::string::npos) << text;
}

// A refused server gets no Login: not the automatic one of a stored token
// when its configuration arrives, not one the player asks for. What waited
// to be sent ends at once as lost.
TEST_F(SessionRefusalTest, RefusedServerGetsNoLoginAndQueuedRequestsEndAsLost)
{
    auto server = makeServer(184);
    ASSERT_TRUE(server->isReady());
    makeModel(endpointOf(*server));
    m_model->setLoginToken("token-1", 1);
    int requester = 0;
    // Made before the connection exists: it waits in the server's queue.
    m_model->requestLobbyState(&requester);
    ASSERT_TRUE(cycleUntil([&] { return countMessages(669) == 1; }));

    const auto lost = seenOfType(Vivor::cdm::ntResponse);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->requester(), &requester);
    EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*lost[0]->reply()));
    EXPECT_EQ(lost[0]->reply()->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->value(), kLostText);

    server->send(makeConfigureClient());
    ASSERT_TRUE(cycleUntil([&] { return countMessages(7) == 1; }));
    int loginRequester = 0;
    m_model->requestLogin("player", "secret", "", 95, true, &loginRequester);
    settle();

    EXPECT_TRUE(server->receivedOfType(kLoginType).empty());
    EXPECT_EQ(receivedTypes(*server), (std::vector<int>{6}));
    EXPECT_FALSE(m_model->lobbyServer()->isLoginInProgress());
    const auto responses = seenOfType(Vivor::cdm::ntResponse);
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[1]->requester(), &loginRequester);
    EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*responses[1]->reply()));
    EXPECT_EQ(lobbyStore().loginName(), "") << "a login that cannot go out keeps nothing";
    EXPECT_FALSE(m_model->hasPendingRequests());
}

// The same with a server one version newer: the configuration's automatic
// login goes out with the token in place of the password.
TEST_F(SessionRefusalTest, OldestSpokenProtocolLogsInAgainWithTheToken)
{
    auto server = makeServer(185);
    ASSERT_TRUE(server->isReady());
    makeModel(endpointOf(*server));
    m_model->setLoginToken("token-1", 1);
    ASSERT_TRUE(cycleUntil([&] { return countMessages(669) == 1; }));
    server->send(makeConfigureClient());
    ASSERT_TRUE(cycleUntil([&] { return !server->receivedOfType(kLoginType).empty(); }));

    const auto logins = server->receivedOfType(kLoginType);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*logins[0], "login"), "");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*logins[0], "password"), "token-1");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<int>(*logins[0], "tfaType"), 95);
    EXPECT_EQ(seenOfType(6).size(), 1u) << "ntReady";
    EXPECT_EQ(receivedTypes(*server), (std::vector<int>{6, 42, 443, 446, 358, 680, 474, kLoginType}));
}

// After the session's requests, the keep-alive waits for a full idle interval.
TEST_F(SessionRefusalTest, KeepAliveFollowsTheIntervalAfterTheSessionRequests)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    makeModel(endpointOf(*server), std::string(), true);
    ASSERT_TRUE(cycleUntil([&] { return !server->receivedOfType(290).empty(); }));
    settle();
    const std::size_t first = server->receivedOfType(277).size();

    runFor(29);
    settle();
    EXPECT_EQ(server->receivedOfType(277).size(), first);
    runFor(1);
    ASSERT_TRUE(cycleUntil([&] { return server->receivedOfType(277).size() == first + 1; }));
    settle();
    EXPECT_EQ(server->receivedOfType(277).size(), first + 1) << "one ping at a time";
}

} // namespace
} // namespace cdmtest
