// The data model on its own worker thread against the test lobby server.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/support/TestLobbyServer.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CNotification;
using Vivor::cdm::CServerEndpoint;
using Vivor::cdm::IExternalWorker;
using Vivor::cdm::ntMessage;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::makeMessage;

class CCountingWorker : public IExternalWorker
{
public:
    void work() override { ++calls; }
    std::atomic<int> calls{0};
};

class WorkerThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedSimpleSocket = configuration.m_enableSimpleSocket;
        configuration.m_enableSimpleSocket = true;
    }
    void TearDown() override
    {
        Vivor::common::CVivorConfiguration::instance().m_enableSimpleSocket = m_savedSimpleSocket;
    }

    // Collects the model's notifications until one carries a message of the type.
    bool waitForMessage(CClientDataModel& model, int type)
    {
        return CTestLobbyServer::waitUntil([&] {
            for (auto& notification : model.notifications().takeAll()) {
                if (notification->type() == ntMessage && notification->reply()->typeId() == type)
                    return true;
            }
            return false;
        });
    }

private:
    bool m_savedSimpleSocket = false;
};

TEST_F(WorkerThreadTest, RunsTheSessionAndDisconnectsWhenDestroyed)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    CCountingWorker worker;
    {
        CClientDataModel model(CServerEndpoint(CTestLobbyServer::address(), server.port()), "", "", "");
        model.setExternalWorker(&worker);
        ASSERT_TRUE(server.waitForMessages(6, 1));
        ASSERT_TRUE(waitForMessage(model, 669));
        server.send(makeMessage(52));
        ASSERT_TRUE(waitForMessage(model, 52));
        EXPECT_GT(worker.calls.load(), 0);
        EXPECT_FALSE(server.session(1).ended);
    }
    EXPECT_TRUE(server.waitForEnd(1, std::chrono::seconds(5)));
    EXPECT_TRUE(server.session(1).peerClosed);
}

// A broken frame fails one cycle; it is logged and the worker goes on.
TEST_F(WorkerThreadTest, FailedCycleIsLoggedAndTheLoopGoesOn)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    CClientDataModel model(CServerEndpoint(CTestLobbyServer::address(), server.port()), "", "", "");
    ASSERT_TRUE(waitForMessage(model, 669));

    server.withSession([](Vivor::cdm::test::CTestSession& session) {
        session.sendBytes(std::string(4, '\0')); // a length field of 0
        session.send(makeMessage(52));
    });
    ASSERT_TRUE(waitForMessage(model, 52));
    bool logged = false;
    for (const auto& record : qal::test::CLogCapture::records("CDM")) {
        if (record.level == "ERROR" && record.message.rfind(" Exception ", 0) == 0 &&
            record.message.find(" caught. Message: read: Binary message size is zero") != std::string::npos)
            logged = true;
    }
    EXPECT_TRUE(logged);
}

} // namespace
