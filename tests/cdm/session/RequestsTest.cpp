// The request methods of the session as the test lobby server receives
// them, the gates that hold a request back, and the failure record of a
// request method.

#include "SessionFixture.h"

#include "catalog/TypedFields.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/requests/RequestLog.h"
#include "cdm/stores/Countries.h"
#include "cdm/stores/Currencies.h"
#include "support/RequestFields.h"
#include "support/ModelTestAccess.h"

#include <functional>

namespace cdmtest {
namespace {

using Vivor::cdm::test::fieldValue;
using TCall = std::function<void(CClientDataModel&, void*)>;
using TCheck = std::function<void(const CMessage&)>;

struct RequestCase
{
    const char* name;
    TCall call;
    int type;
    bool registered;
    TCheck check;
};

class RequestTableTest : public SessionFixture
{
};

TEST_F(RequestTableTest, EachRequestSendsItsMessageWithItsFields)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    settle();

    const RequestCase cases[] = {
        {"lobbyState", [](CClientDataModel& m, void* r) { m.requestLobbyState(r); }, 42, true, nullptr},
        {"balance", [](CClientDataModel& m, void* r) { m.requestBalanceWithTableStacks('R', r); }, 282, true,
         [](const CMessage& message) {
             EXPECT_EQ(fieldValue<unsigned int>(message, "playerId"), 0u);
             EXPECT_EQ(fieldValue<int>(message, "moneyType"), 'R');
         }},
        {"permissions", [](CClientDataModel& m, void* r) { m.requestPlayerPermissions(3, 7, r); }, 742, true,
         [](const CMessage& message) {
             EXPECT_EQ(fieldValue<unsigned int>(message, "playerId"), 0u);
             EXPECT_EQ(fieldValue<unsigned int>(message, "itemType"), 3u);
             EXPECT_EQ(fieldValue<unsigned int>(message, "itemId"), 7u);
         }},
        {"subscribeChat", [](CClientDataModel& m, void* r) { m.requestSubscribeToLobbyChat(r); }, 99, true, nullptr},
        {"unsubscribeChat", [](CClientDataModel& m, void* r) { m.requestUnsubscribeFromLobbyChat(r); }, 100, true,
         nullptr},
        {"chatHistory", [](CClientDataModel& m, void* r) { m.requestLobbyChatHistory(r); }, 290, true, nullptr},
        {"playerLevels", [](CClientDataModel& m, void* r) { m.requestPlayerLevels(r); }, 814, true, nullptr},
        {"fastMessages", [](CClientDataModel& m, void* r) { m.requestFastMessages(r); }, 815, true, nullptr},
        {"countries",
         [](CClientDataModel& m, void*) {
             testsupport::CModelTestAccess::stores(m).countries().setVersion(5);
             m.requestCountries();
         },
         474, false,
         [](const CMessage& message) {
             EXPECT_EQ(fieldValue<long long>(message, "version"), 5);
             EXPECT_EQ(fieldValue<qal::base::CStringUtf8>(message, "skin"), "");
             EXPECT_EQ(fieldValue<qal::base::CStringUtf8>(message, "locale"), "");
         }},
        {"displayMoneyType", [](CClientDataModel& m, void*) { m.sendDisplayMoneyType(); }, 680, false,
         [](const CMessage& message) { EXPECT_EQ(fieldValue<int>(message, "displayMoneyType"), '_'); }},
        {"deviceLocation",
         [](CClientDataModel& m, void*) {
             m.setGeoPosition(52.5, 13.25);
             m.sendDeviceLocation();
         },
         555, false,
         [](const CMessage& message) {
             EXPECT_EQ(fieldValue<double>(message, "latitude"), 52.5);
             EXPECT_EQ(fieldValue<double>(message, "longitude"), 13.25);
         }},
        {"clientConfig",
         [](CClientDataModel& m, void*) {
             m.setConvertersVersion(9);
             m.requestClientConfig(m.lobbyServer());
         },
         729, false, [](const CMessage& message) {
             EXPECT_EQ(fieldValue<long long>(message, "convertersVersion"), 9);
             EXPECT_EQ(fieldValue<long long>(message, "miniConfigVersion"), 0);
         }},
    };

