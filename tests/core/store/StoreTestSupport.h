#pragma once

// What the store tests share: a real web API requestor over the program's
// HTTP client, talking to the test web server, with its data model, its
// notification pump and a host with known texts; the user settings in a
// temporary folder; bounded waits on the GUI thread's event loop.

#include "cdm/core/ClientDataModel.h"
#include "core/net/IWebServicesHost.h"
#include "core/net/NetworkClient.h"
#include "core/net/WebServicesRequestor.h"
#include "core/notifications/NotificationPump.h"
#include "core/store/RequestTimer.h"

#include "support/MiniConfigDocuments.h"
#include "support/ModelTestAccess.h"
#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace storetestsupport {

inline std::string str(const qal::base::CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// Texts of the default bundle as the tests know them: "[key]" for every key
// the test gives no text of its own.
class CTestWebHost : public Vivor::cc::IWebServicesHost
{
public:
    QUrl getWebPageUrl(const QUrl& url) override { return url; }
    qal::base::CStringUtf8 webApiClientId() override { return "store-client"; }
    qal::base::CStringUtf8 getText(const qal::base::CStringUtf8& key) override
    {
        if (key == "error-message.url-not-configured")
            return "No address for %1";
        if (key == "error-message.web-service.unknown-request-type")
            return "Unknown request %1";
        if (key == "error-message.operation-failed")
            return "The operation failed";
        if (key == "error-message.request-timeout-expired")
            return "No answer in time";
        if (key.startsWith("common-string.in-app-store.") || key.startsWith("error-message.club-shop."))
            return concatKey(key);
        return key;
    }
    void setBannerPlacesJson(const qal::base::CStringUtf8&) override {}

private:
    // "[key]" and, for templates, their placeholders: "[key %1 %2]".
    static qal::base::CStringUtf8 concatKey(const qal::base::CStringUtf8& key)
    {
        std::string text = "[" + str(key);
        if (key == "common-string.in-app-store.error-requesting-products"
            || key == "common-string.in-app-store.product-purchased")
            text += " %1";
        if (key == "common-string.in-app-store.error-purchasing-product")
            text += " %1 %2";
        return qal::base::CStringUtf8(text + "]");
    }
};

// A timer the test fires itself.
class CManualTimer : public Vivor::cc::IRequestTimer
{
public:
    struct CState
    {
        bool active = false;
        std::chrono::milliseconds timeout{0};
        std::function<void()> onTimeout;
        int starts = 0;
    };

    explicit CManualTimer(std::shared_ptr<CState> state) : m_state(std::move(state)) {}
    ~CManualTimer() override
    {
        m_state->active = false;
        m_state->onTimeout = nullptr;
    }

    void start(std::chrono::milliseconds timeout, std::function<void()> onTimeout) override
    {
        m_state->active = true;
        m_state->timeout = timeout;
        m_state->onTimeout = std::move(onTimeout);
        ++m_state->starts;
    }
    void stop() override { m_state->active = false; }
    bool isActive() const override { return m_state->active; }

private:
    std::shared_ptr<CState> m_state;
};

// Fires the timer when it runs; false when it does not.
inline bool fire(CManualTimer::CState& state)
{
    if (!state.active || !state.onTimeout)
        return false;
    state.active = false;
    const std::function<void()> onTimeout = state.onTimeout;
    onTimeout();
    return true;
}

inline qal::test::CTestWebServer::Answer jsonAnswer(const QByteArray& body, int status = 200)
{
    qal::test::CTestWebServer::Answer answer;
    answer.status = status;
    answer.headers = {{"Content-Type", "application/json"}};
    answer.body = body;
    return answer;
}

inline qal::test::CTestWebServer::Answer hangingAnswer()
{
    qal::test::CTestWebServer::Answer answer;
    answer.hang = true;
    return answer;
}

// A web API at http://127.0.0.1:<port>/api/ of a test web server with no
// routes and no requests yet, and the user settings in a temporary folder.
class CWebApiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::ensureCoreApplication("core_store_tests");
        ASSERT_TRUE(m_settingsFolder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrav"));
        QCoreApplication::setApplicationName(QStringLiteral("Store Test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsFolder.path());

        server().reset();
        Vivor::cdm::CDataModelRuntime runtime;
        runtime.runWorkerThread = false;
        m_model = std::make_unique<Vivor::cdm::CClientDataModel>("", "", "", runtime);
        const std::string options = "<mini-config><custom-options><option name=\"webApiUrl\" value=\""
                                    + server().httpUrl("/api").toString().toStdString()
                                    + "\"/></custom-options><rate-table><rate-item level=\"1\" amount-from=\"0\" "
                                      "name=\"Bronze\"/></rate-table></mini-config>";
        Vivor::test::loadDocument(testsupport::CModelTestAccess::stores(*m_model).miniConfig(), options, 1);
        m_pump = std::make_unique<Vivor::cc::CNotificationPump>(m_model.get(), false);
        m_client = std::make_unique<Vivor::cc::CNetworkClient>();
        m_requestor = std::make_unique<Vivor::cc::CWebServicesRequestor>(m_model.get(), m_pump.get(), m_client.get(),
                                                                         "webApiUrl", m_host);
    }

    void TearDown() override
    {
        m_requestor.reset();
        m_client.reset();
        m_pump.reset();
        m_model.reset();
    }

    // One server for the suite's tests, made fresh for each by reset.
    static void SetUpTestSuite() { s_server = new qal::test::CTestWebServer(600); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    static qal::test::CTestWebServer& server() { return *s_server; }

    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        return testsupport::runEventsUntil(condition, timeoutMs);
    }

    QTemporaryDir m_settingsFolder;
    CTestWebHost m_host;
    static inline qal::test::CTestWebServer* s_server = nullptr;
    std::unique_ptr<Vivor::cdm::CClientDataModel> m_model;
    std::unique_ptr<Vivor::cc::CNotificationPump> m_pump;
    std::unique_ptr<Vivor::cc::CNetworkClient> m_client;
    std::unique_ptr<Vivor::cc::CWebServicesRequestor> m_requestor;
};

} // namespace storetestsupport
