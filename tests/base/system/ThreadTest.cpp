#include "base/errors/Exception.h"
#include "base/system/Runnable.h"
#include "base/system/Thread.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using qal::base::system::CThread;
using qal::base::system::IRunnable;
using qal::base::system::threadHandleNumber;
using qal::test::CLogCapture;

class CFunctionBody : public IRunnable
{
public:
    explicit CFunctionBody(std::function<void()> body) : m_body(std::move(body)) {}
    int run() override
    {
        m_body();
        return 0;
    }

private:
    std::function<void()> m_body;
};

class ThreadTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }
};

struct EscapeCase
{
    const char* label;
    std::function<void()> body;
    // What follows "Thread <n> stopped by Exception" in the record; empty: no record.
    std::string expectedTail;
};

TEST_F(ThreadTest, WhatEscapesTheBodyIsReportedOnceAtErrorLevel)
{
    const EscapeCase cases[] = {
        {"own exception", [] { throw qal::base::ELogicError("bad"); },
         " Exception N3qal4base11ELogicErrorE caught. Message: bad"},
        {"standard exception", [] { throw std::runtime_error("gone"); },
         " Exception St13runtime_error caught. Message: gone"},
        {"integer", [] { throw 42; }, " Unknown exception caught."},
        {"normal return", [] {}, ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        CLogCapture::clear();
        CFunctionBody body(c.body);
        CThread thread(&body);
        thread.start();
        const std::uint64_t number = threadHandleNumber(thread.handle());
        thread.join();

        const auto records = CLogCapture::records("System");
        if (c.expectedTail.empty()) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, "ERROR");
        EXPECT_EQ(records[0].message,
                  "Thread " + std::to_string(number) + " stopped by Exception" + c.expectedTail);
    }
}

TEST_F(ThreadTest, NoReportWhenSystemLoggerIsAboveError)
{
    CLogCapture::configure("<logging level=\"debug\" appenders=\"cap\">"
                           "<appender name=\"cap\" type=\"capture\"/>"
                           "<logger prefix=\"System\" appenders=\"cap\" level=\"fatal\"/></logging>");
    std::atomic<bool> ran{false};
    CFunctionBody body([&] {
        ran = true;
        throw qal::base::ELogicError("bad");
    });
    CThread thread(&body);
    thread.start();
    thread.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(thread.isStarted());
    EXPECT_TRUE(CLogCapture::records("System").empty());
}

TEST_F(ThreadTest, BodyRunsOnItsOwnThreadAndJoinWaitsForIt)
{
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    std::thread::id bodyThread;
    CFunctionBody body([&] {
        bodyThread = std::this_thread::get_id();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    CThread thread(&body);
    EXPECT_FALSE(thread.isStarted());
    thread.start();
    EXPECT_TRUE(thread.isStarted());
    release = true;
    thread.join();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(thread.isStarted());
    EXPECT_NE(bodyThread, std::this_thread::get_id());
}

TEST_F(ThreadTest, DestroyingAStartedWrapperLetsTheThreadFinishOnItsOwn)
{
    // The detached thread may still be unwinding its call when the test ends:
    // everything it touches lives as long as the process.
    static std::atomic<bool> release{false};
    static std::atomic<bool> finished{false};
    static CFunctionBody body([] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        finished = true;
    });
    {
        CThread thread(&body);
        thread.start();
    }
    release = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!finished && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(finished);
}

TEST_F(ThreadTest, JoinOfAWrapperThatNeverStartedReturns)
{
    CFunctionBody body([] {});
    CThread thread(&body);
    thread.join();
    thread.detach();
    EXPECT_FALSE(thread.isStarted());
}

TEST_F(ThreadTest, NullRunnableEndsAtOnce)
{
    EXPECT_EQ(qal::base::system::threadMain(nullptr), nullptr);
    CThread thread(nullptr);
    thread.start();
    thread.join();
    EXPECT_TRUE(CLogCapture::records("System").empty());
}

} // namespace