    for (const RequestCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::size_t before = server->received().size();
        m_seen.clear();
        int requester = 0;
        row.call(*m_model, &requester);
        ASSERT_TRUE(cycleUntil([&] { return server->received().size() > before; }));
        const auto sent = server->received()[before].message;
        EXPECT_EQ(sent->typeId(), row.type);
        if (row.check)
            row.check(*sent);
        const auto begins = seenOfType(Vivor::cdm::ntBeginRequest);
        if (row.registered) {
            ASSERT_EQ(begins.size(), 1u);
            EXPECT_EQ(begins[0]->requester(), &requester);
            EXPECT_EQ(begins[0]->getIntParamValue(), row.type);
            EXPECT_EQ(begins[0]->getTag(), "lobby");
        } else {
            EXPECT_TRUE(begins.empty());
        }
    }
}

TEST_F(RequestTableTest, SessionValuesAreNotPushedWithoutConnectionOrPosition)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    settle();
    const std::size_t before = server->received().size();

    m_model->sendDeviceLocation();
    settle();
    EXPECT_EQ(server->received().size(), before) << "no position stored yet";

    m_model->setGeoPosition(1.5, 2.5);
    server->closeConnection();
    ASSERT_TRUE(cycleUntil([&] { return countMessages(2) == 1; }));
    m_model->sendDeviceLocation();
    m_model->sendDisplayMoneyType();
    // Nothing queued either: the next session carries only its own values.
    runFor(2);
    ASSERT_TRUE(cycleUntil([&] { return !server->receivedOfType(290, 2).empty(); }));
    settle();
    EXPECT_EQ(server->receivedOfType(555, 2).size(), 1u) << "the session's own, once";
    EXPECT_EQ(server->receivedOfType(680, 2).size(), 1u);
}

class RequestGatesTest : public SessionFixture
{
protected:
    // A model without a connection: requests wait in the server's queue and
    // stay pending with the dispatcher.
    void makeOfflineModel() { makeModel(CServerEndpoint()); }
};

TEST_F(RequestGatesTest, CurrenciesAreAskedOnceWhilePending)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    settle();
    ASSERT_EQ(server->receivedOfType(443).size(), 1u);

    m_model->requestCurrencies(nullptr);
    settle();
    EXPECT_EQ(server->receivedOfType(443).size(), 1u);

    auto list = makeMessage(444);
    setField<unsigned int>(*list, "srcMsgId", server->receivedOfType(443)[0]->messageId());
    server->send(list);
    ASSERT_TRUE(cycleUntil([&] { return !m_model->isRequestPending(443); }));
    m_model->requestCurrencies(nullptr);
    ASSERT_TRUE(cycleUntil([&] { return server->receivedOfType(443).size() == 2; }));
}

struct ThrottleCase
{
    double ageSecs;
    bool throttled;
};

TEST_F(RequestGatesTest, PendingRequestHoldsBackOnlyWhileYoungerThanTheInterval)
{
    makeOfflineModel();
    auto pending = Vivor::cdm::createRequestMessage(15);
    Vivor::cdm::writeByteCode(*pending, "gameType", 'H');
    m_model->sendRequest(pending, nullptr);

    const ThrottleCase cases[] = {{0, true}, {10, true}, {29.5, true}, {30, false}, {31, false}};
    double clockAge = 0;
    for (const ThrottleCase& row : cases) {
        SCOPED_TRACE(row.ageSecs);
        m_rig.clock->advance(row.ageSecs - clockAge);
        clockAge = row.ageSecs;
        EXPECT_EQ(m_model->isRequestThrottled(15, "NoSuchIntervalOption"), row.throttled);
        EXPECT_EQ(m_model->isRequestThrottledFor(Vivor::msg::GetTablesList::gameType, 'H', "NoSuchIntervalOption"),
                  row.throttled);
        EXPECT_FALSE(m_model->isRequestThrottledFor(Vivor::msg::GetTablesList::gameType, 'O', "NoSuchIntervalOption"));
    }
    EXPECT_FALSE(m_model->isRequestThrottled(16, "NoSuchIntervalOption")) << "nothing of that type pending";
}

