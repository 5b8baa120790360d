#pragma once

// A data model connected to the test lobby server over 127.0.0.1, driven by
// the test (no worker thread, a fake clock). Requests are seen as the server
// read them off the wire.

#include "TablesFixture.h"

#include "cdm/support/TestLobbyServer.h"
#include "support/ModelTestAccess.h"

#include <chrono>
#include <functional>
#include <thread>

namespace tablestest {

using Vivor::cdm::CServerEndpoint;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestLobbyServerOptions;
using Vivor::cdm::test::CTestSession;

class TablesServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
        Vivor::defaultStringBundle().setText(Vivor::cdm::kConnectionLostTextKey, kLostText);
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedSimpleSocket = configuration.m_enableSimpleSocket;
        m_savedMaskChars = configuration.m_anonymizePlayerNameWithNumOfStartingChars;
        configuration.m_enableSimpleSocket = true;
        configuration.m_anonymizePlayerNameWithNumOfStartingChars = 0;
        CTestLobbyServerOptions options;
        options.lifetime = std::chrono::seconds(30);
        m_server = std::make_unique<CTestLobbyServer>(options);
        ASSERT_TRUE(m_server->isReady());
    }

    void TearDown() override
    {
        m_model.reset();
        m_server.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_enableSimpleSocket = m_savedSimpleSocket;
        configuration.m_anonymizePlayerNameWithNumOfStartingChars = m_savedMaskChars;
    }

    // Connects and waits until the session is open both ways.
    void connect()
    {
        // Request time-out 70 s, ping interval 30 s, reconnect wait 7 s.
        m_rig.random->push(testsupport::drawFor(65, 75, 70));
        m_rig.random->push(testsupport::drawFor(30, 37.5, 30));
        m_rig.random->push(testsupport::drawFor(5, 10, 7));
        m_model = std::make_unique<CClientDataModel>(
            CServerEndpoint(CTestLobbyServer::address(), m_server->port(), "", false), "", "", "", m_rig.runtime());
        m_model->setKeepAlive(false);
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(kMyPlayerId);
        ASSERT_TRUE(cycleUntil([&] { return m_sawServerVersion; }));
    }

    void cycle()
    {
        m_model->runCycle();
        for (auto& notification : testsupport::takeNotifications(*m_model)) {
            if (notification->type() == Vivor::cdm::ntMessage && notification->reply() &&
                notification->reply()->typeId() == 669)
                m_sawServerVersion = true;
            m_seen.push_back(std::move(notification));
        }
    }

    bool cycleUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            cycle();
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The messages of the types the server received, in arrival order.
    std::vector<std::shared_ptr<CMessage>> receivedOf(std::initializer_list<int> typeIds) const
    {
        std::vector<std::shared_ptr<CMessage>> result;
        for (const auto& item : m_server->received()) {
            for (const int type : typeIds) {
                if (item.message->typeId() == type)
                    result.push_back(item.message);
            }
        }
        return result;
    }

    // Cycles until the server holds count messages of the type; then the last of them.
    std::shared_ptr<CMessage> waitSent(int type, std::size_t count = 1)
    {
        const bool arrived = cycleUntil([&] { return m_server->receivedOfType(type).size() >= count; });
        EXPECT_TRUE(arrived) << "message type " << type;
        const auto list = m_server->receivedOfType(type);
        return list.size() >= count ? list[count - 1] : nullptr;
    }

    // Lets the traffic settle: cycles for a short real time.
    void settle(std::chrono::milliseconds time = std::chrono::milliseconds(150))
    {
        cycleUntil([] { return false; }, time);
    }

    std::vector<const CNotification*> seenOfTypes(std::initializer_list<int> typeIds) const
    {
        std::vector<const CNotification*> result;
        for (const auto& notification : m_seen) {
            for (const int type : typeIds) {
                if (notification->type() == type)
                    result.push_back(notification.get());
            }
        }
        return result;
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CTestLobbyServer> m_server;
    std::unique_ptr<CClientDataModel> m_model;
    std::vector<std::unique_ptr<CNotification>> m_seen;
    bool m_sawServerVersion = false;

private:
    bool m_savedSimpleSocket = false;
    unsigned int m_savedMaskChars = 0;
};

} // namespace tablestest
