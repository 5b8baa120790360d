#pragma once

// What the HTTP tests share: the program's Qt application, a bounded wait
// that runs the GUI thread's events, and the test web server.

#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <gtest/gtest.h>

#include <functional>

namespace nettest {

// The program's one Qt application, made by the first test that needs it.
inline void ensureApplication()
{
    testsupport::ensureCoreApplication("core_net_tests");
}

using testsupport::runEventsUntil;

// A suite whose tests share one test web server, trusted through its CA.
class CWebServerSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ensureApplication();
        s_server = new qal::test::CTestWebServer();
        s_server->trustCaByDefault();
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    static qal::test::CTestWebServer& server() { return *s_server; }

private:
    static inline qal::test::CTestWebServer* s_server = nullptr;
};

} // namespace nettest
