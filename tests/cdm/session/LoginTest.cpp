// Logging in against the test lobby server: the requests held back behind a
// Login, the result codes, which answer may authorise, the automatic logins
// with stored credentials, and the hand-history clean-up of an accepted login.

#include "SessionFixture.h"

#include "cdm/connection/ServerRef.h"
#include "cdm/dispatch/ClientMadeReply.h"

#include <string>
#include <utility>
#include <vector>

namespace cdmtest {
namespace {

class LoginTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        m_server = makeServer();
        ASSERT_TRUE(m_server->isReady());
        openSession(*m_server);
    }

    // Asks to log in and waits until the server has the Login.
    std::shared_ptr<CMessage> logIn(void* requester = nullptr)
    {
        const std::size_t before = m_server->receivedOfType(kLoginType).size();
        m_model->requestLogin("player", "secret", "", 95, true, requester);
        EXPECT_TRUE(cycleUntil([&] { return m_server->receivedOfType(kLoginType).size() == before + 1; }));
        return m_server->receivedOfType(kLoginType).back();
    }

    // Logged in with player id 1234.
    void logInAccepted()
    {
        const auto login = logIn();
        m_server->send(makeResultFor(login->messageId(), 2, "1234"));
        ASSERT_TRUE(cycleUntil([&] { return m_model->lobbyServer()->isAuthorised(); }));
        settle();
    }

    std::unique_ptr<CTestLobbyServer> m_server;
};

TEST_F(LoginTest, AcceptedLoginAuthorisesAndReleasesTheWaitingRequestsInOrder)
{
    int requester = 0;
    const auto login = logIn(&requester);
    EXPECT_TRUE(m_model->lobbyServer()->isLoginInProgress());
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*login, "login"), "player");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<bool>(*login, "remember"), true);

    const std::size_t before = m_server->received().size();
    m_model->requestLobbyState(nullptr);
    m_model->requestCountries();
    m_model->requestSubscribeToLobbyChat(nullptr);
    settle();
    EXPECT_EQ(m_server->received().size(), before) << "held back while the Login awaits its result";

    m_server->send(makeResultFor(login->messageId(), 2, "1234"));
    ASSERT_TRUE(cycleUntil([&] { return m_server->received().size() >= before + 4; }));
    settle();
    // The held-back requests in the order made, then the permissions; the
    // currencies are not asked again while the session's request is pending.
    EXPECT_EQ(receivedTypesFrom(*m_server, before), (std::vector<int>{42, 474, 99, 742}));
    EXPECT_TRUE(m_model->lobbyServer()->isAuthorised());
    EXPECT_FALSE(m_model->lobbyServer()->isLoginInProgress());
    EXPECT_TRUE(lobbyStore().isLoggedIn());
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 1234u);
    EXPECT_EQ(lobbyStore().loginName(), "player");
    EXPECT_EQ(lobbyStore().loginPassword(), "secret");
    EXPECT_EQ(seenOfType(kAuthorizationStateUpdated).size(), 1u);
    const auto responses = seenOfType(Vivor::cdm::ntResponse);
    ASSERT_FALSE(responses.empty());
    EXPECT_EQ(responses.back()->requester(), &requester);
}

TEST_F(LoginTest, SecondLoginWhileOneIsInProgressChangesNothing)
{
    logIn();
    m_model->requestLogin("other", "other-secret", "", 95, false, nullptr);
    settle();
    EXPECT_EQ(m_server->receivedOfType(kLoginType).size(), 1u);
    EXPECT_EQ(lobbyStore().loginName(), "player");
    EXPECT_EQ(lobbyStore().loginPassword(), "secret");
}

struct AnswerCase
{
    const char* name;
    // Which request the accepting result names.
    enum { Login, OtherRequest, None } names;
    bool authorises;
};

