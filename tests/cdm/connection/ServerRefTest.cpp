// The server handle: its registry of references, the idle test, the send
// queue and when it holds messages back, dropping the queue, the Login it
// builds and the refused-protocol mark.

#include "ConnectionFixture.h"

#include "cdm/connection/ServerRef.h"

#include <utility>

namespace cdmtest {
namespace {

using Vivor::cdm::CServerCB;
using Vivor::cdm::CServerRef;
using Vivor::cdm::isClientMadeReply;
using Vivor::cdm::ntBeginRequest;
using Vivor::cdm::ntEndRequest;
using Vivor::cdm::ntResponse;

class ServerRefTest : public ConnectionFixture
{
protected:
    // A model with no lobby endpoint: nothing ever connects.
    void makeOfflineModel()
    {
        m_rig.random->push(drawFor(65, 75, kTimeoutSecs));
        m_rig.random->push(drawFor(kPingSecs, 1.25 * kPingSecs, kPingSecs));
        m_model = std::make_unique<CClientDataModel>("", "", "", m_rig.runtime());
    }

    void openSession(CTestLobbyServer& server)
    {
        ASSERT_TRUE(server.isReady());
        makeModel(endpointOf(server));
        ASSERT_TRUE(cycleUntil([&] { return sessionOpen(); }));
    }

    CServerCB& lobby() { return *m_model->lobbyServer(); }

    std::shared_ptr<CServerCB> makeServer(const char* name)
    {
        return std::make_shared<CServerCB>(*m_model, name);
    }

    std::shared_ptr<CMessage> makeMessage(int type)
    {
        return Vivor::CMessageFactory::instance().createInstance(type);
    }

    static std::string textOf(const CMessage& message, const char* field)
    {
        return message.getHolder<CVHolder<qal::base::CStringUtf8>>(field)->value().c_str();
    }

    static std::string replyText(const CNotification& response)
    {
        return response.reply()->getHolder<CVHolder<qal::base::CStringUtf8>>("text")->value().c_str();
    }

    std::vector<std::string> serverLog() { return qal::test::CLogCapture::messages("CDM.ServerCB"); }
};

TEST_F(ServerRefTest, ReferencesAreListedOnceAndFollowCopiesMovesAndAssignments)
{
    makeOfflineModel();
    auto game = makeServer("game");
    auto other = makeServer("other");
    EXPECT_EQ(game->refCount(), 0u);
    {
        CServerRef first(game);
        CServerRef copy(first);
        EXPECT_EQ(game->refCount(), 2u);
        game->addRef(&first);
        EXPECT_EQ(game->refCount(), 2u) << "a listed reference is not added twice";

        CServerRef stranger;
        game->releaseRef(&stranger);
        EXPECT_EQ(game->refCount(), 2u);

        CServerRef moved(std::move(copy));
        EXPECT_FALSE(copy);
        EXPECT_EQ(moved.get(), game.get());
        EXPECT_EQ(game->refCount(), 2u);

        moved = CServerRef(other);
        EXPECT_EQ(game->refCount(), 1u);
        EXPECT_EQ(other->refCount(), 1u);
        moved = first;
        EXPECT_EQ(game->refCount(), 2u);
        EXPECT_EQ(other->refCount(), 0u);
        moved = moved;
        EXPECT_EQ(game->refCount(), 2u);

        std::vector<CServerRef> many(3, first);
        many.reserve(50);
        EXPECT_EQ(game->refCount(), 5u) << "references that moved inside a vector stay listed";
    }
    EXPECT_EQ(game->refCount(), 0u);

    const auto log = serverLog();
    ASSERT_FALSE(log.empty());
    const std::string address = qal::base::CStringUtf8::fromUInt64(reinterpret_cast<std::uintptr_t>(game.get()), 16)
                                    .c_str();
    EXPECT_EQ(countStartingWith(log, "ServerCB addRef = 1 this=" + address + " tag=game address = :0 "), 1);
    EXPECT_EQ(countStartingWith(log, "ServerCB releaseRef = 0 this=" + address + " tag=game"), 1);
}

TEST_F(ServerRefTest, IdleOnlyWithoutReferencesAndMoreThanFifteenSecondsAfterTheLastWent)
{
    makeOfflineModel();
    auto game = makeServer("game");
    m_rig.clock->advance(15);
    EXPECT_FALSE(game->isIdle()) << "exactly 15 seconds is not idle";
    m_rig.clock->advance(1);
    EXPECT_TRUE(game->isIdle());

    {
        CServerRef holder(game);
        m_rig.clock->advance(60);
        EXPECT_FALSE(game->isIdle());
    }
    EXPECT_FALSE(game->isIdle()) << "the release restarted the wait";
    m_rig.clock->advance(16);
    EXPECT_TRUE(game->isIdle());

    game->postponeIdle(30);
    m_rig.clock->advance(45);
    EXPECT_FALSE(game->isIdle());
    m_rig.clock->advance(1);
    EXPECT_TRUE(game->isIdle());
}

TEST_F(ServerRefTest, WithoutAnEndpointRequestsWaitAndFlagsStayFalse)
{
    makeOfflineModel();
    auto request = sendRequest(14);
    EXPECT_TRUE(lobby().isWaitingToSend(request->messageId()));
    EXPECT_TRUE(lobby().isSendBlocked());
    EXPECT_EQ(lobby().connection(), nullptr) << "no endpoint: no attempt";

    lobby().setHandshakeSent(true);
    lobby().setLoginInProgress(true);
    lobby().setAuthorised(true);
    EXPECT_FALSE(lobby().isHandshakeSent());
    EXPECT_FALSE(lobby().isLoginInProgress());
    EXPECT_FALSE(lobby().isAuthorised());

    // Sent at once or not at all: each is lost with one warning.
    lobby().sendNow(makeMessage(52));
    lobby().sendNow(makeMessage(52));
    EXPECT_EQ(countStartingWith(serverLog(), "Trying to send to not connected server: MESSAGE LobbyState"), 2);
    EXPECT_TRUE(lobby().isWaitingToSend(request->messageId()));
}

TEST_F(ServerRefTest, DroppedRequestsEndAtOnceWithConnectionLost)
{
    makeOfflineModel();
    testsupport::takeNotifications(*m_model);
    int requester = 0;
    auto first = sendRequest(14, &requester);
    auto second = sendRequest(52, &requester);
    auto unregistered = makeMessage(52);
    lobby().send(unregistered);
    m_seen.clear();
    for (auto& notification : testsupport::takeNotifications(*m_model))
        m_seen.push_back(std::move(notification));
    ASSERT_EQ(seenOfType(ntBeginRequest).size(), 2u);
    m_seen.clear();

    const auto dropped = lobby().dropQueue();
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped[0]->messageId(), first->messageId());
    EXPECT_EQ(dropped[1]->messageId(), second->messageId());
    EXPECT_EQ(dropped[2]->messageId(), unregistered->messageId());
    EXPECT_FALSE(lobby().isWaitingToSend(first->messageId()));

