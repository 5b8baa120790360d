#pragma once

// The client's own data model (its worker thread, sockets and handlers) in a
// session with a demo lobby server on 127.0.0.1, and the bounded waits the
// demo tests make on it. Plain TCP unless a test asks for TLS: the tests
// turn off the configuration's TLS for their run.

#include "cdm/connection/ServerEndpoint.h"
#include "cdm/connection/ServerRef.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/NotificationTypes.h"
#include "config/common/VivorConfiguration.h"
#include "support/UnusedPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace demotest {

// The client's "no second factor" code of a login.
constexpr int kNoTfaType = 95;

using testsupport::unusedPort;

class DemoClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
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

    // A data model that has the token before it connects, as the client's
    // start-up gives it the saved one; an empty token logs in by no means.
    void connect(int port, const std::string& token = std::string(), const std::string& caPem = std::string())
    {
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", caPem.c_str());
        if (!token.empty())
            m_model->setLoginToken(token.c_str(), 0);
        m_model->setLobbyServer(Vivor::cdm::CServerEndpoint("127.0.0.1", port));
    }

    // TLS from now on, with the server's certificate checked.
    static void useCheckedTls()
    {
        auto& configuration = Vivor::common::CVivorConfiguration::instance();
        configuration.m_enableSimpleSocket = false;
        configuration.m_checkServerCertificate = true;
    }

    bool isAuthorised() { return m_model->lobbyServer() && m_model->lobbyServer()->isAuthorised(); }

    // Collects the posted notifications while it waits (real time, bounded).
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            for (auto& notification : m_model->notifications().takeAll())
                m_seen.push_back(std::move(notification));
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The answer to a request the requester made, once it has come.
    const Vivor::cdm::CNotification* responseFor(const void* requester) const
    {
        for (const auto& notification : m_seen) {
            if (notification->type() == Vivor::cdm::ntResponse && notification->requester() == requester)
                return notification.get();
        }
        return nullptr;
    }

    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
    std::vector<std::unique_ptr<Vivor::cdm::CNotification>> m_seen;
    bool m_savedSimpleSocket = false;
    bool m_savedCheckCertificate = true;
};

} // namespace demotest
