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
#include <stdexcept>
#include <string>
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

class CThrowingWorker : public IExternalWorker
{
public:
    void work() override
    {
        ++calls;
        throw std::runtime_error("worker failed");
    }
    std::atomic<int> calls{0};
};

// A step that throws in every cycle is logged each time; the worker goes on
// with its other steps and keeps its pause, so the failure is no busy loop.
TEST_F(WorkerThreadTest, FailedCycleIsLoggedAndTheLoopKeepsItsPace)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    CThrowingWorker worker;
    CClientDataModel model(CServerEndpoint(CTestLobbyServer::address(), server.port()), "", "", "");
    model.setExternalWorker(&worker);
    ASSERT_TRUE(waitForMessage(model, 669));

    server.send(makeMessage(52));
    ASSERT_TRUE(waitForMessage(model, 52));
    const int before = worker.calls.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int during = worker.calls.load() - before;
    model.setExternalWorker(nullptr);
    // 20 ms a cycle: at most 25 in half a second.
    EXPECT_GT(during, 0);
    EXPECT_LE(during, 26);
    bool logged = false;
    for (const auto& record : qal::test::CLogCapture::records("CDM")) {
        if (record.level == "ERROR" && record.message.find("worker failed") != std::string::npos)
            logged = true;
    }
    EXPECT_TRUE(logged);
}

// A stream of 0xFF bytes breaks the framing: the connection is dropped at
// once with one record, not read on cycle after cycle, and the worker
// connects again.
TEST_F(WorkerThreadTest, BrokenFramingDropsTheConnectionAndTheWorkerConnectsAgain)
{
    CTestLobbyServer server;
    ASSERT_TRUE(server.isReady());
    CClientDataModel model(CServerEndpoint(CTestLobbyServer::address(), server.port()), "", "", "");
    ASSERT_TRUE(waitForMessage(model, 669));

    server.withSession([](Vivor::cdm::test::CTestSession& session) {
        session.sendBytes(std::string(64 * 1024, '\xFF'));
        session.send(makeMessage(52));
    });
    ASSERT_TRUE(server.waitForEnd(1));
    EXPECT_TRUE(server.session(1).peerClosed);
    ASSERT_TRUE(server.waitForMessages(6, 1, std::chrono::seconds(10), 2)) << "a new session starts";

    int framingRecords = 0;
    for (const auto& record : qal::test::CLogCapture::records()) {
        if (record.message.find("read: Binary message is too long") != std::string::npos)
            ++framingRecords;
    }
    EXPECT_GE(framingRecords, 1);
    EXPECT_LE(framingRecords, 2) << "the framing error and the connection's drop, once";
}

} // namespace