class LoginAnswerTest : public LoginTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// Only the answer to the Login sent authorises; a code 2 naming anything
// else is logged and changes nothing.
TEST_P(LoginAnswerTest, OnlyTheLoginsOwnAnswerAuthorises)
{
    const auto login = logIn();
    std::uint32_t named = 0;
    if (GetParam().names == AnswerCase::Login)
        named = login->messageId();
    else if (GetParam().names == AnswerCase::OtherRequest)
        named = m_server->receivedOfType(443).front()->messageId();
    m_server->send(makeResultFor(named, 2, "77"));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(1) == 1; }));
    settle();

    EXPECT_EQ(m_model->lobbyServer()->isAuthorised(), GetParam().authorises);
    EXPECT_EQ(m_model->lobbyServer()->isLoginInProgress(), !GetParam().authorises);
    EXPECT_EQ(lobbyStore().isLoggedIn(), GetParam().authorises);
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), GetParam().authorises ? 77u : 0u);
    EXPECT_EQ(seenOfType(kAuthorizationStateUpdated).size(), GetParam().authorises ? 1u : 0u);
    const auto log = handlerLog();
    const bool logged = std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("WARN  Login accepted for srcMsgId=", 0) == 0;
    });
    EXPECT_EQ(logged, !GetParam().authorises);

    if (!GetParam().authorises) {
        // The Login's own answer still counts afterwards.
        m_server->send(makeResultFor(login->messageId(), 2, "77"));
        ASSERT_TRUE(cycleUntil([&] { return m_model->lobbyServer()->isAuthorised(); }));
        EXPECT_EQ(m_model->myPlayer().getPlayerId(), 77u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, LoginAnswerTest,
                         ::testing::Values(AnswerCase{"login", AnswerCase::Login, true},
                                           AnswerCase{"otherRequest", AnswerCase::OtherRequest, false},
                                           AnswerCase{"noRequest", AnswerCase::None, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// "LoginResult" is a login outcome as "Result" is.
TEST_F(LoginTest, LoginResultAuthorisesLikeResult)
{
    const auto login = logIn();
    auto result = makeMessage(829);
    setField<int>(*result, "resultCode", 2);
    setField<unsigned int>(*result, "srcMsgId", login->messageId());
    setField<qal::base::CStringUtf8>(*result, "text", "88");
    m_server->send(result);
    ASSERT_TRUE(cycleUntil([&] { return m_model->lobbyServer()->isAuthorised(); }));
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 88u);
}

class UnreadablePlayerIdTest : public LoginTest, public ::testing::WithParamInterface<const char*>
{
};

// An accepted login whose player id cannot be read leaves no half session:
// nothing is authorised, what waited behind the Login ends as lost, the
// credentials stay, an error text is shown, and the Login's form still
// hears the server's answer.
TEST_P(UnreadablePlayerIdTest, EndsTheLoginWithoutAuthorising)
{
    int requester = 0;
    int waiting = 0;
    const auto login = logIn(&requester);
    m_model->requestLobbyState(&waiting);
    m_server->send(makeResultFor(login->messageId(), 2, GetParam()));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(1) == 1; }));
    settle();

    EXPECT_FALSE(m_model->lobbyServer()->isAuthorised());
    EXPECT_FALSE(m_model->lobbyServer()->isLoginInProgress());
    EXPECT_FALSE(lobbyStore().isLoggedIn());
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 0u);
    EXPECT_EQ(lobbyStore().loginName(), "player");
    EXPECT_EQ(lobbyStore().loginPassword(), "secret");
    EXPECT_TRUE(seenOfType(kAuthorizationStateUpdated).empty());
    const auto errors = seenOfType(kServerErrorText);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->getTag(), kOperationFailedText);

    const CNotification* loginAnswer = nullptr;
    const CNotification* waitingAnswer = nullptr;
    for (const CNotification* response : seenOfType(Vivor::cdm::ntResponse)) {
        if (response->requester() == &requester)
            loginAnswer = response;
        if (response->requester() == &waiting)
            waitingAnswer = response;
    }
    ASSERT_NE(loginAnswer, nullptr);
    EXPECT_FALSE(Vivor::cdm::isClientMadeReply(*loginAnswer->reply()));
    ASSERT_NE(waitingAnswer, nullptr);
    EXPECT_TRUE(Vivor::cdm::isClientMadeReply(*waitingAnswer->reply()));
    EXPECT_EQ(m_server->receivedOfType(42).size(), 1u) << "only the session's own";
    const auto log = handlerLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("WARN  Login accepted without a readable player id: ", 0) == 0;
    }));
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadablePlayerIdTest, ::testing::Values("abc", "", "-5", "12x", "4294967296"));

struct RefusalCase
{
    const char* name;
    int resultCode;
    bool keepsCredentials;
    bool asksPermissions;
};