TEST_F(RequestGatesTest, LogoutWithoutAuthorisationForgetsCredentialsAndSendsNothing)
{
    makeOfflineModel();
    testsupport::CModelTestAccess::stores(*m_model).lobby().setLogin("player");
    testsupport::CModelTestAccess::stores(*m_model).lobby().setPassword("secret");
    m_model->setLoginToken("token", 1);
    int requester = 0;
    m_model->logout(&requester);
    EXPECT_EQ(m_model->loginName(), "");
    EXPECT_EQ(m_model->loginPassword(), "");
    EXPECT_EQ(m_model->loginToken(), "");
    EXPECT_FALSE(m_model->hasPendingRequests());
}

TEST_F(RequestGatesTest, ClientConfigNeedsProtocol256)
{
    auto server = makeServer(255);
    ASSERT_TRUE(server->isReady());
    openSession(*server, 474);
    settle();
    m_model->requestClientConfig(m_model->lobbyServer());
    settle();
    EXPECT_TRUE(server->receivedOfType(729).empty());
    EXPECT_TRUE(server->receivedOfType(300).empty());
}

TEST_F(RequestGatesTest, ResendClientVersionStartsTheTranslatedListsOver)
{
    auto server = makeServer();
    ASSERT_TRUE(server->isReady());
    openSession(*server);
    settle();
    m_model->setConvertersVersion(12);
    testsupport::CModelTestAccess::stores(*m_model).countries().setVersion(4);
    testsupport::CModelTestAccess::stores(*m_model).currencies().setVersion(6);
    // No "ServerVersion" answers this client version: the session's own requests stay out of the way.
    server->setSilent(true);
    const std::size_t before = server->received().size();
    m_model->resendClientVersion();
    ASSERT_TRUE(cycleUntil([&] { return server->received().size() >= before + 7; }));
    settle();
    // The currency list is still pending from the session's start: not asked again.
    EXPECT_EQ(receivedTypesFrom(*server, before), (std::vector<int>{6, 729, 300, 474, 814, 815, 680}));
    EXPECT_EQ(fieldValue<long long>(*server->receivedOfType(729).back(), "convertersVersion"), 0);
    EXPECT_EQ(fieldValue<long long>(*server->receivedOfType(474).back(), "version"), 0);
}

struct GuardCase
{
    const char* name;
    std::function<void()> run;
    const char* record;
};

// A request method's failure record: its name, its identifying arguments,
// then the exception's message; only logic errors are caught.
TEST(RequestLogTest, GuardWritesOneWarnRecordAndSendsNothingFurther)
{
    qal::test::CLogCapture::configureAll();
    bool reachedSend = false;
    const GuardCase cases[] = {
        {"noArguments",
         [&] {
             Vivor::cdm::guardRequest("CClientDataModel::requestLobbyChatHistory", [&] {
                 auto message = Vivor::cdm::createRequestMessage(290);
                 Vivor::cdm::writeU32(*message, "tableId", 1);
                 reachedSend = true;
             });
         },
         "CClientDataModel::requestLobbyChatHistory: ERROR: unknown field: GetLobbyChatHistory.tableId"},
        {"arguments",
         [&] {
             Vivor::cdm::guardRequest("CClientDataModel::requestPlayerPermissions", {3, 4000000000LL}, [&] {
                 auto message = Vivor::cdm::createRequestMessage(742);
                 Vivor::cdm::writeText(*message, "itemType", "x");
                 reachedSend = true;
             });
         },
         "CClientDataModel::requestPlayerPermissions( 3, 4000000000 ): Wrong holder type:itemType"},
    };
    for (const GuardCase& row : cases) {
        SCOPED_TRACE(row.name);
        qal::test::CLogCapture::clear();
        row.run();
        EXPECT_FALSE(reachedSend);
        const auto records = qal::test::CLogCapture::records("ClientDM.Requests");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, "WARN ");
        EXPECT_EQ(records[0].message, row.record);
    }

    EXPECT_THROW(Vivor::cdm::guardRequest("CClientDataModel::requestLobbyChatHistory",
                                          [] { throw qal::base::EOSError("lock mutex"); }),
                 qal::base::EOSError);
}

} // namespace
} // namespace cdmtest
