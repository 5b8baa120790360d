#pragma once

// A data model driven by the test against the test lobby server: the test
// runs the worker cycles itself and moves a fake clock, so connect time-outs,
// reconnect waits, request time-outs and keep-alive intervals take no real
// time. Sockets are real (127.0.0.1); every wait for them is bounded.

#include "cdm/connection/Connection.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/dispatch/ClientMadeReply.h"
#include "cdm/dispatch/Dispatcher.h"
#include "cdm/support/TestLobbyServer.h"
#include "config/common/VivorConfiguration.h"
#include "game/text/StringBundle.h"
#include "protocol/fields/ValueHolder.h"
#include "protocol/messages/Message.h"
#include "protocol/messages/MessageFactory.h"
#include "support/LogCapture.h"
#include "support/ModelTestRuntime.h"
#include "support/UnusedPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace cdmtest {

using Vivor::CMessage;
using Vivor::CVHolder;
using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CConnection;
using Vivor::cdm::CNotification;
using Vivor::cdm::CServerEndpoint;
using Vivor::cdm::test::CTestLobbyServer;
using Vivor::cdm::test::CTestLobbyServerOptions;
using Vivor::cdm::test::CTestSession;
using Vivor::cdm::test::ETransport;
using testsupport::drawFor;

constexpr const char* kTimeoutText = "The request has expired";
constexpr const char* kLostText = "The connection was lost";

using testsupport::unusedPort;

class ConnectionFixture : public ::testing::Test
{
protected:
    static constexpr int kTimeoutSecs = 70;
    static constexpr int kPingSecs = 30;
    static constexpr int kReconnectSecs = 7;

    void SetUp() override
    {
        qal::test::CLogCapture::configureAll();
        Vivor::defaultStringBundle().setText(Vivor::cdm::kRequestTimeoutTextKey, kTimeoutText);
        Vivor::defaultStringBundle().setText(Vivor::cdm::kConnectionLostTextKey, kLostText);
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        m_savedSimpleSocket = configuration.m_enableSimpleSocket;
        m_savedCheckCertificate = configuration.m_checkServerCertificate;
        configuration.m_enableSimpleSocket = true;
    }

    void TearDown() override
    {
        m_model.reset();
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_enableSimpleSocket = m_savedSimpleSocket;
        configuration.m_checkServerCertificate = m_savedCheckCertificate;
    }

    static void useTls(bool tls) { Vivor::common::CVivorConfiguration::instance().m_enableSimpleSocket = !tls; }
    static void checkCertificates(bool on) { Vivor::common::CVivorConfiguration::instance().m_checkServerCertificate = on; }

    // Time-out 70 s, ping interval 30 s, reconnect interval 7 s.
    void makeModel(const CServerEndpoint& endpoint, const std::string& caPem = std::string(), bool keepAlive = false)
    {
        m_rig.random->push(drawFor(65, 75, kTimeoutSecs));
        m_rig.random->push(drawFor(kPingSecs, 1.25 * kPingSecs, kPingSecs));
        m_rig.random->push(drawFor(5, 10, kReconnectSecs));
        m_model = std::make_unique<CClientDataModel>(endpoint, "", "", caPem.c_str(), m_rig.runtime());
        m_model->setKeepAlive(keepAlive);
    }

    static CServerEndpoint endpointOf(const CTestLobbyServer& server, bool webSocket = false,
                                      const char* path = "")
    {
        return CServerEndpoint(CTestLobbyServer::address(), server.port(), path, webSocket);
    }

    std::shared_ptr<CConnection> connection() { return m_model->lobbyServer()->connection(); }

    // One worker cycle; notifications go to m_seen.
    void cycle()
    {
        m_model->runCycle();
        for (auto& notification : testsupport::takeNotifications(*m_model))
            m_seen.push_back(std::move(notification));
    }

    // Cycles without moving the clock until the condition holds (real time, bounded).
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

    // Moves the clock by seconds in steps, one cycle per step. While a connect
    // attempt is in progress the clock waits (in real time, bounded) until the
    // attempt has an outcome, so that a refusal is seen at the time it happened.
    void runFor(double seconds, double step = 0.25, const std::function<void()>& afterCycle = nullptr)
    {
        const int steps = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < steps; ++i) {
            m_rig.clock->advance(step);
            cycle();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (connectionState() == 3 && m_settleConnects && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                cycle();
            }
            if (afterCycle)
                afterCycle();
        }
    }

    int connectionState()
    {
        const auto current = connection();
        return current ? current->socketState() : 0;
    }

    // The ServerVersion of the session arrived: the session is open both ways.
    bool sessionOpen()
    {
        return countMessages(669) > 0;
    }

    // ntMessage notifications carrying a message of the type.
    int countMessages(int type) const
    {
        int count = 0;
        for (const auto& notification : m_seen) {
            if (notification->type() == Vivor::cdm::ntMessage && notification->reply() &&
                notification->reply()->typeId() == type)
                ++count;
        }
        return count;
    }

    std::vector<const CNotification*> seenOfType(int type) const
    {
        std::vector<const CNotification*> result;
        for (const auto& notification : m_seen) {
            if (notification->type() == type)
                result.push_back(notification.get());
        }
        return result;
    }

    std::vector<std::string> connectionLog() { return qal::test::CLogCapture::messages("CDM.Connection"); }

    static int countStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
    {
        int count = 0;
        for (const auto& line : lines)
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    std::shared_ptr<CMessage> sendRequest(int type, void* requester = nullptr)
    {
        auto request = Vivor::CMessageFactory::instance().createInstance(type);
        m_model->sendRequest(request, requester);
        return request;
    }

    testsupport::CModelRig m_rig;
    std::unique_ptr<CClientDataModel> m_model;
    std::vector<std::unique_ptr<CNotification>> m_seen;
    // runFor waits for connect attempts to finish (off for attempts that never do).
    bool m_settleConnects = true;

private:
    bool m_savedSimpleSocket = false;
    bool m_savedCheckCertificate = true;
};

} // namespace cdmtest
