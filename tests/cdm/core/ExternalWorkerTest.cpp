// The external worker of the data model: detaching waits for its cycle, and
// the authorisation-failure mark is cleared by a login.

#include "cdm/core/ClientDataModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace externalworkertest {
namespace {

using Vivor::cdm::CClientDataModel;
using Vivor::cdm::CDataModelRuntime;
using Vivor::cdm::IExternalWorker;

// A worker whose cycle waits until the test lets it finish.
class CGatedWorker : public IExternalWorker
{
public:
    void work() override
    {
        entered = true;
        while (!released.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        left = true;
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> released{false};
    std::atomic<bool> left{false};
};

TEST(ExternalWorkerTest, DetachingWaitsForTheRunningCycle)
{
    CClientDataModel model("", "", "", CDataModelRuntime{});
    CGatedWorker worker;
    model.setExternalWorker(&worker);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!worker.entered.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(worker.entered.load());

    auto detached = std::async(std::launch::async, [&] { model.setExternalWorker(nullptr); });
    EXPECT_EQ(detached.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    worker.released = true;
    ASSERT_EQ(detached.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(worker.left.load());
    EXPECT_EQ(model.externalWorker(), nullptr);
}

TEST(ExternalWorkerTest, LoginClearsTheAuthorisationFailureMark)
{
    CDataModelRuntime runtime;
    runtime.runWorkerThread = false;
    CClientDataModel model("", "", "", runtime);
    EXPECT_FALSE(model.markAuthorisationFailureReported());
    EXPECT_TRUE(model.markAuthorisationFailureReported());
    model.requestLogin("player", "secret", "", 0, false, nullptr);
    EXPECT_FALSE(model.isAuthorisationFailureReported());
}

} // namespace
} // namespace externalworkertest
