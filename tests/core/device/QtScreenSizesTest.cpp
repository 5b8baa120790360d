#include "core/device/QtScreenSizes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <chrono>
#include <future>

using Vivor::cc::CQtScreenSizesSource;

namespace {

// The screens are read on the GUI thread; the server handshake asks for the
// description on the data model's worker thread.
class QtScreenSizesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Kept until the process ends: the offscreen platform leaks its
            // screen when the application object is destroyed.
            s_application = new QGuiApplication(s_argc, s_argv);
        }
    }

    static inline int s_argc = 1;
    static inline char s_name[] = "core_device_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QGuiApplication* s_application = nullptr;
};

TEST_F(QtScreenSizesTest, ScreensAreTheSameFromTheGuiThreadAndFromAWorker)
{
    CQtScreenSizesSource source;
    const auto onGuiThread = source.screenSizes();
    ASSERT_FALSE(onGuiThread.empty());
    EXPECT_GT(onGuiThread.front().width, 0);
    EXPECT_GT(onGuiThread.front().height, 0);

    auto fromWorker = std::async(std::launch::async, [&source] { return source.screenSizes(); });
    while (fromWorker.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    const auto sizes = fromWorker.get();
    ASSERT_EQ(sizes.size(), onGuiThread.size());
    EXPECT_EQ(sizes.front().width, onGuiThread.front().width);
    EXPECT_EQ(sizes.front().height, onGuiThread.front().height);
}

TEST_F(QtScreenSizesTest, AWorkerGivesUpWhenTheGuiThreadDoesNotAnswer)
{
    CQtScreenSizesSource source;
    const auto started = std::chrono::steady_clock::now();
    // This thread (the GUI thread) does not process events while it waits.
    auto fromWorker = std::async(std::launch::async, [&source] { return source.screenSizes(); });
    const auto sizes = fromWorker.get();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(sizes.empty());
    EXPECT_GE(waited, std::chrono::milliseconds(CQtScreenSizesSource::kScreensWaitMillis));
    EXPECT_LT(waited, std::chrono::milliseconds(CQtScreenSizesSource::kScreensWaitMillis * 5));
    // The late call still runs and finds its answer abandoned.
    QCoreApplication::processEvents();
}

} // namespace