    for (auto& notification : testsupport::takeNotifications(*m_model))
        m_seen.push_back(std::move(notification));
    const auto responses = seenOfType(ntResponse);
    ASSERT_EQ(responses.size(), 2u);
    for (const CNotification* response : responses) {
        EXPECT_EQ(response->requester(), &requester);
        EXPECT_TRUE(isClientMadeReply(*response->reply()));
        EXPECT_EQ(replyText(*response), kLostText);
    }
    EXPECT_EQ(responses[0]->request()->messageId(), first->messageId());
    EXPECT_EQ(seenOfType(ntEndRequest).size(), 2u);
    EXPECT_FALSE(m_model->hasPendingRequests()) << "nothing waits for a time-out";
    EXPECT_TRUE(lobby().dropQueue().empty());
}

TEST_F(ServerRefTest, LoginInProgressHoldsRequestsBackUntilTheFlush)
{
    CTestLobbyServer server;
    server.onMessage(14, nullptr);
    openSession(server);
    ASSERT_TRUE(lobby().isHandshakeSent());
    lobby().setLoginInProgress(true);
    EXPECT_TRUE(lobby().isSendBlocked());

    auto first = sendRequest(14);
    auto second = sendRequest(14);
    runFor(1);
    EXPECT_TRUE(server.receivedOfType(14).empty());
    EXPECT_TRUE(lobby().isWaitingToSend(first->messageId()));

    lobby().setLoginInProgress(false);
    lobby().setAuthorised(true);
    lobby().flushQueue();
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(14).size() == 2; }));
    const auto received = server.receivedOfType(14);
    EXPECT_EQ(received[0]->messageId(), first->messageId());
    EXPECT_EQ(received[1]->messageId(), second->messageId());
    EXPECT_TRUE(lobby().isAuthorised());
}

TEST_F(ServerRefTest, LoginCarriesItsFieldsAndIsRemembered)
{
    CTestLobbyServer server;
    server.onMessage(4, nullptr);
    openSession(server);
    int requester = 0;
    m_seen.clear();
    lobby().sendLogin(*m_model->dispatcher(), "ann", "secret", "123456", 95, "old-auth", &requester, true, true);
    lobby().setLoginInProgress(true);
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(4).size() == 1; }));

    const CMessage& login = *server.receivedOfType(4)[0];
    EXPECT_EQ(lobby().loginMsgId(), login.messageId());
    EXPECT_EQ(textOf(login, "login"), "ann");
    EXPECT_EQ(textOf(login, "password"), "secret");
    EXPECT_EQ(textOf(login, "tfaAuth"), "123456");
    EXPECT_EQ(textOf(login, "oldAuth"), "old-auth");
    EXPECT_EQ(login.getHolder<CVHolder<int>>("tfaType")->value(), 95);
    EXPECT_FALSE(login.getHolder<CVHolder<bool>>("secondary")->value());
    EXPECT_TRUE(login.getHolder<CVHolder<bool>>("remember")->value());
    const auto begun = seenOfType(ntBeginRequest);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0]->getIntParamValue(), 4);
    EXPECT_EQ(begun[0]->requester(), &requester);
    EXPECT_TRUE(m_model->isRequestPending(4));

    // A login not sent at once waits like any request while one is in progress.
    lobby().sendLogin(*m_model->dispatcher(), "ann", "secret", "", 95, "", nullptr, false, false);
    EXPECT_NE(lobby().loginMsgId(), login.messageId());
    EXPECT_TRUE(lobby().isWaitingToSend(lobby().loginMsgId()));
}

