#pragma once

// What the HTTP tests share: the program's Qt application, a bounded wait
// that runs the GUI thread's events, and the test web server.

#include "support/QtEventWait.h"
#include "support/TestWebServer.h"

#include <functional>

namespace nettest {

// The program's one Qt application, made by the first test that needs it.
inline void ensureApplication()
{
    testsupport::ensureCoreApplication("core_net_tests");
}

using testsupport::runEventsUntil;

} // namespace nettest
