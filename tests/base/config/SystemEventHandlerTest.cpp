#include "base/config/SystemEventHandler.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// The handlers stay installed for the life of a process, so every test runs in
// a child process of its own (a death test that is expected to exit with 0).

namespace {

using qal::base::CStringUtf8;
using qal::base::config::CSystemEventHandler;
using qal::base::config::ISystemEventListener;
using qal::test::CLogCapture;

class CRecordingListener : public ISystemEventListener
{
public:
    void onHangUp(const CStringUtf8& text) override { add("hangup " + std::string(text.c_str())); }
    void onTerminate(const CStringUtf8& text) override { add("terminate " + std::string(text.c_str())); }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Waits (at most ten seconds) until the dispatcher has handled count signals.
bool waitHandled(const CSystemEventHandler& handler, std::uint64_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handler.handledCount() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Ends the child: 0 when every check held, else 1 after printing what differed.
[[noreturn]] void finish(const std::vector<std::string>& failures)
{
    for (const std::string& failure : failures)
        std::fprintf(stderr, "CHECK FAILED: %s\n", failure.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(failures.empty() ? 0 : 1);
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "[" + item + "]";
    return text;
}

[[noreturn]] void hangUpChild()
{
    // Standard output goes where the death test looks: the error stream.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.initialize();
    std::raise(SIGHUP);
    std::vector<std::string> failures;
    if (!waitHandled(handler, 1))
        failures.push_back("signal not handled");
    std::fprintf(stderr, "still running\n");
    finish(failures);
}

[[noreturn]] void everySignalChild()
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    CLogCapture::configureAll();
    CRecordingListener listener;
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.setListener(&listener);
    handler.initialize();

    std::vector<std::string> failures;
    const int signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    std::uint64_t sent = 0;
    for (const int signalNumber : signals) {
        std::raise(signalNumber);
        if (!waitHandled(handler, ++sent))
            failures.push_back("signal " + std::to_string(signalNumber) + " not handled");
    }

    const std::vector<std::string> expectedCalls = {
        "hangup SIGHUP received", "terminate SIGINT received", "terminate SIGQUIT received",
        "terminate SIGTERM received"};
    if (listener.calls() != expectedCalls)
        failures.push_back("listener calls " + joined(listener.calls()));

    const std::vector<std::string> expectedLog = {"SIGHUP received", "SIGINT received",
                                                  "SIGQUIT received", "SIGTERM received"};
    const auto records = CLogCapture::records("Qal.Config.Init");
    std::vector<std::string> logged;
    for (const auto& record : records) {
        if (record.level != "INFO ")
            failures.push_back("record level " + record.level);
        logged.push_back(record.message);
    }
    if (logged != expectedLog)
        failures.push_back("log " + joined(logged));
    handler.setListener(nullptr);
    finish(failures);
}

[[noreturn]] void afterShutdownChild()
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.initialize();
    handler.initialize(); // a second start-up keeps one dispatcher
    handler.shutdown();
    std::vector<std::string> failures;
    if (handler.listener() != nullptr)
        failures.push_back("listener set");
    std::raise(SIGTERM);
    if (!waitHandled(handler, 1))
        failures.push_back("signal not handled");
    // Nothing handles a signal twice.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (handler.handledCount() != 1)
        failures.push_back("handled " + std::to_string(handler.handledCount()));
    finish(failures);
}

class SystemEventHandlerDeathTest : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SystemEventHandlerDeathTest, HangUpIsPrintedAndTheProcessGoesOn)
{
    EXPECT_EXIT(hangUpChild(), ::testing::ExitedWithCode(0), "SIGHUP received\nstill running\n");
}

TEST_F(SystemEventHandlerDeathTest, EachSignalReachesListenerLogAndOutput)
{
    EXPECT_EXIT(everySignalChild(), ::testing::ExitedWithCode(0),
                "SIGHUP received\nSIGINT received\nSIGQUIT received\nSIGTERM received\n");
}

TEST_F(SystemEventHandlerDeathTest, HandlersStayAfterShutdownAndWithoutListener)
{
    EXPECT_EXIT(afterShutdownChild(), ::testing::ExitedWithCode(0), "SIGTERM received\n");
}

} // namespace