TEST_F(ServerRefTest, LogoutIsRegisteredAndQueuedLikeARequest)
{
    makeOfflineModel();
    int requester = 0;
    lobby().sendLogout(*m_model->dispatcher(), &requester);
    std::vector<std::shared_ptr<CMessage>> pending;
    m_model->getPendingRequests(5, pending);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(lobby().isWaitingToSend(pending[0]->messageId()));
}

TEST_F(ServerRefTest, RefusedProtocolEndsTheQueueInsteadOfSendingIt)
{
    makeOfflineModel();
    lobby().noteServerProtocolVersion(185);
    EXPECT_FALSE(lobby().isProtocolRefused());
    lobby().noteServerProtocolVersion(184);
    EXPECT_TRUE(lobby().isProtocolRefused());

    int requester = 0;
    auto request = sendRequest(14, &requester);
    testsupport::takeNotifications(*m_model);
    lobby().flushQueue();
    EXPECT_FALSE(lobby().isWaitingToSend(request->messageId()));
    EXPECT_FALSE(m_model->hasPendingRequests());
    for (auto& notification : testsupport::takeNotifications(*m_model))
        m_seen.push_back(std::move(notification));
    const auto responses = seenOfType(ntResponse);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(replyText(*responses[0]), kLostText);
    EXPECT_EQ(countStartingWith(serverLog(), "Trying to send to not connected server"), 0)
        << "nothing was offered to the connection";
}

TEST_F(ServerRefTest, ConnectionClosedClearsTheRefusedProtocolMark)
{
    CTestLobbyServer server;
    server.onMessage(14, nullptr);
    openSession(server);
    lobby().noteServerProtocolVersion(100);
    auto held = makeMessage(14);
    lobby().setLoginInProgress(true);
    lobby().send(held);
    lobby().setLoginInProgress(false);
    lobby().flushQueue();
    runFor(0.5);
    EXPECT_TRUE(server.receivedOfType(14).empty()) << "a refused server gets no queued request";

    server.dropConnection();
    ASSERT_TRUE(cycleUntil([&] { return countMessages(2) == 1; }));
    EXPECT_FALSE(lobby().isProtocolRefused());

    // The next session flushes normally.
    runFor(1.5);
    ASSERT_TRUE(cycleUntil([&] { return server.sessionCount() == 2 && lobby().isHandshakeSent(); }));
    auto later = makeMessage(14);
    lobby().setLoginInProgress(true);
    lobby().send(later);
    lobby().setLoginInProgress(false);
    lobby().flushQueue();
    ASSERT_TRUE(cycleUntil([&] { return server.receivedOfType(14, 2).size() == 1; }));
    EXPECT_EQ(server.receivedOfType(14, 2)[0]->messageId(), later->messageId());
}

TEST_F(ServerRefTest, SameEndpointKeepsTheConnectionAnotherReplacesIt)
{
    CTestLobbyServer server;
    openSession(server);
    const auto current = lobby().connection();
    m_model->setLobbyServer(endpointOf(server));
    EXPECT_EQ(lobby().connection(), current);
    m_model->setLobbyServer(CServerEndpoint());
    EXPECT_EQ(lobby().connection(), current) << "an empty endpoint changes nothing";

    CTestLobbyServer second;
    ASSERT_TRUE(second.isReady());
    m_model->setLobbyServer(endpointOf(second));
    EXPECT_NE(lobby().connection(), current);
    EXPECT_EQ(lobby().endpoint(), endpointOf(second));
    ASSERT_TRUE(cycleUntil([&] { return second.sessionCount() == 1; }));
}

TEST_F(ServerRefTest, MergeTakesOverQueueAndReferences)
{
    makeOfflineModel();
    auto target = makeServer("game");
    auto source = makeServer("game");
    auto waiting = makeMessage(52);
    source->send(waiting);
    CServerRef first(source);
    CServerRef second(source);

    target->mergeFrom(*source);
    EXPECT_EQ(source->refCount(), 0u);
    EXPECT_EQ(target->refCount(), 2u);
    EXPECT_EQ(first.get(), target.get());
    EXPECT_EQ(second.get(), target.get());
    EXPECT_TRUE(target->isWaitingToSend(waiting->messageId()));
    EXPECT_FALSE(source->isWaitingToSend(waiting->messageId()));
    EXPECT_EQ(countStartingWith(serverLog(), "ServerCB Merging reference"), 2);

    // The source lives on only through the caller's pointer.
    std::weak_ptr<CServerCB> gone = source;
    source.reset();
    EXPECT_TRUE(gone.expired());
}

} // namespace
} // namespace cdmtest
