// The GUI call marshaller: numbered calls from worker threads run on the GUI
// thread, blocking or queued.

#include "NotificationTestSupport.h"

#include "core/notifications/GuiCallMarshaller.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace marshallertest {
namespace {

using namespace notifytest;
using Vivor::cc::CGuiCallMarshaller;
using Vivor::cc::IGuiCallMarshaller;

// Method 1 answers the sum of its int arguments plus 1000; method 2 records
// its first argument; method 3 throws. Every call notes its thread.
class CTarget : public IGuiCallMarshaller
{
public:
    int performMarshalledMethod(int method, std::vector<void*>& arguments) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.push_back(std::this_thread::get_id());
        argumentCounts.push_back(arguments.size());
        if (method == 3)
            throw std::runtime_error("method failed");
        if (method == 2) {
            recorded.push_back(*static_cast<int*>(arguments.at(0)));
            return 0;
        }
        int sum = 1000;
        for (void* argument : arguments)
            sum += *static_cast<int*>(argument);
        return sum;
    }

    std::size_t calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return threads.size();
    }

    std::vector<std::thread::id> threads;
    std::vector<std::size_t> argumentCounts;
    std::vector<int> recorded;

private:
    std::mutex m_mutex;
};

class GuiCallMarshallerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { qal::test::CLogCapture::configureAll(); }
};

// On the creating thread the call runs before marshalCall returns, whatever
// the flag. Arguments end at the first null pointer.
TEST_F(GuiCallMarshallerTest, OnTheGuiThreadTheCallRunsAtOnce)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    int a = 1;
    int b = 2;
    EXPECT_EQ(marshaller.marshalCall(1, true, &a, &b, nullptr), 1003);
    EXPECT_EQ(marshaller.marshalCall(1, false, &a, nullptr, &b, nullptr), 1001);
    EXPECT_EQ(marshaller.marshalCall(1, false, nullptr), 1000);
    EXPECT_EQ(target.argumentCounts, (std::vector<std::size_t>{2, 1, 0}));
}

// From a worker: a blocking call gives the target's result, computed on the
// GUI thread while its event loop runs.
TEST_F(GuiCallMarshallerTest, BlockingCallFromAWorkerRunsOnTheGuiThread)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    std::atomic<int> result{0};
    std::thread worker([&] {
        int a = 5;
        result = marshaller.marshalCall(1, true, &a, nullptr);
    });
    ASSERT_TRUE(runEventsUntil([&] { return result.load() != 0; }));
    worker.join();
    EXPECT_EQ(result.load(), 1005);
    ASSERT_EQ(target.threads.size(), 1u);
    EXPECT_EQ(target.threads[0], std::this_thread::get_id());
}

// Non-blocking calls answer 0 at once and run later on the GUI thread, in
// the order made, each with its own arguments.
TEST_F(GuiCallMarshallerTest, QueuedCallsRunLaterInOrder)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    int values[] = {7, 8, 9};
    std::vector<int> answers;
    std::thread worker([&] {
        for (int& value : values)
            answers.push_back(marshaller.marshalCall(2, false, &value, nullptr));
    });
    worker.join();
    EXPECT_EQ(answers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(target.calls(), 0u);
    ASSERT_TRUE(runEventsUntil([&] { return target.calls() == 3; }));
    EXPECT_EQ(target.recorded, (std::vector<int>{7, 8, 9}));
    for (const auto& thread : target.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

// Blocking callers on several threads at once each get the result of their
// own call.
TEST_F(GuiCallMarshallerTest, EachBlockingCallerGetsItsOwnResult)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    constexpr int kThreads = 4;
    constexpr int kCalls = 25;
    std::atomic<int> finished{0};
    std::atomic<int> mismatches{0};
    // Queued calls run after their caller moved on: their argument must outlive it.
    int queued = -1;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                int value = t * 100 + i;
                // Queued calls of other threads interleave with the blocking ones.
                marshaller.marshalCall(2, false, &queued, nullptr);
                if (marshaller.marshalCall(1, true, &value, nullptr) != 1000 + value)
                    ++mismatches;
            }
            ++finished;
        });
    }
    ASSERT_TRUE(runEventsUntil([&] { return finished.load() == kThreads; }, 10000));
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(target.calls(), static_cast<std::size_t>(2 * kThreads * kCalls));
}

// A marshalled method that throws on the GUI thread is logged with its
// number; a blocking caller gets 0 and the next call still runs.
TEST_F(GuiCallMarshallerTest, FailingMethodIsLoggedAndTheNextCallRuns)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    std::atomic<int> blockingResult{-1};
    std::atomic<bool> done{false};
    int value = 4;
    std::thread worker([&] {
        marshaller.marshalCall(3, false, nullptr);
        blockingResult = marshaller.marshalCall(3, true, nullptr);
        marshaller.marshalCall(2, false, &value, nullptr);
        done = true;
    });
    ASSERT_TRUE(runEventsUntil([&] { return done.load() && target.calls() == 3; }));
    worker.join();
    EXPECT_EQ(blockingResult.load(), 0);
    EXPECT_EQ(target.recorded, std::vector<int>{4});
    const auto records = qal::test::CLogCapture::records("CC.GuiCallMarshaller");
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
        EXPECT_EQ(record.level, "ERROR");
        EXPECT_EQ(record.message.rfind("invokeMarshalledMethod(3): Exception ", 0), 0u) << record.message;
        EXPECT_NE(record.message.find("caught. Message: method failed"), std::string::npos);
    }
}

// Destroyed with a blocking call still queued: the caller is released with 0
// and the call never runs.
TEST_F(GuiCallMarshallerTest, DestroyedMarshallerReleasesAWaitingCaller)
{
    CTarget target;
    auto marshaller = std::make_unique<CGuiCallMarshaller>(&target);
    CGuiCallMarshaller* calling = marshaller.get();
    std::promise<int> result;
    std::thread worker([&result, calling] {
        int value = 1;
        result.set_value(calling->marshalCall(1, true, &value, nullptr));
    });
    // The call is queued once the slot's event is posted; the GUI thread has
    // not run its loop, so it is still waiting.
    std::future<int> answer = result.get_future();
    ASSERT_EQ(answer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    marshaller.reset();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    worker.join();
    EXPECT_EQ(answer.get(), 0);
    EXPECT_EQ(target.calls(), 0u);
}

} // namespace
} // namespace marshallertest