class SessionEndTest : public LoginTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// A result code that ends the session, whatever request it answers.
TEST_P(SessionEndTest, ResultCodeEndsTheSession)
{
    logInAccepted();
    const std::size_t permissions = m_server->receivedOfType(742).size();
    m_seen.clear();
    m_server->send(makeResultFor(0, GetParam().resultCode));
    ASSERT_TRUE(cycleUntil([&] { return countMessages(1) == 1; }));
    settle();

    EXPECT_FALSE(lobbyStore().isLoggedIn());
    EXPECT_FALSE(m_model->lobbyServer()->isAuthorised());
    EXPECT_EQ(m_model->myPlayer().getPlayerId(), 0u);
    EXPECT_EQ(seenOfType(kAuthorizationStateUpdated).size(), 1u);
    EXPECT_EQ(lobbyStore().loginName(), GetParam().keepsCredentials ? "player" : "");
    EXPECT_EQ(lobbyStore().loginPassword(), GetParam().keepsCredentials ? "secret" : "");
    EXPECT_EQ(m_server->receivedOfType(742).size(), permissions + (GetParam().asksPermissions ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(Codes, SessionEndTest,
                         ::testing::Values(RefusalCase{"code3", 3, true, false}, RefusalCase{"code24", 24, true, false},
                                           RefusalCase{"code4", 4, false, false},
                                           RefusalCase{"code5", 5, false, true}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct HandHistoryCase
{
    const char* name;
    bool saving;
    const char* folder;
    bool cleans;
};

class LoginHandHistoryTest : public LoginTest, public ::testing::WithParamInterface<HandHistoryCase>
{
};

// An accepted login has the clean-up remove the player's old hand-history
// files, and only while hand histories are saved into a configured folder.
TEST_P(LoginHandHistoryTest, AcceptedLoginCleansThePlayersFolderOnlyWhileSaving)
{
    std::vector<std::pair<std::string, int>> cleanUps;
    m_model->setHandHistoryCleanup(
        [&cleanUps](const qal::base::CStringUtf8& folder, int days) { cleanUps.emplace_back(folder.c_str(), days); });
    m_model->setHandHistoryOptions(GetParam().saving, GetParam().folder, 21);
    logInAccepted();

    if (!GetParam().cleans) {
        EXPECT_TRUE(cleanUps.empty());
        return;
    }
    ASSERT_EQ(cleanUps.size(), 1u);
    EXPECT_EQ(cleanUps[0].first, "/hh/player/");
    EXPECT_EQ(cleanUps[0].second, 21);
}

INSTANTIATE_TEST_SUITE_P(Options, LoginHandHistoryTest,
                         ::testing::Values(HandHistoryCase{"saving", true, "/hh", true},
                                           HandHistoryCase{"notSaving", false, "/hh", false},
                                           HandHistoryCase{"noFolder", true, "", false}),
                         [](const ::testing::TestParamInfo<HandHistoryCase>& info) { return info.param.name; });

// A second "ServerVersion" while logged in logs in again at once with the
// stored credentials and the session's auth text; the answer to that Login
// authorises.
TEST_F(LoginTest, ServerVersionWhileLoggedInLogsInAgain)
{
    logInAccepted();
    auto auth = makeMessage(58);
    setField<qal::base::CStringUtf8>(*auth, "auth", "auth-7");
    m_server->send(auth);
    m_server->send(Vivor::cdm::test::makeServerVersion(412));
    ASSERT_TRUE(cycleUntil([&] { return m_server->receivedOfType(kLoginType).size() == 2; }));

    const auto again = m_server->receivedOfType(kLoginType).back();
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*again, "login"), "player");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*again, "password"), "secret");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*again, "oldAuth"), "auth-7");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<int>(*again, "tfaType"), 95);
    EXPECT_TRUE(m_model->lobbyServer()->isLoginInProgress());
    EXPECT_EQ(m_model->lobbyServer()->loginMsgId(), again->messageId());

    m_server->send(makeResultFor(again->messageId(), 2, "1234"));
    ASSERT_TRUE(cycleUntil([&] { return !m_model->lobbyServer()->isLoginInProgress(); }));
    EXPECT_TRUE(m_model->lobbyServer()->isAuthorised());
}

// After a lost connection the stored token logs in again when the new
// connection's configuration arrives; that Login's answer authorises.
TEST_F(LoginTest, TokenLogsInAgainAfterTheConnectionWasLost)
{
    logInAccepted();
    m_model->setLoginToken("token-9", 1);
    m_server->dropConnection();
    ASSERT_TRUE(cycleUntil([&] { return countMessages(2) == 1; }));
    EXPECT_FALSE(lobbyStore().isLoggedIn());
    EXPECT_EQ(lobbyStore().token(), "token-9") << "a lost connection keeps the credentials";

    runFor(2);
    ASSERT_TRUE(cycleUntil([&] { return m_server->sessionCount() == 2 && countMessages(669) == 2; }));
    m_server->send(makeConfigureClient());
    ASSERT_TRUE(cycleUntil([&] { return m_server->receivedOfType(kLoginType, 2).size() == 1; }));
    const auto again = m_server->receivedOfType(kLoginType, 2).front();
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*again, "login"), "");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<qal::base::CStringUtf8>(*again, "password"), "token-9");
    EXPECT_EQ(Vivor::cdm::test::fieldValue<int>(*again, "tfaType"), 95);

    m_server->send(makeResultFor(again->messageId(), 2, "1234"));
    ASSERT_TRUE(cycleUntil([&] { return m_model->lobbyServer()->isAuthorised(); }));
    EXPECT_TRUE(lobbyStore().isLoggedIn());
}

} // namespace
} // namespace cdmtest
